// NORYL ENG265 to FE1630PW against well-established handbook values of
// PPE/PS blends: unfilled 1.06 g/cm3, tensile modulus 2.2-2.7 GPa,
// expansion 55-80e-6 1/K; glass filled (10-30 %) 1.13-1.30 g/cm3, modulus
// 4.5-9.6 GPa rising with the glass, expansion along the flow 20-40e-6
// 1/K; the densities at 95 and 40 C along each grade's own expansion;
// every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.06 (1 - 3 x 5.94e-5 x 75.16) = 1.0458 at
// 368.16 K for ENG265, 1.30 (1 - 3 x 5.67e-5 x 20.16) = 1.2955 at 313.16 K
// for FE1630PW.
const Case CASES[] = {
    {12603, "NORYL ENG265", RHO, 0, -1, 293, 1.06, 0.02},
    {12603, "NORYL ENG265", RHO, 0, -1, 368.16, 1.0458, 0.001},
    {12603, "NORYL ENG265", E, 0, 0, 293.15, 2.45, 0.1},
    {12603, "NORYL ENG265", MTE, 0, 0, 293, 6.5e-5, 0.15},
    {12148, "NORYL EX130", RHO, 0, -1, 293, 1.06, 0.02},
    {12148, "NORYL EX130", FM, 0, -1, 293.15, 2.3, 0.1},
    {12148, "NORYL EX130", MTE, 0, 2, 293, 6.5e-5, 0.1},
    {12149, "NORYL FE1410PW", RHO, 0, -1, 293, 1.15, 0.03},
    {12149, "NORYL FE1410PW", E, 0, 0, 293.15, 4.5, 0.1},
    {12150, "NORYL FE1520PW", RHO, 0, -1, 293, 1.22, 0.03},
    {12150, "NORYL FE1520PW", E, 0, 0, 293.15, 6.5, 0.12},
    {12150, "NORYL FE1520PW", MTE, 0, 0, 293, 3e-5, 0.2},
    {12151, "NORYL FE1630PW", RHO, 0, -1, 293, 1.29, 0.03},
    {12151, "NORYL FE1630PW", RHO, 0, -1, 313.16, 1.2955, 0.001},
    {12151, "NORYL FE1630PW", E, 0, 0, 293.15, 9.0, 0.1},
};

TEST(PPE_PSsP03_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

// More glass, stiffer, stronger and denser: FE1410PW, FE1520PW and
// FE1630PW in turn; the tensile modulus of each above twice EX130's
// flexural one for 20 % glass and more.
TEST(PPE_PSsP03_HandbookValues, MoreGlassStiffensFurther) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(3, 7);
  const long fe[] = {12149, 12150, 12151};
  for (int k = 1; k < 3; ++k) {
    EXPECT_GT(run.value(fe[k], E, 0, 0, 293.15), run.value(fe[k - 1], E, 0, 0, 293.15)) << fe[k];
    EXPECT_GE(run.value(fe[k], UTS, 0, 0, 293.15), run.value(fe[k - 1], UTS, 0, 0, 293.15)) << fe[k];
    EXPECT_GT(run.value(fe[k], RHO, 0, -1, 293), run.value(fe[k - 1], RHO, 0, -1, 293)) << fe[k];
    EXPECT_GT(run.value(fe[k], E, 0, 0, 293.15), 2 * run.value(12148, FM, 0, -1, 293.15)) << fe[k];
  }
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; ENG265 and ENG265F with one dL/L, the others
// with three.
TEST(PPE_PSsP03_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 2 * 1 + 4 * 3, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(3),
                                                                    {{RHO, true, true}, {DLL, false, false}}));
}

}  // namespace
