// The KEPITAL grades of zDefineAcetalsP79 against well-established
// handbook values of reinforced, toughened, homopolymer and impact
// modified POM: room temperature and the top of the data sheets' expansion
// range, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP76_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM with 25 % glass fibre (plastics handbooks): 1.58 to 1.60 g/cm3,
// flexural modulus 7 to 9 GPa, tensile strength 130 to 160 MPa, 20 to
// 40e-6 1/K along the flow.  Carbon fibre filled POM about 1.43 g/cm3.
// Homopolymer POM 1.42 g/cm3, tensile modulus about 3 GPa, yield about 70
// MPa, 100 to 120e-6 1/K.  Toughened POM far softer, about 1.3 GPa in
// flexure, 1.34 g/cm3; impact modified about 2.2 GPa and 1.39 g/cm3.
const Case CASES[] = {
    {13352, "KEPITAL FG2025F", RHO, 0, -1, 293.15, 1.59, 0.01},
    {13352, "KEPITAL FG2025F", FM, 0, -1, 293.15, 8.0, 0.1},
    {13352, "KEPITAL FG2025F", UTS, 0, 0, 293.15, 150, 0.1},
    {13352, "KEPITAL FG2025F", CTE, 0, 0, 320, 3e-5, 0.35},
    {13351, "KEPITAL FC2010", RHO, 0, -1, 293.15, 1.43, 0.01},
    {13356, "KEPITAL H100", RHO, 0, -1, 293.15, 1.42, 0.005},
    {13356, "KEPITAL H100", RHO, 0, -1, 328, 1.404, 0.005},
    {13356, "KEPITAL H100", E, 0, -1, 293.15, 3.0, 0.08},
    {13356, "KEPITAL H100", YS, 0, 0, 293.15, 70, 0.08},
    {13356, "KEPITAL H100", CTE, 0, 2, 310, 1.1e-4, 0.1},
    {13355, "KEPITAL FU2020W", FM, 0, -1, 293.15, 1.3, 0.1},
    {13355, "KEPITAL FU2020W", RHO, 0, -1, 293.15, 1.34, 0.01},
    {13358, "KEPITAL TE-21", FM, 0, -1, 293.15, 2.2, 0.1},
    {13358, "KEPITAL TE-21", RHO, 0, -1, 328, 1.37, 0.01},
    // The data sheet's own: FG2025K LOF, of 25 % glass fibre like the other
    // two, far lighter and softer than they are.
    {13354, "KEPITAL FG2025K LOF", RHO, 0, -1, 293.15, 1.59, 0.02, S},
    {13354, "KEPITAL FG2025K LOF", FM, 0, -1, 293.15, 8.0, 0.2, S},
};

}  // namespace

TEST(AcetalsP79_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::kepitalFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP79_HandbookValues, TheDataSheetsOwnValuesAreKept) {
  AcetalsTest::kepitalFamily().expectSourcesOwnOf(CASES);
}

// The class's curves: the densities fall staying positive, dL/L rises: 5
// densities and 9 + 2 dL/L (H100 in three directions).
TEST(AcetalsP79_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 11, AcetalsTest::expectClassCurveTrends(79, {{RHO, true, true}, {DLL, false, false}}));
}
