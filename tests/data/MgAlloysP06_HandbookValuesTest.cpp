// AZ80 and AZ81 against well-established handbook values of the wrought and
// cast alloys, the deviation that is the low-temperature monograph's own,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ80A: 1.80 g/cm3, mean expansion 26.0e-6/K from 20 to 100 C, thermal
// conductivity 76 W/m-K (T5), specific heat 1.0 J/g-K, modulus 45 GPa, shear
// modulus 17 GPa at 20 C; T5 extrusions 380 MPa tensile and 275 MPa yield.
// AZ81A: 1.80 g/cm3, expansion near 26e-6/K at 20 C, 51 W/m-K (T4).
const Case AGREEING[] = {
    {1687, "AZ80", RHO, 0, -1, 293, 1.80, 0.01}, {1687, "AZ80", MTE, 0, -1, 373, 26.0e-6, 0.03},
    {1687, "AZ80", K, 0, 0, 293, 0.76, 0.05},    {1687, "AZ80", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1687, "AZ80", E, 0, -1, 293, 45, 0.05},     {1687, "AZ80", G, 0, -1, 293, 17, 0.05},
    {1687, "AZ80", UTS, 1, -1, 300, 380, 0.05},  {1687, "AZ80", YS, 1, -1, 300, 275, 0.05},
    {1688, "AZ81", RHO, 0, -1, 293, 1.80, 0.01}, {1688, "AZ81", CTE, 0, -1, 293, 26.0e-6, 0.05},
    {1688, "AZ81", K, 0, 0, 293, 0.51, 0.05},
};

const Case SOURCES_OWN[] = {
    // The monograph's T5 and T51 elongation: 9.1 % at 300 K against the
    // handbook's 7 % for T5 extrusions.
    {1687, "AZ80", EL, 1, -1, 300, 7, 0.15, Source::QUOTED},
};

TEST(MgAlloysP06_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(11, MgAlloysTest::auditOf(6).expectAgreeing(AGREEING));
}

TEST(MgAlloysP06_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(6).expectSourcesOwn(c);
}

// dL/L starts from 0 at 293 K and is not sampled for sign.
TEST(MgAlloysP06_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(6).expectNonNegative(
      {MTE, CTE, K, DIF, CP, RHO, E, G, NU, B, UTS, YS, EL, FLOW, COMP_FLOW, SN, EN});
}

TEST(MgAlloysP06_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(6); }

}  // namespace
