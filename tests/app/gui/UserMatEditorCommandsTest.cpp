// The User Materials menu end to end: a material added in the editor, found
// after a restart, edited and deleted; a built-in material copied; the
// waiting edit, delete and copy commands and the entries they leave usable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReorderUserMats.h"

namespace {

using namespace SmallDatabase;
// The same index picks the property's radio in the editor and its data in a Material, so what
// typeMaterial enters can be read back from the materials array.
constexpr int CONDUCTIVITY = 1;

/// Types a material with one x-y data set into the editor and leaves with OK.
void typeMaterial(FXTopWindow* w, const char* name) {
  // The cast is unchecked: it holds because callers run this from an action queued for
  // "AddMaterial".
  AddMaterial* editor = static_cast<AddMaterial*>(w);
  editor->getNameText()->setText(name);
  FXRadioButton* radio = editor->getPropertyRadio(CONDUCTIVITY);
  radio->setCheck(true);
  // setCheck() changes the radio's state without telling its target, so the message a click would
  // send goes to the editor by hand.
  editor->handle(radio, FXSEL(SEL_COMMAND, AddMaterial::ID_PROPERTY), (void*)(FXival)1);
  // Three points span two intervals, with slopes (12 - 10) / 100 = 0.02 and (16 - 12) / 100 =
  // 0.04; the restart test expects getNumEquation() to be 2 for them.
  const char* cells[3][2] = {{"300", "10"}, {"400", "12"}, {"500", "16"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) editor->getDataTable()->setItemText(r, c, cells[r][c]);
  // The data set is saved while the editor is still open; OK comes last.
  editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("user_material_editor_from_menu.png");
  ModalDriver::accept(w);
}

// Helpers for driving the commands. A modal dialog holds up the command that opens it, so each
// test queues the answer with ModalDriver::expect or okNextMessage first and sends the command
// afterwards.
class UserMatEditorCommands : public UserMatWindowTest {
protected:
  // FXList keeps the current item and the selection apart, so both are set. The "direct" commands
  // that follow act on this row.
  void pickUserRow(int row) {
    userList()->setCurrentItem(row);
    userList()->selectItem(row);
  }
  // Sends the window the message the list would send, with the row number carried in the pointer
  // argument. No real click takes place, so the row is made current and selected beforehand.
  void doubleClick(FXList* list, int row) {
    list->setCurrentItem(row);
    list->selectItem(row);
    window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
    GuiTest::runEventsFor(30);
  }
  // Answers one message box with OK. The text is read before the box is closed; `shown` is kept as
  // a pointer, so the string must live until the box has come up.
  void okNextMessage(std::string* shown = nullptr) {
    ModalDriver::expect("FXMessageBox", [shown](FXTopWindow* box) {
      if (shown) *shown = ModalDriver::textOf(box);
      ModalDriver::accept(box);
    });
  }
  // Matches the start of the caption and gives null when no entry fits. The copy command changes
  // its caption while it waits, so which of its two captions is found tells whether a copy is
  // pending.
  FXMenuCommand* menuEntry(const char* text) {
    for (FXWindow* w = window->getUserMaterialsMenu()->getFirst(); w; w = w->getNext())
      if (FXMenuCommand* entry = dynamic_cast<FXMenuCommand*>(w))
        if (entry->getText().find(text) == 0) return entry;
    return nullptr;
  }
};

}  // namespace

TEST_F(UserMatEditorCommands, AddedMaterialSurvivesARestartAndIsEditedAndDeleted) {
  ModalDriver::expect("AddMaterial", [](FXTopWindow* w) { typeMaterial(w, "My \"lab\" alloy"); });
  send(Voru::ID_ADD_USER_MATERIAL);
  ASSERT_EQ(userList()->getNumItems(), 1);
  // Strings in the file stand between double quotes; the name's own double quotes are expected
  // back as single ones.
  EXPECT_NE(readAll(filePath()).find("My 'lab' alloy"), std::string::npos) << readAll(filePath());

  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), "My 'lab' alloy");
  // User materials follow the built-in ones in the array, so row r of the user list is at
  // getLastBuiltInIndex() + 1 + r; here r is 0.
  const long index = window->getLastBuiltInIndex() + 1;
  const Material& read = window->getMaterials()[(FXint)index];
  ASSERT_TRUE(read.getAvailableProperty(CONDUCTIVITY));
  EXPECT_EQ(read.getProperty(CONDUCTIVITY)->getPhase(0)->getNumEquation(), 2);

  // Edit at once from the list: a new name and a second data set.
  showUserTab();
  pickUserRow(0);
  ModalDriver::expect("AddMaterial", [](FXTopWindow* w) {
    AddMaterial* editor = static_cast<AddMaterial*>(w);
    EXPECT_STREQ(editor->getTitle().text(), "Edit user material");
    EXPECT_STREQ(editor->getNameText()->getText().text(), "My 'lab' alloy");
    editor->getNameText()->setText("Renamed alloy");
    FXRadioButton* radio = editor->getPropertyRadio(CONDUCTIVITY);
    radio->setCheck(true);
    editor->handle(radio, FXSEL(SEL_COMMAND, AddMaterial::ID_PROPERTY), (void*)(FXival)1);
    // The temperature typed as "400" comes back as "400.00", so the table was filled from the
    // stored data set when the property was chosen.
    EXPECT_STREQ(editor->getDataTable()->getItemText(1, 0).text(), "400.00");
    // Moves the second point from (400, 12) to (400, 13), which the file must then hold as
    // 4.00000000000e+02, 1.30000000000e+01.
    editor->getDataTable()->setItemText(1, 1, "13");
    editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
    ModalDriver::accept(w);
  });
  send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), "Renamed alloy");
  EXPECT_NE(readAll(filePath()).find("4.00000000000e+02, 1.30000000000e+01"), std::string::npos)
      << readAll(filePath());

  // Cancel leaves the file as it is.
  const std::string before = readAll(filePath());
  pickUserRow(0);
  ModalDriver::expect("AddMaterial", [](FXTopWindow* w) {
    static_cast<AddMaterial*>(w)->getNameText()->setText("Not kept");
    ModalDriver::cancel(w);
  });
  send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  EXPECT_EQ(readAll(filePath()), before);

  // Two steps: "Edit material..." arms the command, a double-click runs it.
  okNextMessage();
  send(Voru::ID_EDIT_USER_MATERIAL);
  EXPECT_TRUE(menuEntry("Cancel current edit/delete command")->isEnabled());
  EXPECT_FALSE(menuEntry("Add new material...")->isEnabled());
  // Cancelling the editor still uses up the armed command: the add entry is expected to be enabled
  // again afterwards.
  ModalDriver::expect("AddMaterial", [](FXTopWindow* w) { ModalDriver::cancel(w); });
  doubleClick(userList(), 0);
  EXPECT_TRUE(menuEntry("Add new material...")->isEnabled());

  // A waiting delete is cancelled by the cancel command.
  okNextMessage();
  send(Voru::ID_DELETE_MATERIAL);
  // No answer is queued here, as the cancel is expected to go through without a message box.
  send(Voru::ID_CANCEL_USER_MAT_COMMAND);
  EXPECT_FALSE(menuEntry("Cancel current edit/delete command")->isEnabled());

  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), "Renamed alloy");
  showUserTab();
  pickUserRow(0);
  // The delete command asks a yes/no question, so the box needs clickYes rather than accept.
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
  send(Voru::ID_DELETE_MATERIAL_DIRECT);
  EXPECT_EQ(userList()->getNumItems(), 0);
  // The second restart shows that the deletion reached the file and not just the list on screen.
  restart();
  EXPECT_EQ(userList()->getNumItems(), 0);
}

TEST_F(UserMatEditorCommands, ACopiedBuiltInMaterialIsThereAfterARestart) {
  // The first built-in material in a list that holds data.
  long source = -1;
  const FXArray<Material>& materials = window->getMaterials();
  for (long i = 0; i <= window->getLastBuiltInIndex() && source < 0; ++i) {
    const Material& m = materials[(FXint)i];
    const int box = m.getListBoxIndex();
    // The copy is made by double-clicking a row, so a material without a valid list box is no use
    // as a source.
    if (box < 0 || box >= ListBoxIDs::NUM_LIST_BOXES || !window->getMatList(box)) continue;
    if (m.getFullName() == Material::BREAK_STRING.str()) continue;
    for (int p = 0; p < 52 && source < 0; ++p)
      if (m.getAvailableProperty(p)) source = i;
  }
  ASSERT_GE(source, 0);
  const Material& original = materials[(FXint)source];
  // The name is held by value because `original` refers into the window's array, which the copy
  // adds to and the restart loads anew.
  const FXString name = original.getFullNamePlainText();
  const int box = original.getListBoxIndex();
  // The row counts from the list's first material: with firstIndex 120 and source 123, for
  // example, it is 3.
  const int row = (int)(source - window->getListBoxDefinition(box).firstIndex);

  std::string shown;
  okNextMessage(&shown);
  send(Voru::ID_COPY_MAT_TO_USER_MATS);
  EXPECT_NE(shown.find("The next material you select will be copied"), std::string::npos);
  EXPECT_NE(menuEntry("Cancel copy material to User Materials"), nullptr);
  okNextMessage(&shown);
  doubleClick(window->getMatList(box), row);
  EXPECT_NE(shown.find("was successfully copied."), std::string::npos) << shown;
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), (name + " - copy").text());
  EXPECT_NE(menuEntry("Copy material to User Materials"), nullptr);

  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), (name + " - copy").text());
  const Material& copy = window->getMaterials()[(FXint)(window->getLastBuiltInIndex() + 1)];
  bool anyData = false;
  // One property with data is enough; this shows that the copy kept more than its name.
  for (int p = 0; p < 52; ++p) anyData |= copy.getAvailableProperty(p);
  EXPECT_TRUE(anyData);

  // The copy command twice cancels it: the next double-click opens nothing new.
  okNextMessage();
  // One answer serves both sends: the first shows the prompt, the second cancels without a box.
  send(Voru::ID_COPY_MAT_TO_USER_MATS);
  send(Voru::ID_COPY_MAT_TO_USER_MATS);
  EXPECT_NE(menuEntry("Copy material to User Materials"), nullptr);
}

TEST_F(UserMatEditorCommands, AddingOverADamagedFileIsRefusedBeforeTheEditorOpensAndTheFileStays) {
  const std::string damaged = "version 9 95\n\"My steel\"\n\"hardness\n";
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // restart reads them.
  std::ofstream(filePath(), std::ios::binary) << damaged;
  okNextMessage();  // the file is corrupt
  restart();
  // The report comes from a timer of the start: until it was answered.
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
  ASSERT_TRUE(window->userMatFileIsReadOnly());
  const int before = window->getMaterials().no();
  // Said at once, with the file's own path: no editor to fill in vain.
  std::string shown;
  okNextMessage(&shown);
  send(Voru::ID_ADD_USER_MATERIAL);
  EXPECT_NE(shown.find("The file (" + filePath() + ") could not be read when it was opened, so it is not written in this run"),
            std::string::npos)
      << shown;
  // A doubled slash would mean that folder and file name were joined badly in the path shown.
  EXPECT_EQ(shown.find("//"), std::string::npos) << shown;
  EXPECT_EQ(window->getMaterials().no(), before);
  EXPECT_EQ(userList()->getNumItems(), 0);
  EXPECT_EQ(readAll(filePath()), damaged);
}

TEST_F(UserMatEditorCommands, AWaitingCopyTakesAnElementInsteadOfOpeningItsSheet) {
  // Iron: element index 25 in the table's order of atomic numbers.
  constexpr int IRON_ELEMENT = 25;
  okNextMessage();
  send(Voru::ID_COPY_MAT_TO_USER_MATS);
  std::string shown;
  okNextMessage(&shown);  // copied, or refused for want of data; no data sheet opens
  window->handle(window->getElementButton(IRON_ELEMENT),
                 FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + IRON_ELEMENT), nullptr);
  // Either outcome passes, but the list must agree with the message: one item if copied, none if
  // refused. The command is over in both cases.
  const bool copied = shown.find("was successfully copied.") != std::string::npos;
  EXPECT_TRUE(copied || shown.find("You can't copy this material, it has no data.") != std::string::npos)
      << shown;
  EXPECT_EQ(userList()->getNumItems(), copied ? 1 : 0);
  EXPECT_NE(menuEntry("Copy material to User Materials"), nullptr);
}

TEST_F(UserMatEditorCommands, MaterialsAddedInTheEditorAreReorderedAcrossARestart) {
  for (const char* name : {"First typed", "Second typed"}) {
    ModalDriver::expect("AddMaterial", [name](FXTopWindow* w) { typeMaterial(w, name); });
    send(Voru::ID_ADD_USER_MATERIAL);
  }
  ASSERT_EQ(userList()->getNumItems(), 2);
  ModalDriver::expect("ReorderUserMats", [](FXTopWindow* w) {
    ReorderUserMats* dialog = static_cast<ReorderUserMats*>(w);
    // Row 1 is "Second typed"; one move up swaps it with row 0, giving "Second typed", "First
    // typed".
    dialog->getList()->setCurrentItem(1);
    dialog->handle(dialog, FXSEL(SEL_COMMAND, ReorderUserMats::ID_MOVE_UP), nullptr);
    ModalDriver::accept(w);
  });
  send(Voru::ID_REORDER_USER_MATS);
  restart();
  ASSERT_EQ(userList()->getNumItems(), 2);
  EXPECT_STREQ(userList()->getItemText(0).text(), "Second typed");
  EXPECT_STREQ(userList()->getItemText(1).text(), "First typed");
}
