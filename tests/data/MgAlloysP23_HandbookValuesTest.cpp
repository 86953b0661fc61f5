// ZK60 against well-established handbook values of the grade, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// ZK60A-T5 extrusions: 1.83 g/cm3, 1.20 W/cm-K, 5.7 uohm-cm, about 1.0
// J/g-K, mean expansion about 25e-6/K near 100 C; 44.8 GPa at room
// temperature and about 0.92 of it at 200 C; Poisson's ratio 0.28 to 0.35.
const Case CASES[] = {
    {1705, "ZK60", RHO, 0, -1, 293, 1.83, 0.01},     {1705, "ZK60", K, 0, 0, 293, 1.20, 0.03},
    {1705, "ZK60", RES, 0, 0, 293, 5.7e-8, 0.03},    {1705, "ZK60", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1705, "ZK60", MTE, 2, 0, 373, 25e-6, 0.05},     {1705, "ZK60", E, 0, 0, 293, 44.8, 0.02},
    {1705, "ZK60", E, 0, 0, 473, 0.92 * 44.8, 0.03}, {1705, "ZK60", NU, 0, 0, 293, 0.3, 0.07},
};

TEST(MgAlloysP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, MgAlloysTest::auditOf(23).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP23_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(23).expectNonNegative(
      {RHO, K, CP, DIF, E, G, NU, B, UTS, YS, EL, CYS, FLOW, COMP_FLOW, SN, CS, ISO});
}

TEST(MgAlloysP23_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(23); }

}  // namespace
