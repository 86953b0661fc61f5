// NORYL N300X to N1250 against well-established handbook values of
// non-reinforced PPE/PS blends: 1.04-1.10 g/cm3 (N850's 1.13 and N1150's
// 1.11 a little above), a tensile modulus of 2.2-2.7 GPa, an expansion of
// 55-80e-6 1/K, a dielectric constant of 2.5-2.9; the densities at the top
// of each range along the grade's own expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.10 (1 - 3 x 8.0e-5 x 20.16) = 1.0947 at 313.16
// K for N300X, 1.08 (1 - 3 x 7.0e-5 x 10.16) = 1.0777 at 303.16 K for N802.
const Case CASES[] = {
    {12182, "NORYL N300X", RHO, 0, -1, 293, 1.09, 0.03},  {12182, "NORYL N300X", RHO, 0, -1, 313.16, 1.0947, 0.001},
    {12182, "NORYL N300X", E, 0, 0, 293.15, 2.45, 0.1},   {12182, "NORYL N300X", DK, 0, 0, 1e6, 2.65, 0.05},
    {12239, "NORYL N802", RHO, 0, -1, 293, 1.07, 0.02},   {12239, "NORYL N802", RHO, 0, -1, 303.16, 1.0777, 0.001},
    {12239, "NORYL N802", MTE, 0, -1, 293, 7.0e-5, 0.15}, {12183, "NORYL N850", RHO, 0, -1, 293, 1.09, 0.04},
    {12183, "NORYL N850", E, 0, 0, 293.15, 2.5, 0.1},     {12184, "NORYL N1050", RHO, 0, -1, 293, 1.08, 0.03},
    {12184, "NORYL N1050", FM, 0, -1, 293.15, 2.45, 0.1}, {12185, "NORYL N1150", RHO, 0, -1, 293, 1.09, 0.03},
    {12185, "NORYL N1150", E, 1, 0, 293.15, 2.6, 0.1},    {12185, "NORYL N1150", MTE, 0, 2, 293, 6.0e-5, 0.15},
    {12186, "NORYL N1250", RHO, 0, -1, 293, 1.09, 0.03},  {12186, "NORYL N1250", E, 0, 0, 293.15, 2.6, 0.1},
    {12186, "NORYL N1250", MTE, 0, 2, 293, 6.5e-5, 0.15},
};

TEST(PPE_PSsP10_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; N300X's dielectric constant falls with
// frequency, staying positive, and its dissipation factor rises, staying
// positive.
TEST(PPE_PSsP10_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 * 4 + 2 * 2 + 1,
            PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(10),
                                                 {{RHO, true, true}, {DLL, false, false}, {DK, true, true}}));
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(10, 6);
  EXPECT_LT(run.value(12182, DF, 0, 0, 50), run.value(12182, DF, 0, 0, 1e6));
  EXPECT_GT(run.value(12182, DF, 0, 0, 50), 0.0);
}

}  // namespace
