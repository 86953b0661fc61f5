// The view commands of the Options menu: tool bar, information fields,
// designations in the names, Unicode, highlighting and the scroll wheel.
#include <gtest/gtest.h>

#include <string>

#include "app/Voru.h"
#include "support/GuiTestSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {

using namespace SmallDatabase;

// Gives each test a fresh main window that it drives by messages and check clicks, and reads the
// result from both the widgets and the window's settings. A test that needs a current material
// calls showTab first and clickRow after it.
class ViewCommands : public ::testing::Test {
protected:
  void SetUp() override { window = openWindow(); }

  // The events still queued run after the delete, while the temporary home exists.
  void TearDown() override {
    delete window;
    GuiTest::runEventsFor(50);
  }

  // EXPECT_NE and not ASSERT_NE, because a fatal assertion can't be used in a function that
  // returns a value.
  FXCheckButton* check(const std::string& text) {
    FXCheckButton* found = findCheck(window->getOptionsMenu(), text);
    EXPECT_NE(found, nullptr) << text;
    return found;
  }

  // The selector is the same for every tab, so the button passed as sender is what tells the
  // handler which tab to show.
  void showTab(int tab) {
    window->onCmdMatTabButton(window->getTabButton(tab),
                              FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    GuiTest::runEventsFor(50);
  }

  // Setting the current item and selecting it from code notifies nobody by default in FOX, so the
  // click message is sent by hand, with the row number in the data pointer as a real list sends
  // it.
  void clickRow(int listBox, int row) {
    FXList* list = window->getMatList(listBox);
    list->setCurrentItem(row);
    list->selectItem(row);
    window->handle(list, FXSEL(SEL_CLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
    GuiTest::runEventsFor(50);
  }

  // A member, so it is made before SetUp opens the window and goes only after TearDown has deleted
  // it.
  TemporaryHome home;
  Voru* window = nullptr;
};

TEST_F(ViewCommands, ToolbarCheckShowsAndHidesTheToolbar) {
  FXCheckButton* toolbar = check("Show the toolbar");
  // The toolbar has to start shown, or the first click would show it instead of hiding it.
  ASSERT_TRUE(toolbar->getCheck());
  EXPECT_TRUE(window->getToolBar()->shown());
  clickCheck(toolbar);
  EXPECT_FALSE(window->getToolBar()->shown());
  EXPECT_FALSE(window->getSettings().showToolbar);
  clickCheck(toolbar);
  EXPECT_TRUE(window->getToolBar()->shown());
  EXPECT_TRUE(window->getSettings().showToolbar);
}

TEST_F(ViewCommands, InformationFieldsFollowTheirChecksBelowTheLists) {
  FXCheckButton* composition = check("Show the composition listing");
  showTab(TAB_IRON);
  clickRow(IRON, 0);
  EXPECT_TRUE(window->getCompositionField()->shown());
  clickCheck(composition);
  EXPECT_FALSE(window->getCompositionField()->shown());
  EXPECT_TRUE(window->getAvailablePropertiesField()->shown());
  EXPECT_FALSE(window->getSettings().showComposition);
  clickCheck(composition);
  EXPECT_TRUE(window->getCompositionField()->shown());
  // The composition check is on again here, so it is the tab alone that hides the field.
  showTab(0); // never over the periodic table
  EXPECT_FALSE(window->getCompositionField()->shown());
  EXPECT_FALSE(window->getMaterialNoteField()->shown());
}

TEST_F(ViewCommands, DesignationChecksAddTheDesignationToTheNames) {
  FXList* nickel = window->getMatList(NICKEL);
  ASSERT_GT(nickel->getNumItems(), 0);
  EXPECT_STREQ(nickel->getItemText(0).text(), "Nickel 1");
  // Selected so that the later isItemSelected(0) proves something: adding the designation drops
  // the selection, and without this line the row would be unselected anyway.
  nickel->selectItem(0);
  clickCheck(window->getShowStandardCheck(MaterialStandardsEnums::UNS));
  EXPECT_STREQ(nickel->getItemText(0).text(), "Nickel 1 (UNS N06625)");
  EXPECT_STREQ(nickel->getItemText(1).text(), "Nickel 2"); // has no UNS number
  EXPECT_FALSE(nickel->isItemSelected(0));
  EXPECT_TRUE(window->getSettings().showStandardInName[MaterialStandardsEnums::UNS]);
  clickCheck(window->getShowStandardCheck(MaterialStandardsEnums::UNS));
  EXPECT_STREQ(nickel->getItemText(0).text(), "Nickel 1");
}

TEST_F(ViewCommands, UnicodeCheckRendersLabelsAndKeepsTheSelection) {
  FXCheckButton* colours = check("Use colors for highlighting");
  const FXString arrow = UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW;
  // find gives -1 when the text is absent, so 0 or more means the label holds the arrow and less
  // than 0 that it doesn't.
  ASSERT_GE(colours->getText().find(arrow), 0);
  showTab(TAB_IRON);
  clickRow(IRON, 1);
  // Taken before the names are rendered again, to show that the same material stays current and
  // not just the same row.
  const long steelB = window->getMaterialIndexToGetDataFor();
  clickCheck(check("Use Unicode characters in names"));
  EXPECT_FALSE(window->getSettings().useUnicodeSymbols);
  EXPECT_LT(colours->getText().find(arrow), 0);
  EXPECT_GE(colours->getText().find("\"Options->Color\""), 0);
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), steelB);
  EXPECT_EQ(window->getMatList(IRON)->getCurrentItem(), 1);
  EXPECT_TRUE(window->getMatList(IRON)->isItemSelected(1));
  clickCheck(check("Use Unicode characters in names"));
  EXPECT_GE(colours->getText().find(arrow), 0);
}

TEST_F(ViewCommands, HighlightingChecksColourAndEmboldenTheCurrentTab) {
  showTab(TAB_IRON);
  FXButton* tab = window->getTabButton(TAB_IRON);
  FXCheckButton* colours = check("Use colors for highlighting");
  FXCheckButton* bold = check("Use bold font for highlighting");
  // Highlighting by colour must be off here, since the colour read next serves as the plain one
  // for the rest of the test.
  ASSERT_FALSE(colours->getCheck());
  const FXColor plain = tab->getBackColor();
  clickCheck(colours);
  EXPECT_EQ(tab->getBackColor(), window->getSettings().highlight_color);
  EXPECT_EQ(window->getTabButton(0)->getBackColor(), plain);
  clickCheck(colours);
  EXPECT_EQ(tab->getBackColor(), plain);

  // Tab 0 isn't the current tab, so its font is the normal one; the fonts are compared as
  // pointers.
  FXFont* normal = window->getTabButton(0)->getFont();
  clickCheck(bold);
  EXPECT_NE(tab->getFont(), normal);
  EXPECT_TRUE(window->getSettings().useBoldFontForSelectedItems);
  clickCheck(bold);
  EXPECT_EQ(tab->getFont(), normal);
}

TEST_F(ViewCommands, ScrollWheelEntriesSetTheLinesPerStep) {
  // The entries count from one line, so an offset of 2 from the first ID sets 3 lines.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SCROLL_WHEEL_LINES_FIRST + 2), nullptr);
  EXPECT_EQ(GuiTest::app()->getWheelLines(), 3);
  EXPECT_STREQ(window->getScrollWheelCascade()->getText().text(),
               "Number of lines on scroll wheel (3)");
  // The setting is 3 at this point, so a result of 1 shows that the command changed it and wasn't
  // just ignored.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SCROLL_WHEEL_LINES_LAST), nullptr);
  EXPECT_EQ(GuiTest::app()->getWheelLines(), 1); // six lines are not offered
  EXPECT_STREQ(window->getScrollWheelCascade()->getText().text(),
               "Number of lines on scroll wheel (1)");
}

} // namespace
