// The LOCTITE ABLESTIK 8700 K to ABL 2100 A grades of zDefineEpoxiesP16
// against well-established values of their classes: room temperature and
// one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Oxide-filled epoxies 1.5-1.8 g/cm3 and 40-55e-6 1/K below Tg; 55 %
// silica-filled epoxies by the rule of mixtures (silica 2.2, epoxy 1.2
// g/cm3) 1.6 g/cm3 and 20-30e-6 1/K; silver die attaches 5e-4 ohm-cm.
const Case CASES[] = {
    {11273, "LOCTITE ABLESTIK 8700 K", RHO, 0, -1, 293, 1.6, 0.1},
    {11273, "LOCTITE ABLESTIK 8700 K", MTE, 0, -1, 350, 25e-6, 0.25},
    {10988, "LOCTITE ABLESTIK ABL 2100 A", RES, 0, -1, 296, 5e-6, 0.5, HandbookCheck::Source::STATED},
};

TEST(EpoxiesP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2, epoxies().expectAgreeingUnsourced(CASES));
  // The sheet's own figure, far above the silver die attaches' 5e-6 ohm-m.
  epoxies().expectSourcesOwnOf(CASES);
}

}  // namespace
