// The tab stops of a table text: wide enough for the widest cell before a
// tab and a gap of two blanks, never narrower than the toolkit's own.
#include <gtest/gtest.h>

#include "widgets/TableText.h"

namespace {

// A font of 7-pixel characters and 4-pixel blanks, as measured.
int sevenEach(const FXchar*, int length) { return 7 * length; }
constexpr int BLANK = 4;
constexpr int FEWEST = 8;

}  // namespace

TEST(TableText, TabStopsFitTheWidestCellBeforeATab) {
  const struct {
    const char* text;
    int columns;
  } cases[] = {
      // "2.0000e+02" is 70 pixels: 18 blanks, then 2 of gap
      {"68.00\t2.0000e+02\t0.330\n77.00\t2.0000e+02\t0.330", 20},
      {"7.53\t1.3092e+02\t0.340", 20},
      // the last cell of a line is followed by no tab: not counted
      {"1\t" "a very long last cell of many characters", FEWEST},
      {"no tab at all", FEWEST},
      {"", FEWEST},
      // indentation only (a Python routine): nothing before the tabs
      {"def f(x):\n\treturn 1\n\t\tpass", FEWEST},
      // narrow cells keep the toolkit's stops
      {"a\tb\nc\td", FEWEST},
      // the widest counts, in whichever line it stands: 13 characters
      {"1\t2\n-1.234567e+03\t5", 25},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TableText::tabColumnsFor(c.text, sevenEach, BLANK, FEWEST), c.columns) << c.text;
  // No blank width known (no font yet): the stops stay.
  EXPECT_EQ(TableText::tabColumnsFor("68.00\t2.0000e+02", sevenEach, 0, FEWEST), FEWEST);
}
