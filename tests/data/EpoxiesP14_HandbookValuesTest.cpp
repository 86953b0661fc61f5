// The LOCTITE ABLESTIK 8200 C to 8350 M die attaches of zDefineEpoxiesP14
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver die attaches 1e-4 to 5e-4 ohm-cm and 40-65e-6 1/K below Tg.
const Case CASES[] = {
    {10998, "LOCTITE ABLESTIK 8290", RES, 0, -1, 296, 5e-6, 0.5, HandbookCheck::Source::STATED},
    {11245, "LOCTITE ABLESTIK 8206", RES, 0, -1, 296, 4e-6, 0.3},
    {11250, "LOCTITE ABLESTIK 8322 A", MTE, 0, -1, 296, 60e-6, 0.2},
};

TEST(EpoxiesP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2, epoxies().expectAgreeingUnsourced(CASES));
  // The sheet's own figure, far above the silver die attaches' 5e-6 ohm-m.
  epoxies().expectSourcesOwnOf(CASES);
}

}  // namespace
