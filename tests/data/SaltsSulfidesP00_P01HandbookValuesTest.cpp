// Potassium to sodium sulfides against well-established handbook values:
// heat capacities at 298 K and of the melts, solid densities, and the
// sodium polysulfide melts' densities beside each other.  Every text but
// sodium sulfide's liquid specific heat is its sources' own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsSulfidesP00_Support.h"

namespace {

using HandbookCheck::Case;

constexpr int RHO = DefinePropNames::DENSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int CP = DefinePropNames::SPECIFIC_HEAT;
constexpr double CAL = 4.184;

const HandbookCheck::Family& sulfides() {
  static const HandbookCheck::Family f(sulfides00::classNames("zDefineSaltsSulfidesP", 1, 1), 50,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Heat capacities at 298.15 K (J/mol-K): MgS 45.6, MnS 49.9; molten MnS
    // 67.0 (16 cal/mol-K, estimated) and molten Na2S 0.279 cal/g-K at 1300 K
    // (21.8 cal/mol-K over 78.04).
    {15794, "MgS", CPM, 0, -1, 298.15, 45.6 / CAL, 0.02},
    {9327, "MnS", CPM, 0, -1, 298.15, 49.9 / CAL, 0.02},
    {9327, "MnS", CPM, 1, -1, 1850, 67.0 / CAL, 0.02},
    // the compilation's liquid specific heat, the heat capacity over
    // sodium oxide's 61.98
    {3553, "CC(Na2S)CC", CP, 1, -1, 1300, 21.8 / CAL * CAL / 78.04, 0.01, HandbookCheck::Source::QUOTED},
    // Densities (g/cm3): K2S 1.74, MgS 2.84 (rock salt), MnS 3.99
    // (alabandite).
    {15791, "CC(K2S)CC", RHO, 0, -1, 293.15, 1.74, 0.01},
    {15794, "MgS", RHO, 0, -1, 293.15, 2.84, 0.01},
    {9327, "MnS", RHO, 0, 0, 293.15, 3.99, 0.01},
};

}  // namespace

TEST(SaltsSulfidesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, sulfides().expectAgreeingUnsourced(CASES));
  sulfides().expectSourcesOwnOf(CASES);
}

// No heat capacity or specific heat of the class is supplied here: sodium
// sulfide's liquid specific heat, once worked from its heat capacity, is
// the compilation's own text.  Any supplied one would have to stay positive
// and rise with temperature.
TEST(SaltsSulfidesP01_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  int supplied = 0;
  sulfides().forEachSuppliedCurve({CPM, CP}, [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
  sulfides().expectNonNegative({CPM, CP});
  sulfides().expectTrend(CP, 1, 0.001, 1e9);
}

// The polysulfide melts' densities near 650 K lie between 1.75 and 2.0
// g/cm3 and fall with temperature; Na2S4's (the 1980 correlations) falls
// two to three times as steeply as its neighbours', the source's own.
TEST(SaltsSulfidesP01_HandbookValues, PolysulfideMeltDensitiesLieTogether) {
  const sulfides00::Sulfides run(1, 1, 50, 42);
  for (long uid : {5812L, 5813L, 5814L, 3517L, 5815L}) {
    const BlockOfData& d = run.at(uid, RHO, 1);
    const double at650 = sulfides00::valueAt(d, RHO, 650);
    EXPECT_GT(at650, 1.75) << uid;
    EXPECT_LT(at650, 2.0) << uid;
    const double slope = (sulfides00::valueAt(d, RHO, sulfides00::high(d)) - sulfides00::valueAt(d, RHO, sulfides00::low(d))) /
                         (sulfides00::high(d) - sulfides00::low(d));
    EXPECT_LT(slope, 0) << uid;
    if (uid == 3517) EXPECT_LT(slope, -1.2e-3);
    else EXPECT_GT(slope, -9e-4) << uid;
  }
}
