// The unfilled KEPITAL grades of zDefineAcetalsP78 against well-established
// handbook values of POM copolymer: room temperature and the top of the
// data sheets' expansion range, and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP76_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.1 GPa (the stiffer, higher-flow grades towards the top), yield
// strength 60 to 70 MPa, flexural modulus 2.6 to 2.8 GPa, linear
// expansion 100 to 130e-6 1/K, so about 1.39 g/cm3 at 55 C.
const Case CASES[] = {
    {13344, "KEPITAL F30-03", E, 0, -1, 293.15, 2.9, 0.08},
    {13344, "KEPITAL F30-03", YS, 0, 0, 293.15, 65, 0.08},
    {13344, "KEPITAL F30-03", FM, 0, -1, 293.15, 2.7, 0.08},
    {13344, "KEPITAL F30-03", RHO, 0, -1, 293.15, 1.41, 0.005},
    {13344, "KEPITAL F30-03", RHO, 0, -1, 328, 1.393, 0.005},
    {13344, "KEPITAL F30-03", CTE, 0, 0, 310, 1.15e-4, 0.1},
    {13349, "KEPITAL F40-03", E, 0, -1, 293.15, 2.9, 0.08},
    {13349, "KEPITAL F40-03", DLL, 0, 0, 328, 0.0042, 0.15},
    {13350, "KEPITAL F40-34", FM, 0, -1, 293.15, 2.7, 0.08},
    {13347, "KEPITAL F30-52", RHO, 0, -1, 328, 1.39, 0.01},
    {13348, "KEPITAL F30-52G", YS, 0, 0, 293.15, 60, 0.08},
};

}  // namespace

TEST(AcetalsP78_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::kepitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive, dL/L rises: 7
// densities and 7 dL/L.
TEST(AcetalsP78_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 7, AcetalsTest::expectClassCurveTrends(78, {{RHO, true, true}, {DLL, false, false}}));
}
