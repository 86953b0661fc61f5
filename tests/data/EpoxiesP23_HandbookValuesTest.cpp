// The LOCTITE adhesives and underfills of zDefineEpoxiesP23 against
// well-established handbook values of unfilled and mineral-filled epoxies:
// room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies 1.1-1.25 g/cm3 unfilled (to 1.4 with mineral fillers),
// 45-90e-6 1/K below their glass transition and 1.2-1.9e-4 1/K above it,
// 0.2-0.3 W/(m-K) (to 1 with fillers), tensile strength 20-60 MPa and
// modulus 1-3.5 GPa, permittivity 3-4.5 at 1 kHz; underfills 30-70e-6 1/K
// below their glass transition.
const Case CASES[] = {
    {11061, "LOCTITE CB 3626 MHF", RHO, 0, -1, 293, 1.42, 0.08},
    {11061, "LOCTITE CB 3626 MHF", RHO, 0, -1, 440, 1.37, 0.08},
    {11061, "LOCTITE CB 3626 MHF", MTE, 0, -1, 380, 48e-6, 0.25},
    {11388, "LOCTITE D 124 F", RHO, 0, -1, 293, 1.22, 0.06},
    {11388, "LOCTITE D 124 F", MTE, 0, -1, 340, 58e-6, 0.2},
    {11388, "LOCTITE D 124 F", K, 0, -1, 296, 0.003, 0.3},
    {11389, "LOCTITE D 125 F", RHO, 0, -1, 293, 1.3, 0.08},
    {11390, "LOCTITE D 125 F 3", RHO, 0, -1, 330, 1.36, 0.08},
    {11336, "LOCTITE E 1159", MTE, 0, -1, 350, 65e-6, 0.2},
    {11336, "LOCTITE E 1159", MTE, 0, -1, 420, 80e-6, 0.3},
    {11337, "LOCTITE E 1161 D", MTE, 0, -1, 350, 70e-6, 0.2},
    {11030, "LOCTITE EA 608", RHO, 0, -1, 293, 1.18, 0.06},
    {11030, "LOCTITE EA 608", K, 0, -1, 296, 0.002, 0.3},
    {11031, "LOCTITE EA 3421", RHO, 0, -1, 293, 1.1, 0.06},
    {11031, "LOCTITE EA 3421", RHO, 0, -1, 360, 1.09, 0.06},
    {11031, "LOCTITE EA 3421", UTS, 0, -1, 296, 30, 0.35},
    {11031, "LOCTITE EA 3421", DK, 0, 0, 1e3, 4.0, 0.15},
    {11032, "LOCTITE EA 3430", RHO, 0, -1, 293, 1.2, 0.06},
    {11032, "LOCTITE EA 3430", UTS, 0, -1, 296, 35, 0.35},
    {11032, "LOCTITE EA 3430", E, 0, -1, 296, 3.0, 0.3},
    {11032, "LOCTITE EA 3430", DK, 0, 0, 1e3, 3.3, 0.15},
    {11033, "LOCTITE EA 3463", K, 0, -1, 296, 0.01, 0.4},
};

}  // namespace

TEST(EpoxiesP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
