// NORYL 7310F to CN5246 against well-established handbook values of PPE/PS
// blends: unfilled about 1.06-1.08 g/cm3 with a tensile modulus of 2.2-2.7
// GPa; mineral and glass filled (20-30 %) 1.2-1.35 g/cm3, flexural modulus
// 5-9 GPa, expansion 20-40e-6 1/K; the densities at 40 and 30 C along each
// grade's own expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The expansion of the unfilled grades, measured from -40 to 40 C, lies at
// 75-95e-6 1/K, a little above the 55-80e-6 of the handbook's room
// temperature range; the filled grades' within 20-40e-6.  The elevated
// densities: 1.08 (1 - 3 x 7.97e-5 x 20.16) = 1.0748 at 313.16 K for
// 7310F, 1.33 (1 - 3 x 3.07e-5 x 10.16) = 1.3288 at 303.16 K for CN5246.
const Case CASES[] = {
    {12134, "NORYL 7310F", RHO, 0, -1, 293, 1.07, 0.02},
    {12134, "NORYL 7310F", RHO, 0, -1, 313.16, 1.0748, 0.001},
    {12134, "NORYL 7310F", E, 0, 0, 293.15, 2.45, 0.1},
    {12134, "NORYL 7310F", MTE, 0, 2, 293, 7.5e-5, 0.1},
    {12135, "NORYL BN9003G", RHO, 0, -1, 293, 1.06, 0.02},
    {12135, "NORYL BN9003G", E, 0, 0, 293.15, 2.3, 0.1},
    {12602, "NORYL BN90039", E, 1, 0, 293.15, 2.3, 0.1},
    {12602, "NORYL BN90039", FM, 1, 0, 293.15, 2.3, 0.1},
    {12136, "NORYL CN1134", RHO, 0, -1, 293, 1.22, 0.03},
    {12136, "NORYL CN1134", FM, 0, -1, 293.15, 6.0, 0.15},
    {12136, "NORYL CN1134", MTE, 0, 2, 293, 3.0e-5, 0.15},
    {12137, "NORYL CN5246", RHO, 0, -1, 293, 1.30, 0.04},
    {12137, "NORYL CN5246", RHO, 0, -1, 303.16, 1.3288, 0.001},
    {12137, "NORYL CN5246", FM, 0, -1, 293.15, 8.0, 0.15},
    {12137, "NORYL CN5246", MTE, 0, 2, 293, 3.0e-5, 0.15},
};

TEST(PPE_PSsP01_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

// Filling stiffens and densifies: each filled grade's flexural modulus is
// more than twice and its density more than 1.1 times any unfilled
// grade's, its expansion less than half.
TEST(PPE_PSsP01_HandbookValues, FillingStiffensTheBlend) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(1, 7);
  for (long filled : {12136L, 12137L})
    for (long plain : {12134L, 12135L}) {
      EXPECT_GT(run.value(filled, FM, 0, -1, 293.15), 2 * run.value(plain, FM, 0, 0, 293.15)) << filled;
      EXPECT_GT(run.value(filled, RHO, 0, -1, 293), 1.1 * run.value(plain, RHO, 0, -1, 293)) << filled;
      EXPECT_LT(run.value(filled, MTE, 0, 2, 293), 0.5 * run.value(plain, MTE, 0, 2, 293)) << filled;
    }
}

// Every curve of the class over its temperature range: the density falls,
// staying positive, and dL/L rises; five grades, a density and three dL/L
// each.
TEST(PPE_PSsP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(1),
                                                        {{RHO, true, true}, {DLL, false, false}}));
}

}  // namespace
