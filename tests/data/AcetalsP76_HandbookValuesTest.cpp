// The unfilled KEPITAL F20 grades of zDefineAcetalsP76 against
// well-established handbook values of POM copolymer: room temperature and
// the top of the data sheets' expansion range, and every curve of the
// class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP76_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield strength 60 to 70 MPa, flexural modulus about 2.6 GPa,
// linear expansion 100 to 130e-6 1/K, so about 1.39 g/cm3 at 55 C;
// UV-stabilized and impact modified grades a little softer and lighter.
const Case CASES[] = {
    {13328, "KEPITAL F20-02", E, 0, -1, 293.15, 2.8, 0.08},
    {13328, "KEPITAL F20-02", YS, 0, 0, 293.15, 65, 0.08},
    {13328, "KEPITAL F20-02", FM, 0, -1, 293.15, 2.6, 0.08},
    {13328, "KEPITAL F20-02", RHO, 0, -1, 293.15, 1.41, 0.005},
    {13328, "KEPITAL F20-02", RHO, 0, -1, 328, 1.393, 0.005},
    {13328, "KEPITAL F20-02", CTE, 0, 0, 310, 1.15e-4, 0.1},
    {13328, "KEPITAL F20-02", DLL, 0, 0, 328, 0.0042, 0.15},
    {13332, "KEPITAL F20-03M", E, 0, -1, 293.15, 2.8, 0.08},
    {13334, "KEPITAL F20-51U", YS, 0, 0, 293.15, 55, 0.1},
    {13334, "KEPITAL F20-51U", RHO, 0, -1, 293.15, 1.38, 0.01},
    {13335, "KEPITAL F20-52", RHO, 0, -1, 328, 1.39, 0.01},
    {13335, "KEPITAL F20-52", CTE, 0, 0, 320, 1.2e-4, 0.1},
};

}  // namespace

TEST(AcetalsP76_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::kepitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive, dL/L and the
// coefficients rise or stay: 8 densities and 8 dL/L.
TEST(AcetalsP76_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 8, AcetalsTest::expectClassCurveTrends(76, {{RHO, true, true}, {DLL, false, false}}));
}
