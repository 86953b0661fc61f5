// The tungstates against well-established handbook values: heat
// capacities at 298 K, the room-temperature density of sodium tungstate and
// its melting point, and the elastic constants of lead tungstate.  Every
// text is its sources' own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsMultiP16_Support.h"

namespace {

using HandbookCheck::Case;

constexpr int RHO = DefinePropNames::DENSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr double CAL = 4.184;

const HandbookCheck::Family& tungstates() {
  static const HandbookCheck::Family f(sulfides00::classNames("zDefineSaltsMultiP", 16, 16), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Heat capacities at 298.15 K (J/mol-K): Na2WO4 139.7, PbWO4 119.7.
    {602, "CC(Na2WO4)CC", CPM, 0, -1, 298.15, 139.7 / CAL, 0.02},
    {3534, "CC(PbWO4)CC", CPM, 0, -1, 298.15, 119.7 / CAL, 0.02},
    // Sodium tungstate 4.179 g/cm3 at room temperature.
    {602, "CC(Na2WO4)CC", RHO, 0, -1, 293.15, 4.179, 0.005},
};

const HandbookCheck::Family& lastTungstates() {
  static const HandbookCheck::Family f(sulfides00::classNames("zDefineSaltsMultiP", 17, 17), 20,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

// Yttrium tungstate's mean coefficient from room temperature to 1073 K,
// -7.3e-6 /K, the negative expansion its lattice gives (10 %).
const Case LAST[] = {
    {649, "CC(Y2W3O12)CC", DefinePropNames::MTE, 0, 0, 1073.16, -7.3e-6, 0.10},
};

}  // namespace

TEST(SaltsMultiP17_HandbookValues, NegativeExpansionAgrees) { EXPECT_EQ(1, lastTungstates().expectAgreeingUnsourced(LAST)); }

TEST(SaltsMultiP16_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(3, tungstates().expectAgreeingUnsourced(CASES));
}

// Sodium tungstate melts at 698 C; lead tungstate's Young's modulus lies
// near the 80 GPa of its crystals, its Poisson's ratio between 0.2 and 0.35.
TEST(SaltsMultiP16_HandbookValues, MeltingPointAndElasticConstants) {
  const multi16::Tungstates run(16, 16, 30, 13);
  EXPECT_NEAR(698 + 273.15, run.byId(602).getTmp(), 1.0);
  const double E = multi16::valueAt(run.at(3534, DefinePropNames::ELASTIC_MODULUS, 0), DefinePropNames::ELASTIC_MODULUS, 293.15);
  EXPECT_NEAR(80.0, E, 8.0);
  const double v = multi16::valueAt(run.at(3534, DefinePropNames::POISSONS_RATIO, 0), DefinePropNames::POISSONS_RATIO, 293.15);
  EXPECT_GT(v, 0.2);
  EXPECT_LT(v, 0.35);
}
