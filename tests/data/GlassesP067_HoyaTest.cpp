// The Hoya sharp cut filter glasses of zDefineGlassesP067, L39 to R72:
// identity, the expansion groups, the index at 20 C and the values the
// sheets give, and the expansion texts the grades share.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP063_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(67, 67, 45, 15);
  return glasses;
}

const long L39 = 14502, L42 = 14503, Y44 = 14504, Y48 = 14505, Y50 = 14506, Y52 = 14507, O54 = 14508, O56 = 14509,
           O58 = 14510, R60 = 14511, R72 = 14516;
const char* const SC = "sharp cut filter";

// clang-format off
const CountRow ROWS[] = {
    {L39, "Hoya L39", 5, 0}, {L42, "Hoya L42", 5, 0}, {Y44, "Hoya Y44", 5, 0}, {Y48, "Hoya Y48", 5, 0},
    {Y50, "Hoya Y50", 5, 0}, {Y52, "Hoya Y52", 5, 0}, {O54, "Hoya O54", 5, 0}, {O56, "Hoya O56", 5, 0},
    {O58, "Hoya O58", 5, 0}, {R60, "Hoya R60", 5, 0}, {14512, "Hoya R62", 5, 0}, {14513, "Hoya R64", 5, 0},
    {14514, "Hoya R66", 5, 0}, {14515, "Hoya R70", 5, 0}, {R72, "Hoya R72", 5, 0},
};

const FilterRow FILTERS[] = {
    {L39, SC, 713.15, 3.29, 1}, {L42, SC, 823.15, 2.59, 2}, {Y44, SC, 843.15, 2.59, 1}, {Y48, SC, 833.15, 2.67, 2},
    {Y50, SC, 833.15, 2.68, 1}, {Y52, SC, 833.15, 2.68, 1}, {O54, SC, 833.15, 2.68, 3}, {O56, SC, 833.15, 2.68, 2},
    {O58, SC, 833.15, 2.68, 1}, {R60, SC, 833.15, 2.69, 3}, {14512, SC, 833.15, 2.68, 1},
    {14513, SC, 828.15, 2.68, 1}, {14514, SC, 803.15, 2.85, 1}, {14515, SC, 798.15, 2.86, 1},
    {R72, SC, 798.15, 2.86, 1},
};
// clang-format on

double index(long uid, double wl) { return filterIndex(g(), uid, wl); }

TEST(GlassesP067_Hoya, AppendsTheSharpCutFilters) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(75, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ(g().start() + 15, g().end());
}

TEST(GlassesP067_Hoya, FilterGlasses) { expectFilterGlasses(g(), FILTERS, 3e-12); }

TEST(GlassesP067_Hoya, IndexFallsAndZonesMeet) { expectFilterIndexFalls(g(), ROWS, 1.51, 1.62); }

// L39's index at the ends of its range, and L42's and Y48's curves running
// into the sheets' constant zones at 900 nm.
TEST(GlassesP067_Hoya, IndexMeetsTheSheetsValues) {
  EXPECT_NEAR(1.6150, index(L39, 400), 5e-5);
  EXPECT_NEAR(1.5770, index(L39, 1000), 5e-5);
  for (double side : {-1e-9, 1e-9}) {
    EXPECT_NEAR(1.528, index(L42, 900 + side), 1e-8);
    EXPECT_NEAR(1.529, index(Y48, 900 + side), 1e-8);
  }
  EXPECT_DOUBLE_EQ(1.529, index(Y48, 1000));
}

// Y44 and O54 share dL/L and both coefficients but not their density; Y50
// and Y52, and O56 and O58, share all four; every other grade's group is
// its own.
TEST(GlassesP067_Hoya, ExpansionGroups) {
  std::vector<long> uids;
  for (const CountRow& r : ROWS) uids.push_back(r.uid);
  for (int property : {P::DL_L, P::MTE, P::CTE})
    expectSetsSharedOnlyInGroups(g(), uids, property, 0, -1, {{Y44, O54}, {Y50, Y52}, {O56, O58}});
  expectSetsSharedOnlyInGroups(g(), uids, P::DENSITY, 0, -1, {{Y50, Y52}, {O56, O58}});
  EXPECT_NEAR(2.7350e-3, DataChecker::value(g().at(L39, P::DL_L, 0), P::DL_L, 573.16), 5e-8);
}

}  // namespace
