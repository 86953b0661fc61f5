// The LOCTITE Stycast encapsulants of zDefineEpoxiesP36 and the
// low-temperature record of Stycast 2850 FT against well-established
// handbook values of mica-, limestone- and alumina-filled epoxies: room
// temperature and one elevated (or, for the cryogenic record, one low)
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Mica-filled epoxies 1.5-1.6 g/cm3 and 45-55e-6 1/K below Tg; limestone
// (25-40 %) filled ones 1.3-1.5 g/cm3, 0.4 W/(m-K); alumina-filled (60-70
// %) ones 2.2-2.4 g/cm3, 1.0-1.4 W/(m-K), 20-50e-6 1/K, modulus 6-9 GPa,
// permittivity 5-6 at 1 kHz.  Stycast 2850 FT contracts by about 0.44 %
// from room temperature to 4 K, its coefficient about 30e-6 1/K at room
// temperature.
const Case CASES[] = {
    {11419, "LOCTITE Stycast 2651-40 W 1 CAT 27-1", RHO, 0, -1, 293, 1.53, 0.08},
    {11419, "LOCTITE Stycast 2651-40 W 1 CAT 27-1", MTE, 0, -1, 400, 50e-6, 0.2},
    {11418, "LOCTITE Stycast 2651-40 W 1 CAT 28", DK, 0, 0, 1e3, 4.8, 0.15},
    {11432, "LOCTITE Stycast 2741 LV (rigid formulation)", RHO, 0, -1, 293, 1.45, 0.08},
    {11432, "LOCTITE Stycast 2741 LV (rigid formulation)", RHO, 0, -1, 330, 1.44, 0.08},
    {11433, "LOCTITE Stycast 2741 LV (semi-rigid formulation)", K, 0, -1, 296, 0.0042, 0.3},
    {11434, "LOCTITE Stycast 2741 LV (flexible formulation)", RHO, 0, -1, 293, 1.32, 0.08},
    {11435, "LOCTITE Stycast 2762 CAT 17", RHO, 0, -1, 293, 2.2, 0.08},
    {11435, "LOCTITE Stycast 2762 CAT 17", K, 0, -1, 296, 0.012, 0.3},
    {11435, "LOCTITE Stycast 2762 CAT 17", MTE, 0, -1, 370, 22e-6, 0.2},
    {937, "Lakeshore Cryotronics Stycast 2850 FT CAT 9", DLL, 0, -1, 4, -0.0044, 0.05},
    {937, "Lakeshore Cryotronics Stycast 2850 FT CAT 9", CTE, 0, -1, 293, 30e-6, 0.15},
    {937, "Lakeshore Cryotronics Stycast 2850 FT CAT 9", RHO, 0, -1, 293, 2.33, 0.05},
    {11436, "LOCTITE Stycast 2850 FT CAT 24 LV", RHO, 0, -1, 293, 2.33, 0.05},
    {11437, "LOCTITE Stycast 2850 FT CAT 27-1", K, 0, -1, 296, 0.0105, 0.3},
    {11437, "LOCTITE Stycast 2850 FT CAT 27-1", RHO, 0, -1, 400, 2.29, 0.05},
    {11437, "LOCTITE Stycast 2850 FT CAT 27-1", E, 0, -1, 296, 7, 0.25},
    {11437, "LOCTITE Stycast 2850 FT CAT 27-1", DK, 0, 0, 1e3, 5.6, 0.15},
};

}  // namespace

TEST(EpoxiesP36_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, EpoxiesP35Test::fromP35().expectAgreeing(CASES));
}
