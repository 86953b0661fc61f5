// Texts with label markup of every kind, nested and unbalanced, typed into
// the user-material editor: the file keeps the note as typed, stays the
// same bytes however often the material is read at a start, opened in the
// editor and its data set saved again unchanged, the editor shows the note
// as stored, and the data sheet shows what it showed before the first save.
#include <gtest/gtest.h>

#include <string>

#include "datasheet/MaterialDataForm.h"
#include "tests/app/gui/UserMatEditorSteps.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationTypes.h"

namespace {

using UserMatEditorSteps::CONDUCTIVITY;
constexpr int NAME_CHARACTERS = 500;  ///< the name box's "(500 char max)"

/// A name at the editor's 500-character limit, markup and UTF-8 in it.
std::string longName() {
  std::string name = "LL(LL(2 mm)LL)LL CC(CC(Al2O3)CC)CC SS(5 \xc3\xa9\xe6\x97\xa5 ";
  int characters = 0;
  for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
  name.append((size_t)(NAME_CHARACTERS - characters), 'x');
  return name;
}

// A formula of a reference is stored as plain text, as the file has always
// held it: its subscripts are the sheet's only before the first save.
const char* const REFERENCE = "TT(TT(a title)TT)TT, LL(LL(2 mm)LL)LL|||second report, SS(SS(5)SS)SS";
const char* const NOTE =
    "SS(SS(5)SS)SS, LL(LL()LL)LL, EE(EE(2.5^-4)EE)EE, BAR(BAR(10-11)BAR)BAR, ASTM(ASTM(D 638)ASTM)ASTM,"
    " $$$$300K$$$$, CC(CC(H2O)CC)CC DS(16.8 kV/mm)DS )LL \xc3\xa9 tested at\n$$300K$$";
const char* const PHASE = "LL(LL(1.5 mm)LL)LL solid";

/// The editor's text box that follows the label starting with `caption`.
FXText* textAfterLabel(FXWindow* window, const char* caption) {
  for (FXWindow* c = window->getFirst(); c; c = c->getNext()) {
    if (FXLabel* label = dynamic_cast<FXLabel*>(c))
      if (label->getText().find(caption) == 0 && c->getNext()) return static_cast<FXText*>(c->getNext()->getFirst());
    if (FXText* found = textAfterLabel(c, caption)) return found;
  }
  return nullptr;
}

class UserMatMarkedUpTexts : public UserMatWindowTest {
protected:
  struct Sheet {
    std::string note, reference, phase;
    bool operator==(const Sheet& o) const { return note == o.note && reference == o.reference && phase == o.phase; }
  };

  /// The user material's data sheet, opened from its row, on its conductivity.
  Sheet sheet() {
    Sheet shown;
    ModalDriver::expect("MaterialDataForm", [&shown](FXTopWindow* modal) {
      MaterialDataForm* form = static_cast<MaterialDataForm*>(modal);
      FXRadioButton* property = form->getPropertyButton(CONDUCTIVITY);
      property->setCheck(true);
      form->handle(property, FXSEL(SEL_COMMAND, property->getSelector()), (void*)(FXuval)1);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
      GuiTest::screenshotWhenAsked("user_material_marked_up_texts_sheet.png");
      shown = {form->getText(MaterialDataForm::NOTE_TAB)->getText().text(),
               form->getText(MaterialDataForm::REFERENCE_TAB)->getText().text(),
               form->getPhaseButton(0)->getText().text()};
      ModalDriver::cancel(modal);
    });
    showUserTab();
    FXList* list = userList();
    list->setCurrentItem(0);
    list->selectItem(0);
    window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    EXPECT_EQ(ModalDriver::pending(), 0);
    return shown;
  }

  /// The material opened in the editor, its data set shown and saved again
  /// with nothing changed, and OK; the note box as it showed the set.
  std::string editAndSaveAgain() {
    showUserTab();
    userList()->setCurrentItem(0);
    userList()->selectItem(0);
    std::string note;
    ModalDriver::expect("AddMaterial", [&note](FXTopWindow* w) {
      AddMaterial* editor = static_cast<AddMaterial*>(w);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
      UserMatEditorSteps::chooseProperty(editor, CONDUCTIVITY);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
      GuiTest::screenshotWhenAsked("user_material_marked_up_texts_editor.png");
      note = textAfterLabel(editor, "Note:")->getText().text();
      editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
      ModalDriver::accept(w);
    });
    send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
    EXPECT_EQ(ModalDriver::pending(), 0);
    return note;
  }
};

}  // namespace

TEST_F(UserMatMarkedUpTexts, StayTheSameBytesAndShowAsTheyDidThroughEverySave) {
  const std::string name = longName();
  ModalDriver::expect("AddMaterial", [&name](FXTopWindow* w) {
    AddMaterial* editor = static_cast<AddMaterial*>(w);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
    editor->getNameText()->setText(name.c_str());
    editor->getReferenceText()->setText(REFERENCE);
    FXText* note = textAfterLabel(editor, "Note:");
    ASSERT_NE(note, nullptr);
    note->setText(NOTE);
    // The phase's label, given with the right button, then the data set on it.
    ModalDriver::expect("FXInputDialog", [](FXTopWindow* box) {
      static_cast<FXInputDialog*>(box)->setText(PHASE);
      ModalDriver::accept(box);
    });
    FXRadioButton* phase = editor->getPhaseRadio(0);
    editor->handle(phase, FXSEL(SEL_RIGHTBUTTONPRESS, phase->getSelector()), nullptr);
    UserMatEditorSteps::saveConductivity(editor);
    ModalDriver::accept(w);
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  ASSERT_EQ(userList()->getNumItems(), 1);
  const Sheet typed = sheet();
  EXPECT_NE(typed.note.find("SS(5)SS"), std::string::npos) << typed.note;
  // The note as typed, on the one line the file gives it.
  const std::string stored = UserMatEquationTypes::cleanString(NOTE).text();
  const std::string saved = readAll(filePath());
  ASSERT_NE(saved.find("\n\"" + stored + "\"\n"), std::string::npos) << saved;

  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    restart();
    ASSERT_EQ(userList()->getNumItems(), 1);
    const Sheet shown = sheet();
    EXPECT_TRUE(shown == typed) << shown.note << "\n" << shown.reference << "\n" << shown.phase;
    EXPECT_EQ(editAndSaveAgain(), stored) << "the editor shows the note as stored";
    EXPECT_EQ(readAll(filePath()), saved);
  }
}
