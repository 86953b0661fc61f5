// The LORD CoolTherm encapsulants and the silver-filled adhesive of
// zDefineEpoxiesP43 against well-established handbook values of highly
// filled encapsulants and silver-filled adhesives: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Very highly filled (alumina, aluminium nitride) encapsulants 2.7-3 g/cm3
// at 10-15e-6 1/K, 2-3.5 W/(m-K), modulus 15-20 GPa; ceramic-filled ones
// 1.7-1.9 g/cm3 at 20-50e-6 1/K below their glass transition and 1.2-1.4e-4
// above it, 0.5-1.1 W/(m-K); silver-filled adhesives (80-85 %) 3.3-4
// g/cm3, 1e-6 to 1e-5 ohm-m, 55-65e-6 1/K below their glass transition.
const Case CASES[] = {
    {11603, "LORD CoolTherm EP-2000", RHO, 0, -1, 293, 2.75, 0.06},
    {11603, "LORD CoolTherm EP-2000", E, 0, -1, 296, 17.5, 0.2},
    {11603, "LORD CoolTherm EP-2000", K, 0, -1, 296, 0.02, 0.25},
    {11602, "LORD CoolTherm EP-3500", RHO, 0, 0, 450, 3.0, 0.06},
    {11602, "LORD CoolTherm EP-3500", MTE, 0, 1, 400, 12e-6, 0.25},
    {11587, "LORD CoolTherm EP-6006 HS", RHO, 0, 0, 293, 1.85, 0.06},
    {11587, "LORD CoolTherm EP-6006 HS", K, 0, -1, 296, 0.011, 0.25},
    {11570, "LORD CoolTherm EP-6007 BLK", MTE, 0, 0, 300, 47e-6, 0.2},
    {11570, "LORD CoolTherm EP-6007 BLK", RHO, 0, 1, 400, 1.67, 0.06},
    {11573, "LORD CoolTherm EP-6009", RHO, 0, -1, 293, 1.52, 0.06},
    {11574, "LORD CoolTherm EP-6037", RHO, 0, 0, 360, 2.33, 0.06},
    {11575, "LORD CoolTherm EP-6960", RHO, 0, -1, 293, 3.4, 0.1},
    {11575, "LORD CoolTherm EP-6960", RES, 0, -1, 296, 5e-6, 1.0},
    {11575, "LORD CoolTherm EP-6960", MTE, 0, -1, 300, 60e-6, 0.15},
};

}  // namespace

TEST(EpoxiesP43_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP40Test::fromP40().expectAgreeing(CASES));
}
