// The LOCTITE encapsulants of zDefineThermosetPolyurethanesP09 against
// well-established handbook values of filled polyurethane encapsulants.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// Filled, flexible polyurethane encapsulants: 1.3-1.5 g/cm3 cured, expansion
// 1.3-2e-4 1/K above their glass transition, conductivity 0.004-0.007
// W/cm-K, tensile strength 3-6 MPa at 50-100 % elongation, permittivity 5-7
// from 50 Hz to 1 MHz.  Clear, hard polyurethane adhesives: about 1.1
// g/cm3, 1.5-2.5e-4 1/K, tensile strength 15-25 MPa.  Potting polyurethanes:
// 1.05-1.1 g/cm3 unfilled, up to 1.5 filled, 1.2-2e-4 1/K.
const Case CASES[] = {
    {11478, "LOCTITE Stycast U 2500 HTR", RHO, 0, -1, 293, 1.43, 0.06},
    {11478, "LOCTITE Stycast U 2500 HTR", RHO, 0, -1, 320, 1.42, 0.06},
    {11478, "LOCTITE Stycast U 2500 HTR", MTE, 0, -1, 320, 1.5e-4, 0.3},
    {11478, "LOCTITE Stycast U 2500 HTR", K, 0, -1, 296, 0.005, 0.3},
    {11478, "LOCTITE Stycast U 2500 HTR", UTS, 0, -1, 296, 4, 0.4},
    {11478, "LOCTITE Stycast U 2500 HTR", DK, 0, 0, 1e3, 6.5, 0.2},
    {11479, "LOCTITE Stycast U 2500 TEM", RHO, 0, -1, 293, 1.48, 0.06},
    {11479, "LOCTITE Stycast U 2500 TEM", MTE, 0, -1, 320, 1.6e-4, 0.3},
    {11479, "LOCTITE Stycast U 2500 TEM", K, 0, -1, 296, 0.006, 0.3},
    {11480, "LOCTITE Stycast U 2535", RHO, 0, -1, 293, 1.48, 0.06},
    {11480, "LOCTITE Stycast U 2535", MTE, 0, -1, 320, 1.5e-4, 0.3},
    {11480, "LOCTITE Stycast U 2535", DK, 0, 0, 1e6, 6.0, 0.2},
    {11481, "LOCTITE Stycast US 1150", RHO, 0, -1, 293, 1.45, 0.06},
    {11481, "LOCTITE Stycast US 1150", K, 0, -1, 296, 0.005, 0.3},
    {11481, "LOCTITE Stycast US 1150", DK, 0, 0, 1e3, 5.5, 0.25},
    {11481, "LOCTITE Stycast US 1150", DK, 0, 1, 1e3, 5.5, 0.25},
    {11482, "LOCTITE Stycast US 2350", RHO, 0, -1, 293, 1.4, 0.06},
    {11482, "LOCTITE Stycast US 2350", K, 0, -1, 296, 0.005, 0.3},
    {11482, "LOCTITE Stycast US 2350", UTS, 0, -1, 296, 4, 0.4},
    {11482, "LOCTITE Stycast US 2350", DK, 0, 0, 1e3, 5.5, 0.25},
    {11091, "LOCTITE UK U-09 FL", RHO, 0, -1, 293, 1.11, 0.06},
    {11091, "LOCTITE UK U-09 FL", RHO, 0, -1, 340, 1.10, 0.06},
    {11091, "LOCTITE UK U-09 FL", MTE, 0, -1, 330, 2.0e-4, 0.35},
    {11091, "LOCTITE UK U-09 FL", UTS, 0, -1, 296, 20, 0.4},
    {11092, "LOCTITE UK U-09 LV", RHO, 0, -1, 293, 1.11, 0.06},
    {11092, "LOCTITE UK U-09 LV", MTE, 0, -1, 300, 2.0e-4, 0.35},
    {11092, "LOCTITE UK U-09 LV", UTS, 0, -1, 296, 20, 0.4},
    {11114, "LOCTITE UK 3173 / UK 3182", RHO, 0, -1, 293, 1.5, 0.06},
    {11114, "LOCTITE UK 3173 / UK 3182", MTE, 0, -1, 350, 1.5e-4, 0.3},
    {11114, "LOCTITE UK 3173 / UK 3182", DK, 0, 0, 1e3, 5.5, 0.3},
    {11115, "LOCTITE UK 3173 / UK 3183", RHO, 0, -1, 293, 1.06, 0.06},
    {11115, "LOCTITE UK 3173 / UK 3183", MTE, 0, -1, 350, 1.9e-4, 0.3},
};

}  // namespace

TEST(ThermosetPolyurethanesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(32, urethanes().expectAgreeing(CASES));
}
