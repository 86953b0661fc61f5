// The CYCOLAC grades of zDefineABSsP02 against well-established handbook
// values of ABS: room temperature and 40 C, and every curve of the class
// for its trend (every text is the sheet's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;
using HandbookCheck::Source;

// ABS: 1.04 to 1.06 g/cm3, 1.035 at 40 C; linear expansion 7 to 10e-5 1/K.
const Case CASES[] = {
    {9907, "CYCOLAC HMG94MD", RHO, 0, -1, 293.0, 1.05, 0.02},
    {9907, "CYCOLAC HMG94MD", RHO, 0, -1, 313.0, 1.045, 0.02},
    {9908, "CYCOLAC MG29", CTE, 0, 0, 300, 9e-5, 0.15},
    {9909, "CYCOLAC MG34LG", DLL, 0, 2, 313.0, 1.8e-3, 0.15},
    {9911, "CYCOLAC MG38", MTE, 0, 2, 300, 9e-5, 0.1},
    {9913, "CYCOLAC MG38N", RHO, 0, -1, 313.0, 1.045, 0.02},
    // MG37EPX: the sheet's 6.0e-5 1/K lies below unfilled ABS: the sheet's
    // own.
    {9910, "CYCOLAC MG37EPX", MTE, 0, 0, 300, 9e-5, 0.2, Source::QUOTED},
};

}  // namespace

TEST(ABSsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(CASES));
}

TEST(ABSsP02_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The densities fall staying positive and dL/L rises: 7 densities and 21
// dL/L.
TEST(ABSsP02_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 21, ABSsTest::expectClassCurveTrends(2, {{RHO, true, true}, {DLL, false, false}}));
}
