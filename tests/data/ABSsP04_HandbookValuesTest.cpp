// The CYCOLAC grades of zDefineABSsP04 against well-established handbook
// values of ABS and flame-resistant ABS: room temperature and 40 C, and
// every curve of the class for its trend (every text is its source's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;
using HandbookCheck::Source;

// ABS: 1.02 to 1.06 g/cm3; tensile modulus 2.0 to 2.5 GPa, yield 40 to 50
// MPa; flexural modulus 2.2 to 2.6 GPa and strength 65 to 85 MPa; thermal
// conductivity 0.17 to 0.20 W/(m K); volume resistivity 1e13 to 1e14
// ohm-m; linear expansion 7 to 10e-5 1/K.  Flame-resistant ABS: 1.15 to
// 1.2 g/cm3, yield about 40 MPa.
const Case CASES[] = {
    {9921, "CYCOLAC MG94U", RHO, 0, -1, 293.0, 1.04, 0.02},
    {9922, "CYCOLAC MGABS01", RHO, 0, -1, 313.0, 1.035, 0.02},
    {9923, "CYCOLAC MGABS02", CTE, 0, 2, 300, 9e-5, 0.15},
    {9924, "CYCOLAC DFAR", E, 0, -1, 293.15, 2.3, 0.1},
    {9924, "CYCOLAC DFAR", YS, 0, -1, 293.15, 45, 0.1},
    {9924, "CYCOLAC DFAR", FM, 0, -1, 293.15, 2.4, 0.1},
    {9925, "CYCOLAC T", K, 0, -1, 293.15, 0.0019, 0.1},
    {9925, "CYCOLAC T", FS, 0, 0, 293.15, 75, 0.1},
    {9926, "CYCOLAC GSM", RES, 0, -1, 293.15, 3e13, 0.5},
    {9926, "CYCOLAC GSM", RHO, 0, -1, 313.0, 1.034, 0.02},
    {9928, "CYCOLAC VW55", RHO, 0, -1, 293.0, 1.17, 0.03},
    {9928, "CYCOLAC VW55", YS, 0, -1, 293.15, 40, 0.1},
    // CYCOLAC L, the guide's low-gloss grade, is softer than the usual ABS:
    // the guide's own.
    {9927, "CYCOLAC L", E, 0, -1, 293.15, 2.3, 0.1, Source::STATED},
    {9927, "CYCOLAC L", MTE, 0, 0, 300, 9e-5, 0.15, Source::QUOTED},
};

}  // namespace

TEST(ABSsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

TEST(ABSsP04_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The densities fall staying positive and dL/L rises: 8 densities and 14
// dL/L.
TEST(ABSsP04_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 14, ABSsTest::expectClassCurveTrends(4, {{RHO, true, true}, {DLL, false, false}}));
}
