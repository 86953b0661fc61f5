// The LOCTITE Stycast alumina-filled encapsulants of zDefineEpoxiesP37
// against well-established handbook values of alumina-filled epoxy
// potting compounds: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Alumina-filled epoxies: 70-77 % filled 2.3-2.4 g/cm3, 1.1-1.4 W/(m-K),
// 28-35e-6 1/K; 85 % filled 2.6-2.9 g/cm3, 1.7-3 W/(m-K), 20-25e-6 1/K,
// modulus 10-15 GPa; permittivity 5-6.5 at 1 kHz; flexural strength 90-110
// MPa.
const Case CASES[] = {
    {11438, "LOCTITE Stycast 2850 GT CAT 9", RHO, 0, -1, 293, 2.33, 0.05},
    {11438, "LOCTITE Stycast 2850 GT CAT 9", RHO, 0, -1, 340, 2.32, 0.05},
    {11438, "LOCTITE Stycast 2850 GT CAT 9", K, 0, -1, 296, 0.013, 0.3},
    {11439, "LOCTITE Stycast 2850 GT CAT 24 LV", MTE, 0, -1, 310, 32e-6, 0.2},
    {11440, "LOCTITE Stycast 2850 GT CAT 27-1", DK, 0, 0, 1e3, 5.2, 0.15},
    {11441, "LOCTITE Stycast 2850 KT CAT 9", RHO, 0, -1, 293, 2.8, 0.05},
    {11441, "LOCTITE Stycast 2850 KT CAT 9", K, 0, -1, 296, 0.025, 0.3},
    {11442, "LOCTITE Stycast 2850 KT CAT 24 LV", MTE, 0, -1, 310, 23e-6, 0.2},
    {11443, "LOCTITE Stycast 2850 KT CAT 27-1", RHO, 0, -1, 390, 2.7, 0.05},
    {11443, "LOCTITE Stycast 2850 KT CAT 27-1", E, 0, -1, 296, 13, 0.25},
    {11444, "LOCTITE Stycast 2850 MT CAT 9", RHO, 0, -1, 293, 2.6, 0.05},
    {11444, "LOCTITE Stycast 2850 MT CAT 9", DK, 0, 0, 1e3, 6.2, 0.15},
    {11445, "LOCTITE Stycast 2850 MT CAT 27-1", E, 0, -1, 296, 10, 0.25},
    {11069, "LOCTITE Stycast 2851 FT", RHO, 0, -1, 293, 2.33, 0.05},
    {11069, "LOCTITE Stycast 2851 FT", MTE, 0, -1, 360, 31e-6, 0.2},
    {11069, "LOCTITE Stycast 2851 FT", K, 0, -1, 296, 0.0125, 0.3},
};

}  // namespace

TEST(EpoxiesP37_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, EpoxiesP35Test::fromP35().expectAgreeing(CASES));
}
