// The LOCTITE ABLESTIK die attaches and assembly epoxies of
// zDefineEpoxiesP07 against well-established handbook values of their
// classes: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled die attaches 3-4 g/cm3, 40-55e-6 1/K below Tg, 1e-4 to
// 5e-4 ohm-cm and a modulus of 4-5 GPa at room temperature, falling to
// under 1 GPa above Tg; silica-filled epoxies (45 %) about 1.7 g/cm3 and
// 35-45e-6 1/K; unfilled anhydride-cured epoxies 1.4-1.5 g/cm3 (filled
// gray grades), 55-65e-6 1/K.
const Case CASES[] = {
    {10973, "LOCTITE ABLESTIK 83 CJ", RHO, 0, -1, 293, 3.1, 0.15},
    {11174, "LOCTITE ABLESTIK 84-1 LMI", RHO, 0, -1, 293, 3.5, 0.15},
    {11174, "LOCTITE ABLESTIK 84-1 LMI", MTE, 0, -1, 330, 50e-6, 0.2},
    {11174, "LOCTITE ABLESTIK 84-1 LMI", RES, 0, -1, 296, 4e-6, 0.3},
    {11175, "LOCTITE ABLESTIK 84-1 LMI S NB", E, 0, -1, 298, 4.5, 0.15},
    {11175, "LOCTITE ABLESTIK 84-1 LMI S NB", E, 0, -1, 473, 0.5, 0.5},
    {11018, "LOCTITE ABLESTIK 84-1 LMI S R4", E, 0, -1, 298, 4.5, 0.15},
    {11018, "LOCTITE ABLESTIK 84-1 LMI S R4", RES, 0, -1, 296, 3e-6, 0.5},
    {11177, "LOCTITE ABLESTIK 84-3", RHO, 0, -1, 293, 1.7, 0.06},
    {11177, "LOCTITE ABLESTIK 84-3", MTE, 0, -1, 330, 40e-6, 0.2},
    {11180, "LOCTITE ABLESTIK 84-3 MV", RHO, 0, -1, 330, 1.7, 0.06},
    {10975, "LOCTITE ABLESTIK 104", RHO, 0, -1, 293, 1.45, 0.06},
    {10975, "LOCTITE ABLESTIK 104", MTE, 0, -1, 400, 60e-6, 0.2},
};

TEST(EpoxiesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, epoxies().expectAgreeing(CASES));
}

}  // namespace
