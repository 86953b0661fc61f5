// HM31 to NZ31 against well-established handbook values of the grades
// (HM31A, HZ32A-T5, K1A, M1A, LZ91, NZ30K), and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Densities: HM31A 1.81, HZ32A 1.83, K1A 1.74, M1A 1.76, LZ91 about 1.5 and
// the Mg-3Nd alloy NZ30K about 1.8 g/cm3; moduli 44.8 GPa; HZ32A-T5 sand
// castings 110 W/m-K, 207 MPa tensile strength and 4 % elongation (the
// mended lines); specific heat about 1.02 J/g-K at room temperature.
const Case AGREEING[] = {
    {1694, "HM31", RHO, 0, -1, 293, 1.81, 0.01},        {1694, "HM31", E, 0, 0, 293, 44.8, 0.02},
    {1694, "HM31", CP, 0, -1, 293, 1.02 / 4.184, 0.03}, {1696, "HZ32", RHO, 0, -1, 293, 1.83, 0.01},
    {1696, "HZ32", E, 0, 0, 293, 44.8, 0.01},           {1696, "HZ32", K, 0, 0, 293, 1.10, 0.05},
    {1696, "HZ32", UTS, 0, 0, 293, 207, 0.03},          {1696, "HZ32", EL, 0, 0, 293, 4, 0.25},
    {1709, "K1", RHO, 0, -1, 293, 1.74, 0.01},          {1709, "K1", CP, 0, -1, 293, 1.02 / 4.184, 0.03},
    {18906, "LZ91", RHO, 0, -1, 293, 1.5, 0.02},        {1691, "M1A", RHO, 0, -1, 293, 1.76, 0.01},
    {10227, "NZ30K", RHO, 0, -1, 293, 1.8, 0.02},
};

// The quoted HZ32A-T5 yield, 115 MPa at room temperature, lies over the
// handbook's 90 MPa; the quoted tensile strength of the extruded HM31A
// (F temper), 366 MPa at 300 K, over the handbook's 283 MPa.
const Case SOURCES_OWN[] = {
    {1696, "HZ32", YS, 0, 0, 293, 90, 0.1, Q},
    {1694, "HM31", UTS, 0, -1, 300, 283, 0.1, Q},
};

TEST(MgAlloysP17_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(13, MgAlloysTest::auditOf(17).expectAgreeing(AGREEING));
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(17).expectSourcesOwn(c);
}

TEST(MgAlloysP17_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(17).expectNonNegative({UTS, FLOW, CS, ISO});
}

// LZ91's rolled sheet curves fall past their peak into the necking, as its
// quoted 20 C curve does: LZ91's flow curves are passed over.
TEST(MgAlloysP17_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(17, {{FLOW, {18906}}});
}

}  // namespace
