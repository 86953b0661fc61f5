// Texts with label markup of every kind, nested and unbalanced, typed into
// the user-material editor: the file keeps the note as typed, stays the
// same bytes however often the material is read at a start, opened in the
// editor and its data set saved again unchanged, the editor shows the note
// as stored, and the data sheet shows what it showed before the first save.
// The menus, the label box, the table, the buttons and the sheet are used
// through the display server; the name, reference and note are put into
// their boxes whole (their UTF-8 has no key on the test server's keyboard).
#include <gtest/gtest.h>

#include <string>

#include "datasheet/MaterialDataForm.h"
#include "tests/app/gui/UserMatEditorHand.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationTypes.h"

namespace {

constexpr int CONDUCTIVITY = 1;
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

class UserMatMarkedUpTexts : public UserMatWindowTest {
protected:
  struct Sheet {
    std::string note, reference, phase;
    bool operator==(const Sheet& o) const { return note == o.note && reference == o.reference && phase == o.phase; }
  };

  /// The user material's data sheet, opened by a double click on its row,
  /// on its conductivity.
  Sheet sheet() {
    showUserTab();
    Sheet shown;
    UserMatEditorHand::openSheet(userList(), 0, [&shown](FXTopWindow* modal) {
      MaterialDataForm* form = static_cast<MaterialDataForm*>(modal);
      UserMatEditorHand::click(form->getPropertyButton(CONDUCTIVITY));
      UserMatEditorHand::click(form->getTab(MaterialDataForm::NOTE_TAB));
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
      EXPECT_TRUE(GuiTest::isViewable(form->getText(MaterialDataForm::NOTE_TAB)));
      GuiTest::screenshotWhenAsked("user_material_marked_up_texts_sheet.png");
      shown = {form->getText(MaterialDataForm::NOTE_TAB)->getText().text(),
               form->getText(MaterialDataForm::REFERENCE_TAB)->getText().text(),
               form->getPhaseButton(0)->getText().text()};
      GuiTest::clickCloseBox(form);
    });
    return shown;
  }

  /// The material opened in the editor from its row's menu, its data set
  /// shown and saved again with nothing changed, and OK; the note box as it
  /// showed the set.
  std::string editAndSaveAgain() {
    showUserTab();
    std::string note;
    ModalDriver::expect("AddMaterial", [&note](FXTopWindow* w) {
      UserMatEditorHand::Hand h(w);
      h.property(CONDUCTIVITY);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(h.editor));
      GuiTest::screenshotWhenAsked("user_material_marked_up_texts_editor.png");
      note = h.note();
      h.press("Save dataset");
      h.press("OK");
    });
    EXPECT_EQ(UserMatEditorHand::editMaterial(window, userList(), 0), "");
    EXPECT_EQ(ModalDriver::pending(), 0) << "the editor did not open";
    return note;
  }
  /// The user-material list shown, by a click on its tab.
  void showUserTab() {
    UserMatEditorHand::click(window->getTabButton(SmallDatabase::TAB_CARBONS));
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [this] { return GuiTest::isViewable(userList()); }));
  }
};

}  // namespace

TEST_F(UserMatMarkedUpTexts, StayTheSameBytesAndShowAsTheyDidThroughEverySave) {
  const std::string name = longName();
  ModalDriver::expect("AddMaterial", [&name](FXTopWindow* w) {
    UserMatEditorHand::Hand h(w);
    h.editor->getNameText()->setText(name.c_str());
    h.editor->getReferenceText()->setText(REFERENCE);
    FXText* note = UserMatEditorHand::textAfterLabel(h.editor, "Note:");
    ASSERT_NE(note, nullptr);
    note->setText(NOTE);
    // The phase's label, given with the right button, then the data set on it.
    h.property(CONDUCTIVITY);
    h.name(h.editor->getPhaseRadio(0), PHASE);
    h.rows({{"300", "10"}, {"400", "12"}});
    h.press("Save dataset");
    h.press("OK");
  });
  showUserTab();  // the menu offers the command with the user materials shown
  EXPECT_EQ(UserMatEditorHand::addMaterial(window), "");
  EXPECT_EQ(ModalDriver::pending(), 0) << "the editor did not open";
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
