// The LOCTITE ABLESTIK 3880 to 8175 A grades of zDefineEpoxiesP13 against
// well-established values of their classes: room temperature and one
// elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled epoxies by the rule of mixtures (silver 10.5, epoxy 1.2
// g/cm3): 70 % 3.2 g/cm3; silver die attaches 5e-4 ohm-cm;
// silica- and glass-filled epoxy films 35-45e-6 1/K below Tg.
const Case CASES[] = {
    {11238, "LOCTITE ABLESTIK 8008", RHO, 0, -1, 350, 3.2, 0.12},
    {11238, "LOCTITE ABLESTIK 8008", RHO, 0, -1, 293, 3.2, 0.12},
    {10986, "LOCTITE ABLESTIK 8175", RES, 0, -1, 296, 5e-6, 0.3},
    {11017, "LOCTITE ABLESTIK 5020 K", MTE, 0, -1, 330, 40e-6, 0.15},
};

TEST(EpoxiesP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, epoxies().expectAgreeing(CASES));
}

}  // namespace
