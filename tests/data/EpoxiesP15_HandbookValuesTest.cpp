// The LOCTITE ABLESTIK 8351 C to 8700 E grades of zDefineEpoxiesP15
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Silver die attaches 1e-4 to 5e-4 ohm-cm, 40-60e-6 1/K below Tg and by
// the rule of mixtures (silver 10.5, epoxy 1.2 g/cm3) 3.7 g/cm3 at 75 %;
// unfilled epoxies 55-65e-6 1/K below Tg.
const Case CASES[] = {
    {11260, "LOCTITE ABLESTIK 8384", RES, 0, -1, 296, 5e-6, 0.5, HandbookCheck::Source::STATED},
    {11265, "LOCTITE ABLESTIK 8390", RHO, 0, -1, 293, 3.5, 0.1},
    {11265, "LOCTITE ABLESTIK 8390", RHO, 0, -1, 330, 3.5, 0.1},
};

TEST(EpoxiesP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2, epoxies().expectAgreeingUnsourced(CASES));
  // The sheet's own figure, far above the silver die attaches' 5e-6 ohm-m.
  epoxies().expectSourcesOwnOf(CASES);
}

}  // namespace
