// AZ91 against well-established handbook values of the casting alloy
// (AZ91D; AZ91C-T6 for the T6 castings), and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ91D: 1.81 g/cm3, mean expansion 26.0e-6/K from 20 to 100 C, thermal
// conductivity 51 W/m-K, specific heat 1.02 J/g-K, modulus 45 GPa, shear
// modulus 17 GPa at 20 C; melt density near 1.65 g/cm3 above the liquidus,
// surface tension about 0.53 N/m.  AZ91C-T6 castings: 275 MPa tensile, 145 MPa
// yield at room temperature.
const Case AGREEING[] = {
    {1689, "AZ91", RHO, 0, -1, 293, 1.81, 0.01},
    {1689, "AZ91", MTE, 0, -1, 373, 26.0e-6, 0.03},
    {1689, "AZ91", K, 0, -1, 293, 0.51, 0.05},
    {1689, "AZ91", CP, 0, -1, 293, 1.02 / 4.184, 0.05},
    {1689, "AZ91", E, 0, -1, 293, 45, 0.05},
    {1689, "AZ91", G, 0, -1, 293, 17, 0.05},
    {1689, "AZ91", RHO, 1, -1, 900, 1.65, 0.02},
    {1689, "AZ91", DefinePropNames::SURFACE_TENSION, 1, -1, 921, 0.53, 0.05},
    {1689, "AZ91", UTS, 0, -1, 293, 275, 0.05},
    {1689, "AZ91", YS, 0, -1, 293, 145, 0.05},
};

TEST(MgAlloysP07_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(10, MgAlloysTest::auditOf(7).expectAgreeing(AGREEING));
}

// dL/L starts from 0 at its reference temperature and is not sampled for sign.
TEST(MgAlloysP07_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(7).expectNonNegative({MTE, CTE, K, DIF, CP, RHO, G, NU, B, UTS, YS, EL, FLOW, COMP_FLOW, SN, EN,
                                              DefinePropNames::SURFACE_TENSION, DefinePropNames::VISCOSITY});
}

TEST(MgAlloysP07_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(7); }

}  // namespace
