// QE22 and SEN6 against well-established handbook values of QE22A, and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// QE22A: 1.82 g/cm3, 44.8 GPa, mean expansion 26.7e-6/K, specific heat about
// 1.0 J/g-K; T6 sand castings 260 MPa tensile and 195 MPa yield strength.
const Case AGREEING[] = {
    {1710, "QE22", RHO, 0, -1, 293, 1.82, 0.01},    {1710, "QE22", E, 0, -1, 293, 44.8, 0.02},
    {1710, "QE22", MTE, 0, -1, 373, 26.7e-6, 0.01}, {1710, "QE22", CP, 0, -1, 293, 1.0 / 4.184, 0.03},
    {1710, "QE22", UTS, 0, 0, 293, 260, 0.1},       {1710, "QE22", YS, 0, 0, 293, 195, 0.1},
};

// The T6 conductivity that follows from the quoted T6 diffusivity, 1.02
// W/cm-K, lies under the handbook's 1.13.
const Case SOURCES_OWN[] = {
    {1710, "QE22", K, 0, 1, 293, 1.13, 0.05, DQ, DIF},
};

TEST(MgAlloysP18_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(6, MgAlloysTest::auditOf(18).expectAgreeing(AGREEING));
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(18).expectSourcesOwn(c);
}

TEST(MgAlloysP18_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(18).expectNonNegative({K, DIF, FLOW, CS, ISO});
}

TEST(MgAlloysP18_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(18); }

}  // namespace
