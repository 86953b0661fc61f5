// Rules of the main window that need no display: window geometry, keyboard
// movement through the lists, the periodic table and the stacked lists.
#include <gtest/gtest.h>

#include <set>

#include "loader/SetUpTabsAndListboxes.h"
#include "app/ProgramFontFit.h"
#include "app/VoruGeometry.h"
#include "app/VoruListNavigation.h"
#include "app/VoruPeriodicTable.h"
#include "app/VoruStackedLists.h"
#include "catalog/ListBoxIDs.h"

namespace {

// Each coordinate is judged on its own: in the second row x moves from 9 to 10 while y stays 0. A
// minimised window gets 10, 50 whatever was saved.
TEST(MainWindowGeometry, SavedPositionIsKeptOnTheScreen) {
  struct Case {
    bool minimized;
    int screenW, screenH, x, y, wantX, wantY;
  };
  const Case cases[] = {
      {false, 1920, 1080, 5, -20, 10, 50},     // too far left and above
      {false, 1920, 1080, 9, 0, 10, 0},        // x 9 is still too far left, y 0 is fine
      {false, 1920, 1080, 1930, 1080, 1930, 1080},  // at the limits
      {false, 1920, 1080, 1931, 1081, 10, 50},      // beyond them
      {true, 1920, 1080, 400, 300, 10, 50},         // minimised on quit
      {false, 1, 0, 5000, 5000, 5000, 5000},        // no usable screen size
  };
  for (const Case& c : cases) {
    // The position is changed in place, so the row's values are copied first.
    int x = c.x, y = c.y;
    VoruGeometry::checkPosition(c.minimized, c.screenW, c.screenH, &x, &y);
    EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
  }
}

// A side larger than the screen becomes the screen less 100, each side by itself: on 1280 by 1024,
// 1500 by 940 becomes 1180 by 940. A side equal to the screen is kept.
TEST(MainWindowGeometry, SavedSizeIsReducedToTheScreen) {
  struct Case {
    int screenW, screenH, w, h, wantW, wantH;
  };
  // A size out of all bounds is replaced as a pair by 1500 by 940, even if one side was usable.
  // That default is then reduced like any other: -5 by 99 ends as 1180 by 940.
  const Case cases[] = {
      {1280, 1024, 1500, 940, 1180, 940},
      {1280, 1024, 1280, 1024, 1280, 1024},
      {1280, 1024, 1300, 1100, 1180, 924},
      {0, 0, 5000, 5000, 5000, 5000},
      {1920, 1080, 100, 100, 100, 100},
      {1920, 1080, 10, 0, 1500, 940},        // damaged: the default size
      {1280, 1024, -5, 99, 1180, 940},       // and then the screen
      {0, 0, 2000000000, 16385, 1500, 940},  // beyond any screen
  };
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    VoruGeometry::checkSize(c.screenW, c.screenH, &w, &h);
    EXPECT_EQ(w, c.wantW);
    EXPECT_EQ(h, c.wantH);
  }
}

// A window that runs over the right or lower edge is moved back until it ends there: 1600 - 1500
// gives x = 100 and 1000 - 940 gives y = 60.
TEST(MainWindowGeometry, AWindowThatWouldRunOffTheScreenIsMovedOntoIt) {
  struct Case {
    int screenW, screenH, w, h, x, y, wantX, wantY;
  };
  // In the third row y stays at 100 because 100 + 924 is exactly the screen's 1024; ending at the
  // edge counts as fitting.
  const Case cases[] = {
      {1600, 1000, 1500, 940, 150, 100, 100, 60},  // the default window on a smaller screen
      {1920, 1080, 1500, 940, 150, 100, 150, 100}, // fits: stays where it was
      {1280, 1024, 1180, 924, 150, 100, 100, 100},
      {1600, 1000, 1600, 1000, 10, 50, 0, 0},      // as large as the screen
      {1600, 1000, 800, 600, 1610, 1000, 800, 400}, // saved beyond the corner
      {0, 0, 1500, 940, 5000, 5000, 5000, 5000},    // no usable screen size
  };
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    VoruGeometry::fitIntoScreen(c.screenW, c.screenH, c.w, c.h, &x, &y);
    EXPECT_EQ(x, c.wantX) << c.screenW << "x" << c.screenH << " " << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.screenW << "x" << c.screenH << " " << c.x << "," << c.y;
  }
  // The whole start-up check: position, size, then the fit; the size that fits is kept.
  int x = 150, y = 100, w = 1500, h = 940;
  // The order matters: the fit takes width and height as given, so the size has to be settled
  // before it. Here position and size pass unchanged, and the fit moves the window to 100, 60.
  VoruGeometry::checkPosition(false, 1600, 1000, &x, &y);
  VoruGeometry::checkSize(1600, 1000, &w, &h);
  VoruGeometry::fitIntoScreen(1600, 1000, w, h, &x, &y);
  EXPECT_EQ(w, 1500);
  EXPECT_EQ(h, 940);
  EXPECT_LE(x + w, 1600);
  EXPECT_LE(y + h, 1000);
}

// A current row of -1 means that nothing is selected: up then goes to the last row and down to the
// first. An empty list gives -1, and a list of one row stays on it.
TEST(MainWindowNavigation, ArrowKeysWrapWithinAList) {
  struct Case {
    int current, rows;
    bool up;
    int want;
  };
  const Case cases[] = {
      {0, 5, true, 4},   {4, 5, false, 0}, {-1, 5, true, 4}, {-1, 5, false, 0},
      {2, 5, true, 1},   {2, 5, false, 3}, {0, 1, true, 0},  {0, 0, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VoruListNavigation::nextRow(c.current, c.rows, c.up), c.want)
        << c.current << " of " << c.rows << (c.up ? " up" : " down");
}

// The arguments are the current list, the number of lists and whether to go forward. A single list
// leads back to itself.
TEST(MainWindowNavigation, LeftRightAndTabWrapAroundTheLists) {
  EXPECT_EQ(VoruListNavigation::nextList(3, 4, true), 0);
  EXPECT_EQ(VoruListNavigation::nextList(0, 4, false), 3);
  EXPECT_EQ(VoruListNavigation::nextList(1, 4, true), 2);
  EXPECT_EQ(VoruListNavigation::nextList(0, 1, true), 0);
}

// Both are -1 for an element that has no place in the main grid.
struct Placed {
  int row, column;
};

// Row and column of every element in the main grid.
std::vector<Placed> placeElements(bool alternate) {
  // The grid is one flat array filled row by row, so dividing by the number of columns gives the
  // row and the remainder the column. Elements are numbered from 0, one below their atomic number.
  VoruPeriodicTable::Cell cells[VoruPeriodicTable::NUM_GRID_CELLS];
  VoruPeriodicTable::gridCells(alternate, cells);
  std::vector<Placed> where(103, Placed{-1, -1});
  for (int i = 0; i < VoruPeriodicTable::NUM_GRID_CELLS; ++i)
    if (cells[i].kind == VoruPeriodicTable::ELEMENT_CELL)
      where[cells[i].element] = Placed{i / VoruPeriodicTable::NUM_COLUMNS,
                                       i % VoruPeriodicTable::NUM_COLUMNS};
  return where;
}

TEST(PeriodicTable, StandardLayoutPutsLanthanumAndActiniumUnderYttrium) {
  std::vector<Placed> at = placeElements(false);
  // Indices, not atomic numbers: yttrium, number 39, is 38 here.
  const int Y = 38, La = 56, Ac = 88, Lu = 70, Lr = 102;
  EXPECT_EQ(at[Y].column, 2);
  EXPECT_EQ(at[La].column, 2);
  EXPECT_EQ(at[La].row, at[Y].row + 1);
  EXPECT_EQ(at[Ac].column, 2);
  EXPECT_EQ(at[Ac].row, at[Y].row + 2);
  EXPECT_EQ(at[Lu].row, -1);  // in the f-block
  EXPECT_EQ(at[Lr].row, -1);
  // Index 71 is hafnium, number 72. It has to stand directly right of lanthanum, in column 3.
  EXPECT_EQ(at[71].row, at[La].row);  // Hf follows in the same row
  EXPECT_EQ(at[71].column, 3);
}

// The roles are swapped: lutetium (70) and lawrencium (102) stand below yttrium (38), and
// lanthanum (56) and actinium (88) leave the main grid.
TEST(PeriodicTable, AlternateLayoutPutsLutetiumAndLawrenciumUnderYttrium) {
  std::vector<Placed> at = placeElements(true);
  EXPECT_EQ(at[70].column, 2);
  EXPECT_EQ(at[70].row, at[38].row + 1);
  EXPECT_EQ(at[102].column, 2);
  EXPECT_EQ(at[102].row, at[38].row + 2);
  EXPECT_EQ(at[56].row, -1);
  EXPECT_EQ(at[88].row, -1);
}

// Both layouts must share out the same 103 elements between grid and f-block, without a gap or a
// double.
TEST(PeriodicTable, EveryElementStandsOnceInTheGridOrTheFBlock) {
  for (bool alternate : {false, true}) {
    // A multiset keeps doubles, so an element placed both in the grid and in the f-block shows up
    // as a count of 2.
    std::multiset<int> seen;
    VoruPeriodicTable::Cell cells[VoruPeriodicTable::NUM_GRID_CELLS];
    VoruPeriodicTable::gridCells(alternate, cells);
    std::set<int> labels;
    int legends = 0;
    for (const VoruPeriodicTable::Cell& c : cells) {
      if (c.kind == VoruPeriodicTable::ELEMENT_CELL) seen.insert(c.element);
      if (c.kind != VoruPeriodicTable::ELEMENT_CELL) labels.insert(c.label);
      if (c.kind == VoruPeriodicTable::LEGEND_CELL) ++legends;
    }
    int fBlock[VoruPeriodicTable::NUM_F_BLOCK_CELLS];
    VoruPeriodicTable::fBlockElements(alternate, fBlock);
    for (int e : fBlock) seen.insert(e);
    EXPECT_EQ(seen.size(), 103u);
    for (int e = 0; e < 103; ++e) EXPECT_EQ(seen.count(e), 1u) << e;
    // A set counts different labels, so a label used twice does not raise the number, whereas one
    // left out lowers it.
    EXPECT_EQ(labels.size(), 98u);  // labels 0 to 97, legends among them
    EXPECT_EQ(legends, 3);
  }
}

// Places 0 to 13 are the first row and 14 to 27 the second. The alternate layout starts each row
// one element earlier, with lanthanum and actinium, and so ends one earlier as well.
TEST(PeriodicTable, FBlockRows) {
  int standard[VoruPeriodicTable::NUM_F_BLOCK_CELLS];
  int alternate[VoruPeriodicTable::NUM_F_BLOCK_CELLS];
  VoruPeriodicTable::fBlockElements(false, standard);
  VoruPeriodicTable::fBlockElements(true, alternate);
  EXPECT_EQ(standard[0], 57);    // Ce
  EXPECT_EQ(standard[13], 70);   // Lu
  EXPECT_EQ(standard[14], 89);   // Th
  EXPECT_EQ(standard[27], 102);  // Lr
  EXPECT_EQ(alternate[0], 56);   // La
  EXPECT_EQ(alternate[13], 69);  // Yb
  EXPECT_EQ(alternate[14], 88);  // Ac
  EXPECT_EQ(alternate[27], 101); // No
}

// An element's label has its symbol above the atomic number, index plus one. A number of one digit
// gets a blank on either side, so index 8 gives " 9 ".
TEST(PeriodicTable, LabelsAndButtonTexts) {
  EXPECT_STREQ(VoruPeriodicTable::elementLabel(0).text(), "H\n 1 ");
  EXPECT_STREQ(VoruPeriodicTable::elementLabel(8).text(), "F\n 9 ");
  EXPECT_STREQ(VoruPeriodicTable::elementLabel(9).text(), "Ne\n10");
  EXPECT_STREQ(VoruPeriodicTable::fBlockLabel(57).text(), "Ce\n58");
  // Labels 0 to 17 are the column numbers 1 to 18. From label 18 on, the texts shown here do not
  // simply count up, so single values are checked.
  EXPECT_STREQ(VoruPeriodicTable::labelText(0).text(), "1");
  EXPECT_STREQ(VoruPeriodicTable::labelText(17).text(), "18");
  EXPECT_STREQ(VoruPeriodicTable::labelText(18).text(), " \n2");
  EXPECT_STREQ(VoruPeriodicTable::labelText(44).text(), " \n3");
  EXPECT_STREQ(VoruPeriodicTable::labelText(53).text(), " \n12");
  EXPECT_STREQ(VoruPeriodicTable::labelText(29).text(), " \n13");
  EXPECT_STREQ(VoruPeriodicTable::labelText(78).text(), " \n ");
  EXPECT_STREQ(VoruPeriodicTable::labelText(97).text(), " ");
  EXPECT_STREQ(VoruPeriodicTable::labelText(60).text(), "");
  EXPECT_STREQ(VoruPeriodicTable::groupToolTip(VoruPeriodicTable::labelGroup(45)).text(),
               "transition metals");  // group 4
  EXPECT_STREQ(VoruPeriodicTable::groupToolTip(VoruPeriodicTable::labelGroup(17)).text(),
               "noble gases");
}

// Uses the program's real tab definitions, so a change to the stacked lists there has to be made
// in the expected pairs too.
TEST(StackedLists, ZeroWidthAfterAPositiveWidthStandsBelowIt) {
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  SetUpTabsAndListboxes::defineTabs(tabs);
  VoruStackedLists::Pair pairs[VoruStackedLists::MAX_PAIRS];
  const int n = VoruStackedLists::collect(tabs, pairs);
  // Gathering the pairs in a set makes the comparison independent of the order in which collect
  // finds them.
  std::set<std::pair<int, int>> got;
  for (int i = 0; i < n; ++i) got.insert({pairs[i].upper, pairs[i].lower});
  const std::set<std::pair<int, int>> want = {{20, 99}, {65, 46}, {34, 36},
                                              {12, 11}, {73, 98}, {43, 74}};
  EXPECT_EQ(got, want);
  // With true as the last argument, find looks for the upper list of a pair: 43 is one, but 74 is
  // only a lower list and gives -1.
  EXPECT_EQ(VoruStackedLists::find(pairs, n, 43, true) >= 0, true);
  EXPECT_EQ(VoruStackedLists::find(pairs, n, 74, true), -1);
}

// With the widths 30, 0, 0, 60, list 2 stands below list 1. List 3 follows a zero width, not a
// positive one, and forms no pair.
TEST(StackedLists, AZeroAfterAZeroDoesNotStack) {
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  tabs[3].numListBoxes = 4;
  const int ids[4] = {1, 2, 3, 4};
  const int widths[4] = {30, 0, 0, 60};
  for (int i = 0; i < 4; ++i) {
    tabs[3].listBoxIds[i] = ids[i];
    tabs[3].widths[i] = widths[i];
  }
  VoruStackedLists::Pair pairs[VoruStackedLists::MAX_PAIRS];
  // An assertion that stops the test, because the entry read below is filled in only if a pair was
  // found.
  ASSERT_EQ(VoruStackedLists::collect(tabs, pairs), 1);
  EXPECT_EQ(pairs[0].upper, 1);
  EXPECT_EQ(pairs[0].lower, 2);
}

}  // namespace

TEST(ProgramFont, LargestSizeKeepsTheTallestMenuOnTheScreen) {
  // A face whose lines are 15 pixels high at 9 points, growing with the size.
  auto lineHeightOf = [](FXushort tenths) { return (int)tenths * 15 / 90; };
  struct Case {
    const char* what;
    ProgramFontFit::TallestMenu menu;
    int screenHeight;
    FXushort largest;
  };
  // The line height is rounded down, so the largest size is the last tenth before the next pixel.
  // In the last row no line may grow: 95 * 15 / 90 is still 15, while 96 gives 16 and would make
  // the menu 630 high.
  const Case cases[] = {
      // The Options menu, 603 pixels and 29 lines at 9 points: each line may
      // grow by 13 pixels on a screen 1000 high, to 28: 17.3 points.
      {"1000-pixel screen", {603, 29}, 1000, 173},
      {"taller screen", {603, 29}, 1600, 299},
      {"every size fits", {100, 4}, 4000, 720},
      {"nothing fits", {900, 40}, 500, 60},
      {"exactly full", {600, 30}, 600, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 15 is the line height for which the menu was measured; 60 and 720 are the smallest and
    // largest sizes allowed, in tenths of a point.
    const FXushort size = ProgramFontFit::largestSize(c.menu, 15, c.screenHeight, 60, 720, lineHeightOf);
    EXPECT_EQ(size, c.largest);
    // At the ends of the range the two checks need not hold: at 60 the menu may still be too tall,
    // as in the row where nothing fits, and at 720 a larger size might fit as well.
    if (size > 60 && size < 720) {
      // The menu at that size fits, one tenth of a point more does not.
      EXPECT_LE(c.menu.height + c.menu.textLines * (lineHeightOf(size) - 15), c.screenHeight);
      EXPECT_GT(c.menu.height + c.menu.textLines * (lineHeightOf(size + 1) - 15), c.screenHeight);
    }
  }
}
