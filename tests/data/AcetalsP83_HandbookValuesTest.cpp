// SABITAL 90GV10 to 90GV30 of zDefineAcetalsP83 against well-established
// handbook values of glass-fibre reinforced POM copolymer: room
// temperature and 100 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;

// Glass-fibre reinforced POM copolymer (plastics handbooks): with 10 %
// glass about 1.48 g/cm3 and 4 to 5 GPa; with 20 % 1.55 to 1.57 g/cm3, 6.5
// to 7.5 GPa, 100 to 120 MPa; with 25 to 30 % 1.58 to 1.61 g/cm3, 8.5 to
// 10 GPa, 125 to 140 MPa, 3 to 5e-5 1/K along the flow and about 1e-4
// across it.  At 100 C the density about 2 to 2.5 % lower.
const Case CASES[] = {
    {12599, "SABITAL 90GV10", RHO, 0, -1, 293.15, 1.48, 0.01},
    {12599, "SABITAL 90GV10", E, 0, 0, 293.15, 4.5, 0.15},
    {12599, "SABITAL 90GV10", FM, 0, -1, 293.15, 4.2, 0.15},
    {12600, "SABITAL 90GV20", RHO, 0, -1, 293.15, 1.56, 0.01},
    {12600, "SABITAL 90GV20", RHO, 0, -1, 373.15, 1.525, 0.01},
    {12600, "SABITAL 90GV20", E, 0, 0, 293.15, 7, 0.1},
    {12600, "SABITAL 90GV20", UTS, 0, 0, 293.15, 110, 0.1},
    {12601, "SABITAL 90GV30", RHO, 0, -1, 293.15, 1.60, 0.01},
    {12601, "SABITAL 90GV30", RHO, 0, -1, 373.15, 1.572, 0.01},
    {12601, "SABITAL 90GV30", E, 0, 0, 293.15, 9.3, 0.1},
    {12601, "SABITAL 90GV30", UTS, 0, 0, 293.15, 132, 0.1},
    {12601, "SABITAL 90GV30", MTE, 0, 0, 310, 4e-5, 0.3},
    {12601, "SABITAL 90GV30", CTE, 0, 1, 350, 1e-4, 0.2},
};

}  // namespace

TEST(AcetalsP83_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, AcetalsTest::classFamily(83).expectAgreeingUnsourced(CASES));
}

// The class's curves: three densities fall staying positive, nine dL/L
// rise with temperature.
TEST(AcetalsP83_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9, AcetalsTest::expectClassCurveTrends(83, AcetalsTest::kepitalLineTrends()));
}
