// The grades of zDefinePBTsP54 landed so far against well-established
// handbook values of 20 % glass-reinforced PBT at room temperature and at
// 100 C, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// PBT with 20 % glass: about 1.45 g/cm3, modulus about 7.5 GPa, strength
// about 115 MPa at room temperature and some 55 MPa at 100 C, elongation at
// break about 3 %, flexural modulus about 6.5 GPa and strength about 170
// MPa, conductivity about 0.0025 W/cm-K, permittivity about 3.7 and
// dissipation factor about 0.015 at 1 MHz.
const Case CASES[] = {
    {3195, "Ultradur B 4300 G4", RHO, 0, -1, 293.15, 1.45, 0.02},
    {3195, "Ultradur B 4300 G4", E, 0, -1, 293.15, 7.5, 0.15},
    {3195, "Ultradur B 4300 G4", UTS, 0, 0, 297, 115, 0.15},
    {3195, "Ultradur B 4300 G4", UTS, 0, 0, 373.15, 55, 0.2},
    {3195, "Ultradur B 4300 G4", EL, 0, 0, 293.15, 3, 0.3},
    {3195, "Ultradur B 4300 G4", FM, 0, -1, 293.15, 6.5, 0.15},
    {3195, "Ultradur B 4300 G4", FS, 0, -1, 293.15, 170, 0.1},
    {3195, "Ultradur B 4300 G4", K, 0, -1, 293.15, 0.0025, 0.15},
    {3195, "Ultradur B 4300 G4", DK, 0, 0, 1e6, 3.7, 0.1},
    {3195, "Ultradur B 4300 G4", DF, 0, 0, 1e6, 0.015, 0.3},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(54); }

}  // namespace

TEST(PBTsP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 1 strength,
// 1 permittivity and 1 dissipation curve.
TEST(PBTsP54_HandbookValues, CurvesRunTheRightWay) { EXPECT_EQ(1 + 1 + 1, PBTsTest::P48Line::expectLineTrends(54)); }
