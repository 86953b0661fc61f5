// ZK30 and ZK51 against well-established handbook values of the grades, and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// ZK30 (Mg - 3 Zn - 0.6 Zr): about 1.80 g/cm3 and 45 GPa.  ZK51A-T5 sand
// castings: 1.81 g/cm3, 1.10 W/cm-K, about 1.0 J/g-K, 6.4 uohm-cm, typical
// tensile strength 205 MPa and yield strength 165 MPa, elongation 3.5 %.
const Case CASES[] = {
    {1703, "ZK30", RHO, 0, -1, 293, 1.80, 0.01},       {1703, "ZK30", E, 0, 0, 293, 45, 0.02},
    {1704, "ZK51", RHO, 0, -1, 293, 1.81, 0.01},       {1704, "ZK51", K, 0, 0, 293, 1.10, 0.03},
    {1704, "ZK51", CP, 0, -1, 293, 1.0 / 4.184, 0.05}, {1704, "ZK51", RES, 0, 0, 293, 6.4e-8, 0.03},
    {1704, "ZK51", UTS, 0, 0, 293, 205, 0.05},         {1704, "ZK51", YS, 0, 0, 293, 165, 0.05},
    {1704, "ZK51", EL, 0, 0, 293, 3.5, 0.15},
};

TEST(MgAlloysP22_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(9, MgAlloysTest::auditOf(22).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP22_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(22).expectNonNegative({K, CP, DIF, UTS, YS, EL, CS, ISO});
}

TEST(MgAlloysP22_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(22); }

}  // namespace
