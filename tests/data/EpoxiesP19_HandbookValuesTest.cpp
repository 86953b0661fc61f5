// The LOCTITE ABLESTIK CA 3556 HF to CF 3352 grades of zDefineEpoxiesP19
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled epoxies by the rule of mixtures (silver 10.5, epoxy 1.2
// g/cm3): 75 % 3.7, 70 % 3.2, 74 % 3.6 g/cm3; silver die attaches 5e-4
// ohm-cm.
const Case CASES[] = {
    {11299, "LOCTITE ABLESTIK CE 3103", RHO, 0, -1, 293, 3.7, 0.06},
    {11299, "LOCTITE ABLESTIK CE 3103", RHO, 0, -1, 340, 3.7, 0.06},
    {11020, "LOCTITE ABLESTIK CE 3920", RHO, 0, -1, 293, 3.2, 0.08},
    {11007, "LOCTITE ABLESTIK CE 8500", RHO, 0, -1, 293, 3.6, 0.12},
    {11303, "LOCTITE ABLESTIK CE 3850", RES, 0, -1, 296, 5e-6, 0.3},
};

TEST(EpoxiesP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, epoxies().expectAgreeing(CASES));
}

}  // namespace
