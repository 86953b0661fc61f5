// KEPITAL TE-24S to TS-25H of zDefineAcetalsP81 against well-established
// handbook values of POM copolymer and of its impact-modified and
// silicone-modified grades: room temperature and 55 C, and every curve of
// the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, yield 60 to 65 MPa,
// flexural modulus 2.4 to 2.7 GPa, 100 to 130e-6 1/K, volume resistivity
// 1e12 to 1e14 ohm-m; a slip-modified (silicone) grade is slightly softer
// and lighter (1.39 to 1.40 g/cm3).  Impact-modified (elastomer-toughened)
// POM: 1.32 to 1.35 g/cm3, yield 35 to 45 MPa, flexural modulus 1.2 to
// 1.4 GPa.  At 55 C the density is about 1.4 % lower (3 x 130e-6 x 35 K).
const Case CASES[] = {
    {13369, "KEPITAL TE-24S", RHO, 0, -1, 293.15, 1.33, 0.02},
    {13369, "KEPITAL TE-24S", RHO, 0, -1, 328.15, 1.31, 0.02},
    {13369, "KEPITAL TE-24S", YS, 0, 0, 293.15, 40, 0.1},
    {13369, "KEPITAL TE-24S", FM, 0, -1, 293.15, 1.3, 0.1},
    {13369, "KEPITAL TE-24S", MTE, 0, 0, 310, 1.3e-4, 0.15},
    {13371, "KEPITAL TE-25 (FU2025)", RHO, 0, -1, 293.15, 1.34, 0.02},
    {13371, "KEPITAL TE-25 (FU2025)", YS, 0, 0, 293.15, 40, 0.1},
    {13373, "KEPITAL TS-22H", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13373, "KEPITAL TS-22H", RHO, 0, -1, 328.15, 1.38, 0.01},
    {13373, "KEPITAL TS-22H", YS, 0, 0, 293.15, 62, 0.08},
    {13373, "KEPITAL TS-22H", FM, 0, -1, 293.15, 2.5, 0.1},
    {13373, "KEPITAL TS-22H", RES, 0, 0, 293.15, 1e12, 0.01},
    {13375, "KEPITAL TS-25A", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13375, "KEPITAL TS-25A", YS, 0, 0, 293.15, 60, 0.08},
    {13377, "KEPITAL TS-25H", FM, 0, -1, 293.15, 2.5, 0.1},
    {13377, "KEPITAL TS-25H", CTE, 0, 0, 320, 1.2e-4, 0.15},
};

}  // namespace

TEST(AcetalsP81_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, AcetalsTest::classFamily(81).expectAgreeingUnsourced(CASES));
}

// The class's curves: nine densities fall staying positive, nine dL/L
// rise with temperature.
TEST(AcetalsP81_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9, AcetalsTest::expectClassCurveTrends(81, AcetalsTest::kepitalLineTrends()));
}
