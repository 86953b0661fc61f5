// "Set remote user_mats.txt file..." as the user works it: a whole path
// typed into the file dialog's name and OK, the folder it names taken or
// the choice refused with a message; the local file chosen as the remote
// one, said and undone at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/Voru.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using namespace SmallDatabase;

/// The first window below `parent` that `found` takes, in tree order.
FXWindow* findIn(FXWindow* parent, const std::function<bool(FXWindow*)>& found) {
  for (FXWindow* c = parent->getFirst(); c; c = c->getNext()) {
    if (found(c)) return c;
    if (FXWindow* deeper = findIn(c, found)) return deeper;
  }
  return nullptr;
}

class RemoteUserMatFile : public UserMatHomeTest {
protected:
  void SetUp() override {
    UserMatHomeTest::SetUp();
    FXArray<Material> local;
    local.append(UserMatFileFixtures::sample("My steel", "", "", "solid"));
    local.append(UserMatFileFixtures::spacer());
    local.append(UserMatFileFixtures::sample("My epoxy", "", "", "cured"));
    localText = UserMatFileFixtures::compose(local).text();
    std::ofstream(filePath(), std::ios::binary) << localText;
    mkdir(remoteDir().c_str(), 0700);
    FXArray<Material> remote;
    remote.append(UserMatFileFixtures::sample("Remote", "", "", "solid"));
    std::ofstream(remoteDir() + "/user_mats.txt", std::ios::binary) << UserMatFileFixtures::compose(remote).text();
    std::ofstream(remoteDir() + "/other.txt", std::ios::binary) << "not read";
    window = openWindow();
    window->onCmdMatTabButton(window->getTabButton(TAB_CARBONS), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                              nullptr);
    GuiTest::runEventsFor(30);
    useLocal = findCheck(window->getUserMaterialsMenu(), "Use local");
    edit = findCommand(window->getUserMaterialsMenu(), "Edit material...");
    ASSERT_NE(useLocal, nullptr);
    ASSERT_NE(edit, nullptr);
  }
  std::string remoteDir() const { return home.path() + "/remote"; }

  /// "Set remote user_mats.txt file...": the whole path typed into the
  /// dialog's file name, in place of the name it shows, and OK clicked;
  /// the dialog's folder stays the one it opened in.  The text of the
  /// message that follows goes to `message`, when one is asked for.
  void chooseByTyping(const std::string& path, std::string* message = nullptr, const char* screenshot = nullptr) {
    ModalDriver::expect("FXFileDialog", [this, path](FXTopWindow* dialog) {
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
      shownFolder = static_cast<FXFileDialog*>(dialog)->getDirectory().text();
      FXTextField* name = static_cast<FXTextField*>(
          findIn(dialog, [](FXWindow* w) { return w->isMemberOf(FXMETACLASS(FXTextField)); }));
      FXButton* ok = static_cast<FXButton*>(findIn(dialog, [](FXWindow* w) {
        return w->isMemberOf(FXMETACLASS(FXButton)) && static_cast<FXButton*>(w)->getText() == "OK";
      }));
      ASSERT_NE(name, nullptr);
      ASSERT_NE(ok, nullptr);
      name->setFocus();
      name->selectAll();
      ASSERT_TRUE(GuiTest::typeText(name, path));
      ASSERT_STREQ(name->getText().text(), path.c_str());
      GuiTest::runUntilMappedAndIdle(dialog);
      GuiTest::screenshotWhenAsked("remote_user_mats_path_typed.png");
      GuiTest::clickAt(ok, ok->getWidth() / 2, ok->getHeight() / 2);
      // Still open: the path was refused, and the dialog is cancelled.
      if (dialog->shown()) {
        refusedByDialog = true;
        ModalDriver::cancel(dialog);
      }
    });
    if (message) ModalDriver::expectMessageBox(&messageTitle, message, screenshot);
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SET_REMOTE_USER_MAT_PATH), nullptr);
    GuiTest::runEventsFor(30);
  }
  std::string listed(int row) { return userList()->getItemText(row).text(); }

  std::string localText;
  std::string shownFolder, messageTitle;
  bool refusedByDialog = false;
  FXCheckButton* useLocal = nullptr;
  FXMenuCommand* edit = nullptr;
};

}  // namespace

// The folder of the path typed is the remote folder: the dialog's own
// folder had been kept, the data directory without its closing "/", and
// the switch then read the local file as a read-only remote one, every
// editing command off and no word said.
TEST_F(RemoteUserMatFile, AWholePathTypedNamesTheRemoteFolder) {
  ASSERT_EQ(userList()->getNumItems(), 3);
  chooseByTyping(remoteDir() + "/user_mats.txt");
  EXPECT_FALSE(refusedByDialog);
  EXPECT_NE(shownFolder, remoteDir()) << "the dialog opened in the remote folder: nothing typed mattered";
  EXPECT_EQ(userList()->getNumItems(), 3);  // the local file is still in use
  clickCheck(useLocal);
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_EQ(listed(0), "Remote");
  EXPECT_FALSE(edit->isEnabled());
  GuiTest::runEventsFor(50);
  GuiTest::screenshotWhenAsked("remote_user_mats_in_use.png");
  // Back to the local file: its materials, and its commands.
  clickCheck(useLocal);
  ASSERT_EQ(userList()->getNumItems(), 3);
  EXPECT_EQ(listed(0), "My steel");
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(readAll(filePath()), localText);
}

// A file of another name is no remote file: the program reads only the
// user_mats.txt of a folder.  The choice is refused and the folder kept.
TEST_F(RemoteUserMatFile, AFileOfAnotherNameIsRefused) {
  chooseByTyping(remoteDir() + "/user_mats.txt");
  std::string shown;
  chooseByTyping(remoteDir() + "/other.txt", &shown, "remote_user_mats_other_name_refused.png");
  EXPECT_EQ(messageTitle, "User material file");
  EXPECT_NE(shown.find("The remote file must be named user_mats.txt"), std::string::npos) << shown;
  EXPECT_NE(shown.find("other.txt\" is not taken"), std::string::npos) << shown;
  clickCheck(useLocal);
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_EQ(listed(0), "Remote");
}

// With the remote file in use, the local file chosen as the remote one is
// said and undone at once: the local file's materials in the list and its
// editing commands on, as the switch leaves them.  The menu had stayed off
// until a tab was clicked, the list holding the remote materials that an
// edit would then have written over the local file.
TEST_F(RemoteUserMatFile, TheLocalFileChosenAsRemoteIsUndoneAtOnce) {
  chooseByTyping(remoteDir() + "/user_mats.txt");
  clickCheck(useLocal);
  ASSERT_EQ(userList()->getNumItems(), 1);
  ASSERT_FALSE(edit->isEnabled());
  for (const std::string& local : {dataDir() + "/user_mats.txt", dataDir() + "/./user_mats.txt"}) {
    SCOPED_TRACE(local);
    std::string shown;
    chooseByTyping(local, &shown, "remote_user_mats_local_chosen.png");
    EXPECT_NE(shown.find("You cannot select the local file (user_mats.txt) as your remote file."),
              std::string::npos)
        << shown;
    EXPECT_TRUE(useLocal->getCheck());
    EXPECT_TRUE(edit->isEnabled());
    ASSERT_EQ(userList()->getNumItems(), 3);
    EXPECT_EQ(listed(0), "My steel");
    // Unticked again, the local folder is no remote one: said, and kept local.
    ModalDriver::expectMessageBox(nullptr, &shown);
    clickCheck(useLocal);
    EXPECT_NE(shown.find("You cannot select the local file"), std::string::npos) << shown;
    EXPECT_TRUE(useLocal->getCheck());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(userList()->getNumItems(), 3);
    // The remote file again, for the next round.
    chooseByTyping(remoteDir() + "/user_mats.txt");
    clickCheck(useLocal);
    ASSERT_EQ(userList()->getNumItems(), 1);
  }
  EXPECT_EQ(readAll(filePath()), localText);
}

// A settings file of the faulty version holds the data directory without
// its closing "/" as the remote folder: it is the local folder all the same.
TEST_F(RemoteUserMatFile, TheDataDirectoryWithoutItsSlashIsTheLocalFolder) {
  delete window;
  window = nullptr;
  GuiTest::runEventsFor(30);
  home.writeIni("<version>9.95\n<readLocalUserMatFile>0\n<pathToRemoteUserMatFile>" + dataDir() + "\n");
  window = openWindow();  // switched to the local file without a word at the start
  useLocal = findCheck(window->getUserMaterialsMenu(), "Use local");
  ASSERT_NE(useLocal, nullptr);
  EXPECT_TRUE(useLocal->getCheck());
  ASSERT_EQ(userList()->getNumItems(), 3);
  std::string shown;
  ModalDriver::expectMessageBox(nullptr, &shown);
  clickCheck(useLocal);
  EXPECT_NE(shown.find("You cannot select the local file"), std::string::npos) << shown;
  EXPECT_TRUE(useLocal->getCheck());
  EXPECT_EQ(userList()->getNumItems(), 3);
}
