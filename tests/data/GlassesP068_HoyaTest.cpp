// The Hoya W-series sharp cut filter glasses of zDefineGlassesP068, W-L420
// to W-R695 after a separator: identity, the expansion groups, the index at
// 20 C and the values the sheets give, and the texts the grades share.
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
  static const Glasses glasses(68, 68, 45, 16);
  return glasses;
}

const long L420 = 14517, Y435 = 14518, Y455 = 14519, Y475 = 14521, Y495 = 14522, Y515 = 14523, O530 = 14534,
           O550 = 14535, O570 = 14536, O590 = 14537, R610 = 14524, R630 = 14525, R645 = 14526, R665 = 14527,
           R695 = 14528;
const char* const SC = "sharp cut filter";

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {L420, "Hoya W-L420", 5, 0}, {Y435, "Hoya W-Y435", 5, 0}, {Y455, "Hoya W-Y455", 5, 0},
    {Y475, "Hoya W-Y475", 5, 0}, {Y495, "Hoya W-Y495", 5, 0}, {Y515, "Hoya W-Y515", 5, 0},
    {O530, "Hoya W-O530", 5, 0}, {O550, "Hoya W-O550", 5, 0}, {O570, "Hoya W-O570", 5, 0},
    {O590, "Hoya W-O590", 5, 0}, {R610, "Hoya W-R610", 5, 0}, {R630, "Hoya W-R630", 5, 0},
    {R645, "Hoya W-R645", 5, 0}, {R665, "Hoya W-R665", 5, 0}, {R695, "Hoya W-R695", 5, 0},
};

const FilterRow FILTERS[] = {
    {L420, SC, 823.15, 2.59, 1}, {Y435, SC, 843.15, 2.59, 2}, {Y455, SC, 833.15, 2.67, 1}, {Y475, SC, 833.15, 2.67, 1},
    {Y495, SC, 833.15, 2.67, 2}, {Y515, SC, 833.15, 2.68, 1}, {O530, SC, 833.15, 2.68, 1}, {O550, SC, 833.15, 2.68, 3},
    {O570, SC, 833.15, 2.68, 1}, {O590, SC, 833.15, 2.68, 1}, {R610, SC, 833.15, 2.69, 2}, {R630, SC, 833.15, 2.68, 1},
    {R645, SC, 828.15, 2.68, 1}, {R665, SC, 828.15, 2.68, 2}, {R695, SC, 798.15, 2.86, 1},
};
// clang-format on

double index(long uid, double wl) { return filterIndex(g(), uid, wl); }

TEST(GlassesP068_Hoya, AppendsASeparatorAndTheWSeriesFilters) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(75, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ(g().start() + 16, g().end());
  EXPECT_EQ("Si GLASSES", str(g().record(0).getElementFamily()));
  EXPECT_EQ(-1, g().record(0).getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(g().record(0)));
}

TEST(GlassesP068_Hoya, FilterGlasses) { expectFilterGlasses(g(), FILTERS, 3e-12); }

TEST(GlassesP068_Hoya, IndexFallsAndZonesMeet) { expectFilterIndexFalls(g(), ROWS, 1.51, 1.56); }

TEST(GlassesP068_Hoya, IndexMeetsTheSheetsValues) {
  for (double side : {-1e-9, 1e-9}) {
    EXPECT_NEAR(1.526, index(Y435, 900 + side), 1e-8);
    EXPECT_NEAR(1.528, index(O550, 600 + side), 1e-8);
    EXPECT_NEAR(1.522, index(O550, 800 + side), 1e-8);
  }
  EXPECT_DOUBLE_EQ(1.526, index(Y435, 1000));
}

// The sheets' groups: W-Y435 and W-O530 share dL/L and both coefficients;
// W-Y455 to W-Y495, W-O550 to W-O590, and W-R645 and W-R665 all four; W-O530
// and W-O570 their index.  Every other text is the grade's own.
TEST(GlassesP068_Hoya, SharedTexts) {
  std::vector<long> uids;
  for (const CountRow& r : ROWS)
    if (r.uid > 0) uids.push_back(r.uid);
  const std::vector<std::vector<long>> GROUPS = {{Y455, Y475, Y495}, {O550, O570, O590}, {R645, R665}};
  std::vector<std::vector<long>> withY435 = GROUPS;
  withY435.push_back({Y435, O530});
  for (int property : {P::DL_L, P::MTE, P::CTE}) expectSetsSharedOnlyInGroups(g(), uids, property, 0, -1, withY435);
  expectSetsSharedOnlyInGroups(g(), uids, P::DENSITY, 0, -1, GROUPS);
  expectSetsSharedOnlyInGroups(g(), uids, P::REFRACTIVE_INDEX_VS_WL, 0, 0, {{O530, O570}});
}

}  // namespace
