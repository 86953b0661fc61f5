// NORYL NH6020 to NHP6011 against well-established handbook values of
// PPE/PS blends: unfilled 1.04-1.10 g/cm3 (the flame-retardant NH6020 a
// little denser) with a tensile modulus of 2.2-2.7 GPa and an expansion of
// 55-80e-6 1/K (NH7010's 81.5e-6 from -40 to 40 C a little above); glass
// fibre filled 1.15-1.30 g/cm3, stiffer and expanding 20-40e-6 1/K along
// the flow; the densities at the top of each range along the grade's own
// expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.14 (1 - 3 x 7.46e-5 x 20.16) = 1.1349 at 313.16
// K for NH6020, 1.09 (1 - 3 x 8.0e-5 x 20.16) = 1.0847 for NH7010HV, and
// 1.27 / (1 + 3.46e-3)^3 = 1.2569 at 353.16 K for NHP5054 along its
// weighted dL/L.  The mean coefficient of NHP5054 parallel to the flow is
// 2.63e-5 1/K at 293 K.  NHP6011's dissipation factor of 0.2 at 50 Hz is
// its sheet's own, a hundred times the handbook's.
const Case CASES[] = {
    {12197, "NORYL NH6020", RHO, 0, -1, 293, 1.10, 0.04},
    {12197, "NORYL NH6020", RHO, 0, -1, 313.16, 1.1349, 0.001},
    {12197, "NORYL NH6020", E, 0, 0, 293.15, 2.6, 0.1},
    {12197, "NORYL NH6020", MTE, 0, 2, 293, 7.0e-5, 0.15},
    {12198, "NORYL NH7010", RHO, 0, -1, 293, 1.08, 0.03},
    {12198, "NORYL NH7010", E, 1, 0, 293.15, 2.45, 0.1},
    {12198, "NORYL NH7010", MTE, 0, 2, 293, 7.5e-5, 0.15},
    {12199, "NORYL NH7010HV", RHO, 0, -1, 293, 1.08, 0.03},
    {12199, "NORYL NH7010HV", RHO, 0, -1, 313.16, 1.0847, 0.001},
    {12199, "NORYL NH7010HV", E, 0, 0, 293.15, 2.3, 0.1},
    {12636, "NORYL NHP5054", RHO, 0, -1, 293, 1.22, 0.05},
    {12636, "NORYL NHP5054", RHO, 0, -1, 353.16, 1.2569, 0.001},
    {12636, "NORYL NHP5054", FM, 1, 0, 293.15, 6.0, 0.15},
    {12636, "NORYL NHP5054", MTE, 0, 0, 293, 2.8e-5, 0.15},
    {12200, "NORYL NHP6011", RHO, 0, -1, 293, 1.18, 0.03},
    {12200, "NORYL NHP6011", E, 0, 0, 293.15, 3.5, 0.1},
    {12200, "NORYL NHP6011", K, 0, -1, 293.15, 0.0020, 0.1},
    {12200, "NORYL NHP6011", MTE, 0, 0, 293, 3.5e-5, 0.15},
    {12200, "NORYL NHP6011", DF, 0, 0, 50, 0.002, 0.5, Q},
};

TEST(PPE_PSsP13_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

// The glass fibres, lying along the flow, densify the blend and halve its
// expansion along the flow but hardly across it: each glass grade's
// coefficient at 293 K less than half of every unfilled grade's parallel,
// more than two thirds of it transverse.
TEST(PPE_PSsP13_HandbookValues, GlassFibresRestrainTheFlowDirection) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(13, 5);
  for (long glass : {12636L, 12200L})
    for (long plain : {12197L, 12198L, 12199L}) {
      EXPECT_LT(run.value(glass, MTE, 0, 0, 293), 0.5 * run.value(plain, MTE, 0, 0, 293)) << glass;
      EXPECT_GT(run.value(glass, MTE, 0, 1, 293), 2.0 / 3 * run.value(plain, MTE, 0, 1, 293)) << glass;
      EXPECT_GT(run.value(glass, RHO, 0, -1, 293), run.value(plain, RHO, 0, -1, 293)) << glass;
    }
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises and the coefficients stay positive, rising (NHP5054's)
// or constant; NHP6011's dissipation factor falls with frequency, staying
// positive, and its dielectric constant, as its sheet gives it, rises.
TEST(PPE_PSsP13_HandbookValues, CurvesRunTheRightWay) {
  const PolymerGradesTest::TrendExemption risingDk[] = {{12200, DK, 0, 0}};
  EXPECT_EQ(5 * 10 + 1, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(13),
                                                             {{RHO, true, true},
                                                              {DLL, false, false},
                                                              {MTE, false, true},
                                                              {CTE, false, true},
                                                              {DK, true, true},
                                                              {DF, true, true}},
                                                             {risingDk[0]}));
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(13, 5);
  EXPECT_LT(run.value(12200, DK, 0, 0, 50), run.value(12200, DK, 0, 0, 1e6));
  EXPECT_GT(run.value(12200, DK, 0, 0, 50), 0.0);
}

}  // namespace
