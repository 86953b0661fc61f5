// The Hoya coloured filter glasses of zDefineGlassesP066: the neutral
// density filters ND10 to ND80 and W-ND3 to W-ND11 and the sharp cut filters
// L37 and L38; identity, the expansion groups, the index at 20 C and the
// values the sheets give, and the expansion texts the groups share.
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
  static const Glasses glasses(66, 66, 40, 19);
  return glasses;
}

const long ND10 = 14564, ND13 = 14490, ND25 = 14491, ND40 = 14492, ND60 = 14568, ND70 = 14494, ND80 = 14569;
const char* const ND = "neutral density filter";

// clang-format off
const CountRow ROWS[] = {
    {ND10, "Hoya ND10", 1, 1}, {ND13, "Hoya ND13", 5, 0}, {14565, "Hoya ND15", 5, 0}, {14566, "Hoya ND20", 5, 0},
    {ND25, "Hoya ND25", 5, 0}, {14567, "Hoya ND30", 5, 0}, {ND40, "Hoya ND40", 5, 0}, {14493, "Hoya ND50", 5, 0},
    {ND60, "Hoya ND60", 5, 0}, {ND70, "Hoya ND70", 5, 0}, {ND80, "Hoya ND80", 5, 0}, {14495, "Hoya W-ND3", 1, 1},
    {14496, "Hoya W-ND4", 1, 1}, {14497, "Hoya W-ND5", 1, 1}, {14498, "Hoya W-ND9", 1, 1},
    {14499, "Hoya W-ND11", 1, 1}, {-1, "-----", 0, 0}, {14500, "Hoya L37", 5, 0}, {14501, "Hoya L38", 5, 0},
};

const FilterRow FILTERS[] = {
    {ND13, ND, 808.15, 2.43, 1}, {14565, ND, 808.15, 2.43, 1}, {14566, ND, 808.15, 2.43, 1},
    {ND25, ND, 808.15, 2.42, 1}, {14567, ND, 808.15, 2.42, 1}, {ND40, ND, 798.15, 2.42, 4},
    {14493, ND, 768.15, 2.42, 1}, {ND60, ND, 768.15, 2.42, 4}, {ND70, ND, 743.15, 2.39, 1},
    {ND80, ND, 743.15, 2.39, 1}, {14500, "sharp cut filter", 713.15, 3.26, 1}, {14501, "sharp cut filter", 753.15, 2.96, 1},
};

const DensityOnlyRow DENSITY_ONLY[] = {
    {ND10, ND, 763.15, 2.41, 2}, {14495, ND, 758.15, 2.44, 1}, {14496, ND, 763.15, 2.42, 1},
    {14497, ND, 763.15, 2.42, 1}, {14498, ND, 763.15, 2.46, 1}, {14499, ND, 758.15, 2.4, 1},
};
// clang-format on

double index(long uid, double wl) { return filterIndex(g(), uid, wl); }

TEST(GlassesP066_Hoya, AppendsTheNeutralDensityAndSharpCutFilters) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(66, total.curves);
  EXPECT_EQ(6, total.singles);
  EXPECT_EQ(g().start() + 19, g().end());
  EXPECT_EQ("Si", str(g().record(16).getElementFamily()));
  EXPECT_EQ(-1, g().record(16).getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(g().record(16)));
}

TEST(GlassesP066_Hoya, FilterGlasses) {
  expectFilterGlasses(g(), FILTERS, 3e-12);
  expectDensityOnlyFilters(g(), DENSITY_ONLY);
}

TEST(GlassesP066_Hoya, IndexFallsAndZonesMeet) { expectFilterIndexFalls(g(), ROWS, 1.50, 1.61); }

TEST(GlassesP066_Hoya, IndexMeetsTheSheetsValues) {
  const struct {
    long uid;
    double wl, n;
  } VALUES[] = {
      {ND10, 700, 1.513},  {ND40, 600, 1.506}, {ND40, 700, 1.506}, {ND40, 800, 1.505},
      {ND40, 1000, 1.505}, {ND60, 700, 1.508}, {ND60, 800, 1.508}, {ND60, 900, 1.507},
  };
  for (const auto& v : VALUES)
    for (double side : {-1e-9, 1e-9}) EXPECT_NEAR(v.n, index(v.uid, v.wl + side), 1e-9) << v.uid << " " << v.wl;
}

// ND13, ND15 and ND20 share their expansion texts, as do ND25, ND30, ND50
// and ND60, and ND70 and ND80.
TEST(GlassesP066_Hoya, ExpansionGroups) {
  const long GROUPS[][4] = {{ND13, 14565, 14566, 0}, {ND25, 14567, 14493, ND60}, {ND70, ND80, 0, 0}};
  for (int property : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    for (const auto& group : GROUPS)
      for (long uid : group) {
        if (uid == 0) continue;
        EXPECT_EQ(setTexts(g().at(group[0], property, 0)), setTexts(g().at(uid, property, 0))) << uid;
      }
  EXPECT_NEAR(2.430, DataChecker::value(g().at(ND13, P::DENSITY, 0), P::DENSITY, 293), 5e-6);
}

}  // namespace
