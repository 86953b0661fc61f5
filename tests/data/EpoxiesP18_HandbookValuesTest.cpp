// The LOCTITE ABLESTIK ABP 8064 T to C 805-1 grades of zDefineEpoxiesP18
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled epoxies by the rule of mixtures (silver 10.5, epoxy 1.2
// g/cm3): 80 % 4.1, 85 % 4.85 g/cm3, 40-60e-6 1/K below Tg; a lightly
// filled rubberized epoxy 1.15 g/cm3; the BSP 1100 film's 45 silica (2.2),
// 3 carbon black (1.8) and 1 titania (4.2) in resin 1.54 g/cm3.
const Case CASES[] = {
    {10999, "LOCTITE ABLESTIK ABP 8066 T", RHO, 0, -1, 293, 4.1, 0.05},
    {10999, "LOCTITE ABLESTIK ABP 8066 T", RHO, 0, -1, 330, 4.1, 0.05},
    {10999, "LOCTITE ABLESTIK ABP 8066 T", MTE, 0, -1, 320, 5e-5, 0.2},
    {11001, "LOCTITE ABLESTIK ABP 8068 TA", MTE, 0, -1, 293, 5e-5, 0.2},
    {11296, "LOCTITE ABLESTIK C 130", RHO, 0, -1, 293, 4.85, 0.1},
    {11029, "LOCTITE ABLESTIK ATB 125", RHO, 0, -1, 293, 1.15, 0.06},
    {11295, "LOCTITE ABLESTIK BSP 1100", RHO, 0, -1, 293, 1.54, 0.05},
    {11295, "LOCTITE ABLESTIK BSP 1100", RHO, 0, -1, 400, 1.54, 0.05},
};

TEST(EpoxiesP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, epoxies().expectAgreeing(CASES));
}

}  // namespace
