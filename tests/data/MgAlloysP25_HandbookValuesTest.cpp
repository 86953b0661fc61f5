// Mg - 0.3 Ca against well-established handbook values of magnesium and its
// dilute alloys, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Magnesium: 1.738 g/cm3, 1.02 J/g-K, 1.56 W/cm-K and 4.45 uohm-cm at room
// temperature; 0.3 % Ca lowers the conductivity by about a tenth.  Rolled
// dilute Mg-Ca sheet: about 190 MPa tensile strength along the rolling
// direction.
const Case CASES[] = {
    {18956, "Mg - 0.3 Ca (wt %)", RHO, 0, -1, 293, 1.738, 0.005},
    {18956, "Mg - 0.3 Ca (wt %)", K, 0, 0, 293, 1.42, 0.1},
    {18956, "Mg - 0.3 Ca (wt %)", RES, 0, 0, 293, 4.7e-8, 0.05},
    {18956, "Mg - 0.3 Ca (wt %)", UTS, 0, 0, 293, 190, 0.1},
};

TEST(MgAlloysP25_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(4, MgAlloysTest::auditOf(25).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP25_HandbookValues, SuppliedCurvesArePositive) { MgAlloysTest::auditOf(25).expectNonNegative({FLOW, CS}); }

TEST(MgAlloysP25_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(25); }

}  // namespace
