// The records of zDefinePBTsP28 landed so far against well-established
// handbook values of 15 and 30 % glass fibre PBT, and their curves sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 15 % glass fibre PBT: about 1.41 g/cm3, 5.75 GPa, 100 MPa, expansion in
// the flow about 38e-6 1/K; at 55 C (328 K) the density some 1 % lower.
// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa, expansion
// in the flow 20-30e-6 1/K, volume resistivity about 1e13-1e14 ohm-m.
const Case CASES[] = {
    {13040, "Celanex DEV 3209 HRHF", RHO, 0, -1, 293, 1.41, 0.03},
    {13040, "Celanex DEV 3209 HRHF", RHO, 0, -1, 328.16, 1.395, 0.03},
    {13040, "Celanex DEV 3209 HRHF", E, 0, 0, 293.15, 5.75, 0.15},
    {13040, "Celanex DEV 3209 HRHF", UTS, 0, 0, 293.15, 100, 0.2},
    {13040, "Celanex DEV 3209 HRHF", MTE, 0, 0, 300, 38e-6, 0.2},
    {13041, "Celanex DS 30 HRLM", RHO, 0, -1, 293, 1.535, 0.025},
    {13041, "Celanex DS 30 HRLM", E, 0, 0, 293.15, 10, 0.15},
    {13041, "Celanex DS 30 HRLM", UTS, 0, 0, 293.15, 130, 0.1},
    {13041, "Celanex DS 30 HRLM", MTE, 0, 0, 300, 25e-6, 0.25},
    {13041, "Celanex DS 30 HRLM", RES, 0, 0, 293.15, 3e13, 0.7},
};

}  // namespace

TEST(PBTsP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, PBTsTest::lineFamily().expectAgreeing(CASES));
}

// Density and permittivity fall, dL/L rises with temperature: 6 dL/L
// curves, 2 density curves and 1 permittivity curve.
TEST(PBTsP28_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 2 + 1, PolymerGradesTest::expectCurveTrends(
                           PBTsTest::classFamily(28), {{RHO, true, true}, {DK, true, true}, {DLL, false, false}}, {}));
}
