// The search windows as the main window opens them on a 1366 x 768 screen
// (the ctest part search_gui_screen1366x768): each fits the screen or
// scrolls to every control, and its closing button shows and closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "search/CompositionTables.h"
#include "search/PopUpMatLists.h"
#include "search/QuickSearchFromListBoxWindow.h"
#include "search/SearchByTextComposition.h"
#include "search/SearchReport.h"
#include "search/gui/SearchReportRecords.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "support/ServerWheel.h"

namespace {

const UIColorsStruct COLORS = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120), FXRGB(250, 250, 250),
                               FXRGB(255, 210, 80)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

// Materials of one name each, with a conductivity.
FXArray<Material> someMaterials(int count) {
  FXArray<Material> materials;
  materials.no(count);
  const double x[2] = {300, 800};
  const FXString eq[1] = {"3.0E+01"};
  for (int i = 0; i < count; ++i) {
    const FXString name = FXString().format("Material %d", i);
    materials[i].setFullName(name);
    materials[i].setFullNamePlainText(name);
    materials[i].setComposition("bal. Fe, 12 Cr (wt %)");
    materials[i].setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "", "", 0, 1,
                         EquationTypeEnums::POLYNOMINAL, x, eq, "1");
  }
  return materials;
}

void setSearchData(SearchByTextComposition& d) {
  const bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
  const FXString lists[2] = {"Iron", "Nickel"};
  d.setData(MaterialStandardsEnums::SEARCH_DISPLAY_NAME, true, "", "", false, true, false, 0, 0, exclude, true, false,
            false, false, lists, 2, false, 0);
}

// The composition search's radio of the salts.
int saltsBase() {
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    if (FXString(CompositionTables::BASE_ALLOY_STR[b]) == CompositionTables::SALTS_STR) return b;
  return -1;
}

// The item of a composition row's pane at `index`, in the order the pane
// lays its items out.
FXRadioButton* itemRadio(FXWindow* pane, int index) {
  for (FXWindow* c = pane->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(FXMETACLASS(FXMatrix))) {
      FXWindow* item = c->childAtIndex(index);
      return item && item->isMemberOf(FXMETACLASS(FXRadioButton)) ? static_cast<FXRadioButton*>(item) : nullptr;
    }
    if (FXRadioButton* found = itemRadio(c, index)) return found;
  }
  return nullptr;
}

// A composition search on its salts, whose first row's pane of items is
// opened with a click; `whileOpen` sees the pane drawn and gives the item to
// click there (null: its Close button).  The text the row's button then
// shows goes to *chosen; whether the pane came up.
bool onTheSaltPane(FXTopWindow* owner, const std::function<FXWindow*(FXPopup*)>& whileOpen,
                   FXString* chosen = nullptr) {
  SearchByTextComposition d(owner, 0, COLORS);
  setSearchData(d);
  const int salts = saltsBase();
  if (salts < 0) return false;
  bool came = false;
  ModalDriver::expect("SearchByTextComposition", [&](FXTopWindow*) {
    FXRadioButton* base = d.getBaseButton(salts);
    GuiTest::clickPointer(base, base->getWidth() / 2, base->getHeight() / 2);
    GuiTest::runLater(100, [&]() {
      FXPopup* pane = d.getItemPane();
      if (!pane) return;
      came = GuiTest::runUntilMappedAndIdle(pane);
      FXWindow* click = whileOpen(pane);
      // An item that does not show leaves the pane to its Close button.
      if (!click || !ScreenReach::showsWhole(click)) click = ScreenReach::buttonOf(pane, "Close");
      if (click) GuiTest::clickPointer(click, click->getWidth() / 2, click->getHeight() / 2);
    });
    FXButton* addition = d.getAdditionButton(0);
    GuiTest::clickPointer(addition, addition->getWidth() / 2, addition->getHeight() / 2);
    if (chosen) *chosen = addition->getText();
    ModalDriver::cancel(&d);
  });
  d.execute(PLACEMENT_OWNER);
  return came;
}

// Whole rows of property groups, and rows of results below the table's
// titles row, that the Search/Report window shows.
int propertyRowsShown(SearchReport* window) {
  using DP = DefinePropNames;
  FXWindow* first = window->getPropertyGroupBox(DP::propertyOrderInUI[0]);
  const int pitch = window->getPropertyGroupBox(DP::propertyOrderInUI[5])->getY() - first->getY();
  FXScrollWindow* grid = static_cast<FXScrollWindow*>(first->getParent()->getParent());
  return FoxCompat::shownHeight(grid) / pitch;
}
int resultRowsShown(SearchReport* window) {
  FXTable* t = window->getResultsTable();
  const int rowsHigh = t->getHeight() - t->getColumnHeaderHeight() - t->horizontalScrollBar()->getHeight();
  return rowsHigh / t->getDefRowHeight() - 1;
}

}  // namespace

// Opened at its stored 1000 x 800 the window ran 16 pixels past the top and
// the bottom of the screen, its Close button below it; made 800 x 600 by
// the user it had no room left for its results table.  Opened within the
// screen, it keeps rows of property groups and of results, and made
// 800 x 600 it keeps a result in view and every control within reach.
TEST_F(Screen1366x768, SearchReportFitsTheScreenWithItsPropertiesAndTable) {
  SearchReportRecords records;
  FXArray<Material> materials = someMaterials(3);
  SearchReport window(owner, "Search/Report", &materials, 1, 1, COLORS, &records.options, 0, 1);
  window.setData(records.context());
  ScreenReach::opensFitsAndCloses(
      "SearchReport", "Close", "search_report_1366x768.png", [&] { window.execute(PLACEMENT_SCREEN); },
      [&](FXTopWindow*) {
        EXPECT_GE(propertyRowsShown(&window), 1);
        EXPECT_GE(resultRowsShown(&window), 2);
        window.resize(800, 600);
        ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&window));
        GuiTest::screenshotWhenAsked("search_report_800x600.png");
        // The groups of the grid may show in part; one result shows below the
        // titles, and every control, of the grid too, scrolls into view.
        EXPECT_TRUE(ScreenReach::fitsTheScreen(&window, {"Close"}, false));
        EXPECT_GE(resultRowsShown(&window), 1);
        EXPECT_FALSE(window.getWindowSizeWarningLabel()->shown());
      });
}

// At a 12-point program font the conditions and classes alone took nearly
// all of the upper pane: opened afresh the window gave its table no result
// row, and at a split kept at the usual font it gave the grid of groups no
// room at all.  It keeps a row of groups and a result, the conditions
// scrolling, every control within reach.
TEST_F(Screen1366x768, SearchReportAtALargeFontKeepsARowOfGroupsAndAResult) {
  ScreenReach::ProgramFont large(12);
  const struct {
    int keptSplit;
    const char* picture;
  } openings[] = {{0, "search_report_12pt_1366x768.png"}, {311, "search_report_12pt_kept_split_1366x768.png"}};
  for (const auto& o : openings) {
    SCOPED_TRACE(o.picture);
    SearchReportRecords records;
    records.options.searchReportSplitter = o.keptSplit;
    FXArray<Material> materials = someMaterials(3);
    SearchReport window(owner, "Search/Report", &materials, 1, 1, COLORS, &records.options, 0, 1);
    window.setData(records.context());
    ScreenReach::opensFitsAndCloses(
        "SearchReport", "Close", o.picture, [&] { window.execute(PLACEMENT_SCREEN); },
        [&](FXTopWindow*) {
          EXPECT_GE(propertyRowsShown(&window), 1);
          EXPECT_GE(resultRowsShown(&window), 1);
          EXPECT_FALSE(window.getWindowSizeWarningLabel()->shown());
        });
  }
}

// Made 800 x 600 at a program font of 10 points or more the row of buttons
// under the table was wider than the window and stood past its left edge:
// "Get results" was not to be had.  Every button shows whole and every
// control is within reach.
TEST_F(Screen1366x768, SearchReportMade800x600AtLargerFontsShowsEveryButton) {
  for (int points : {10, 11, 12}) {
    SCOPED_TRACE(points);
    ScreenReach::ProgramFont font(points);
    SearchReportRecords records;
    FXArray<Material> materials = someMaterials(3);
    SearchReport window(owner, "Search/Report", &materials, 1, 1, COLORS, &records.options, 0, 1);
    window.setData(records.context());
    const std::string opened = "search_report_" + std::to_string(points) + "pt_1366x768.png";
    ScreenReach::opensFitsAndCloses(
        "SearchReport", "Close", opened.c_str(), [&] { window.execute(PLACEMENT_SCREEN); },
        [&](FXTopWindow*) {
          window.resize(800, 600);
          ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&window));
          GuiTest::screenshotWhenAsked(("search_report_800x600_" + std::to_string(points) + "pt.png").c_str());
          EXPECT_TRUE(ScreenReach::fitsTheScreen(
              &window, {"Get results", "Order values", "Go to material", "Clear table", "Clear selections", "Close"},
              false));
          EXPECT_GE(resultRowsShown(&window), 1);
        });
  }
}

TEST_F(Screen1366x768, TextAndCompositionSearchFitTheScreen) {
  for (int mode : {(int)SearchByTextComposition::TEXT_MODE, 0}) {
    SearchByTextComposition d(owner, mode, COLORS);
    setSearchData(d);
    ScreenReach::opensFitsAndCloses("SearchByTextComposition", "Close",
                                    mode ? "text_search_1366x768.png" : "composition_search_1366x768.png",
                                    [&] { d.execute(PLACEMENT_OWNER); });
  }
}

// The pane of the 241 salts opens at the dialog's corner, the largest of
// the composition rows' panes.
TEST_F(Screen1366x768, SaltPaneOfTheCompositionSearchFitsTheScreen) {
  EXPECT_TRUE(onTheSaltPane(owner, [](FXPopup* pane) -> FXWindow* {
    GuiTest::screenshotWhenAsked("salt_pane_1366x768.png");
    EXPECT_TRUE(ScreenReach::fitsTheScreen(pane, {"Close"}));
    return nullptr;
  }));
}

// At a 12-point program font the pane of the 241 salts was wider than the
// screen: the salts of its last column stood past the screen's right edge.
// It keeps to the screen and the wheel scrolls it sideways to them; one of
// them is chosen with a click.
TEST_F(Screen1366x768, SaltPaneAtALargeFontScrollsToItsLastColumn) {
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  ScreenReach::ProgramFont large(12);
  const int lastColumn = CompositionTables::itemColumns(CompositionTables::SALT) - 1;
  FXString shown, chosen;
  EXPECT_TRUE(onTheSaltPane(
      owner,
      [&](FXPopup* pane) -> FXWindow* {
        EXPECT_TRUE(ScreenReach::fitsTheScreen(pane, {"Close"}));
        FXRadioButton* salt = itemRadio(pane, lastColumn);
        if (!salt) return nullptr;
        EXPECT_FALSE(ScreenReach::showsWhole(salt));
        const bool inView =
            ScreenReach::wheelIntoView(static_cast<FXScrollWindow*>(salt->getParent()->getParent()), salt);
        GuiTest::screenshotWhenAsked("salt_pane_12pt_1366x768.png");
        if (inView) shown = salt->getText();
        return salt;
      },
      &chosen));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(chosen, shown);
}

// The three lists the program opens: a text search's (with its search text
// and the reference pane), a composition search's (two columns) and a
// property's for the Multi-plot set; a long list opens taller (800 pixels)
// than a short one.
TEST_F(Screen1366x768, ResultsListsFitTheScreenLongOrShort) {
  const struct {
    const char* name;
    int columns;
    bool searchAgain, multiPlot, referencePane;
    const char* searchText;
  } requests[] = {{"text", 1, true, false, true, "steel"},
                  {"composition", 2, true, false, false, ""},
                  {"multiplot", 1, false, true, false, ""}};
  const FXString headers[2] = {"Name in database", "Composition"};
  const int widths[2] = {300, 400};
  for (int count : {5, 500}) {
    FXArray<Material> materials = someMaterials(count);
    std::vector<SearchResults> results(count);
    for (int i = 0; i < count; ++i) {
      results[i].materialIndex = i;
      results[i].displayText = materials[i].getFullName();
      results[i].sortKey = results[i].displayText;
      results[i].compositionText = materials[i].getComposition();
    }
    for (const auto& r : requests) {
      PopUpMatLists list(owner, r.columns, 0, widths, r.searchAgain, r.columns == 1, r.multiPlot, false, headers,
                         COLORS);
      list.setData(0, count, results.data(), r.referencePane, '\t', 75, 0, r.searchText, OutputOptions::Formatting());
      const std::string picture = std::string("results_") + r.name + "_" + std::to_string(count) + "_1366x768.png";
      ScreenReach::opensFitsAndCloses("PopUpMatLists", "Cancel", picture.c_str(),
                                      [&] { list.execute(PLACEMENT_OWNER); });
    }
  }
}

TEST_F(Screen1366x768, QuickSearchFitsTheScreen) {
  QuickSearchFromListBoxWindow q(owner, COLORS, "304", true, false, "Iron");
  ScreenReach::opensFitsAndCloses("QuickSearchFromListBoxWindow", "Cancel", "quick_search_1366x768.png",
                                  [&] { q.execute(PLACEMENT_OWNER); });
}
