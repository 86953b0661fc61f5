// The CYCOLAC grades of zDefineABSsP03 against well-established handbook
// values of ABS: room temperature and 40 to 60 C, and every curve of the
// class for its trend (every text is the sheet's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;

// ABS: 1.04 to 1.06 g/cm3, about 1.03 at 40 to 60 C; linear expansion 7
// to 10e-5 1/K.
const Case CASES[] = {
    {9914, "CYCOLAC MG38U", RHO, 0, -1, 293.0, 1.05, 0.02},
    {9915, "CYCOLAC MG47", RHO, 0, -1, 313.0, 1.035, 0.02},
    {9918, "CYCOLAC MG47U", CTE, 0, 1, 300, 9e-5, 0.15},
    {9919, "CYCOLAC MG94", MTE, 0, 2, 300, 9e-5, 0.15},
    {9920, "CYCOLAC MG94F", RHO, 0, -1, 333.0, 1.03, 0.02},
    {9920, "CYCOLAC MG94F", DLL, 0, 0, 333.0, 3.5e-3, 0.15},
};

}  // namespace

TEST(ABSsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(CASES));
}

// The densities fall staying positive and dL/L rises: 7 densities and 21
// dL/L.
TEST(ABSsP03_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 21, ABSsTest::expectClassCurveTrends(3, {{RHO, true, true}, {DLL, false, false}}));
}
