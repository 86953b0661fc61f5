// The CYCOLAC grades of zDefineABSsP01 against well-established handbook
// values of ABS and flame-retardant ABS: room temperature and 40 C, and
// every curve of the class for its trend (every text is the sheet's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;

// ABS: 1.04 to 1.06 g/cm3, linear expansion 7 to 10e-5 1/K; flame-
// retardant (brominated) ABS: 1.16 to 1.21 g/cm3, 7 to 9e-5 1/K.
const Case CASES[] = {
    {9899, "CYCOLAC EXABS01", RHO, 0, -1, 293.0, 1.04, 0.02},
    {9899, "CYCOLAC EXABS01", CTE, 0, 2, 300, 9e-5, 0.2},
    {9900, "CYCOLAC FR15", RHO, 0, -1, 293.0, 1.19, 0.03},
    {9900, "CYCOLAC FR15", RHO, 0, -1, 313.0, 1.183, 0.03},
    {9902, "CYCOLAC FR23", MTE, 0, 0, 300, 8e-5, 0.15},
    {9903, "CYCOLAC FXS610SK", RHO, 0, -1, 333.0, 1.05, 0.02},
    {9904, "CYCOLAC G320A", DLL, 0, 1, 313.0, 1.8e-3, 0.2},
    {9905, "CYCOLAC GRM2600L", MTE, 0, 0, 300, 8e-5, 0.15},
    {9906, "CYCOLAC HMG47MD", RHO, 0, -1, 293.0, 1.05, 0.02},
};

}  // namespace

TEST(ABSsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

// The densities fall staying positive and dL/L rises: 8 densities and 22
// dL/L.
TEST(ABSsP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 22, ABSsTest::expectClassCurveTrends(1, {{RHO, true, true}, {DLL, false, false}}));
}
