// The LOCTITE ABLESTIK ABP 2024 to ABP 8062 T grades of zDefineEpoxiesP17
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled epoxies by the rule of mixtures (silver 10.5, epoxy 1.2
// g/cm3): 73 % 3.4, 83 % 4.5 g/cm3; 74 % silver-coated copper (9.2 g/cm3)
// 3.4 g/cm3; silver-filled epoxies 40-60e-6 1/K below Tg.
const Case CASES[] = {
    {10989, "LOCTITE ABLESTIK ABP 2032 S", RHO, 0, -1, 293, 3.4, 0.05},
    {10989, "LOCTITE ABLESTIK ABP 2032 S", RHO, 0, -1, 350, 3.4, 0.05},
    {10989, "LOCTITE ABLESTIK ABP 2032 S", MTE, 0, -1, 350, 5e-5, 0.2},
    {10990, "LOCTITE ABLESTIK ABP 8060 T", RHO, 0, -1, 293, 4.5, 0.08},
    {10990, "LOCTITE ABLESTIK ABP 8060 T", MTE, 0, -1, 350, 5e-5, 0.2},
    {10994, "LOCTITE ABLESTIK ABP 2100 AC", RHO, 0, -1, 293, 3.4, 0.08},
};

TEST(EpoxiesP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, epoxies().expectAgreeing(CASES));
}

}  // namespace
