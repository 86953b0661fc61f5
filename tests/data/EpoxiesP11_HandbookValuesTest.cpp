// The LOCTITE ABLESTIK 2100 to 2300 grades of zDefineEpoxiesP11 against
// well-established values of their classes: room temperature and one
// elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxies 1.15-1.3 g/cm3 and 55-65e-6 1/K below Tg; silver die
// attaches 5e-4 ohm-cm.
const Case CASES[] = {
    {10979, "LOCTITE ABLESTIK 2101 BIPAX", RHO, 0, -1, 293, 1.22, 0.06},
    {10980, "LOCTITE ABLESTIK 2116", RHO, 0, -1, 293, 1.22, 0.06},
    {10980, "LOCTITE ABLESTIK 2116", MTE, 0, -1, 350, 60e-6, 0.2},
    {11228, "LOCTITE ABLESTIK 2200 S", RES, 0, -1, 296, 5e-6, 0.5, HandbookCheck::Source::STATED},
};

TEST(EpoxiesP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(3, epoxies().expectAgreeingUnsourced(CASES));
  // The sheet's own figure, far above the silver die attaches' 5e-6 ohm-m.
  epoxies().expectSourcesOwnOf(CASES);
}

}  // namespace
