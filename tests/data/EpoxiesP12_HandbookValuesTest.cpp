// The LOCTITE ABLESTIK 2332 to 3290 grades of zDefineEpoxiesP12 against
// well-established values of their classes: room temperature and one
// elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled epoxies by the rule of mixtures (silver 10.5, epoxy 1.2
// g/cm3): 70 % 3.2 g/cm3; silver die attaches 5e-4
// ohm-cm; unfilled black epoxies 1.2 g/cm3.
const Case CASES[] = {
    {11233, "LOCTITE ABLESTIK 3290", RES, 0, -1, 296, 5e-6, 0.3},
    {10984, "LOCTITE ABLESTIK 2907", RHO, 0, -1, 293, 3.2, 0.1},
    {10984, "LOCTITE ABLESTIK 2907", RHO, 0, -1, 320, 3.2, 0.1},
    {11229, "LOCTITE ABLESTIK 2332 HF", RHO, 0, -1, 293, 1.2, 0.06},
};

TEST(EpoxiesP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, epoxies().expectAgreeing(CASES));
}

}  // namespace
