// The main window on a small database of its own: layout of the periodic
// table and the lists, choosing materials with the mouse and the keyboard,
// the information fields, the title, the data directory and quitting.
#include <gtest/gtest.h>

#include <fxkeys.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "data/DataClassRegistry.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "widgets/FontDialog_zrk1.h"

namespace {

using namespace SmallDatabase;

// ---- the fixture ---------------------------------------------------------------------

class MainWindow : public ::testing::Test {
 protected:
  // The temporary home is a member of the fixture, so it exists before the window opens and is
  // destroyed after TearDown has deleted the window. The path is kept as well, because several
  // tests build the names of the data directory and the settings file from it.
  void SetUp() override {
    home = temporaryHome.path();
    window = openWindow();
  }

  // The window belongs to the fixture. The event loop runs on for a moment after the delete, so
  // that events still queued are handled here and not in the next test.
  void TearDown() override {
    delete window;
    GuiTest::runEventsFor(50);
  }

  // Calls the window's handler with the tab's button as the sender, without moving a pointer. FOX
  // leaves layout to the event loop, so the events must run before a test reads positions or shown
  // states.
  void showTab(int tab) {
    window->onCmdMatTabButton(window->getTabButton(tab), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                              nullptr);
    GuiTest::runEventsFor(100);
  }

  // FXList changes its current item and selection without telling its target unless asked to, so
  // the window hears of the click only through the message at the end. That message carries the
  // row number in the pointer argument, as the list itself would send it.
  void clickRow(int listBox, int row) {
    FXList* list = window->getMatList(listBox);
    list->setCurrentItem(row);
    list->selectItem(row);
    window->handle(list, FXSEL(SEL_CLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
  }

  // A key pressed in a list; with toWindow the main window's answer alone
  // (0 leaves the key to the list).
  long pressKey(int listBox, FXuint key, FXuint state = 0, bool toWindow = false) {
    // The event starts zeroed, and only the type, the key and the modifier state are filled in.
    FXList* list = window->getMatList(listBox);
    FXEvent event{};
    event.type = SEL_KEYPRESS;
    event.code = key;
    event.state = state;
    if (toWindow) return window->handle(list, FXSEL(SEL_KEYPRESS, Voru::ID_MAT_LIST), &event);
    // The list offers the key to its target first and then tries its own handling. A 1 from here
    // therefore does not tell which of the two took the key; toWindow does.
    return list->handle(list, FXSEL(SEL_KEYPRESS, 0), &event);
  }

  // Returns a std::string so that EXPECT_EQ compares the contents; two char pointers would be
  // compared by address.
  std::string availableText() const {
    return window->getAvailablePropertiesField()->getText().text();
  }

  TemporaryHome temporaryHome;
  std::string home;
  Voru* window = nullptr;
};

TEST_F(MainWindow, TitleAndDataDirectory) {
  EXPECT_STREQ(window->getTitle().text(), "VORU v9.95");
  EXPECT_STREQ(window->getWindowTitle().text(), "VORU v9.95");
  EXPECT_STREQ(window->getDataDirectory().text(), (home + "/VORU_WEXO/").c_str());
  EXPECT_STREQ(window->getIniFilePathName().text(), (home + "/VORU_WEXO/voru.ini").c_str());
  struct stat info;
  ASSERT_EQ(stat((home + "/VORU_WEXO").c_str(), &info), 0);
  // st_mode also holds the file type. The mask keeps the nine permission bits, and 0700 means that
  // the owner alone may enter the directory.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(MainWindow, PeriodicTableAndFBlockPlacement) {
  ASSERT_EQ(window->getCurrentTab(), 0);
  // Element buttons are counted from 0, so the index is the atomic number less one: yttrium, 39,
  // is button 38. Positions are read from the button's parent, the cell, because a window's X and
  // Y are relative to its own parent and would say nothing about the place in the table.
  FXWindow* yttrium = window->getElementButton(38)->getParent();
  FXWindow* lanthanum = window->getElementButton(56)->getParent();
  FXWindow* actinium = window->getElementButton(88)->getParent();
  EXPECT_EQ(lanthanum->getParent(), window->getPeriodicTableMatrix());
  EXPECT_EQ(lanthanum->getX(), yttrium->getX());
  EXPECT_GT(lanthanum->getY(), yttrium->getY());
  EXPECT_EQ(actinium->getX(), yttrium->getX());
  EXPECT_GT(actinium->getY(), lanthanum->getY());

  // The f-block rows: Ce to Lu, then Th to Lr, over the bottom two cells.
  FXMatrix* fBlock = window->getFBlockMatrix();
  // Each f-block row holds 14 elements: buttons 57 to 70 (Ce to Lu) and 89 to 102 (Th to Lr).
  // Lanthanum and actinium, 56 and 88, stay in the main grid under yttrium.
  EXPECT_EQ(window->getElementButton(57)->getParent()->getParent(), fBlock);
  EXPECT_EQ(window->getElementButton(70)->getParent()->getParent(), fBlock);
  EXPECT_EQ(window->getElementButton(102)->getParent()->getParent(), fBlock);
  EXPECT_STREQ(window->getElementButton(57)->getText().text(), "Ce\n58");
  FXWindow* cerium = window->getElementButton(57)->getParent();
  FXWindow* lutetium = window->getElementButton(70)->getParent();
  FXWindow* thorium = window->getElementButton(89)->getParent();
  EXPECT_EQ(cerium->getY(), lutetium->getY());
  EXPECT_GT(thorium->getY(), cerium->getY());
  EXPECT_EQ(thorium->getX(), cerium->getX());
  FXMatrix* grid = window->getPeriodicTableMatrix();
  const int cellWidth = window->getElementButton(0)->getWidth() + 2;
  EXPECT_EQ(fBlock->getY() + fBlock->getHeight(), grid->getY() + grid->getHeight());
  // The block begins three and a half cells from the grid's left edge. The product is formed
  // before the halving so that the half cell survives integer division: with cells 41 wide, 7 * 41
  // / 2 gives 143, while 7 / 2 * 41 would give 123.
  EXPECT_EQ(fBlock->getX(), grid->getX() + 7 * cellWidth / 2);
  EXPECT_EQ(fBlock->getWidth(), 14 * cellWidth);
  EXPECT_GT(fBlock->getY(), actinium->getY());  // below the last main row
  EXPECT_STREQ(window->getElementButton(0)->getText().text(), "H\n 1 ");
}

// The f-block lies over the grid's bottom: level with its last pixel row,
// below the sixth period (Cs to Rn), within the page the user sees.
void expectFBlockOverTheGridsBottom(Voru* window) {
  // Run after each font change, since cell sizes follow the font. Expected values are computed
  // from the current cell, never from fixed pixel numbers.
  FXMatrix* grid = window->getPeriodicTableMatrix();
  FXMatrix* fBlock = window->getFBlockMatrix();
  FXWindow* page = grid->getParent();
  FXWindow* cell = window->getElementButton(0)->getParent();
  // Hafnium and astatine both stand in the sixth period. Their Y is relative to the grid, so the
  // grid's own Y is added before the comparison with the f-block.
  FXWindow* hafnium = window->getElementButton(71)->getParent();
  FXWindow* astatine = window->getElementButton(84)->getParent();
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  ASSERT_TRUE(page->shown());
  EXPECT_TRUE(fBlock->shown());
  EXPECT_EQ(fBlock->getY() + fBlock->getHeight(), grid->getY() + grid->getHeight());
  EXPECT_EQ(fBlock->getHeight(), 2 * cell->getHeight());
  EXPECT_EQ(fBlock->getX(), grid->getX() + 7 * cell->getWidth() / 2);
  EXPECT_EQ(fBlock->getWidth(), 14 * cell->getWidth());
  EXPECT_GE(fBlock->getY(), grid->getY() + hafnium->getY() + hafnium->getHeight());
  EXPECT_GE(fBlock->getY(), grid->getY() + astatine->getY() + astatine->getHeight());
  EXPECT_LE(fBlock->getY() + fBlock->getHeight(), page->getHeight());
  // Cerium's row shows in the table's view, not below the window's edge;
  // a font too large for the window leaves the table scrolling to it.
  FXScrollWindow* view = static_cast<FXScrollWindow*>(page->getParent());
  FXint x = 0, y = 0;
  // Gives the button's top left corner in the page's coordinates. Button 89 is thorium, in the
  // lower f-block row, so when its bottom edge fits, the row above it fits too.
  window->getElementButton(89)->translateCoordinatesTo(x, y, page, 0, 0);
  EXPECT_LE(y + window->getElementButton(89)->getHeight(), page->getHeight());
  // The comparison with the window's edge holds only where nothing needs scrolling. A page 800
  // high in a viewport of 700 skips it.
  if (page->getHeight() <= view->getViewportHeight()) {
    window->getElementButton(89)->translateCoordinatesTo(x, y, window, 0, 0);
    EXPECT_LE(y + window->getElementButton(89)->getHeight(), window->getHeight());
  }
}

TEST_F(MainWindow, FBlockFollowsTheGridThroughFontChanges) {
  // How much of the table fits depends on the screen, so the test stops at once on one of another
  // size.
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getWidth(), 1600);
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getHeight(), 1000);
  // The normal font belongs to the application, which outlives this window. It is noted here and
  // put back at the end so that later tests start with the same font.
  FXFontDesc original;
  GuiTest::app()->getNormalFont()->getFontDesc(original);
  ModalDriver::reset();
  // Sizes are in tenths of a point, so 140 is 14 pt. The answer to the dialog is queued before the
  // command is sent, because the dialog is modal and the command does not return until it has
  // closed. The font is then read back to show that the choice took effect.
  auto changeFont = [&](FXushort tenths) {
    ModalDriver::expect("FontDialog_zrk1", [tenths](FXTopWindow* modal) {
      FontDialog_zrk1* dialog = static_cast<FontDialog_zrk1*>(modal);
      FXFontDesc desc = dialog->getFontDesc();
      desc.size = tenths;
      dialog->setFontDesc(desc);
      ModalDriver::accept(modal);
    });
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_FONT), nullptr);
    GuiTest::runEventsFor(400);
    FXFontDesc now;
    GuiTest::app()->getNormalFont()->getFontDesc(now);
    EXPECT_EQ(now.size, tenths);
  };
  ASSERT_EQ(window->getCurrentTab(), 0);
  changeFont(140);
  expectFBlockOverTheGridsBottom(window);
  GuiTest::screenshotWhenAsked("main-periodic-table-14pt.png");
  changeFont(90);
  expectFBlockOverTheGridsBottom(window);
  GuiTest::screenshotWhenAsked("main-periodic-table-9pt.png");
  // A font changed while a list tab shows, then the table shown again by
  // choosing the Elements list, not by the Elements tab.
  showTab(TAB_IRON);
  // The table is hidden while this font change happens, so its f-block has to be in the right
  // place when the page is shown again.
  changeFont(140);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_MAT_LIST_MENU_FIRST + 0), nullptr);
  GuiTest::runEventsFor(300);
  ASSERT_EQ(window->getCurrentTab(), 0);
  expectFBlockOverTheGridsBottom(window);
  changeFont(original.size);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST_F(MainWindow, ListBoxesStackedUnderAnother) {
  showTab(TAB_CARBONS);
  FXWindow* woods = window->getListBoxPanel(WOODS);
  FXWindow* other = window->getListBoxPanel(OTHER);
  EXPECT_EQ(woods->getParent(), other->getParent());
  EXPECT_EQ(other->getX(), woods->getX());
  // Means at or below the first pixel row under Woods: for a panel at Y 0 and 200 high the last
  // row is 199, and Y 200 is the first that passes.
  EXPECT_GT(other->getY(), woods->getY() + woods->getHeight() - 1);
  // Carbons 30, Woods 30, User materials 60
  const int carbonsWidth = window->getListBoxPanel(CARBONS)->getWidth();
  const int userWidth = window->getListBoxPanel(100)->getWidth();
  // Shares of 60 and 30 make a ratio of 2. The tolerance leaves room for whole pixels: widths of
  // 590 and 300 give 1.97 and pass.
  EXPECT_NEAR((double)userWidth / carbonsWidth, 2.0, 0.1);
  EXPECT_STREQ(window->getCountLabel(WOODS)->getText().text(), "Woods (1)");
}

TEST_F(MainWindow, ClickShowsTheInformationFields) {
  showTab(TAB_IRON);
  EXPECT_TRUE(window->getAvailablePropertiesField()->shown());
  EXPECT_STREQ(window->getCountLabel(IRON)->getText().text(), "Iron alloys (4)");
  clickRow(IRON, 0);
  EXPECT_EQ(availableText(), "D*  TC  ");
  EXPECT_STREQ(window->getCompositionField()->getText().text(), "Fe bal, C 0.2");
  EXPECT_STREQ(window->getMaterialNoteField()->getText().text(), "normalised");
  // Long texts show their beginning, not their end.
  EXPECT_EQ(window->getCompositionField()->getCursorPos(), 0);
  EXPECT_EQ(window->getMaterialNoteField()->getCursorPos(), 0);
  // The first row of a list corresponds to the list's firstIndex in the whole database.
  const long steelA = window->getListBoxDefinition(IRON).firstIndex;
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), steelA);
  clickRow(IRON, 2);  // the separator
  // A separator is a row without a material and reads "none", whereas a tab switch, below, leaves
  // the field empty.
  EXPECT_EQ(availableText(), "none");
  EXPECT_STREQ(window->getCompositionField()->getText().text(), "");
  // A tab switch empties the fields; they are not shown on the periodic table.
  showTab(TAB_CARBONS);
  EXPECT_EQ(availableText(), "");
  showTab(0);
  EXPECT_FALSE(window->getAvailablePropertiesField()->shown());
}

TEST_F(MainWindow, ArrowKeysWrapAroundTheList) {
  showTab(TAB_IRON);
  // The nickel list has three rows, so Up from nowhere goes to row 2, Down from there wraps to 0,
  // and Up wraps back to 2.
  FXList* list = window->getMatList(NICKEL);
  EXPECT_EQ(pressKey(NICKEL, KEY_Up), 1);  // no current row: the last
  EXPECT_EQ(list->getCurrentItem(), 2);
  EXPECT_TRUE(list->isItemSelected(2));
  EXPECT_EQ(pressKey(NICKEL, KEY_Down), 1);
  EXPECT_EQ(list->getCurrentItem(), 0);
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), window->getListBoxDefinition(NICKEL).firstIndex);
  EXPECT_EQ(pressKey(NICKEL, KEY_Up), 1);
  EXPECT_EQ(list->getCurrentItem(), 2);
  EXPECT_EQ(pressKey(COPPER, KEY_Down), 1);  // an empty list keeps the key
  // Asked of the window alone, because the list would take Page Down itself and hide the window's
  // 0.
  EXPECT_EQ(pressKey(NICKEL, KEY_Page_Down, 0, true), 0);  // other keys are the list's own
  showTab(0);
  EXPECT_EQ(pressKey(NICKEL, KEY_Up, 0, true), 0);  // on the periodic table too
}

TEST_F(MainWindow, LeftRightAndTabMoveBetweenTheLists) {
  showTab(TAB_IRON);
  FXList* iron = window->getMatList(IRON);
  FXList* expansion = window->getMatList(EXPANSION);
  EXPECT_EQ(pressKey(IRON, KEY_Right, 0, true), 0);  // no list has the focus yet
  iron->setFocus();
  // The moves below start from the list that has the focus, so the test cannot go on without it.
  ASSERT_TRUE(iron->hasFocus());
  // Selects a row and fills the fields, so that the checks after the move can see both cleared.
  clickRow(IRON, 1);
  EXPECT_EQ(pressKey(IRON, KEY_Left), 1);  // from the first list to the last
  EXPECT_TRUE(expansion->hasFocus());
  EXPECT_FALSE(iron->isItemSelected(1));
  EXPECT_EQ(expansion->getCurrentItem(), 0);
  EXPECT_STREQ(window->getMaterialNoteField()->getText().text(), "");
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), window->getListBoxDefinition(EXPANSION).firstIndex);
  EXPECT_EQ(pressKey(EXPANSION, KEY_Tab), 1);  // from the last to the first
  EXPECT_TRUE(iron->hasFocus());
  EXPECT_EQ(iron->getCurrentItem(), 0);
  EXPECT_EQ(availableText(), "D*  TC  ");
  EXPECT_EQ(pressKey(IRON, KEY_Right), 1);
  EXPECT_TRUE(window->getMatList(NICKEL)->hasFocus());
  // An empty list is not skipped: it takes the focus, and the fields go blank for want of a row.
  EXPECT_EQ(pressKey(NICKEL, KEY_Right), 1);  // the empty copper list
  EXPECT_TRUE(window->getMatList(COPPER)->hasFocus());
  EXPECT_EQ(availableText(), "");
  // X11 reports Shift+Tab as a key of its own, not as Tab with a modifier.
  EXPECT_EQ(pressKey(COPPER, KEY_ISO_Left_Tab, SHIFTMASK), 1);  // Shift+Tab goes back
  EXPECT_TRUE(window->getMatList(NICKEL)->hasFocus());
}

TEST_F(MainWindow, ClickingCarbonShowsTheCarbonsList) {
  ModalDriver::reset();
  // Button 5 is carbon, atomic number 6. It leads to a list instead of a data sheet, so no modal
  // window may appear.
  window->handle(window->getElementButton(5), FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + 5),
                 nullptr);
  GuiTest::runEventsFor(100);
  EXPECT_EQ(window->getCurrentTab(), TAB_CARBONS);
  EXPECT_EQ(window->getMatList(CARBONS)->getCurrentItem(), 0);
  EXPECT_TRUE(window->getMatList(CARBONS)->isItemSelected(0));
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  EXPECT_EQ(window->getApp()->getModalWindow(), nullptr);
}

TEST_F(MainWindow, CurrentElementShowsTheMixedLegendColour) {
  // Marks element 25, iron, as the chosen material through the setters, without opening its data
  // sheet.
  window->setMaterialIndexToGetDataFor(25);
  window->setMaterialIndexChosen(true);
  window->highlightLastSelectedMaterial(true);
  GuiTest::runEventsFor(100);
  EXPECT_EQ(window->getCurrentTab(), 0);
  FXuint red = 0, green = 0, blue = 0;
  // The mark's colour is the average of the three phase colours, channel by channel. The sums are
  // kept in FXuint because three channels can reach 765, too much for a byte. The division drops
  // the remainder: 355 / 3 gives 118.
  for (int phase = 0; phase < 3; ++phase) {
    const FXColor c = window->getElementColor(phase);
    red += FXREDVAL(c);
    green += FXGREENVAL(c);
    blue += FXBLUEVAL(c);
  }
  const FXColor mixed = FXRGB(red / 3, green / 3, blue / 3);
  EXPECT_EQ(window->getElementButton(25)->getBackColor(), mixed);
  EXPECT_EQ(window->getElementButton(26)->getBackColor(), window->getElementColor(0));
  EXPECT_EQ(window->getElementButton(0)->getBackColor(), window->getElementColor(2));  // H, gas
  // Passing the pointer over the button keeps the mark.
  window->handle(window->getElementButton(25), FXSEL(SEL_ENTER, Voru::ID_ELEMENT_FIRST + 25), nullptr);
  // Entering changes the colour, which shows that the leave message below really restores the mark
  // and not merely the phase colour.
  EXPECT_NE(window->getElementButton(25)->getBackColor(), mixed);
  window->handle(window->getElementButton(25), FXSEL(SEL_LEAVE, Voru::ID_ELEMENT_FIRST + 25), nullptr);
  EXPECT_EQ(window->getElementButton(25)->getBackColor(), mixed);
  const FXString tip = window->getElementButton(25)->getTipText();
  // the melting point in the display units (Unicode labels by default)
  EXPECT_EQ(tip.find("Iron (Fe)\natomic mass = 52\nT"), 0) << tip.text();
  // FXString::find gives -1 when the text is absent, so a result above 0 means that it is there,
  // after the start.
  EXPECT_GT(tip.find("1538"), 0) << tip.text();
  GuiTest::screenshotWhenAsked("main-element.png");
}

TEST_F(MainWindow, ListTabScreenshotWhenAsked) {
  if (!GuiTest::screenshotDir()) GTEST_SKIP() << "set VORU_SCREENSHOT_DIR to keep a picture";
  showTab(TAB_IRON);
  clickRow(IRON, 0);
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("main-list-tab.png");
}

// A file that cannot be opened gives an empty string, so a comparison with the expected version
// line fails without a separate check.
std::string readFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST_F(MainWindow, FileExitWritesTheSettingsAndEndsTheLoop) {
  FXMenuCommand* exitItem = nullptr;
  // Separators are children of the menu pane too, so the type is tested before the cast and the
  // caption after it.
  for (FXWindow* w = window->getFileMenu()->getFirst(); w; w = w->getNext())
    if (w->isMemberOf(FXMETACLASS(FXMenuCommand)) &&
        static_cast<FXMenuCommand*>(w)->getText() == "Exit")
      exitItem = static_cast<FXMenuCommand*>(w);
  ASSERT_NE(exitItem, nullptr);
  ASSERT_EQ(exitItem->getTarget(), window);
  // run() blocks until the loop ends, so the command is scheduled beforehand and arrives while the
  // loop is running. It uses the item's own target and selector, which tests the menu's wiring as
  // well as the handler.
  GuiTest::runLater(50, [&] {
    exitItem->getTarget()->handle(exitItem, FXSEL(SEL_COMMAND, exitItem->getSelector()), nullptr);
  });
  EXPECT_EQ(GuiTest::app()->run(), 0);
  EXPECT_EQ(readFirstLine(home + "/VORU_WEXO/voru.ini"), "<version>9.95");
}

TEST_F(MainWindow, QuitIsRefusedWhileADatabaseIsOpen) {
  window->setDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE, true);
  std::string title, text;
  ModalDriver::reset();
  ModalDriver::expectMessageBox(&title, &text);
  window->handle(window, FXSEL(SEL_CLOSE, 0), nullptr);
  EXPECT_EQ(title, "ZADAR Classic database error");
  EXPECT_NE(text.find("You have a ZADAR Classic database open - You must close it before exiting."),
            std::string::npos)
      << text;
  struct stat info;
  // stat fails because the refused close left no settings file behind. The second close below goes
  // through and writes it.
  EXPECT_NE(stat((home + "/VORU_WEXO/voru.ini").c_str(), &info), 0);  // nothing written

  window->setDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE, false);
  // With the flag cleared, the same close message ends the loop, so it has to arrive from inside
  // run().
  GuiTest::runLater(50, [&] { window->handle(window, FXSEL(SEL_CLOSE, 0), nullptr); });
  EXPECT_EQ(GuiTest::app()->run(), 0);
  EXPECT_EQ(readFirstLine(home + "/VORU_WEXO/voru.ini"), "<version>9.95");
}

TEST(MainWindowDatabase, ElementsListCountsAllElements) {
  // Needs all 41 parts, zDefineElementsP00 to zDefineElementsP40; the first one not registered
  // skips the test, since the count of 103 would mean nothing without it.
  for (int part = 0; part <= 40; ++part) {
    char name[32];
    std::snprintf(name, sizeof(name), "zDefineElementsP%02d", part);
    if (!DataClassRegistry::find(name)) GTEST_SKIP() << name << " is not in the program yet";
  }
  const std::string home = ProgramRun::makeTempDir();
  const char* saved = std::getenv("HOME");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string before = saved ? saved : "";
  setenv("HOME", home.c_str(), 1);
  Voru* window = new Voru(GuiTest::app());
  EXPECT_STREQ(window->getCountLabel(0)->getText().text(), "Elements (103)");
  delete window;
  setenv("HOME", before.c_str(), 1);
}

}  // namespace
