// The LOCTITE ABLESTIK 958 to 2100 adhesives of zDefineEpoxiesP10 against
// well-established values of their classes: room temperature and one
// elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Filled epoxies by the rule of mixtures (silver 10.5, silica 2.2, epoxy
// 1.2 g/cm3): 85 % silver 4.9, 80 % 4.1, 70 % 3.2, 70 % silica 1.76 g/cm3;
// 70 % silica-filled epoxies 15-20e-6 1/K below Tg; silver die attaches
// 4e-4 ohm-cm and 5 GPa at room temperature.
const Case CASES[] = {
    {11207, "LOCTITE ABLESTIK 958-7", RHO, 0, -1, 293, 4.7, 0.06},
    {11212, "LOCTITE ABLESTIK 976-1", RHO, 0, -1, 293, 4.1, 0.06},
    {11212, "LOCTITE ABLESTIK 976-1", RHO, 0, -1, 330, 4.1, 0.06},
    {11209, "LOCTITE ABLESTIK 965-1L", RHO, 0, -1, 293, 3.3, 0.06},
    {11208, "LOCTITE ABLESTIK 958-11", RHO, 0, -1, 293, 1.76, 0.06},
    {11208, "LOCTITE ABLESTIK 958-11", MTE, 0, -1, 340, 17e-6, 0.2},
    {10977, "LOCTITE ABLESTIK 2000", RES, 0, -1, 296, 4e-6, 0.3},
    {11213, "LOCTITE ABLESTIK 979-1 AS", E, 0, -1, 298, 5, 0.15},
};

TEST(EpoxiesP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, epoxies().expectAgreeing(CASES));
}

}  // namespace
