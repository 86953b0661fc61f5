// Ordering of the results table: text and numeric keys, decimal commas,
// ties kept in place, the title row fixed.
#include <gtest/gtest.h>

#include <string>

#include "search/ResultsTableOrdering.h"

namespace {

using O = ResultsTableOrdering;

// Sorts one table column and checks the returned row indices, listed in their new order with the
// title row first.
std::vector<int> order(std::vector<const char*> cells, bool byText, bool ascending) {
  std::vector<FXString> c(cells.begin(), cells.end());
  return O::order(c, byText, ascending);
}

TEST(ResultsTableOrdering, NamesIgnoreLetterCaseAndTheTitleRowStays) {
  // The names sort as Alpha, beta, GAMMA, which stand in rows 2, 1 and 3.
  EXPECT_EQ(order({"Material", "beta", "Alpha", "GAMMA"}, true, true), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(order({"Material", "beta", "Alpha", "GAMMA"}, true, false), (std::vector<int>{0, 3, 1, 2}));
}

TEST(ResultsTableOrdering, NumbersReadWithDecimalCommas) {
  // Dashes read as 0 and so come before 0.9 and 150.
  EXPECT_EQ(order({" TC ", "1,5e+02", "9,0e-01", " --- "}, false, true),
            (std::vector<int>{0, 3, 2, 1}));
  EXPECT_DOUBLE_EQ(O::cellNumber("1,5e+02"), 150.0);
  EXPECT_DOUBLE_EQ(O::cellNumber(" --- "), 0.0);
  EXPECT_DOUBLE_EQ(O::cellNumber(""), 0.0);
}

TEST(ResultsTableOrdering, EqualKeysKeepTheirOrderInBothDirections) {
  const std::vector<const char*> cells{"x", "2", "1", "2", "1", "2"};
  EXPECT_EQ(order(cells, false, true), (std::vector<int>{0, 2, 4, 1, 3, 5}));
  // Descending order is not the ascending list reversed: the rows holding 2 stay 1, 3, 5.
  EXPECT_EQ(order(cells, false, false), (std::vector<int>{0, 1, 3, 5, 2, 4}));
}

TEST(ResultsTableOrdering, ShortTablesStayAsTheyAre) {
  // With a single row below the title there is nothing to sort.
  EXPECT_EQ(order({"Material", "b"}, true, true), (std::vector<int>{0, 1}));
  EXPECT_TRUE(order({}, true, true).empty());
}

}  // namespace
