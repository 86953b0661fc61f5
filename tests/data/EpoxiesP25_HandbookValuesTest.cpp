// The LOCTITE EA and ECCOBOND materials of zDefineEpoxiesP25 against
// well-established handbook values of unfilled epoxies and silica-filled
// epoxy encapsulants: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxies 1.15-1.25 g/cm3 cured, 55-70e-6 1/K below their glass
// transition and 1.4-2.5e-4 1/K above it, tensile strength 30-70 MPa at
// 2-3 GPa; silica-filled glob tops (65-77 %) 1.7-1.9 g/cm3, 18-25e-6 1/K,
// 0.6-0.9 W/(m-K), resistivity 1e12-1e14 ohm-m, permittivity 3.2-4.2.
const Case CASES[] = {
    {11039, "LOCTITE EA E-30 UT", RHO, 0, -1, 293, 1.2, 0.06},
    {11039, "LOCTITE EA E-30 UT", RHO, 0, -1, 360, 1.18, 0.06},
    {11039, "LOCTITE EA E-30 UT", UTS, 0, -1, 296, 40, 0.3},
    {11040, "LOCTITE EA E-40 EXP", RHO, 0, -1, 293, 1.22, 0.06},
    {11040, "LOCTITE EA E-40 EXP", UTS, 0, -1, 296, 60, 0.3},
    {11040, "LOCTITE EA E-40 EXP", E, 0, -1, 296, 2.75, 0.25},
    {11338, "LOCTITE ECCOBOND 9 XR-785", RHO, 0, -1, 293, 1.18, 0.06},
    {11338, "LOCTITE ECCOBOND 9 XR-785", MTE, 0, -1, 400, 63e-6, 0.2},
    {11339, "LOCTITE ECCOBOND 931-1", RHO, 0, -1, 293, 1.18, 0.06},
    {11339, "LOCTITE ECCOBOND 931-1", MTE, 0, -1, 340, 67e-6, 0.2},
    {11342, "LOCTITE ECCOBOND 50300-1", RHO, 0, -1, 293, 1.77, 0.08},
    {11342, "LOCTITE ECCOBOND 50300-1", RHO, 0, -1, 400, 1.76, 0.08},
    {11342, "LOCTITE ECCOBOND 50300-1", MTE, 0, -1, 380, 20e-6, 0.3},
    {11342, "LOCTITE ECCOBOND 50300-1", K, 0, -1, 296, 0.007, 0.3},
    {11345, "LOCTITE ECCOBOND 50300 LV", RHO, 0, -1, 293, 1.71, 0.08},
    {11346, "LOCTITE ECCOBOND 50400-1 MOD", RHO, 0, -1, 293, 1.42, 0.08},
    {11346, "LOCTITE ECCOBOND 50400-1 MOD", E, 0, -1, 300, 3.9, 0.3},
    {11347, "LOCTITE ECCOBOND 50500-1", RHO, 0, -1, 293, 1.85, 0.08},
    {11347, "LOCTITE ECCOBOND 50500-1", K, 0, -1, 296, 0.0065, 0.3},
    {11348, "LOCTITE ECCOBOND 50500 D", RHO, 0, -1, 293, 1.77, 0.08},
    {11348, "LOCTITE ECCOBOND 50500 D", E, 0, -1, 296, 4.5, 0.3},
};

}  // namespace

TEST(EpoxiesP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
