// NORYL GFN1720 to HN731A against well-established handbook values of
// PPE/PS blends: 20 % glass 1.21-1.25 g/cm3, tensile modulus about 6 GPa,
// conductivity about 0.0025 W/cm-K, volume resistivity about 1e13 ohm-m;
// 30-40 % glass and mineral 1.30-1.45 g/cm3, flexural modulus 7.5-10 GPa,
// expansion along the flow 20-30e-6 1/K; unfilled 1.04-1.10 g/cm3, modulus
// 2.2-2.7 GPa, expansion 55-80e-6 1/K; the densities at 30 and 40 C along
// each grade's own expansion; every curve of the class sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.24 (1 - 3 x 4.67e-5 x 20.16) = 1.2365 at
// 313.16 K for GFN1720, 1.33 (1 - 3 x 3.07e-5 x 10.16) = 1.3288 at 303.16
// K for HM3020H, 1.06 (1 - 3 x 8.21e-5 x 20.16) = 1.0547 at 313.16 K for
// HN731A.
const Case CASES[] = {
    {12167, "NORYL GFN1720", RHO, 0, -1, 293, 1.22, 0.03},
    {12167, "NORYL GFN1720", RHO, 0, -1, 313.16, 1.2365, 0.001},
    {12167, "NORYL GFN1720", E, 1, 0, 293.15, 6.3, 0.1},
    {12167, "NORYL GFN1720", K, 0, -1, 293.15, 0.0025, 0.1},
    {12167, "NORYL GFN1720", RES, 0, -1, 293.15, 1e13, 0.01},
    {12167, "NORYL GFN1720", DK, 0, 0, 50, 2.8, 0.05},
    {12168, "NORYL HFM3015P", RHO, 0, -1, 293, 1.33, 0.03},
    {12168, "NORYL HFM3015P", FM, 0, -1, 293.15, 7.5, 0.1},
    {12169, "NORYL HM3020H", RHO, 0, -1, 303.16, 1.3288, 0.001},
    {12169, "NORYL HM3020H", MTE, 0, 0, 293, 2.5e-5, 0.15},
    {12170, "NORYL HM4025H", RHO, 0, -1, 293, 1.45, 0.03},
    {12170, "NORYL HM4025H", FM, 0, -1, 293.15, 10, 0.1},
    {12171, "NORYL HN731A", RHO, 0, -1, 293, 1.07, 0.03},
    {12171, "NORYL HN731A", RHO, 0, -1, 313.16, 1.0547, 0.001},
    {12171, "NORYL HN731A", E, 1, 0, 293.15, 2.45, 0.1},
    {12171, "NORYL HN731A", MTE, 0, 2, 293, 75e-6, 0.15},
};

}  // namespace

TEST(PPE_PSsP07_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

// More filler makes a grade denser and stiffer and its expansion along the
// flow smaller: the unfilled HN731A, the 20 % GFN1720, the 30 % HM3020H and
// the 40 % HM4025H in turn.
TEST(PPE_PSsP07_HandbookValues, MoreFillerStiffensFurther) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(7, 6);
  const long BY_FILLER[] = {12171, 12167, 12169, 12170};
  for (int i = 1; i < 4; ++i) {
    const long less = BY_FILLER[i - 1], more = BY_FILLER[i];
    EXPECT_GT(run.value(more, RHO, 0, -1, 293), run.value(less, RHO, 0, -1, 293)) << more;
    EXPECT_LT(run.value(more, MTE, 0, 0, 293), run.value(less, MTE, 0, 0, 293)) << more;
  }
  EXPECT_GT(run.value(12170, FM, 0, -1, 293.15), run.value(12169, FM, 0, -1, 293.15));
  EXPECT_GT(run.value(12167, FM, 0, 0, 293.15), run.value(12171, FM, 0, 0, 293.15));
  for (long uid : {12167L, 12168L, 12169L, 12170L, 12171L}) {
    EXPECT_GT(run.value(uid, MTE, 0, 1, 293), run.value(uid, MTE, 0, 0, 293)) << uid;
  }
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises, GFN1720's permittivity and dissipation factor fall
// with frequency; five grades with a density and three dL/L.
TEST(PPE_PSsP07_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4 + 2, PolymerGradesTest::expectCurveTrends(
                           PPE_PSsTest::classFamily(7),
                           {{RHO, true, true}, {DLL, false, false}, {DK, true, true}, {DF, true, true}}));
}
