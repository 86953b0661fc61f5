// NORYL GFN1 to GFN3 against well-established handbook values of glass
// filled PPE/PS blends: 10-30 % glass 1.13-1.29 g/cm3, tensile modulus 4-9
// GPa, expansion along the flow 25-55e-6 1/K and across it 60-90e-6 1/K,
// relative permittivity 2.9 and dissipation factor about 0.001; the
// densities at 40 and 90 C along each grade's own expansion; every curve
// of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.13 (1 - 3 x 6.47e-5 x 20.16) = 1.1256 at
// 313.16 K for GFN1, 1.29 (1 - 3 x 5.14e-5 x 70.16) = 1.2760 at 363.16 K
// for GFN3 (first order, 3e-4 g/cm3 above the cube).
const Case CASES[] = {
    {12157, "NORYL GFN1", RHO, 0, -1, 293, 1.15, 0.03}, {12157, "NORYL GFN1", RHO, 0, -1, 313.16, 1.1256, 0.001},
    {12157, "NORYL GFN1", E, 0, 0, 293.15, 4.5, 0.1},   {12157, "NORYL GFN1", MTE, 0, 0, 293, 5e-5, 0.1},
    {12159, "NORYL GFN2", RHO, 0, -1, 293, 1.21, 0.03}, {12159, "NORYL GFN2", E, 0, 0, 293.15, 6.5, 0.1},
    {12159, "NORYL GFN2", MTE, 0, 0, 293, 3.2e-5, 0.1}, {12160, "NORYL GFN2F", MTE, 0, 1, 293, 8e-5, 0.1},
    {12161, "NORYL GFN3", RHO, 0, -1, 293, 1.27, 0.03}, {12161, "NORYL GFN3", RHO, 0, -1, 363.16, 1.2760, 0.001},
    {12161, "NORYL GFN3", E, 0, 0, 293.15, 9.0, 0.05},  {12161, "NORYL GFN3", MTE, 0, 0, 293, 3e-5, 0.1},
};

TEST(PPE_PSsP05_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

// More glass, stiffer, stronger and denser, less expansion along the flow:
// GFN1, GFN2 and GFN3 in turn; across the flow every grade expands at
// least 1.3 times as much as along it.
TEST(PPE_PSsP05_HandbookValues, MoreGlassStiffensFurther) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(5, 6);
  const long gfn[] = {12157, 12159, 12161};
  for (int k = 1; k < 3; ++k) {
    EXPECT_GT(run.value(gfn[k], E, 0, 0, 293.15), run.value(gfn[k - 1], E, 0, 0, 293.15)) << gfn[k];
    EXPECT_GT(run.value(gfn[k], UTS, 0, 0, 293.15), run.value(gfn[k - 1], UTS, 0, 0, 293.15)) << gfn[k];
    EXPECT_GT(run.value(gfn[k], RHO, 0, -1, 293), run.value(gfn[k - 1], RHO, 0, -1, 293)) << gfn[k];
  }
  EXPECT_LT(run.value(12159, MTE, 0, 0, 293), run.value(12157, MTE, 0, 0, 293));
  for (long uid : {12157L, 12158L, 12159L, 12160L, 12161L}) {
    EXPECT_GT(run.value(uid, MTE, 0, 1, 293), 1.3 * run.value(uid, MTE, 0, 0, 293)) << uid;
  }
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; five grades with a density and three dL/L.
TEST(PPE_PSsP05_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(5),
                                                        {{RHO, true, true}, {DLL, false, false}}));
}

}  // namespace
