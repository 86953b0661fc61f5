// AZ91 Be, the Ca-Y extrusions and AZ92 against well-established handbook
// values (AZ92A for AZ92), the deviation that is the rupture master curve's
// own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ92A: 1.83 g/cm3, mean expansion 25.2e-6/K from 20 to 100 C, thermal
// conductivity 72 W/m-K, modulus 45 GPa; T6 castings 275 MPa tensile, 150 MPa
// yield, 3 % elongation.  AZ91 as cast into metal moulds: about 180 MPa.
const Case AGREEING[] = {
    {1690, "AZ92", RHO, 0, 0, 293, 1.83, 0.01}, {1690, "AZ92", MTE, 0, 0, 373, 25.2e-6, 0.03},
    {1690, "AZ92", K, 0, 0, 293, 0.72, 0.05},   {1690, "AZ92", E, 0, 0, 293, 45, 0.05},
    {1690, "AZ92", UTS, 0, -1, 293, 275, 0.05}, {1690, "AZ92", YS, 0, -1, 293, 150, 0.05},
    {1690, "AZ92", EL, 0, -1, 293, 3, 0.10},    {3374, "AZ91 Be", UTS, 0, 0, 293, 180, 0.10},
};

const Case SOURCES_OWN[] = {
    // The quoted rupture master curve at 95 F and 10 h: 339 MPa, above the
    // castings' 275 MPa tensile strength (the 95 F curve stays below it).
    {1690, "AZ92", RUP, 0, 3, 5.852, 275, 0.10, Source::QUOTED},
};

TEST(MgAlloysP08_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(8, MgAlloysTest::auditOf(8).expectAgreeing(AGREEING));
}

TEST(MgAlloysP08_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(8).expectSourcesOwn(c);
}

// dL/L crosses 0 at 293 K and is not sampled for sign.
TEST(MgAlloysP08_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(8).expectNonNegative({MTE, K, RHO, E, UTS, YS, EL, FLOW, COMP_FLOW, EN, RUP, CS, ISO});
}

TEST(MgAlloysP08_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(8); }

}  // namespace
