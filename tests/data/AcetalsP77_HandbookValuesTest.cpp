// The KEPITAL grades of zDefineAcetalsP77 against well-established
// handbook values of POM copolymer: room temperature and the top of the
// data sheets' expansion range, and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP76_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield strength 60 to 70 MPa, flexural modulus about 2.6 GPa,
// linear expansion 100 to 130e-6 1/K, so about 1.39 g/cm3 at 55 C.
const Case CASES[] = {
    {13339, "KEPITAL F25-03", E, 0, -1, 293.15, 2.8, 0.08},
    {13339, "KEPITAL F25-03", YS, 0, 0, 293.15, 65, 0.08},
    {13339, "KEPITAL F25-03", FM, 0, -1, 293.15, 2.6, 0.08},
    {13339, "KEPITAL F25-03", RHO, 0, -1, 293.15, 1.41, 0.005},
    {13339, "KEPITAL F25-03", RHO, 0, -1, 328, 1.393, 0.005},
    {13339, "KEPITAL F25-03", CTE, 0, 0, 310, 1.15e-4, 0.1},
    {13341, "KEPITAL F25-03HT LOF", E, 0, -1, 293.15, 2.8, 0.08},
    {13343, "KEPITAL F30-01", DLL, 0, 0, 328, 0.0042, 0.15},
    {13336, "KEPITAL F20-52 LOF", E, 0, -1, 293.15, 2.7, 0.08},
    {13337, "KEPITAL F20-52 LOF2", RHO, 0, -1, 328, 1.39, 0.01},
    {13338, "KEPITAL F20-52G", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13338, "KEPITAL F20-52G", YS, 0, 0, 293.15, 60, 0.08},
};

}  // namespace

TEST(AcetalsP77_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::kepitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive, dL/L rises: 8
// densities and 8 dL/L.
TEST(AcetalsP77_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 8, AcetalsTest::expectClassCurveTrends(77, {{RHO, true, true}, {DLL, false, false}}));
}
