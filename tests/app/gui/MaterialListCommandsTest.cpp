// The lists of the main window that need no query, as a user opens them
// from the list menus and the Materials menu, Search/Report from the Search
// menu, and the recently used list and multi-plot set kept in the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "datasheet/MaterialDataForm.h"
#include "search/PopUpMatLists.h"
#include "search/QuickSearchFromListBoxWindow.h"
#include "search/SearchByTextComposition.h"
#include "search/SearchReport.h"
#include "usermats/ReorderUserMats.h"
#include "widgets/WaitCursor.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"
#include "catalog/ListBoxIDs.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;

constexpr int METALS = 1;  // the class-exclusion flag of the metal alloys

// The tests share one pattern. They open a list's menu where the command needs a current list,
// queue a handler for each modal window to come, and send the command. The handlers copy what they
// see into local variables, because the modal window is gone by the time the checks run.
class MaterialListCommands : public SearchTest::MainWindowOnSmallDatabase {
protected:

  // Opens a list's right-click menu on its first row and closes it again:
  // the list becomes the one the menu's commands work on.
  void openListMenu(int listBox) { SearchTest::openListMenu(window, TAB_IRON, listBox); }

  // Sends a menu command straight to the window. A command that opens a modal window returns only
  // after that window has closed, so its handler must be queued before this call.
  void send(FXSelector id) { window->handle(window, FXSEL(SEL_COMMAND, id), nullptr); }

};

TEST_F(MaterialListCommands, PropertyListCollectsForTheMultiPlotAndOpensTheSheetOnThatProperty) {
  openListMenu(IRON);
  std::vector<std::string> listed;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    listed = SearchTest::rowsOf(modal);
    auto* results = static_cast<PopUpMatLists*>(modal);
    EXPECT_TRUE(results->getMultiPlotButton() && results->getMultiPlotButton()->shown());
    results->handle(results, FXSEL(SEL_COMMAND, PopUpMatLists::ID_SELECT_ALL), nullptr);
    results->handle(results, FXSEL(SEL_COMMAND, PopUpMatLists::ID_ADD_TO_MULTI_PLOT), nullptr);
    // The go-to command works on the current row, so one is set after the whole list has been
    // selected and added.
    results->getList()->setCurrentItem(0);
    results->handle(results, FXSEL(SEL_COMMAND, PopUpMatLists::ID_GOTO), nullptr);
  });
  // Starts at -1, so the test fails if the sheet never opens.
  int sheetProperty = -1;
  // Queued second because the sheet opens second, from the go-to command sent inside the results
  // handler.
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    // The property to show is read from the settings while the sheet is open, since that is where
    // the results list leaves it.
    sheetProperty = window->getSettings().materialDataFormOptions.iMaterialProperty;
    MD::cancel(sheet);
  });
  // The identifiers of the property commands run in step with the property numbers, so the number
  // is simply added to the first.
  send(Voru::ID_POPUP_PROPERTIES_FIRST + DefinePropNames::THERMAL_CONDUCTIVITY);
  // The iron list holds four materials, but only the one with thermal conductivity data is listed.
  EXPECT_EQ(listed, std::vector<std::string>{"Steel A"});
  EXPECT_EQ(sheetProperty, DefinePropNames::THERMAL_CONDUCTIVITY);
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 1);
  EXPECT_STREQ(window->getMultiPlotMaterials()[0].getFullName().text(), "Steel A");
}

TEST_F(MaterialListCommands, AddedToTheMultiPlotEvenWhenTheResultsAreCancelled) {
  openListMenu(IRON);
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    modal->handle(modal, FXSEL(SEL_COMMAND, PopUpMatLists::ID_SELECT_ALL), nullptr);
    modal->handle(modal, FXSEL(SEL_COMMAND, PopUpMatLists::ID_ADD_TO_MULTI_PLOT), nullptr);
    // The add command has already changed the set by now, so cancelling the results takes nothing
    // back.
    MD::cancel(modal);
  });
  send(Voru::ID_POPUP_PROPERTIES_FIRST + DefinePropNames::DENSITY);
  EXPECT_EQ(window->getMultiPlotMaterials().no(), 1);
}

// Every command that goes through the materials shows the wait cursor while
// it does, and ends it before its results or its message appear.
TEST_F(MaterialListCommands, EverySearchShowsTheWaitCursorUntilItsResultsAppear) {
  // Queues a handler for the search dialog that fills it in and starts the search. fill is
  // captured by value because the handler runs after this helper has returned.
  auto searchDialog = [](std::function<void(SearchByTextComposition*)> fill) {
    MD::expect("SearchByTextComposition", [fill](FXTopWindow* modal) { fill(static_cast<SearchByTextComposition*>(modal)); });
  };
  struct Case {
    const char* name;
    const char* answeredBy;  // the window the command ends in
    std::function<void()> run;
  };
  // Five of the eight names contain "list", and the loop below prepares each case by its name.
  // Renaming a case can therefore change what is set up for it.
  const Case cases[] = {
      {"quick search", "PopUpMatLists", [&] { SearchTest::quickSearch(window, "steel"); }},
      {"text search from the dialog", "PopUpMatLists", [&] { send(Voru::ID_SEARCH_BY_NAME); }},
      {"composition search", "FXMessageBox", [&] { send(Voru::ID_SEARCH_BY_COMPOSITION); }},  // none of the few
      {"element list", "FXMessageBox", [&] { send(Voru::ID_ELEMENT_MATERIALS_FIRST + 25); }},
      {"UNS list", "PopUpMatLists", [&] { send(Voru::ID_SEARCH_UNS_FIRST + 10); }},
      {"standards list", "FXMessageBox", [&] { send(Voru::ID_LIST_BY_STANDARDS); }},
      {"property list", "PopUpMatLists", [&] { send(Voru::ID_POPUP_PROPERTIES_FIRST + DefinePropNames::DENSITY); }},
      {"unfilled polymers of a list", "PopUpMatLists", [&] { send(Voru::ID_LIST_UNFILLED_POLYMERS); }},
  };
  for (const Case& c : cases) {
    const std::string name = c.name;
    // The dialog's handler is queued here, ahead of the one for the window that answers, because
    // the dialog opens first.
    if (name == "text search from the dialog")
      searchDialog([](SearchByTextComposition* dialog) {
        dialog->getSearchField()->setText("steel");
        dialog->handle(dialog, FXSEL(SEL_COMMAND, SearchByTextComposition::ID_TEXT_SEARCH), nullptr);
      });
    if (name == "composition search")
      searchDialog([](SearchByTextComposition* dialog) {
        dialog->chooseItem(0, 8);  // carbon in iron
        dialog->getMinField(0)->setText("0");
        dialog->getMaxField(0)->setText("1");
        dialog->handle(dialog, FXSEL(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_COMPO), nullptr);
      });
    if (name.find("list") != std::string::npos) openListMenu(IRON);  // the list the menus work on
    // The cursor comes and goes while the command runs, so a count taken before and after shows
    // that it appeared.
    const long before = WaitCursor::timesShown();
    // Both start at the failing value, so a command that opens no window fails both checks.
    bool answered = false, waitingThen = true;
    MD::expect(c.answeredBy, [&](FXTopWindow* modal) {
      answered = true;
      // Read inside the modal window, the one moment that shows whether the cursor ended before
      // the results appeared. The last check of the loop covers the time after the command.
      waitingThen = WaitCursor::showing();
      MD::cancel(modal);
    });
    c.run();
    EXPECT_TRUE(answered) << name;
    EXPECT_GT(WaitCursor::timesShown(), before) << name;
    EXPECT_FALSE(waitingThen) << name;
    EXPECT_FALSE(WaitCursor::showing()) << name;
  }
}

TEST_F(MaterialListCommands, ListBoxQuickSearchLooksInThatListOnlyWhateverClassesAreExcluded) {
  // Switches the exclusion of metal alloys on, which would keep the steels out of a search that
  // heeds it.
  send(Voru::ID_EXCLUDE_FROM_SEARCH_FIRST + METALS);
  openListMenu(IRON);
  // Two windows follow each other, first the one that asks for the text, then the results, and
  // their handlers are queued in that order.
  MD::expect("QuickSearchFromListBoxWindow", [](FXTopWindow* modal) {
    static_cast<QuickSearchFromListBoxWindow*>(modal)->getTextField()->setText("steel");
    MD::accept(modal);
  });
  std::vector<std::string> listed;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    listed = SearchTest::rowsOf(modal);
    MD::cancel(modal);
  });
  send(Voru::ID_QUICK_SEARCH_FROM_LIST_BOX);
  // All four steels are found although their class is excluded, and the next check shows that the
  // search left the exclusion set.
  EXPECT_EQ(listed, (std::vector<std::string>{"Steel A", "Steel B", "Steel C", "Steel D"}));
  EXPECT_TRUE(window->getSettings().excludeFromSearch[METALS]);  // in force again
}

TEST_F(MaterialListCommands, UnsListSplitsTheNumberFromTheName) {
  std::vector<std::string> listed;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    listed = SearchTest::rowsOf(modal);
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("uns_list.png");
    MD::cancel(modal);
  });
  send(Voru::ID_SEARCH_UNS_FIRST + 10);  // "Nxxxxx..."
  // The tab parts the two columns: the UNS number has been taken out of the name and stands before
  // it.
  EXPECT_EQ(listed, std::vector<std::string>{"N06625\tNickel 1"});
}

TEST_F(MaterialListCommands, SearchReportFromThePeriodicTableIsTitledElements) {
  std::string title;
  MD::expect("SearchReport", [&](FXTopWindow* modal) {
    title = modal->getTitle().text();
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("search_report_from_main_window.png");
    MD::cancel(modal);
  });
  // No list was opened first, so the window still shows the periodic table and the report covers
  // the elements.
  send(Voru::ID_SEARCH_REPORT);
  EXPECT_NE(title.find("Elements"), std::string::npos) << title;
}

// The data sheet Search/Report opens for a row plots as the main window's
// does: "Plot data" brings up the plot window of the row's curve (it did
// nothing there, no window and no message).
TEST_F(MaterialListCommands, TheSheetOfASearchReportRowPlotsItsData) {
  openListMenu(IRON);  // Search/Report over the iron alloys
  std::string plotTitle;
  // Three modal windows nest here: the report, the data sheet of its first row, and the plot. They
  // close from the inside out.
  SearchTest::openSheetOfFirstReportRow([&](FXTopWindow* sheet) {
    auto* form = static_cast<MaterialDataForm*>(sheet);
    // The click below needs the button on the screen, so the sheet has to be mapped first.
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
    DialogTestActions::click(form->getPropertyButton(DefinePropNames::THERMAL_CONDUCTIVITY));
    // Queued from within the sheet's handler, just before the plot command, because the plot
    // window opens and closes inside that command.
    MD::expect("PlotWindow", [&](FXTopWindow* plot) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(plot));
      GuiTest::screenshotWhenAsked("plot_from_a_search_report_sheet.png");
      plotTitle = plot->getTitle().text();
      MD::cancel(plot);
    });
    form->handle(form->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
    MD::cancel(sheet);
  });
  send(Voru::ID_SEARCH_REPORT);
  // The title stays empty if no plot window appears, so this check covers that case too.
  EXPECT_NE(plotTitle.find("Steel A"), std::string::npos) << plotTitle;
}

TEST_F(MaterialListCommands, ListRowsUpToTheNextBreakJoinTheSetWhichIsReorderedPrunedAndPlotted) {
  openListMenu(IRON);  // row 0, "Steel A", is current
  send(Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST + 1);
  send(Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST + 1);  // already there: nothing more
  // A reference to the window's own set, so the checks after the reorder dialog see the changed
  // set without fetching it again.
  const FXArray<Material>& set = window->getMultiPlotMaterials();
  ASSERT_EQ(set.no(), 2);  // Steel A and Steel B, then the separator stops it
  EXPECT_STREQ(set[1].getFullName().text(), "Steel B");

  bool plotOpened = false;
  MD::expect("MultiMaterialsPropertyPlots", [&](FXTopWindow* modal) {
    plotOpened = true;
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("multi_plot_from_main_window.png");
    MD::cancel(modal);
  });
  send(Voru::ID_OPEN_MULTI_PLOT_WINDOW);
  EXPECT_TRUE(plotOpened);

  MD::expect("ReorderUserMats", [](FXTopWindow* modal) {
    auto* dialog = static_cast<ReorderUserMats*>(modal);
    // The row is made current and selected as well, the state a click would leave, before the
    // delete command is sent.
    dialog->getList()->setCurrentItem(0);
    dialog->getList()->selectItem(0);
    dialog->handle(dialog, FXSEL(SEL_COMMAND, ReorderUserMats::ID_DELETE_MAT), nullptr);
    // Accepting carries the shortened list back to the window's set.
    MD::accept(modal);
  });
  send(Voru::ID_REORDER_MULTI_PLOT_MATS);
  ASSERT_EQ(set.no(), 1);
  EXPECT_STREQ(set[0].getFullName().text(), "Steel B");
  // The menu entries follow the set by position. With one material left, entry 0 stands for it and
  // entry 1 is hidden.
  EXPECT_FALSE(window->getMultiPlotEntry(1)->shown());
}

TEST(MaterialListsFromSettings, RecentEntriesAndTheRememberedSetComeBackAfterARestart) {
  TemporaryHome home;
  MD::reset();
  // Written before the window opens, because the settings are read at the start. A recent entry
  // holds the text shown and the text searched for, with a divider between them. "Gone" and
  // "Vanished" are not in the small database.
  home.writeIni(
      "<version>9.95\n"
      "<recentlyUsedMatsDisplayStrSearchStr>Gone|||||=====|||||Gone\n"
      "<recentlyUsedMatsDisplayStrSearchStr>Oak|||||=====|||||Oak\n"
      "<saveMultiPlotMats_Chk>1\n"
      "<materialsArrayForMultiPlot>Cork\n"
      "<materialsArrayForMultiPlot>Nickel & Cobalt 3\n"
      "<materialsArrayForMultiPlot>Vanished\n");
  Voru* window = openWindow();
  // A recent entry is kept even if its material no longer exists, and is questioned only when it
  // is chosen.
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Gone");
  EXPECT_STREQ(window->getRecentMaterialEntry(1)->getText().text(), "Oak");
  // Of the three remembered names, "Vanished" matches no material and is dropped, so two remain.
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 2);
  // Shown literally: the caption was given "&&", which the menu shows as one "&".
  EXPECT_STREQ(window->getMultiPlotEntry(1)->getText().text(), "Nickel & Cobalt 3");

  std::string question;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    question = MD::textOf(box);
    MD::clickYes(box);
  });
  FXMenuCommand* gone = window->getRecentMaterialEntry(0);
  // The recent entries share one command, and the sender tells the window which of them was
  // chosen.
  window->handle(gone, FXSEL(SEL_COMMAND, Voru::ID_GET_RECENT_MAT), nullptr);
  EXPECT_NE(question.find("Do you want to remove it from this list?"), std::string::npos);
  // After the answer Yes the entry is removed and "Oak" moves up from place 1 to place 0.
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Oak");

  std::string title;
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    title = sheet->getTitle().text();
    MD::cancel(sheet);
  });
  FXMenuCommand* member = window->getMultiPlotEntry(1);
  window->handle(member, FXSEL(SEL_COMMAND, Voru::ID_GET_MULTI_PLOT_MAT), nullptr);
  EXPECT_EQ(title, "Nickel & Cobalt 3");  // found although the caption doubles the "&"
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(MD::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

TEST(MaterialListsFromSettings, WhatWasOpenedAndCollectedIsThereAfterQuittingAndStartingAgain) {
  TemporaryHome home;
  MD::reset();
  Voru* window = openWindow();
  // No check is needed inside the sheet. Opening it is what puts iron among the recent materials,
  // so it is cancelled at once.
  MD::expect("MaterialDataForm", MD::cancel);
  window->handle(window->getElementButton(25), FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + 25),
                 nullptr);  // iron
  // Offset 0 is the first element, hydrogen, which the small database calls "Element H".
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 0), nullptr);
  // Quitting through the close message writes the settings that the second window reads. It is
  // scheduled because run() blocks until the loop ends.
  GuiTest::runLater(50, [&] { window->handle(window, FXSEL(SEL_CLOSE, 0), nullptr); });
  EXPECT_EQ(GuiTest::app()->run(), 0);
  delete window;
  GuiTest::runEventsFor(30);

  // The temporary home is still the same, so this window starts from what the first one saved.
  window = openWindow();
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Iron");
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 1);
  EXPECT_STREQ(window->getMultiPlotMaterials()[0].getFullName().text(), "Element H");
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(MD::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

}  // namespace

// A user material named by 10,000 characters in a two-column list: its
// name column is fitted to the name, as far as the screen goes, and the
// composition column comes after it.  FOX 1.6 measured the name in 16
// bits, as narrow or negative, and the column shrank to its least width.
TEST_F(MaterialListCommands, ANameColumnFitsAHugeNameAsFarAsTheScreenGoes) {
  FXArray<Material> list;
  list.append(UserMatFileFixtures::sample(FXString(std::string(10000, 'W').c_str()), "", "", "solid"));
  // The window opened by the fixture started before this file existed, so it is replaced by a new
  // one that reads the user material at its start.
  home.writeUserMats(UserMatFileFixtures::compose(list).text());
  delete window;
  window = openWindow();
  SearchTest::openListMenu(window, TAB_CARBONS, ListBoxIDs::USER_MATERIALS_LIST_BOX);
  const int screen = GuiTest::app()->getRootWindow()->getWidth();
  // Both widths start at -1, so the checks at the end fail if the results window never opens.
  int nameColumn = -1, compositionColumn = -1;
  std::string row;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    FXIconList* columns = static_cast<PopUpMatLists*>(modal)->getTwoColumnList();
    ASSERT_NE(columns, nullptr);
    // The column widths are read only once the window is on the screen and idle, when its layout
    // has settled.
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    GuiTest::screenshotWhenAsked("results_huge_name_column.png");
    nameColumn = columns->getHeaderSize(0);
    compositionColumn = columns->getHeaderSize(1);
    // Four characters are enough to recognise the row and keep a failure message short. The count
    // is tested first because an empty list has no item 0.
    if (columns->getNumItems() > 0) row = columns->getItemText(0).left(4).text();
    MD::cancel(modal);
  });
  send(Voru::ID_LIST_UNFILLED_POLYMERS);  // a user material holds no filler
  EXPECT_EQ(row, "WWWW");
  // On a screen 1600 wide the column may be from 1600 to 1700. The lower bound catches a column
  // that shrank, the upper one a column stretched to the full length of the name.
  EXPECT_GE(nameColumn, screen) << "the name column is as wide as the screen";
  EXPECT_LE(nameColumn, screen + 100) << "and no wider";
  EXPECT_GT(compositionColumn, 0);
}
