// The Mg-Li-Al, Mg-Mn, Mg-Si and Mg-Si-Ca alloys against well-established
// values of magnesium and its phases, and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Magnesium: 1.738 g/cm3, 1.56 W/cm-K; 0.1 % Mn lowers the conductivity a
// little.  Mg2Si: 1.99 g/cm3, about 0.8 J/g-K; Mg - 4 Si (11 % Mg2Si) is
// 1.76 g/cm3 by volume; Mg - 1 Si's specific heat by weight 1.01 J/g-K at
// 293 K, 1.12 at 573 K.  Extruded Mg-8Li-3Al-2Zn: about 300 MPa tensile
// strength.
const Case CASES[] = {
    {18876, "Mg - 0.1 Mn (wt %)", RHO, 0, -1, 293, 1.74, 0.005},
    {18876, "Mg - 0.1 Mn (wt %)", K, 0, 0, 293, 1.5, 0.05},
    {15175, "Mg - 4 Si (wt %)", RHO, 0, -1, 293, 1.76, 0.01},
    {15171, "Mg - 1 Si (wt %)", CP, 0, -1, 293, 1.01 / 4.184, 0.03},
    {15171, "Mg - 1 Si (wt %)", CP, 0, -1, 573, 1.12 / 4.184, 0.03},
    {18939, "Mg - 8 Li - 3 Al - 2 Zn - 0.5 Y (wt %)", UTS, 2, 0, 293, 300, 0.1},
};

TEST(MgAlloysP29_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, MgAlloysTest::auditOf(29).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP29_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(29).expectNonNegative({K, DIF, CP, RHO, CYS, FLOW, COMP_FLOW, SN});
}

TEST(MgAlloysP29_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(29); }

}  // namespace
