// Omnitech HCT ABS 35 of zDefineABSsP07 against well-established handbook
// values of unfilled ABS: room temperature and 55 C, and its curves for
// their trend (every text is the sheet's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;

// ABS: 1.04 to 1.06 g/cm3, about 1.05 at 55 C; tensile modulus 2.0 to 2.5
// GPa, yield 40 to 50 MPa; flexural modulus 2.2 to 2.6 GPa; linear
// expansion 7 to 10e-5 1/K.
const Case CASES[] = {
    {13095, "Omnitech HCT ABS 35", RHO, 0, -1, 293.0, 1.05, 0.02},
    {13095, "Omnitech HCT ABS 35", RHO, 0, -1, 328.0, 1.04, 0.02},
    {13095, "Omnitech HCT ABS 35", E, 0, -1, 293.15, 2.3, 0.1},
    {13095, "Omnitech HCT ABS 35", YS, 0, 0, 293.15, 42, 0.1},
    {13095, "Omnitech HCT ABS 35", FM, 0, -1, 293.15, 2.4, 0.1},
    {13095, "Omnitech HCT ABS 35", MTE, 0, 2, 310, 9e-5, 0.1},
};

}  // namespace

TEST(ABSsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(CASES));
}

// The density falls staying positive and dL/L rises: 1 density and 3 dL/L.
TEST(ABSsP07_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3, ABSsTest::expectClassCurveTrends(7, {{RHO, true, true}, {DLL, false, false}}));
}
