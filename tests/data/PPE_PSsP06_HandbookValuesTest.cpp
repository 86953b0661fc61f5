// NORYL GFN3F to GFN30F against well-established handbook values of glass
// filled PPE/PS blends: 20-30 % glass 1.23-1.31 g/cm3, tensile modulus 6-9
// GPa, expansion along the flow 20-35e-6 1/K, conductivity about 0.0025
// W/cm-K, volume resistivity about 1e13 ohm-m, relative permittivity 2.9;
// the densities at 40 and 80 C along each grade's own expansion; every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.25 (1 - 3 x 5.67e-5 x 60.16) = 1.2372 at
// 353.16 K for GFN20, 1.31 (1 - 3 x 5.57e-5 x 20.16) = 1.3056 at 313.16 K
// for GFN30.
const Case CASES[] = {
    {12162, "NORYL GFN3F", RHO, 0, -1, 293, 1.27, 0.03},
    {12162, "NORYL GFN3F", E, 0, 0, 293.15, 9.0, 0.05},
    {12163, "NORYL GFN20", RHO, 0, -1, 293, 1.22, 0.03},
    {12163, "NORYL GFN20", RHO, 0, -1, 353.16, 1.2372, 0.001},
    {12163, "NORYL GFN20", E, 0, 0, 293.15, 6.3, 0.1},
    {12163, "NORYL GFN20", K, 0, -1, 293.15, 0.0025, 0.1},
    {12163, "NORYL GFN20", RES, 0, -1, 293.15, 1e13, 0.01},
    {12163, "NORYL GFN20", DK, 0, 0, 1e6, 2.9, 0.03},
    {12164, "NORYL GFN20F", RHO, 0, -1, 293, 1.22, 0.03},
    {12164, "NORYL GFN20F", E, 0, 0, 293.15, 6.3, 0.1},
    {12164, "NORYL GFN20F", MTE, 0, 0, 293, 3e-5, 0.1},
    {12165, "NORYL GFN30", RHO, 0, -1, 293, 1.29, 0.03},
    {12165, "NORYL GFN30", RHO, 0, -1, 313.16, 1.3056, 0.001},
    {12165, "NORYL GFN30", E, 0, 0, 293.15, 8.8, 0.05},
    {12165, "NORYL GFN30", MTE, 0, 0, 293, 2.5e-5, 0.15},
};

TEST(PPE_PSsP06_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

// 30 % glass against 20 %: stiffer and denser; across the flow every
// grade expands more than along it.
TEST(PPE_PSsP06_HandbookValues, MoreGlassStiffensFurther) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(6, 5);
  for (long twenty : {12163L, 12164L}) {
    EXPECT_GT(run.value(12165, E, 0, 0, 293.15), run.value(twenty, E, 0, 0, 293.15)) << twenty;
    EXPECT_GT(run.value(12165, RHO, 0, -1, 293), run.value(twenty, RHO, 0, -1, 293)) << twenty;
  }
  for (long uid : {12162L, 12163L, 12164L, 12165L, 12166L}) {
    EXPECT_GT(run.value(uid, MTE, 0, 1, 293), run.value(uid, MTE, 0, 0, 293)) << uid;
  }
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises, GFN20's dissipation factor rises with frequency;
// five grades with a density and three dL/L.
TEST(PPE_PSsP06_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4 + 1, PolymerGradesTest::expectCurveTrends(
                           PPE_PSsTest::classFamily(6), {{RHO, true, true}, {DLL, false, false}, {DF, false, true}}));
}

}  // namespace
