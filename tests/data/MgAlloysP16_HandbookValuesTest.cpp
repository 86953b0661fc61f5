// HM21 against well-established handbook values of HM21A (T8 and T81 sheet),
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// HM21A: 1.78 g/cm3; thermal conductivity 138 W/m-K and resistivity
// 50 nohm-m (T8); specific heat about 1.1 J/g-K near 200 C; T81 sheet
// 255 MPa tensile and 200 MPa yield, T8 sheet 170 MPa yield.
const Case AGREEING[] = {
    {1693, "HM21", RHO, 0, 0, 293, 1.78, 0.01},  {1693, "HM21", K, 0, 0, 293, 1.38, 0.03},
    {1693, "HM21", RES, 0, 2, 293, 50e-9, 0.03}, {1693, "HM21", CP, 0, -1, 470, 1.1 / 4.184, 0.03},
    {1693, "HM21", UTS, 0, 0, 293, 255, 0.06},   {1693, "HM21", YS, 0, 0, 293, 200, 0.03},
    {1693, "HM21", YS, 1, 0, 293, 170, 0.03},
};

// The quoted tension modulus of the T81 sheet, 40.2 GPa, and mean expansion,
// 21.9e-6/K from 20 to 100 C, lie under the handbook's 44.8 GPa and
// 26.8e-6/K.
const Case SOURCES_OWN[] = {
    {1693, "HM21", E, 0, 0, 293, 44.8, 0.05, Q},
    {1693, "HM21", MTE, 0, 0, 373, 26.8e-6, 0.05, Q},
};

TEST(MgAlloysP16_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(7, MgAlloysTest::auditOf(16).expectAgreeing(AGREEING));
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(16).expectSourcesOwn(c);
}

TEST(MgAlloysP16_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(16).expectNonNegative({E, UTS, YS, CYS, EL, SN, RUP, CS, ISO});
}

// The quoted longitudinal elongation of the T81 sheet falls from 14 % at
// 370 K to 10.6 % at 490 K before it rises (the transverse set follows it),
// and the T8 sheet's stated elongation falls from 25 % at 400 F to 12.6 % at
// 500 F: HM21's elongations are passed over.
TEST(MgAlloysP16_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(16, {{EL, {1693}}});
}

}  // namespace
