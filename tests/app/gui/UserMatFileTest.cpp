// The main window and the user-material file: read behind the built-in
// materials at start, written whole, backed up, and never written over after
// a failed read.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "support/UnreadableFiles.h"
#include "tests/app/gui/UserMatEditorHand.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "search/SearchReport.h"
#include "usermats/ReorderUserMats.h"

namespace {

using namespace SmallDatabase;

/// The text of the next message box goes to shown; the box is closed with OK.
void answerNextMessage(std::string& shown) {
  ModalDriver::expect("FXMessageBox", [&shown](FXTopWindow* box) {
    shown = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
}

int backupsIn(const std::string& dir) {
  int n = 0;
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  while (dirent* e = readdir(d))
    if (std::string(e->d_name).rfind("user_mats_", 0) == 0) ++n;
  closedir(d);
  return n;
}

class UserMatFile : public UserMatHomeTest {
protected:
  void writeFile(const std::string& text) {
    std::ofstream(filePath(), std::ios::binary) << text;
  }
  FXString twoMaterials() {
    FXArray<Material> list;
    list.append(UserMatFileFixtures::sample("My steel", "a note", "my lab", "solid"));
    list.append(UserMatFileFixtures::spacer());
    list.append(UserMatFileFixtures::sample("My \xc3\xa9poxy", "", "", "cured"));
    return UserMatFileFixtures::compose(list);
  }
  // Opens the window on a file of this text that the start reports on; the
  // report's text.
  std::string openReportedOn(const std::string& text) {
    writeFile(text);
    std::string shown;
    answerNextMessage(shown);
    window = openWindow();
    // The report comes from a timer of the start: until it was answered.
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    return shown;
  }
};

TEST_F(UserMatFile, MaterialsOfTheFileFollowTheBuiltInOnesAndSurviveARestart) {
  const FXString file = twoMaterials();
  writeFile(file.text());
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  EXPECT_STREQ(userList()->getItemText(0).text(), "My steel");
  EXPECT_STREQ(userList()->getItemText(1).text(), "-----");
  const long first = window->getLastBuiltInIndex() + 1;
  EXPECT_EQ(window->getMaterials().no(), first + 3);
  EXPECT_EQ(window->getMaterials()[(FXint)first].getMatArrayIndex(), first);
  EXPECT_NE(window->getCountLabel(ListBoxIDs::USER_MATERIALS_LIST_BOX)->getText().find("(2)"), -1)
      << window->getCountLabel(ListBoxIDs::USER_MATERIALS_LIST_BOX)->getText().text();
  EXPECT_STREQ(window->getUserCustomProperties().text(), " HARDNESS ");

  // Rewritten unchanged: the same bytes, and a back-up of the old file first.
  EXPECT_TRUE(window->writeLocalUserMatsFile(true, -1, 0, false, Material()));
  EXPECT_EQ(readAll(filePath()), file.text());
  EXPECT_EQ(backupsIn(dataDir()), 1);
  // A spacer after the last material and the first one dropped.
  EXPECT_TRUE(window->writeLocalUserMatsFile(true, first + 3, first, false, Material()));
  delete window;
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  EXPECT_STREQ(userList()->getItemText(0).text(), "-----");
  EXPECT_STREQ(userList()->getItemText(1).text(), "My \xc3\xa9poxy");
  EXPECT_STREQ(userList()->getItemText(2).text(), "-----");
}

TEST_F(UserMatFile, SearchReportOffersThePropertiesTheUserFieldsName) {
  writeFile(twoMaterials().text());  // "hardness: 50 HRC"
  window = openWindow();
  std::vector<std::string> userRows;
  ModalDriver::expect("SearchReport", [&](FXTopWindow* modal) {
    auto* report = static_cast<SearchReport*>(modal);
    for (int r = SearchReport::NUM_DATABASE_PROPERTIES; r < report->getNumPropertyRows(); ++r) {
      userRows.push_back(report->getPropertyGroupBox(r)->getText().text());
      EXPECT_TRUE(report->getIncludeCheck(r)->shown());
    }
    ModalDriver::cancel(modal);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SEARCH_REPORT), nullptr);
  EXPECT_EQ(userRows, std::vector<std::string>{"HARDNESS (User)"});
}

TEST_F(UserMatFile, ReorderAndSpacersRewriteTheFile) {
  writeFile(twoMaterials().text());
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  ModalDriver::expect("ReorderUserMats", [](FXTopWindow* w) {
    ReorderUserMats* dialog = static_cast<ReorderUserMats*>(w);
    dialog->getList()->setCurrentItem(2);
    dialog->handle(dialog, FXSEL(SEL_COMMAND, ReorderUserMats::ID_MOVE_UP), nullptr);
    dialog->handle(dialog, FXSEL(SEL_COMMAND, ReorderUserMats::ID_MOVE_UP), nullptr);
    ModalDriver::accept(w);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_REORDER_USER_MATS), nullptr);
  ASSERT_EQ(userList()->getNumItems(), 3);
  EXPECT_STREQ(userList()->getItemText(0).text(), "My \xc3\xa9poxy");
  EXPECT_STREQ(userList()->getItemText(1).text(), "My steel");
  EXPECT_NE(readAll(filePath()).find("\"My \xc3\xa9poxy\""), std::string::npos);

  userList()->setCurrentItem(0);
  userList()->selectItem(0);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_INSERT_SPACER_AFTER), nullptr);
  ASSERT_EQ(userList()->getNumItems(), 4);
  EXPECT_STREQ(userList()->getItemText(1).text(), "-----");
  delete window;
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 4);
  EXPECT_STREQ(userList()->getItemText(2).text(), "My steel");

  // No row selected: the user is told, nothing changes.
  userList()->killSelection();
  std::string shown;
  answerNextMessage(shown);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_INSERT_SPACER_BEFORE), nullptr);
  EXPECT_NE(shown.find("You must first select a user material."), std::string::npos) << shown;
  EXPECT_EQ(userList()->getNumItems(), 4);
}

TEST_F(UserMatFile, DeleteAsksBacksUpAndRewrites) {
  writeFile(twoMaterials().text());
  window = openWindow();
  window->onCmdMatTabButton(window->getTabButton(TAB_CARBONS),
                            FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
  GuiTest::runEventsFor(50);
  FXList* list = userList();
  ASSERT_EQ(list->getNumItems(), 3);
  list->setCurrentItem(0);
  list->selectItem(0);
  std::string asked;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    asked = ModalDriver::textOf(box);
    ModalDriver::clickNo(box);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_DELETE_MATERIAL_DIRECT), nullptr);
  EXPECT_NE(asked.find("Are you sure you want to delete \"My steel\"?"), std::string::npos) << asked;
  EXPECT_EQ(list->getNumItems(), 3);
  EXPECT_EQ(backupsIn(dataDir()), 0);

  // Two steps: the menu arms the command, a double-click carries it out.
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::accept(box); });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_DELETE_MATERIAL), nullptr);
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
  list->setCurrentItem(0);
  list->selectItem(0);
  window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
  GuiTest::runEventsFor(50);
  ASSERT_EQ(userList()->getNumItems(), 2);
  EXPECT_STREQ(userList()->getItemText(0).text(), "-----");
  EXPECT_EQ(backupsIn(dataDir()), 1);
  EXPECT_EQ(readAll(filePath()).find("My steel"), std::string::npos);

  // The last entries go one by one; what is left is a valid empty file.
  for (int i = 0; i < 2; ++i) {
    userList()->setCurrentItem(0);
    userList()->selectItem(0);
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_DELETE_MATERIAL_DIRECT), nullptr);
  }
  EXPECT_EQ(userList()->getNumItems(), 0);
  EXPECT_EQ(readAll(filePath()), "version 9 95\n\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n");
  EXPECT_FALSE(window->userMatFileIsReadOnly());
}

// Every run that changes something takes a back-up: only the newest ten
// are kept, and nothing else of the folder is touched.
TEST_F(UserMatFile, BackUpsBeyondTheNewestTenAreRemoved) {
  writeFile(twoMaterials().text());
  std::vector<std::string> old;
  for (int day = 10; day <= 21; ++day) old.push_back("user_mats_2020_01_" + std::to_string(day) + "_08_00_00.txt");
  for (const std::string& name : old) std::ofstream(dataDir() + "/" + name) << "an old back-up";
  std::ofstream(dataDir() + "/user_mats_keep.txt") << "mine";
  window = openWindow();
  EXPECT_TRUE(window->writeLocalUserMatsFile(true, -1, 0, false, Material()));
  EXPECT_EQ(backupsIn(dataDir()), 10 + 1);  // and user_mats_keep.txt
  struct stat st;
  for (size_t i = 0; i < old.size(); ++i)
    EXPECT_EQ(stat((dataDir() + "/" + old[i]).c_str(), &st) == 0, i >= 3) << old[i];
  EXPECT_EQ(readAll(dataDir() + "/user_mats_keep.txt"), "mine");
}

TEST_F(UserMatFile, ARemoteFileIsOnlyRead) {
  const FXString local = twoMaterials();
  writeFile(local.text());
  const std::string remoteDir = home.path() + "/remote";
  mkdir(remoteDir.c_str(), 0700);
  FXArray<Material> one;
  one.append(UserMatFileFixtures::sample("Remote", "", "", "solid"));
  std::ofstream(remoteDir + "/user_mats.txt", std::ios::binary) << UserMatFileFixtures::compose(one).text();
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  FXCheckButton* useLocal = findCheck(window->getUserMaterialsMenu(), "Use local");
  ASSERT_NE(useLocal, nullptr);
  // Choosing the folder while the local file is in use reads nothing yet.
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* w) {
    ModalDriver::chooseFile(w, remoteDir + "/user_mats.txt");
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SET_REMOTE_USER_MAT_PATH), nullptr);
  EXPECT_EQ(userList()->getNumItems(), 3);
  clickCheck(useLocal);
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), "Remote");
  // Nothing of the remote file may replace the local one.
  std::string shown;
  answerNextMessage(shown);
  EXPECT_FALSE(window->writeLocalUserMatsFile(true, -1, 0, false, Material()));
  EXPECT_NE(shown.find("only read"), std::string::npos) << shown;
  EXPECT_EQ(readAll(filePath()), local.text());
  clickCheck(useLocal);
  EXPECT_EQ(userList()->getNumItems(), 3);
}

TEST_F(UserMatFile, NoFileGivesAnEmptyList) {
  window = openWindow();
  EXPECT_EQ(userList()->getNumItems(), 0);
  EXPECT_NE(window->getCountLabel(ListBoxIDs::USER_MATERIALS_LIST_BOX)->getText().find("(0)"), -1);
  EXPECT_FALSE(window->userMatFileIsReadOnly());
}

TEST_F(UserMatFile, ADamagedFileIsReportedAndNeverWrittenOver) {
  FXString file = twoMaterials();
  file = file.left(file.length() / 2);
  std::string shown = openReportedOn(file.text());
  EXPECT_NE(shown.find("is corrupt and can't be open."), std::string::npos) << shown;
  EXPECT_NE(shown.find("(0)"), std::string::npos) << shown;
  EXPECT_EQ(userList()->getNumItems(), 0);
  EXPECT_TRUE(window->userMatFileIsReadOnly());
  // An add or copy would write the one new material: refused.
  answerNextMessage(shown);
  Material added = UserMatFileFixtures::sample("New", "", "", "solid");
  EXPECT_FALSE(window->writeLocalUserMatsFile(true, -1, 0, true, added));
  EXPECT_NE(shown.find("is not written in this run"), std::string::npos) << shown;
  EXPECT_EQ(readAll(filePath()), file.text());
  EXPECT_EQ(backupsIn(dataDir()), 0);
}

// A user-material file that is there but does not read whole (a folder or
// a FIFO of its name, an input/output error) is no missing file: the start
// says so with the system's reason, as for a damaged file, and nothing of
// the run writes over it.  Add is refused before the editor opens; a copy
// of an element, clicked on the periodic table, is refused and leaves no
// material behind.
TEST_F(UserMatFile, AFileThatDoesNotReadIsReportedAndNeverWrittenOver) {
  for (const UnreadableFiles::Kind& c : UnreadableFiles::kinds()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.make(filePath().c_str()), 0);
    struct stat before;
    ASSERT_EQ(lstat(filePath().c_str(), &before), 0);
    std::string shown;
    answerNextMessage(shown);
    window = openWindow();
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    EXPECT_NE(shown.find("The file (" + filePath() + ") is corrupt and can't be open."), std::string::npos) << shown;
    EXPECT_NE(shown.find("(3)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("It cannot be read: " + c.reason + "."), std::string::npos) << shown;
    EXPECT_TRUE(window->userMatFileIsReadOnly());

    answerNextMessage(shown);  // said before any editor opens
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_USER_MATERIAL), nullptr);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    EXPECT_NE(shown.find("could not be read when it was opened, so it is not written in this run"), std::string::npos)
        << shown;

    answerNextMessage(shown);  // "The next material you select will be copied ..."
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_MAT_TO_USER_MATS), nullptr);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    ModalDriver::expect("FXMessageBox", [&shown, &c](FXTopWindow* box) {
      shown = ModalDriver::textOf(box);
      GuiTest::runUntilMappedAndIdle(box);
      if (std::string(c.name) == "folder") GuiTest::screenshotWhenAsked("user_file_is_a_folder_copy_refused.png");
      ModalDriver::accept(box);
    });
    FXList* iron = window->getMatList(IRON);
    iron->setCurrentItem(0);
    iron->selectItem(0);
    window->handle(iron, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    EXPECT_NE(shown.find("is not written in this run"), std::string::npos) << shown;
    EXPECT_EQ(userList()->getNumItems(), 0);
    EXPECT_EQ(window->getMaterials().no(), window->getLastBuiltInIndex() + 1);

    delete window;
    window = nullptr;
    GuiTest::runEventsFor(50);
    struct stat after;
    ASSERT_EQ(lstat(filePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(backupsIn(dataDir()), 0);
    UnreadableFiles::remove(filePath().c_str());
  }
}

// The check before a save reads the file again: one that no longer reads
// (a folder put in its place since the start) is not written over either,
// and the user is told why; the materials stay in the list, with the
// spacer the save could not write.
TEST_F(UserMatFile, AFileThatStopsReadingBeforeASaveIsNotWrittenOver) {
  writeFile(twoMaterials().text());
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  ASSERT_EQ(unlink(filePath().c_str()), 0);
  ASSERT_EQ(mkdir(filePath().c_str(), 0700), 0);
  std::string title, shown;
  ModalDriver::expectMessageBox(&title, &shown);
  const long first = window->getLastBuiltInIndex() + 1;
  EXPECT_FALSE(window->writeLocalUserMatsFile(true, first + 1, 0, false, Material()));  // a spacer
  EXPECT_EQ(title, "User mat write error");
  EXPECT_NE(shown.find("The file (" + filePath() + ") cannot be read now: " + strerror(EISDIR) + "."),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("It is not written over, so your change is not saved."), std::string::npos) << shown;
  ASSERT_EQ(userList()->getNumItems(), 4);
  EXPECT_STREQ(userList()->getItemText(1).text(), "-----");
  EXPECT_TRUE(window->userMatListHoldsUnsavedChanges());
  struct stat info;
  ASSERT_EQ(lstat(filePath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  rmdir(filePath().c_str());
}

// A UTF-16 file holding half of a surrogate pair is damage like any other:
// the start reports where it is, nothing of the file is taken, and the
// file is never written over (its decoding would put U+FFFD there for
// good, as it did without a word).
TEST_F(UserMatFile, AUtf16UnitOfNoCharacterIsReportedWithItsPlace) {
  const std::string utf8 = twoMaterials().text();
  const size_t s = utf8.find("My steel") + 3;  // ASCII before it: one unit a byte
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian);
    std::string bytes = UserMatFileFixtures::utf16(utf8, bigEndian);
    const size_t unit = 2 * (s + 1);  // after the mark
    bytes[unit] = bigEndian ? '\xD8' : '\0';
    bytes[unit + 1] = bigEndian ? '\0' : '\xD8';
    writeFile(bytes);
    std::string shown;
    ModalDriver::expect("FXMessageBox", [&shown, bigEndian](FXTopWindow* box) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      shown = ModalDriver::textOf(box);
      if (!bigEndian) GuiTest::screenshotWhenAsked("user-mat-file-unpaired-surrogate.png");
      ModalDriver::accept(box);
    });
    window = openWindow();
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
    EXPECT_NE(shown.find("is corrupt and can't be open."), std::string::npos) << shown;
    EXPECT_NE(shown.find("(2)"), std::string::npos) << shown;
    int line = 1;
    for (size_t i = 0; i < s; ++i) line += utf8[i] == '\n';
    const int column = (int)(s - utf8.rfind('\n', s));
    EXPECT_NE(shown.find(FXStringFormat("line %d, column %d", line, column).text()), std::string::npos) << shown;
    EXPECT_NE(shown.find("an unpaired UTF-16 surrogate 0xD800"), std::string::npos) << shown;
    EXPECT_EQ(userList()->getNumItems(), 0);
    EXPECT_TRUE(window->userMatFileIsReadOnly());
    answerNextMessage(shown);
    EXPECT_FALSE(window->writeLocalUserMatsFile(true, -1, 0, true, UserMatFileFixtures::sample("New", "", "", "solid")));
    EXPECT_NE(shown.find("is not written in this run"), std::string::npos) << shown;
    EXPECT_TRUE(readAll(filePath()) == bytes);
    EXPECT_EQ(backupsIn(dataDir()), 0);
    delete window;
    window = nullptr;
  }
}

TEST_F(UserMatFile, AFileOfTheOldestLayoutIsBackedUpAndRewritten) {
  const std::string old =
      "user materials\n\"##############################\"\n\"Old\"\n\"not used\"\n\"SHH\"\n"
      "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"SHH\"\n\"ref\"\n\"note\"\n0\n0\n2.93e+02\n\"\"\n1\n"
      "100, 200\n0 0 0 1 2 3\n\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
  writeFile(old);
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 1);
  const std::string now = readAll(filePath());
  EXPECT_EQ(now.rfind("version 9 95\n", 0), 0u) << now;
  EXPECT_NE(now.find("\"Old\"\n1\n\"\"\n"), std::string::npos) << now;
  EXPECT_EQ(backupsIn(dataDir()), 1);
}

TEST_F(UserMatFile, MissingUnitsAreListedAndBackedUp) {
  std::string text = twoMaterials().text();
  const std::string units = "\"T_K 1.000000000e+02\"";
  text.replace(text.find(units), units.size(), "\"\"");
  const std::string shown = openReportedOn(text);
  EXPECT_NE(shown.find("Some of your user materials do not have units."), std::string::npos) << shown;
  EXPECT_NE(shown.find("My steel"), std::string::npos) << shown;
  EXPECT_EQ(userList()->getNumItems(), 3);
  EXPECT_FALSE(window->userMatFileIsReadOnly());
  EXPECT_EQ(backupsIn(dataDir()), 1);
}

// A name or a line far longer than the file allows is damage, like any
// other: reported, nothing of the file taken, the file kept as it is.  (A
// name of 300,000 characters once ended the program at every start: the
// window system refused to draw it.)
TEST_F(UserMatFile, AFieldLongerThanTheFileAllowsIsDamageAndTheFileIsKept) {
  const std::string sound = twoMaterials().text();
  struct Case {
    const char* name;
    std::string from, to;
  };
  const Case cases[] = {
      {"300,000 characters of name", "\"My steel\"", "\"" + std::string(300000, 'N') + "\""},
      {"a 10 MB note", "\"a note\"", "\"" + std::string(10 << 20, 'n') + "\""},
      {"one byte more than a line holds", "\"my lab\"",
       "\"" + std::string(ReadWriteUserMats::MAX_LINE_BYTES - 1, 'r') + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = sound;
    text.replace(text.find(c.from), c.from.size(), c.to);
    const std::string shown = openReportedOn(text);
    EXPECT_NE(shown.find("is corrupt and can't be open."), std::string::npos) << shown.substr(0, 200);
    EXPECT_EQ(userList()->getNumItems(), 0);
    EXPECT_TRUE(window->userMatFileIsReadOnly());
    EXPECT_TRUE(readAll(filePath()) == text);
    delete window;
    window = nullptr;
  }
  // The longest line the file holds reads, and is drawn cut short.
  std::string text = sound;
  text.replace(text.find("\"My steel\""), 10, "\"" + std::string(ReadWriteUserMats::MAX_LINE_BYTES - 2, 'N') + "\"");
  writeFile(text);
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  EXPECT_EQ(userList()->getItemText(0).length(), FoxCompat::MAX_DRAWN_LINE_CHARACTERS + 3);
  EXPECT_EQ(window->getMaterials()[(FXint)window->getLastBuiltInIndex() + 1].getFullName().length(),
            ReadWriteUserMats::MAX_LINE_BYTES - 2);
}

// A material with 30 user fields, 5 more than a material holds, once read
// without a word, and the next change wrote 25 of them: now it is damage,
// reported, and the file stays whole through a change.
TEST_F(UserMatFile, MoreUserFieldsThanAMaterialHoldsAreDamageAndTheFileIsKept) {
  std::string text = twoMaterials().text();
  const std::string two = "\"My steel\"\n2\n\"hardness: 50 HRC\"\n\"a note\"\n";
  ASSERT_NE(text.find(two), std::string::npos);
  std::string thirty = "\"My steel\"\n30\n";
  for (int f = 1; f <= 30; ++f) thirty += "\"field " + std::to_string(f) + ": " + std::to_string(f) + "\"\n";
  text.replace(text.find(two), two.size(), thirty);
  std::string shown = openReportedOn(text);
  EXPECT_NE(shown.find("is corrupt and can't be open."), std::string::npos) << shown;
  EXPECT_EQ(userList()->getNumItems(), 0);
  answerNextMessage(shown);
  EXPECT_FALSE(window->writeLocalUserMatsFile(true, -1, 0, true, UserMatFileFixtures::sample("New", "", "", "solid")));
  EXPECT_NE(shown.find("is not written in this run"), std::string::npos) << shown;
  EXPECT_TRUE(readAll(filePath()) == text);
}

// A second data set at one place (a copy of the orientation set given
// twice) was read without a word and the next change wrote one of them:
// now it is damage, reported with its place, and the file stays whole
// through a change: "Add new material..." chosen in the menu is refused
// before the editor opens.
TEST_F(UserMatFile, ADataSetTwiceAtOnePlaceIsDamageAndTheFileIsKept) {
  std::string text = twoMaterials().text();
  const std::string block = "\"CTE\"\n1\n1 2 ";
  const size_t at = text.find(block);
  ASSERT_NE(at, std::string::npos);
  const size_t set = at + block.size() - 4;  // the header of the only set
  const size_t end = text.find("\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"", set);
  ASSERT_NE(end, std::string::npos);
  text.insert(end, text.substr(set, end - set));
  text.replace(at, block.size(), "\"CTE\"\n2\n1 2 ");
  writeFile(text);
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&shown](FXTopWindow* box) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
    GuiTest::screenshotWhenAsked("user_material_file_set_twice.png");
    shown = ModalDriver::textOf(box);
    UserMatEditorHand::press(box, "OK");
  });
  window = openWindow();
  // The report comes from a timer of the start: until it was answered.
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
  EXPECT_NE(shown.find("These datasets are in the file twice"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Thermal expansion - My steel, phase 1 \"solid\", orientation 2 "
                       "\"longitudinal My steel\""),
            std::string::npos)
      << shown;
  UserMatEditorHand::click(window->getTabButton(TAB_CARBONS));
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [this] { return GuiTest::isViewable(userList()); }));
  EXPECT_EQ(userList()->getNumItems(), 0);
  ModalDriver::expect("FXMessageBox", [&shown](FXTopWindow* box) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
    GuiTest::screenshotWhenAsked("user_material_file_set_twice_add_refused.png");
    shown = ModalDriver::textOf(box);
    UserMatEditorHand::press(box, "OK");
  });
  EXPECT_EQ(UserMatEditorHand::addMaterial(window), "");
  EXPECT_EQ(ModalDriver::pending(), 0) << "no word that the file is not written";
  EXPECT_NE(shown.find("is not written in this run"), std::string::npos) << shown;
  EXPECT_TRUE(readAll(filePath()) == text);
}

// A mark at the start says how the file is written and is no damage.
TEST_F(UserMatFile, ByteOrderMarksAreNoDamage) {
  const std::string utf8 = twoMaterials().text();
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16 little-endian", UserMatFileFixtures::utf16(utf8, false)},
      {"UTF-16 big-endian", UserMatFileFixtures::utf16(utf8, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.bytes);
    window = openWindow();
    GuiTest::runEventsFor(100);
    ASSERT_EQ(userList()->getNumItems(), 3);
    EXPECT_STREQ(userList()->getItemText(0).text(), "My steel");
    EXPECT_STREQ(userList()->getItemText(2).text(), "My \xc3\xa9poxy");
    EXPECT_FALSE(window->userMatFileIsReadOnly());
    delete window;
    window = nullptr;
  }
}

// A save on a full disk keeps the file as it was and says so, with the
// system's reason: reverting to the back-up, older than the file, would
// lose work.
TEST_F(UserMatFile, AFullDiskIsSaidAsItIsAndTheFileIsKept) {
  writeFile(twoMaterials().text());
  window = openWindow();
  const long first = window->getLastBuiltInIndex() + 1;
  ASSERT_TRUE(window->writeLocalUserMatsFile(true, first + 3, -1, false, Material()));  // backed up
  const std::string before = readAll(filePath());
  std::string title, shown;
  ModalDriver::expectMessageBox(&title, &shown);
  {
    FileSizeLimit full(64);
    EXPECT_FALSE(window->writeLocalUserMatsFile(true, first, -1, false, Material()));
  }
  EXPECT_EQ(title, "Write error");
  EXPECT_NE(shown.find("File too large"), std::string::npos) << shown;
  EXPECT_NE(shown.find("The file was left as it was."), std::string::npos) << shown;
  EXPECT_NE(shown.find(filePath()), std::string::npos) << shown;
  EXPECT_EQ(shown.find("revert to a back-up"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("permissions"), std::string::npos) << shown;
  EXPECT_EQ(readAll(filePath()), before);
  EXPECT_EQ(backupsIn(dataDir()), 1);
}

// A file the user made read only is not replaced, nor backed up, and the
// user is told so once; a back-up is the file's bytes with the file's mode.
TEST_F(UserMatFile, AFileMadeReadOnlyIsKeptAndBackUpsTakeTheModeOfTheirFile) {
  const std::string bytes = "\xEF\xBB\xBF" + std::string(twoMaterials().text());
  writeFile(bytes);
  chmod(filePath().c_str(), 0444);
  window = openWindow();
  ASSERT_EQ(userList()->getNumItems(), 3);
  const long first = window->getLastBuiltInIndex() + 1;
  int boxes = 0;
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    ++boxes;
    shown = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  EXPECT_FALSE(window->writeLocalUserMatsFile(true, first + 1, 0, false, Material()));  // a spacer
  EXPECT_EQ(boxes, 1);
  EXPECT_NE(shown.find("is read only, so it is not changed"), std::string::npos) << shown;
  EXPECT_EQ(readAll(filePath()), bytes);
  EXPECT_EQ(backupsIn(dataDir()), 0);
  EXPECT_EQ(userList()->getNumItems(), 3);
  struct stat info;
  ASSERT_EQ(stat(filePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);

  chmod(filePath().c_str(), 0640);
  EXPECT_TRUE(window->writeLocalUserMatsFile(true, first + 1, 0, false, Material()));
  ASSERT_EQ(backupsIn(dataDir()), 1);
  DIR* d = opendir(dataDir().c_str());
  std::string backup;
  while (dirent* e = readdir(d))
    if (std::string(e->d_name).rfind("user_mats_", 0) == 0) backup = dataDir() + "/" + e->d_name;
  closedir(d);
  EXPECT_EQ(readAll(backup), bytes);  // byte for byte, mark and all
  ASSERT_EQ(stat(backup.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
