// NORYL CN5258 to EN265 against well-established handbook values of PPE/PS
// blends: the unfilled grades 1.05-1.08 g/cm3 with a flexural modulus of
// 1.7-2.8 GPa and an expansion of 55-120e-6 1/K; the mineral and glass
// filled (40-50 %) 1.4-1.55 g/cm3, flexural modulus 10-12 GPa, expansion
// 20-35e-6 1/K; the densities at 95 and 100 C along each grade's own
// expansion; every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// The elevated densities: 1.05 (1 - 3 x 1.17e-4 x 80.16) = 1.0205 at
// 373.16 K for EM6100, 1.08 (1 - 3 x 5.94e-5 x 75.16) = 1.0655 at 368.16 K
// for EN265.  EM6100's 117e-6 1/K lies above the blends' 55-80e-6 and
// near the impact polystyrene it is rich in; EN185's dissipation factor,
// 0.004 at 50 Hz, at the top of the blends' range.
const Case CASES[] = {
    {12138, "NORYL CN5258", RHO, 0, -1, 293, 1.40, 0.04},
    {12138, "NORYL CN5258", FM, 0, -1, 293.15, 10.0, 0.15},
    {12138, "NORYL CN5258", MTE, 0, 2, 293, 2.8e-5, 0.15},
    {12139, "NORYL CN5260", RHO, 0, -1, 293, 1.50, 0.04},
    {12139, "NORYL CN5260", FM, 0, -1, 293.15, 11.5, 0.15},
    {12140, "NORYL CRX1005", RHO, 0, -1, 293, 1.06, 0.02},
    {12140, "NORYL CRX1005", MTE, 0, -1, 293, 7e-5, 0.15},
    {12141, "NORYL EFN4230", RHO, 0, -1, 293, 1.08, 0.02},
    {12141, "NORYL EFN4230", FM, 0, -1, 293.15, 2.6, 0.1},
    {12141, "NORYL EFN4230", MTE, 0, -1, 293, 6.5e-5, 0.15},
    {12143, "NORYL EM6100", RHO, 0, -1, 293, 1.05, 0.02},
    {12143, "NORYL EM6100", RHO, 0, -1, 373.16, 1.0205, 0.001},
    {12143, "NORYL EM6100", E, 0, 0, 293.15, 2.0, 0.1},
    {12144, "NORYL EM6101", FM, 0, 0, 293.15, 2.3, 0.1},
    {12145, "NORYL EN185", RHO, 0, -1, 293, 1.08, 0.02},
    {12145, "NORYL EN185", DF, 0, 0, 1e6, 0.003, 0.2},
    {12146, "NORYL EN265", RHO, 0, -1, 368.16, 1.0655, 0.001},
    {12146, "NORYL EN265", MTE, 0, 0, 293, 6.5e-5, 0.15},
};

TEST(PPE_PSsP02_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

// More filler, stiffer and denser: CN5260 (50 %) above CN5258 (40 %), both
// far above the unfilled grades; its expansion the lower.
TEST(PPE_PSsP02_HandbookValues, MoreFillerStiffensFurther) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(2, 10);
  EXPECT_GT(run.value(12139, FM, 0, -1, 293.15), run.value(12138, FM, 0, -1, 293.15));
  EXPECT_GT(run.value(12139, RHO, 0, -1, 293), run.value(12138, RHO, 0, -1, 293));
  EXPECT_LT(run.value(12139, MTE, 0, 2, 293), run.value(12138, MTE, 0, 2, 293));
  EXPECT_GT(run.value(12138, FM, 0, -1, 293.15), 3 * run.value(12141, FM, 0, -1, 293.15));
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises, EN185's dissipation factor falls with frequency;
// the filled grades with three dL/L each, the others with one.
TEST(PPE_PSsP02_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 2 * 3 + 7 + 1,
            PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(2),
                                                 {{RHO, true, true}, {DLL, false, false}, {DF, true, true}}));
}

}  // namespace
