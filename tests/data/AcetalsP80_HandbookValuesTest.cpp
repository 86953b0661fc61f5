// The impact modified KEPITAL TE grades of zDefineAcetalsP80 against
// well-established handbook values of impact modified POM copolymer: room
// temperature and the top of the data sheets' expansion range, and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP76_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Impact modified POM copolymer (plastics handbooks): 1.34 to 1.39 g/cm3,
// flexural modulus 1.4 to 2.0 GPa, falling with the modifier's share,
// yield strength 40 to 52 MPa, linear expansion 120 to 140e-6 1/K.
const Case CASES[] = {
    {13360, "KEPITAL TE-22", YS, 0, 0, 293.15, 50, 0.08},
    {13360, "KEPITAL TE-22", FM, 0, -1, 293.15, 1.9, 0.1},
    {13360, "KEPITAL TE-22", RHO, 0, -1, 293.15, 1.37, 0.01},
    {13360, "KEPITAL TE-22", RHO, 0, -1, 328, 1.35, 0.01},
    {13360, "KEPITAL TE-22", CTE, 0, 0, 310, 1.3e-4, 0.1},
    {13363, "KEPITAL TE-23 (FU2015)", FM, 0, -1, 293.15, 1.7, 0.1},
    {13363, "KEPITAL TE-23 (FU2015)", RHO, 0, -1, 293.15, 1.36, 0.01},
    {13366, "KEPITAL TE-24 (FU2020)", FM, 0, -1, 293.15, 1.5, 0.1},
    {13366, "KEPITAL TE-24 (FU2020)", YS, 0, 0, 293.15, 42, 0.08},
    {13366, "KEPITAL TE-24 (FU2020)", DLL, 0, 0, 328, 0.0046, 0.15},
    {13362, "KEPITAL TE-22R", RHO, 0, -1, 328, 1.32, 0.01},
    // The data sheet's own: TE-23S's volume resistivity, a limit equal to its
    // surface value, far above the 1e12 to 1e13 ohm-m of POM.
    {13365, "KEPITAL TE-23S", RES, 0, 0, 293.15, 1e13, 0.9, S},
};

}  // namespace

TEST(AcetalsP80_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::kepitalFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP80_HandbookValues, TheDataSheetsOwnValuesAreKept) {
  AcetalsTest::kepitalFamily().expectSourcesOwnOf(CASES);
}

// The class's curves: the densities fall staying positive, dL/L rises: 9
// densities and 9 dL/L.
TEST(AcetalsP80_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9, AcetalsTest::expectClassCurveTrends(80, {{RHO, true, true}, {DLL, false, false}}));
}
