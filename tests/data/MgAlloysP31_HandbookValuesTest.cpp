// The Mg-Y-Nd, Mg-Zn, Mg-Zn-Gd and Mg-Y-Zn-Al alloys against well-established
// values of magnesium and its alloys, and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Dilute Mg-Zn: about 1.75 g/cm3 (zinc 7.13 g/cm3 by volume) and a thermal
// conductivity of about 1.4 W/cm-K at room temperature and at 175 C (pure
// magnesium 1.56 and 1.5); about 1.0 W/cm-K with 5.6 % Zn.  A rolled and
// peak-aged Mg-Y-Nd plate (WE43-like): about 270 MPa tensile strength.
// Magnesium's specific heat with 11.5 % Gd (Neumann-Kopp): about 0.22
// cal/g-K at 20 C and 0.24 at 300 C.
const Case CASES[] = {
    {17176, "Mg - 0.7 Zn (wt %)", RHO, 0, -1, 293, 1.75, 0.01},
    {17176, "Mg - 0.7 Zn (wt %)", K, 0, -1, 293, 1.4, 0.05},
    {17176, "Mg - 0.7 Zn (wt %)", K, 0, -1, 448, 1.4, 0.05},
    {17180, "Mg - 5.6 Zn (wt %)", K, 0, -1, 293, 1.0, 0.1},
    {18951, "Mg - 4 Y - 3.5 Nd (wt %)", UTS, 0, 1, 293, 270, 0.1},
    {1718, "Mg - 2.4 Zn - 11.5 Gd (wt %)", CP, 0, 0, 293, 0.22, 0.05},
    {1718, "Mg - 2.4 Zn - 11.5 Gd (wt %)", CP, 0, 1, 573, 0.24, 0.05},
};

TEST(MgAlloysP31_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, MgAlloysTest::auditOf(31).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP31_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(31).expectNonNegative({K, RES, CP, DIF, FLOW, COMP_FLOW, DefinePropNames::CREEP_RATE});
}

TEST(MgAlloysP31_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(31); }

}  // namespace
