// NORYL NHP6012 to PKN4752F against well-established handbook values of
// PPE/PS blends: glass fibre filled (10-30 %) 1.15-1.30 g/cm3, a modulus of
// 4-9 GPa and an expansion of 20-40e-6 1/K along the flow, the 35 % glass
// fibre and mineral PCN2910 denser and stiffer still; the high-heat
// PKN4752 grades 1.04-1.10 g/cm3 with an expansion of 55-80e-6 1/K, their
// modulus of 3 GPa a little above the 2.2-2.7 GPa; the densities at the top
// of each range along the grade's own expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.21 / (1 + 5.43e-5 x 60.16)^3 = 1.1982 at 353.16
// K for NHP9023, 1.38 (1 - 3 x 2.9e-5 x 10.16) = 1.3788 at 303.16 K for
// PCN2910, 1.08 (1 - 3 x 5.82e-5 x 20.16) = 1.0762 at 313.16 K for
// PKN4752.  NHP6012's dissipation factor of 0.1089 at 50 Hz is its sheet's
// own, fifty times the handbook's.
const Case CASES[] = {
    {12201, "NORYL NHP6012", RHO, 0, -1, 293, 1.20, 0.03},
    {12201, "NORYL NHP6012", E, 0, 0, 293.15, 4.5, 0.1},
    {12201, "NORYL NHP6012", K, 0, -1, 293.15, 0.0020, 0.1},
    {12201, "NORYL NHP6012", MTE, 0, 0, 293, 3.5e-5, 0.15},
    {12201, "NORYL NHP6012", DK, 0, 0, 1e6, 2.9, 0.05},
    {12201, "NORYL NHP6012", DF, 0, 0, 50, 0.002, 0.5, Q},
    {12240, "NORYL NHP9023", RHO, 0, -1, 293, 1.22, 0.03},
    {12240, "NORYL NHP9023", RHO, 0, -1, 353.16, 1.1982, 0.001},
    {12240, "NORYL NHP9023", E, 0, 0, 293.15, 5.5, 0.1},
    {12240, "NORYL NHP9023", MTE, 0, 0, 333, 3.2e-5, 0.15},
    {12202, "NORYL PCN2910", RHO, 0, -1, 293, 1.36, 0.04},
    {12202, "NORYL PCN2910", RHO, 0, -1, 303.16, 1.3788, 0.001},
    {12202, "NORYL PCN2910", E, 1, 0, 293.15, 10.0, 0.1},
    {12202, "NORYL PCN2910", MTE, 0, 0, 293, 2.0e-5, 0.15},
    {12203, "NORYL PKN4752", RHO, 0, -1, 293, 1.07, 0.03},
    {12203, "NORYL PKN4752", RHO, 0, -1, 313.16, 1.0762, 0.001},
    {12203, "NORYL PKN4752", E, 0, 0, 293.15, 2.7, 0.15},
    {12203, "NORYL PKN4752", MTE, 0, 2, 293, 6.0e-5, 0.15},
    {12204, "NORYL PKN4752F", RHO, 0, -1, 293, 1.07, 0.03},
    {12204, "NORYL PKN4752F", FM, 0, 0, 293.15, 2.8, 0.15},
};

TEST(PPE_PSsP14_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(19, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

// The more filler, the denser and stiffer: NHP6012 (10 %), NHP9023 (15 %)
// and PCN2910 (35 %) in turn, each ISO modulus above the one before, all
// above PKN4752's ASTM modulus.
TEST(PPE_PSsP14_HandbookValues, FillersStiffenTheBlend) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(14, 6);
  const long filled[] = {12201, 12240, 12202};
  for (int k = 1; k < 3; ++k) {
    EXPECT_GT(run.value(filled[k], RHO, 0, -1, 293), run.value(filled[k - 1], RHO, 0, -1, 293)) << filled[k];
    EXPECT_GT(run.value(filled[k], E, filled[k] == 12201 ? 0 : 1, 0, 293.15),
              run.value(filled[k - 1], E, filled[k - 1] == 12201 ? 0 : 1, 0, 293.15))
        << filled[k];
  }
  for (long g : filled) EXPECT_GT(run.value(g, RHO, 0, -1, 293), run.value(12203, RHO, 0, -1, 293)) << g;
  EXPECT_GT(run.value(12201, E, 0, 0, 293.15), run.value(12203, E, 0, 0, 293.15));
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises and the coefficients stay positive and constant;
// NHP6012's dielectric constant and dissipation factor fall with frequency,
// staying positive.
TEST(PPE_PSsP14_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 10 + 2, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(14), {{RHO, true, true},
                                                                                            {DLL, false, false},
                                                                                            {MTE, false, true},
                                                                                            {CTE, false, true},
                                                                                            {DK, true, true},
                                                                                            {DF, true, true}}));
}

}  // namespace
