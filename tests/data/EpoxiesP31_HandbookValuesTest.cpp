// The LOCTITE PE potting combinations of zDefineEpoxiesP31 against
// well-established handbook values of mineral-filled epoxy potting
// compounds: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Limestone- and silica-filled epoxy potting compounds (40-45 %) 1.4-1.6
// g/cm3, 35-85e-6 1/K below their glass transition and 1.1-1.6e-4 1/K above
// it, permittivity 3.8-5.5 and dissipation factor 0.01-0.07 at 1 kHz.
const Case CASES[] = {
    {11097, "LOCTITE PE 3140 / PE 3162", RHO, 0, -1, 293, 1.49, 0.08},
    {11097, "LOCTITE PE 3140 / PE 3162", RHO, 0, -1, 350, 1.47, 0.08},
    {11097, "LOCTITE PE 3140 / PE 3162", DK, 0, 0, 1e3, 4.2, 0.15},
    {11098, "LOCTITE PE 3140 / PE 3163", MTE, 0, -1, 330, 1.33e-4, 0.2},
    {11099, "LOCTITE PE 3140 / PE 3164", RHO, 0, -1, 293, 1.43, 0.08},
    {11100, "LOCTITE PE 3140 / PE 3165", RHO, 0, -1, 293, 1.56, 0.08},
    {11100, "LOCTITE PE 3140 / PE 3165", MTE, 0, -1, 320, 36e-6, 0.2},
    {11101, "LOCTITE PE 3141 / PE 3160", RHO, 0, -1, 293, 1.45, 0.08},
    {11102, "LOCTITE PE 3141 / PE 3162", RHO, 0, -1, 390, 1.45, 0.08},
    {11102, "LOCTITE PE 3141 / PE 3162", DK, 0, 0, 1e3, 3.9, 0.15},
    {11103, "LOCTITE PE 3141 / PE 3163", RHO, 0, -1, 293, 1.41, 0.08},
    {11104, "LOCTITE PE 3141 / PE 3164", MTE, 0, -1, 340, 90e-6, 0.25},
    {11105, "LOCTITE PE 3141 / PE 3165", RHO, 0, -1, 293, 1.41, 0.08},
    {11105, "LOCTITE PE 3141 / PE 3165", MTE, 0, -1, 350, 35e-6, 0.2},
};

}  // namespace

TEST(EpoxiesP31_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
