// The settings file as the main window uses it: the values of a file shown
// at start-up, written back on quit, a file that cannot be written or was
// made read only, and what a killed save left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "search/QuickSearchFromListBoxWindow.h"
#include "search/QuickSearchHistory.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "widgets/FallbackFont.h"
#include "widgets/FontDialog_zrk1.h"

namespace {

using namespace SmallDatabase;

// Steel B: the second entry after the 103 elements.
const long STEEL_B = 104;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool hasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

FXushort programFontSize() {
  FXFontDesc font;
  GuiTest::app()->getNormalFont()->getFontDesc(font);
  return font.size;
}

void quit(Voru* window) {
  GuiTest::runLater(
      50, [window] { window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_QUIT), nullptr); });
  EXPECT_EQ(GuiTest::app()->run(), 0);
}

TEST(SettingsWindow, SavedSettingsAreShownAndWrittenBack) {
  TemporaryHome home;
  home.writeIni("<version>9.95\r\n<showToolbar>0\r\n<useUnicodeSymbols>0\r\n<showComposition>0\r\n"
                "<mouseScrollWheelLines>4\r\n<quickSearchText>nickel\r\n<lastTabIndex>1\r\n"
                "<materialIndexToGetDataFor>104\r\n<showUNSMenu_Chk>1\r\n<enableHighlighting>1\r\n"
                "<alternate_periodic_table>1\r\n<usersEmailAddress_str>me@example.org\r\n"
                "<aKeyOfALaterVersion>5\r\n");
  Voru* window = openWindow();
  ASSERT_EQ(window->getListBoxDefinition(IRON).firstIndex + 1, STEEL_B);
  EXPECT_FALSE(window->getToolBar()->shown());
  EXPECT_FALSE(findCheck(window->getOptionsMenu(), "Use Unicode characters")->getCheck());
  EXPECT_FALSE(findCheck(window->getOptionsMenu(), "Show the composition")->getCheck());
  EXPECT_TRUE(findCheck(window->getOptionsMenu(), "Use alternate periodic table")->getCheck());
  EXPECT_TRUE(window->getShowStandardCheck(MaterialStandardsEnums::UNS)->getCheck());
  EXPECT_STREQ(window->getMatList(NICKEL)->getItemText(0).text(), "Nickel 1 (UNS N06625)");
  EXPECT_EQ(GuiTest::app()->getWheelLines(), 4);
  EXPECT_STREQ(window->getQuickSearchField()->getText().text(), "nickel");
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), STEEL_B);
  EXPECT_EQ(window->getCurrentTab(), TAB_IRON);
  EXPECT_EQ(window->getTabButton(TAB_IRON)->getBackColor(), window->getSettings().highlight_color);

  chmod(home.iniPath().c_str(), 0640);  // the user's choice, kept by the save
  quit(window);
  const std::string written = readAll(home.iniPath());
  EXPECT_EQ(written.compare(0, 14, "<version>9.95\n"), 0);
  for (const char* line :
       {"<showToolbar>0", "<useUnicodeSymbols>0", "<showComposition>0", "<mouseScrollWheelLines>4",
        "<quickSearchText>nickel", "<lastTabIndex>1", "<materialIndexToGetDataFor>104",
        "<showUNSMenu_Chk>1", "<alternate_periodic_table>1",
        "<usersEmailAddress_str>me@example.org", "<aKeyOfALaterVersion>5"})
    EXPECT_TRUE(hasLine(written, line)) << line;
  struct stat info;
  ASSERT_EQ(stat(home.iniPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  delete window;
  GuiTest::runEventsFor(50);
}

// A quick-search text and a history entry saved long (before the field
// held at most 100 characters, or typed into the file) come back as the
// field holds a paste: their first 100 characters, which it draws (the
// saved 8,000 characters drew an empty field).
TEST(SettingsWindow, ALongSavedQuickSearchTextComesBackAsTheFieldHoldsIt) {
  std::string text, entry;
  while (text.size() < 8000) text += "stainless steel 304 ";
  while (entry.size() < 8000) entry += "nickel alloy ";
  TemporaryHome home;
  home.writeIni("<version>9.95\n<quickSearchText>" + text + "\n<quickSearchHistory>0 " + entry + "\n");
  Voru* window = openWindow();
  FXTextField* field = window->getQuickSearchField();
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("quick_search_long_saved_text.png");
  EXPECT_EQ(std::string(field->getText().text()), text.substr(0, 100));
  EXPECT_GT(GuiTest::countPixelsOtherThan(field, {field->getBackColor()}), 200) << "the field shows no text";

  std::string title, message;
  ModalDriver::reset();
  ModalDriver::expectMessageBox(&title, &message);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SEARCH_HISTORY_FIRST), nullptr);
  EXPECT_EQ(std::string(field->getText().text()), FXString(entry.c_str()).left(100).trim().text());
  EXPECT_NE(message.find("No materials were found."), std::string::npos) << message;
  quit(window);
  delete window;
  GuiTest::runEventsFor(50);
}

// A history entry of 5,000 characters from an old settings file: the
// field's menu showed it at full length (2,000 characters and "...", a
// menu far wider than the screen).  The menu shows it as the field would
// hold it, its first 100 characters, and choosing it puts those there.
TEST(SettingsWindow, AnOldLongHistoryEntryShowsInTheMenuAsTheFieldHoldsIt) {
  std::string entry;
  while (entry.size() < 5000) entry += "copper alloy C" + std::to_string(entry.size()) + " ";
  entry.resize(5000);
  const std::string held = FXString(entry.c_str()).left(100).text();
  TemporaryHome home;
  home.writeIni("<version>9.95\n<quickSearchHistory>0 " + entry + "\n<quickSearchHistory>1 oak\n");
  Voru* window = openWindow();
  FXTextField* field = window->getQuickSearchField();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  FXWindow* root = GuiTest::app()->getRootWindow();
  std::vector<std::string> shown;
  int paneLeft = -1, paneRight = -1;
  std::string title, message;
  ModalDriver::reset();
  ModalDriver::expectMessageBox(&title, &message);  // nothing in the small database
  // The right button released over the field, through the server, opens
  // the menu; its first history entry is clicked.
  const std::string choice = MenuChoice::chooseInPopup(
      [field] {
        GuiTest::pressPointer(field, 20, field->getHeight() / 2, 3);
        GuiTest::releasePointer(field, 20, field->getHeight() / 2, 3);
      },
      [&]() -> FXWindow* {
        FXMenuPane* pane = window->getPopUpPane();
        if (!pane || !pane->shown()) return nullptr;
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(pane));
        GuiTest::screenshotWhenAsked("quick_search_history_menu_long_entry.png");
        paneLeft = pane->getX();
        paneRight = pane->getX() + pane->getWidth();
        shown.clear();
        FXMenuCommand* first = nullptr;
        for (FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
          if (!w->isMemberOf(FXMETACLASS(FXMenuCommand))) continue;
          FXMenuCommand* command = static_cast<FXMenuCommand*>(w);
          const int entryIndex = (int)command->getSelector() - Voru::ID_SEARCH_HISTORY_FIRST;
          if (entryIndex < 0 || entryIndex >= QuickSearchHistory::NUM_ENTRIES) continue;
          shown.push_back(command->getText().text());
          if (!first) first = command;
        }
        return first;
      });
  EXPECT_EQ(choice, "");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], held);
  EXPECT_EQ(shown[1], "oak");
  EXPECT_GE(paneLeft, 0);
  EXPECT_LE(paneRight, root->getWidth());
  EXPECT_EQ(std::string(field->getText().text()), FXString(held.c_str()).trim().text());
  EXPECT_NE(message.find("No materials were found."), std::string::npos) << message;
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  quit(window);
  delete window;
  GuiTest::runEventsFor(50);
}

// The same entry offered by a list's own search (its menu's "Quick
// search...", the last search text remembered): the dialog's plain field
// took all 5,000 characters and drew them as nothing.  It holds the first
// 100, as the main window's field does, shows them, and they are searched.
TEST(SettingsWindow, AnOldLongHistoryEntryComesIntoAListsSearchAsTheFieldHoldsIt) {
  std::string entry;
  while (entry.size() < 5000) entry += "iron alloy " + std::to_string(entry.size()) + " ";
  entry.resize(5000);
  TemporaryHome home;
  home.writeIni("<version>9.95\n<quickSearchHistory>0 " + entry +
                "\n<rememberLastSearchString_QuickSearchFromListBoxWindow>1"
                "\n<searchAgain_QuickSearchFromListBoxWindow>0\n");
  Voru* window = openWindow();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  const std::string held = entry.substr(0, 100);
  FXButton* tab = window->getTabButton(TAB_IRON);
  GuiTest::clickPointer(tab, tab->getWidth() / 2, tab->getHeight() / 2);
  FXList* list = window->getMatList(IRON);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(list));
  const int rowY = list->getItemHeight(0) / 2;

  std::string shown;
  int inkShown = -1, inkEmpty = -1, dialogRight = -1;
  ModalDriver::reset();
  ModalDriver::expect("QuickSearchFromListBoxWindow", [&](FXTopWindow* modal) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    GuiTest::screenshotWhenAsked("list_quick_search_long_history_entry.png");
    FXTextField* field = static_cast<QuickSearchFromListBoxWindow*>(modal)->getTextField();
    shown = field->getText().text();
    dialogRight = modal->getX() + modal->getWidth();
    field->setCursorPos(0);
    field->makePositionVisible(0);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    inkShown = GuiTest::countPixelsOtherThan(field, {field->getBackColor()});
    field->setText("");
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    inkEmpty = GuiTest::countPixelsOtherThan(field, {field->getBackColor()});
    field->setText(shown.c_str());
    FXButton* ok = nullptr;
    for (FXWindow* w = modal->getFirst(); w; w = w->getNext())
      for (FXWindow* c = w->getFirst(); c; c = c->getNext())
        if (FXButton* b = dynamic_cast<FXButton*>(c))
          if (b->getText() == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    GuiTest::clickPointer(ok, ok->getWidth() / 2, ok->getHeight() / 2);
    if (modal->shown()) ModalDriver::accept(modal);
  });
  std::string title, message;
  ModalDriver::expectMessageBox(&title, &message);  // no material of the list is named so
  const std::string choice = MenuChoice::chooseInPopup(
      [&] {
        GuiTest::pressPointer(list, 20, rowY, 3);
        GuiTest::releasePointer(list, 20, rowY, 3);
      },
      [&]() -> FXWindow* {
        FXMenuPane* pane = window->getPopUpPane();
        return pane && pane->shown() ? findCommand(pane, "Quick search...") : nullptr;
      });
  EXPECT_EQ(choice, "");
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  EXPECT_EQ(shown, held);
  EXPECT_GT(inkShown, inkEmpty + 100) << "the field shows no text";
  EXPECT_LE(dialogRight, GuiTest::app()->getRootWindow()->getWidth());
  EXPECT_NE(message.find("No materials were found."), std::string::npos) << message;
  quit(window);
  delete window;
  GuiTest::runEventsFor(50);
}

TEST(SettingsWindow, AForeignFileStartsOnTheDefaultsAndKeepsItsUnknownLines) {
  TemporaryHome home;
  home.writeIni("settings of something else\n<showToolbar>0\n<keyOfSomethingElse>1\n");
  const long before = (long)time(nullptr);
  Voru* window = openWindow();
  EXPECT_TRUE(window->getToolBar()->shown());
  EXPECT_GE(window->getSettings().lastTimeUpdatesChecked_secondsSince1970, before);
  EXPECT_LE(window->getSettings().lastTimeUpdatesChecked_secondsSince1970, (long)time(nullptr));
  quit(window);
  const std::string written = readAll(home.iniPath());
  EXPECT_TRUE(hasLine(written, "<showToolbar>1"));
  EXPECT_TRUE(hasLine(written, "<keyOfSomethingElse>1"));
  EXPECT_FALSE(hasLine(written, "settings of something else"));  // no settings line: dropped
  delete window;
  GuiTest::runEventsFor(50);
}

TEST(SettingsWindow, ASavedWindowThatWouldRunOffTheScreenIsMovedOntoIt) {
  TemporaryHome home;
  // The screen of whatever display the test runs on: the saved window fits
  // on it but starts 500 x 400 from its bottom right corner.
  const FXint screenWidth = GuiTest::app()->getRootWindow()->getWidth();
  const FXint screenHeight = GuiTest::app()->getRootWindow()->getHeight();
  ASSERT_GT(screenWidth, 1500);
  ASSERT_GT(screenHeight, 940);
  home.writeIni("<version>9.95\n<mainWindowStartUpX>" + std::to_string(screenWidth - 500) +
                "\n<mainWindowStartUpY>" + std::to_string(screenHeight - 400) +
                "\n<mainWindowStartUpWidth>1500\n<mainWindowStartUpHeight>940\n");
  Voru* window = openWindow();
  EXPECT_EQ(window->getWidth(), 1500);
  EXPECT_EQ(window->getHeight(), 940);
  EXPECT_EQ(window->getX(), screenWidth - 1500);
  EXPECT_EQ(window->getY(), screenHeight - 940);
  delete window;
  GuiTest::runEventsFor(50);
}

TEST(SettingsWindow, AVersionLineAloneKeepsTheUpdateCheckUndone) {
  TemporaryHome home;
  home.writeIni("<version>9.95\n");
  Voru* window = openWindow();
  EXPECT_EQ(window->getSettings().lastTimeUpdatesChecked_secondsSince1970, 0);
  delete window;
  GuiTest::runEventsFor(50);
}

TEST(SettingsWindow, DamagedValuesAreKeptWithinWhatTheWindowCanUse) {
  TemporaryHome home;
  home.writeIni("<version>9.95\n<materialIndexToGetDataFor>999999\n<lastTabIndex>77\n"
                "<mainWindowStartUpWidth>0\n<mainWindowStartUpHeight>-40\n"
                "<programFontDescription.size>10\n");
  Voru* window = openWindow();
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), 0);
  EXPECT_EQ(window->getCurrentTab(), 0);
  EXPECT_GE(window->getWidth(), 100);
  EXPECT_GE(window->getHeight(), 100);
  EXPECT_EQ(programFontSize(), 90); // a 1-point program font would leave nothing readable
  delete window;
  GuiTest::runEventsFor(50);
}

TEST(SettingsWindow, AProgramFontSizeFromTheFileIsUsed) {
  TemporaryHome home;
  home.writeIni("<version>9.95\n<programFontDescription.size>120\n");
  Voru* window = openWindow();
  EXPECT_EQ(programFontSize(), 120);
  delete window;
  GuiTest::runEventsFor(50);
}

// A face that names no font the window system can make (left empty, blank,
// or a foundry alone) once ended every start.  The program starts in the
// default font at the size the file asks, its font dialog offers that
// font, and the quit writes its face back in place of the broken one.
TEST(SettingsWindow, AFaceThatNamesNoFontStartsInTheDefaultFontAndIsWrittenBackAsIt) {
  for (const char* face : {"", " ", "[]", " [x]"}) {
    SCOPED_TRACE(std::string("face \"") + face + "\"");
    TemporaryHome home;
    home.writeIni(std::string("<version>9.95\n<programFontDescription.face>") + face +
                  "\n<programFontDescription.size>120\n");
    Voru* window = openWindow();
    const std::string fallback = FallbackFont::getDefault().face;
    ASSERT_FALSE(FXString(fallback.c_str()).trim().empty());
    FXFontDesc font;
    GuiTest::app()->getNormalFont()->getFontDesc(font);
    EXPECT_EQ(std::string(font.face), fallback);
    EXPECT_EQ(font.size, 120);
    EXPECT_GT(GuiTest::countPixelsOtherThan(window->getQuickSearchLabel(), {window->getQuickSearchLabel()->getBackColor()}), 20)
        << "no text drawn";
    std::string offered;
    ModalDriver::reset();
    ModalDriver::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
      offered = static_cast<FontDialog_zrk1*>(modal)->getFontDesc().face;
      GuiTest::runEventsFor(100);
      GuiTest::screenshotWhenAsked("font_dialog_after_a_face_that_names_no_font.png");
      ModalDriver::cancel(modal);
    });
    EXPECT_EQ(MenuChoice::choose(findCommand(window->getOptionsMenu(), "Font...")), "");
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_NE(offered.find(FXString(fallback.c_str()).before('[').trim().text()), std::string::npos) << offered;
    quit(window);
    const std::string written = readAll(home.iniPath());
    EXPECT_TRUE(hasLine(written, "<programFontDescription.face>" + fallback)) << written;
    EXPECT_TRUE(hasLine(written, "<programFontDescription.size>120"));
    delete window;
    GuiTest::runEventsFor(50);
  }
}

// A save at quit that fails for a reason other than permissions says what
// the system said and that the file was kept; the program still ends.
TEST(SettingsWindow, AFileThatCannotBeWrittenIsReportedWithItsReasonAndTheProgramStillEnds) {
  struct Case {
    const char* name;
    bool folderInTheWay;
    const char* reason;
  } cases[] = {{"a folder where the file belongs", true, "Is a directory"},
               {"a full disk", false, "File too large"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryHome home;
    mkdir((home.path() + "/VORU_WEXO").c_str(), 0700);
    const std::string kept = "<version>9.95\n<showToolbar>1\n";
    if (c.folderInTheWay) mkdir(home.iniPath().c_str(), 0700);
    else home.writeIni(kept);
    Voru* window = openWindow();
    std::string title, text;
    ModalDriver::reset();
    ModalDriver::expectMessageBox(&title, &text);
    {
      // Files of this process grow no further than 64 bytes: the disk is full.
      std::unique_ptr<FileSizeLimit> full(c.folderInTheWay ? nullptr : new FileSizeLimit(64));
      quit(window);
    }
    EXPECT_EQ(title, "Ini file write error");
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("The file was left as it was."), std::string::npos) << text;
    EXPECT_EQ(text.find("permissions"), std::string::npos) << text;
    EXPECT_NE(text.find(home.path() + "/VORU_WEXO/voru.ini"), std::string::npos) << text;
    struct stat info;
    ASSERT_EQ(stat(home.iniPath().c_str(), &info), 0);
    if (c.folderInTheWay) EXPECT_TRUE(S_ISDIR(info.st_mode));
    else EXPECT_EQ(readAll(home.iniPath()), kept);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete window;
    GuiTest::runEventsFor(50);
  }
}

TEST(SettingsWindow, AFirstSaveIsForTheOwnerAloneAndAFileMadeReadOnlyIsKept) {
  TemporaryHome home;
  Voru* window = openWindow();  // no settings file yet
  quit(window);
  delete window;
  struct stat info;
  ASSERT_EQ(stat(home.iniPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // it holds the e-mail address

  const std::string kept = "<version>9.95\n<showToolbar>0\n";
  home.writeIni(kept);
  chmod(home.iniPath().c_str(), 0400);
  window = openWindow();
  std::string title, text;
  int boxes = 0;
  ModalDriver::reset();
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    ++boxes;
    title = box->getTitle().text();
    text = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  quit(window);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(title, "Ini file write error");
  EXPECT_NE(text.find("is read only, so it is not changed"), std::string::npos) << text;
  EXPECT_NE(text.find(home.path() + "/VORU_WEXO/"), std::string::npos) << text;
  EXPECT_NE(text.find("voru.ini"), std::string::npos) << text;
  EXPECT_EQ(readAll(home.iniPath()), kept);
  ASSERT_EQ(stat(home.iniPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0400u);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(50);
}

// A save cut short by a kill leaves its temporary file beside the settings;
// the next start removes it, and nothing else (not the unmarked temporary
// files of older versions either, which look like a user's own copies).
TEST(SettingsWindow, TheStartRemovesWhatAKilledSaveLeft) {
  TemporaryHome home;
  home.writeIni("<version>9.95\n");
  const std::string folder = home.path() + "/VORU_WEXO/";
  const std::vector<std::string> left = {".voru.ini.voru-unfinished-save-Q7xk2B",
                                         ".user_mats.txt.voru-unfinished-save-a1B2c3"};
  const std::vector<std::string> others = {".voru.ini.bak", "voru.ini.voru-unfinished-save-Q7xk2B", "notes.txt",
                                           ".voru.ini.Q7xk2B"};
  for (const std::string& name : left) std::ofstream(folder + name) << "<version>9.95\n<sho";
  for (const std::string& name : others) std::ofstream(folder + name) << "mine";
  const timespec old[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
  for (const std::string& name : left) utimensat(AT_FDCWD, (folder + name).c_str(), old, 0);
  for (const std::string& name : others) utimensat(AT_FDCWD, (folder + name).c_str(), old, 0);
  Voru* window = openWindow();
  struct stat info;
  for (const std::string& name : left) EXPECT_NE(stat((folder + name).c_str(), &info), 0) << name;
  for (const std::string& name : others) EXPECT_EQ(readAll(folder + name), "mine") << name;
  delete window;
  GuiTest::runEventsFor(50);
}

} // namespace
