// The sulfides of neodymium to tungsten against well-established handbook
// values at room temperature: heat capacities (nickel sulfide's with its
// coefficients restored) and solid densities.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsSulfidesP00_Support.h"

namespace {

using HandbookCheck::Case;

constexpr int RHO = DefinePropNames::DENSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr double CAL = 4.184;

const HandbookCheck::Family& sulfides() {
  static const HandbookCheck::Family f(sulfides00::classNames("zDefineSaltsSulfidesP", 2, 2), 50,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Heat capacities at 298.15 K (J/mol-K): NiS 47.1 (its set is the
    // tables', 6.7 % above with the T^-2 term's exponent lost), SrS 48.7,
    // WS2 63.5.
    {15738, "NiS", CPM, 0, -1, 298.15, 47.1 / CAL, 0.02, HandbookCheck::Source::QUOTED},
    {15812, "SrS", CPM, 0, -1, 298.15, 48.7 / CAL, 0.02},
    {15818, "CC(WS2)CC", CPM, 0, -1, 298.15, 63.5 / CAL, 0.02},
    // Densities (g/cm3): SrS 3.70, WS2 7.5, TaS2 6.86, SiS2 1.853, P4S10
    // 2.09.
    {15812, "SrS", RHO, 0, -1, 293.15, 3.70, 0.01},
    {15818, "CC(WS2)CC", RHO, 0, -1, 293.15, 7.5, 0.01},
    {15813, "CC(TaS2)CC", RHO, 0, -1, 293.15, 6.86, 0.01},
    {15810, "CC(SiS2)CC", RHO, 0, -1, 293.15, 1.853, 0.01},
    {15802, "CC(P4S10)CC", RHO, 0, -1, 293.15, 2.09, 0.01},
};

}  // namespace

// Any supplied set of the class is positive and rises with temperature
// (nickel sulfide's heat capacity and specific heat are the tables' own and
// are checked with the record).
TEST(SaltsSulfidesP02_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  sulfides().expectNonNegative({CPM, DefinePropNames::SPECIFIC_HEAT});
  sulfides().expectTrend(CPM, 1, 0.001, 1e9);
  sulfides().expectTrend(DefinePropNames::SPECIFIC_HEAT, 1, 0.001, 1e9);
}

TEST(SaltsSulfidesP02_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(7, sulfides().expectAgreeingUnsourced(CASES));
  sulfides().expectSourcesOwnOf(CASES);
}
