// ZH62, ZK10 and ZK21 against well-established handbook values of the
// grades, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// ZH62A-T5 sand castings: 1.86 g/cm3, 1.10 W/cm-K, about 6.4 uohm-cm;
// typical tensile strength 240 MPa, yield strength 170 MPa, elongation 4 %.
// ZK10 (Mg - 1.3 Zn): the volume average, about 1.76 g/cm3.  ZK21A
// extrusions: 1.80 g/cm3; Mg-Zn-Zr wrought alloys of its zinc content about
// 1.3 W/cm-K and 5.4 uohm-cm.
const Case CASES[] = {
    {1701, "ZH62", RHO, 0, -1, 293, 1.86, 0.01},  {1701, "ZH62", K, 0, 0, 293, 1.10, 0.03},
    {1701, "ZH62", RES, 0, 0, 293, 6.4e-8, 0.03}, {1701, "ZH62", UTS, 0, 0, 293, 240, 0.05},
    {1701, "ZH62", YS, 0, 0, 293, 170, 0.05},     {1701, "ZH62", EL, 0, 0, 293, 4, 0.15},
    {10301, "ZK10", RHO, 0, -1, 293, 1.76, 0.01}, {1702, "ZK21", RHO, 0, -1, 293, 1.80, 0.01},
    {1702, "ZK21", K, 0, 0, 293, 1.3, 0.05},      {1702, "ZK21", RES, 0, 0, 293, 5.4e-8, 0.05},
};

TEST(MgAlloysP21_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(10, MgAlloysTest::auditOf(21).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP21_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(21).expectNonNegative({FLOW, UTS, YS, EL, CS, ISO, K, RES});
}

TEST(MgAlloysP21_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(21); }

}  // namespace
