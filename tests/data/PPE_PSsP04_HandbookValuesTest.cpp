// NORYL FE1740PW to FP5140HF against well-established handbook values of
// PPE/PS blends: glass filled 40 % about 1.40 g/cm3 with a tensile modulus
// of 12-14 GPa and an expansion along the flow near 20e-6 1/K; the flame
// retardant unfilled grades 1.10-1.11 g/cm3 (a little denser than the
// others), modulus 2.2-2.9 GPa, expansion 75-85e-6 1/K, volume resistivity
// about 1e14 ohm-m; the densities at 40 C along each grade's own
// expansion; every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.40 (1 - 3 x 5.33e-5 x 20.16) = 1.3955 at
// 313.16 K for FE1740PW, 1.11 (1 - 3 x 7.9e-5 x 20.16) = 1.1047 at 313.16 K
// for FP5140.  FM3020V's 1.09 g/cm3, low for 30 % glass, is the sheet's
// own (a grade moulded as structural foam).
const Case CASES[] = {
    {12152, "NORYL FE1740PW", RHO, 0, -1, 293, 1.40, 0.03},
    {12152, "NORYL FE1740PW", RHO, 0, -1, 313.16, 1.3955, 0.001},
    {12152, "NORYL FE1740PW", E, 0, 0, 293.15, 13.0, 0.1},
    {12152, "NORYL FE1740PW", MTE, 0, 0, 293, 2.2e-5, 0.15},
    {12153, "NORYL FM3020V", FM, 0, -1, 293.15, 6.5, 0.1},
    {12153, "NORYL FM3020V", MTE, 0, 2, 293, 3.0e-5, 0.15},
    {12154, "NORYL FP3060", RHO, 0, -1, 293, 1.10, 0.02},
    {12154, "NORYL FP3060", E, 0, 0, 293.15, 2.4, 0.1},
    {12154, "NORYL FP3060", MTE, 0, 2, 293, 8e-5, 0.1},
    {12155, "NORYL FP5140", RHO, 0, -1, 293, 1.11, 0.02},
    {12155, "NORYL FP5140", RHO, 0, -1, 313.16, 1.1047, 0.001},
    {12155, "NORYL FP5140", E, 0, 0, 293.15, 2.5, 0.1},
    {12155, "NORYL FP5140", RES, 0, -1, 293.15, 3e14, 0.1},
    {12156, "NORYL FP5140HF", E, 1, 0, 293.15, 2.5, 0.1},
};

TEST(PPE_PSsP04_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

// 40 % glass against none: more than five times as stiff, three to four
// times as strong in bending, its expansion along the flow a quarter.
TEST(PPE_PSsP04_HandbookValues, GlassStiffensTheBlend) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(4, 5);
  EXPECT_GT(run.value(12152, E, 0, 0, 293.15), 5 * run.value(12154, E, 0, 0, 293.15));
  EXPECT_GT(run.value(12152, FS, 0, 0, 293.15), 2.5 * run.value(12154, FS, 0, 0, 293.15));
  EXPECT_LT(run.value(12152, MTE, 0, 0, 293), 0.3 * run.value(12154, MTE, 0, 0, 293));
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; five grades with a density and three dL/L.
TEST(PPE_PSsP04_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(4),
                                                        {{RHO, true, true}, {DLL, false, false}}));
}

}  // namespace
