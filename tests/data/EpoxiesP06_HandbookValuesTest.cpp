// The LOCTITE ABLESTIK epoxies of zDefineEpoxiesP06 against
// well-established handbook values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Filled black epoxies about 1.45 g/cm3, unfilled ones 1.15-1.2; epoxies
// 50-65e-6 1/K below Tg, filled and silver-filled ones 40-60e-6; epoxy
// moduli about 3 GPa, silver die attach 3.5 GPa at room temperature and
// about 3 at 150 C; filled epoxy permittivity about 4.2 at 1 kHz; silver-
// filled epoxies 3.5 g/cm3 and 1e-4 to 5e-4 ohm-cm.
const Case CASES[] = {
    {11162, "LOCTITE ABLESTIK 16-1", MTE, 0, -1, 300, 60e-6, 0.25},
    {11164, "LOCTITE ABLESTIK 45 LV CAT 15 LV (rigid formulation)", RHO, 0, -1, 293, 1.45, 0.06},
    {11164, "LOCTITE ABLESTIK 45 LV CAT 15 LV (rigid formulation)", MTE, 0, -1, 320, 55e-6, 0.2},
    {11167, "LOCTITE ABLESTIK 45 W 1 CAT 15", MTE, 0, -1, 296, 55e-6, 0.2},
    {11168, "LOCTITE ABLESTIK 51 W 1 CAT 11", E, 0, -1, 296, 3, 0.15},
    {11168, "LOCTITE ABLESTIK 51 W 1 CAT 11", DK, 0, 0, 1e3, 4.2, 0.15},
    {11169, "LOCTITE ABLESTIK 55 CAT 9", RHO, 0, -1, 296, 1.17, 0.05},
    {10971, "LOCTITE ABLESTIK 56 C CAT 9", RES, 0, -1, 296, 3e-6, 0.5},
    {11170, "LOCTITE ABLESTIK 56 C CAT 27-1", RHO, 0, -1, 293, 3.5, 0.15},
    {11171, "LOCTITE ABLESTIK 71-1", RES, 0, -1, 296, 2e-6, 0.5},
    {11171, "LOCTITE ABLESTIK 71-1", E, 0, -1, 298, 3.5, 0.15},
    {11171, "LOCTITE ABLESTIK 71-1", E, 0, -1, 423, 3, 0.15},
    {11172, "LOCTITE ABLESTIK 71-1 S", MTE, 0, -1, 400, 55e-6, 0.2},
    {10972, "LOCTITE ABLESTIK 77-2 LTC", MTE, 0, -1, 300, 45e-6, 0.25},
};

TEST(EpoxiesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, epoxies().expectAgreeing(CASES));
}

}  // namespace
