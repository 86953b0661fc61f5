// NORYL HN731SE to LS6010 against well-established handbook values of
// PPE/PS blends: unfilled 1.06-1.10 g/cm3 with a tensile modulus of 2.2-2.7
// GPa and an expansion of 55-80e-6 1/K (HNA055's 90e-6, measured from -40
// to 40 C, a little above); the 17 % mineral filled HS2000X denser and
// stiffer, its dielectric constant within 2.5-2.9 at 1 MHz; the densities
// at the top of each range along the grade's own expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.06 (1 - 3 x 7.0e-5 x 60.16) = 1.0466 at 353.16
// K for HN731SE, 1.24 (1 - 3 x 7.53e-5 x 20.16) = 1.2344 at 313.16 K for
// HS2000X.
const Case CASES[] = {
    {12172, "NORYL HN731SE", RHO, 0, -1, 293, 1.06, 0.02},
    {12172, "NORYL HN731SE", RHO, 0, -1, 353.16, 1.0466, 0.001},
    {12172, "NORYL HN731SE", E, 0, 0, 293.15, 2.4, 0.1},
    {12172, "NORYL HN731SE", MTE, 0, 2, 293, 7.0e-5, 0.15},
    {12173, "NORYL HNA033", RHO, 0, -1, 293, 1.07, 0.02},
    {12173, "NORYL HNA033", E, 1, 0, 293.15, 2.5, 0.1},
    {12173, "NORYL HNA033", MTE, 0, 2, 293, 7.0e-5, 0.15},
    {12174, "NORYL HNA055", RHO, 0, -1, 293, 1.07, 0.02},
    {12174, "NORYL HNA055", FM, 0, 0, 293.15, 2.5, 0.1},
    {12175, "NORYL HS2000X", RHO, 0, -1, 293, 1.24, 0.04},
    {12175, "NORYL HS2000X", RHO, 0, -1, 313.16, 1.2344, 0.001},
    {12175, "NORYL HS2000X", DK, 0, 0, 1e6, 2.8, 0.06},
    {12176, "NORYL LS6010", RHO, 0, -1, 293, 1.09, 0.03},
    {12176, "NORYL LS6010", E, 1, 0, 293.15, 2.45, 0.1},
    {12176, "NORYL LS6010", MTE, 0, 2, 293, 6.8e-5, 0.15},
};

TEST(PPE_PSsP08_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

// The mineral filler stiffens and densifies: HS2000X's ISO modulus and
// density above every unfilled grade's of the class.
TEST(PPE_PSsP08_HandbookValues, TheMineralFillerStiffensTheBlend) {
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(8, 6);
  for (long plain : {12173L, 12174L, 12176L}) {
    EXPECT_GT(run.value(12175, E, 1, 0, 293.15), 1.5 * run.value(plain, E, 1, 0, 293.15)) << plain;
    EXPECT_GT(run.value(12175, RHO, 0, -1, 293), 1.1 * run.value(plain, RHO, 0, -1, 293)) << plain;
  }
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; HS2000X's dielectric constant and dissipation
// factor fall with frequency, staying positive.
TEST(PPE_PSsP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4 + 2, PolymerGradesTest::expectCurveTrends(
                           PPE_PSsTest::classFamily(8),
                           {{RHO, true, true}, {DLL, false, false}, {DK, true, true}, {DF, true, true}}));
}

}  // namespace
