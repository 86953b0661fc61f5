// The records of zDefinePBTsP29 landed so far against well-established
// handbook values of 40 % glass/mineral and 40 % long glass fibre PBT, and their curves sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 40 % glass/mineral PBT: about 1.6-1.65 g/cm3, 10-12 GPa, 90-110 MPa,
// expansion in the flow about 2-3e-5 1/K, volume resistivity about
// 1e13-1e14 ohm-m; at 55 C (328 K) the density some 0.5 % lower.
// clang-format off
const Case CASES[] = {
    {3356, "Celanex J600", RHO, 0, -1, 293, 1.62, 0.03},
    {3356, "Celanex J600", RHO, 0, -1, 328.16, 1.61, 0.03},
    {3356, "Celanex J600", E, 0, 0, 293.15, 11, 0.15},
    {3356, "Celanex J600", UTS, 0, 0, 293.15, 100, 0.15},
    {3356, "Celanex J600", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {3356, "Celanex J600", RES, 0, -1, 293.15, 3e13, 0.7},
    // 40 % long glass fibre PBT: about 1.6 g/cm3, 12-14 GPa, 160-190 MPa,
    // expansion in the flow under 2e-5 1/K.
    {13385, "Celstran PBT-GF-40-08", RHO, 0, -1, 293, 1.61, 0.03},
    {13385, "Celstran PBT-GF-40-08", RHO, 0, -1, 328.16, 1.60, 0.03},
    {13385, "Celstran PBT-GF-40-08", E, 0, 0, 293.15, 13, 0.15},
    {13385, "Celstran PBT-GF-40-08", UTS, 0, 0, 293.15, 175, 0.15},
    {13385, "Celstran PBT-GF-40-08", MTE, 0, 0, 300, 1.8e-5, 0.25},
};
// clang-format on

}  // namespace

TEST(PBTsP29_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, PBTsTest::lineFamily().expectAgreeing(CASES));
}

// Density and permittivity fall, dL/L rises with temperature: 6 dL/L
// curves, 2 density curves and 1 permittivity curve.
TEST(PBTsP29_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 2 + 1, PolymerGradesTest::expectCurveTrends(
                           PBTsTest::classFamily(29), {{RHO, true, true}, {DK, true, true}, {DLL, false, false}}, {}));
}
