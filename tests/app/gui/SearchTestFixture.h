// What the window tests of the main window's searches and lists share: the
// main window on the small database, and the steps a user takes in the
// quick-search field and in the results window.
#pragma once

#include <gtest/gtest.h>

#include <fxkeys.h>

#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/GlobalUnits.h"
#include "catalog/ListBoxIDs.h"
#include "data/DataClassRegistry.h"
#include "catalog/DefinePropNames.h"
#include "search/PopUpMatLists.h"
#include "search/SearchReport.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace SearchTest {

// A double-click on row `row` of a list box, as a user opens a material.
inline void doubleClickRow(Voru* window, int listBox, int row) {
  FXList* list = window->getMatList(listBox);
  list->setCurrentItem(row);
  list->selectItem(row);
  window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
}

// The same on the material's row in whichever list holds it.
inline void openSheetOf(Voru* window, const char* name) {
  for (int id = 0; id < ListBoxIDs::NUM_LIST_BOXES; ++id) {
    FXList* list = window->getMatList(id);
    for (int row = 0; list && row < list->getNumItems(); ++row) {
      if (list->getItemText(row) != name) continue;
      doubleClickRow(window, id, row);
      return;
    }
  }
  ADD_FAILURE() << "no list holds " << name;
}

// Types a text into the quick-search field and releases Return.
inline void quickSearch(Voru* window, const char* text) {
  FXTextField* field = window->getQuickSearchField();
  field->setText(text);
  FXEvent event{};
  event.type = SEL_KEYRELEASE;
  event.code = KEY_Return;
  window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event);
}

// The rows of a results window, one- or two-column (columns split by a TAB).
inline std::vector<std::string> rowsOf(FXTopWindow* modal) {
  std::vector<std::string> rows;
  auto* results = static_cast<PopUpMatLists*>(modal);
  if (FXList* list = results->getList())
    for (int r = 0; r < list->getNumItems(); ++r) rows.push_back(list->getItemText(r).text());
  if (FXIconList* list = results->getTwoColumnList())
    for (int r = 0; r < list->getNumItems(); ++r) rows.push_back(list->getItemText(r).text());
  return rows;
}

// Picks the first row that starts with `name` and presses "Goto".
inline void gotoRow(FXTopWindow* modal, const std::string& name) {
  auto* results = static_cast<PopUpMatLists*>(modal);
  FXList* list = results->getList();
  for (int r = 0; r < list->getNumItems(); ++r)
    if (std::string(list->getItemText(r).text()).compare(0, name.size(), name) == 0) {
      list->setCurrentItem(r);
      list->selectItem(r);
      results->handle(list, FXSEL(SEL_CLICKED, PopUpMatLists::ID_LIST), nullptr);
      break;  // the first row the name begins: "304" must not go on to "304LN"
    }
  results->handle(results, FXSEL(SEL_COMMAND, PopUpMatLists::ID_GOTO), nullptr);
}

// Opens a list's right-click menu on its first row, in the tab that shows
// it, and closes it again: the list becomes the one the menu's commands
// work on.
inline void openListMenu(Voru* window, int tab, int listBox) {
  window->onCmdMatTabButton(window->getTabButton(tab), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
  window->getMatList(listBox)->setCurrentItem(0);
  GuiTest::runLater(100, [window] {
    FXMenuPane* pane = window->getPopUpPane();
    if (pane && pane->shown()) pane->popdown();
  });
  FXEvent event{};
  event.root_x = 40;
  event.root_y = 60;
  window->handle(window->getMatList(listBox), FXSEL(SEL_RIGHTBUTTONRELEASE, Voru::ID_MAT_LIST), &event);
  GuiTest::runEventsFor(150);
}

inline void choose(FXWindow* item) {
  ASSERT_NE(item, nullptr);
  item->getTarget()->handle(item, FXSEL(SEL_COMMAND, item->getSelector()), nullptr);
}

// The main window on the small database in a fresh home; every modal
// window that comes up must have been expected.
// The next Search/Report over thermal conductivity: its results are got,
// the first row opens its data sheet, which `onSheet` is given, and the
// report is closed.
inline void openSheetOfFirstReportRow(const ModalDriver::Action& onSheet) {
  ModalDriver::expect("SearchReport", [onSheet](FXTopWindow* modal) {
    auto* report = static_cast<SearchReport*>(modal);
    DialogTestActions::click(report->getIncludeCheck(DefinePropNames::THERMAL_CONDUCTIVITY));
    DialogTestActions::send(report, SearchReport::ID_GET_RESULTS);
    FXTable* results = report->getResultsTable();
    ASSERT_GE(results->getNumRows(), 2);  // the first row under the titles
    results->setCurrentItem(1, 0);
    results->selectRow(1);
    ModalDriver::expect("MaterialDataForm", onSheet);
    DialogTestActions::send(report, SearchReport::ID_GOTO_MATERIAL);
    ModalDriver::cancel(modal);
  });
}

// The main window on the built-in database, in a fresh home folder with the
// default units; skipped when the program holds no data class `neededClass`
// (a tree built with a data-test filter).
class MainWindowOnTheDatabase : public ::testing::Test {
protected:
  explicit MainWindowOnTheDatabase(const char* neededClass) : neededClass(neededClass) {}
  void SetUp() override {
    if (!DataClassRegistry::find(neededClass)) GTEST_SKIP() << "no " << neededClass << " in the program";
    ModalDriver::reset();
    __global_unitsIndexClass.setDefaults();
    window = new Voru(GuiTest::app());
    window->create();
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  }
  void TearDown() override {
    if (!window) return;
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete window;
    __global_unitsIndexClass.setDefaults();
    GuiTest::runEventsFor(30);
  }

public:  // for tables of steps that reach the window
  const char* neededClass;
  SmallDatabase::TemporaryHome home;
  Voru* window = nullptr;
};

class MainWindowOnSmallDatabase : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    window = SmallDatabase::openWindow();
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete window;
    GuiTest::runEventsFor(30);
  }
  SmallDatabase::TemporaryHome home;
  Voru* window = nullptr;
};

}  // namespace SearchTest
