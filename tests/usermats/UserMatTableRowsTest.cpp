/*
 * Checks the row commands on small tables: inserting, removing and clearing edit the caller's
 * vector in place, and undo takes back the last removal or clearing.
 */
#include <gtest/gtest.h>

#include <string>

#include "usermats/UserMatTableRows.h"

namespace {

typedef UserMatTableRows::Row Row;

// Row i holds i and 10 * i, so its first cell identifies it.
std::vector<Row> table(int n) {
  std::vector<Row> rows((size_t)n);
  for (int i = 0; i < n; ++i) {
    rows[(size_t)i][0] = FXStringVal(i);
    rows[(size_t)i][1] = FXStringVal(10 * i);
  }
  return rows;
}

// An empty first cell reads as "_", which makes blank rows visible.
std::string firstColumn(const std::vector<Row>& rows) {
  std::string s;
  for (const Row& r : rows) s += (r[0].empty() ? std::string("_") : std::string(r[0].text())) + " ";
  return s;
}

}  // namespace

TEST(UserMatTableRows, InsertKeepsTheRowCount) {
  std::vector<Row> rows = table(4);
  UserMatTableRows commands(rows);
  // The blank goes in above row 1 and the last row, 3, drops off.
  commands.insert(1, false);
  EXPECT_EQ(firstColumn(rows), "0 _ 1 2 ");
  commands.insert(1, true);
  EXPECT_EQ(firstColumn(rows), "0 _ _ 1 ");
  commands.insert(3, true);  // below the last row: nothing
  EXPECT_EQ(firstColumn(rows), "0 _ _ 1 ");
}

TEST(UserMatTableRows, UndoPutsTheRowBack) {
  std::vector<Row> rows = table(4);
  UserMatTableRows commands(rows);
  EXPECT_FALSE(commands.canUndo());
  // Later rows move up and a blank fills the end.
  commands.remove(1);
  EXPECT_EQ(firstColumn(rows), "0 2 3 _ ");
  commands.undo();
  EXPECT_EQ(firstColumn(rows), "0 1 2 3 ");
  // The second column must come back too, which firstColumn cannot show.
  EXPECT_STREQ(rows[1][1].text(), "10");
  EXPECT_FALSE(commands.canUndo());
  commands.clear(2);
  EXPECT_EQ(firstColumn(rows), "0 1 _ 3 ");
  commands.undo();
  EXPECT_EQ(firstColumn(rows), "0 1 2 3 ");
  commands.undo();  // one level only
  EXPECT_EQ(firstColumn(rows), "0 1 2 3 ");
}
