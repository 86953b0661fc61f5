// The bonding adhesives of zDefineEpoxiesP05 against well-established
// handbook values of their classes: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured cyanoacrylates about 1.1-1.2 g/cm3, 60-90e-6 1/K, 2 GPa; moisture-
// cure silane-modified polymer sealants 2.5-3.5 MPa in tension; unfilled
// epoxies about 1.2 g/cm3 (coatings, lightly filled, to about 1.4), 50-65e-6
// 1/K below Tg, permittivity 3.5-4 at 1 kHz; filled epoxies 30-45e-6 1/K;
// acrylic adhesives about 1.1 g/cm3, permittivity 3.6 at 1 kHz (urethane
// acrylates 4.5).
const Case CASES[] = {
    {10967, "LOCTITE 4311", RHO, 0, -1, 293, 1.15, 0.06},
    {10967, "LOCTITE 4311", MTE, 0, -1, 350, 70e-6, 0.2},
    {10967, "LOCTITE 4311", E, 0, -1, 296, 2, 0.25},
    {10968, "LOCTITE 5572", UTS, 0, -1, 296, 3, 0.2},
    {11381, "LOCTITE 5980-1 E & C", RHO, 0, -1, 293, 1.4, 0.06},
    {11381, "LOCTITE 5980-1 E & C", MTE, 0, -1, 380, 55e-6, 0.2},
    {11381, "LOCTITE 5980-1 E & C", DK, 0, 0, 1e3, 3.6, 0.15},
    {11068, "LOCTITE AA 3038", RHO, 0, -1, 293, 1.1, 0.1},
    {11382, "LOCTITE AA 3106", DK, 0, 0, 1e3, 4.5, 0.15},
    {11383, "LOCTITE AA 3311", DK, 0, 0, 1e3, 4.5, 0.15},
    {11384, "LOCTITE AA 3494", DK, 0, 0, 1e4, 3.6, 0.15},
    {11387, "LOCTITE AA 3922", RHO, 0, -1, 350, 1.1, 0.1},
    {11012, "LOCTITE ABLESTIK 8-2", MTE, 0, -1, 330, 40e-6, 0.25},
};

TEST(EpoxiesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, epoxies().expectAgreeing(CASES));
}

}  // namespace
