// The LOCTITE Stycast mica-filled encapsulants of zDefineEpoxiesP35 against
// well-established handbook values of mica-filled epoxy potting compounds:
// room temperature and one elevated temperature below the glass
// transition.
#include <gtest/gtest.h>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Mica-filled epoxy encapsulants (45 % mica) 1.5-1.6 g/cm3, 40-65e-6 1/K
// below their glass transition, 0.5-0.7 W/(m-K), modulus 4-6 GPa at room
// temperature, permittivity 4.5-5.3 at 1 kHz.
const Case CASES[] = {
    {11428, "LOCTITE Stycast 2651 W 1 CAT 23 LV", RHO, 0, -1, 293, 1.55, 0.08},
    {11428, "LOCTITE Stycast 2651 W 1 CAT 23 LV", MTE, 0, -1, 310, 55e-6, 0.2},
    {11429, "LOCTITE Stycast 2651 W 1 CAT 24 LV", E, 0, -1, 296, 5, 0.25},
    {11430, "LOCTITE Stycast 2651 W 1 CAT 27-1", RHO, 0, -1, 293, 1.57, 0.08},
    {11430, "LOCTITE Stycast 2651 W 1 CAT 27-1", RHO, 0, -1, 400, 1.55, 0.08},
    {11430, "LOCTITE Stycast 2651 W 1 CAT 27-1", K, 0, -1, 296, 0.0062, 0.3},
    {11430, "LOCTITE Stycast 2651 W 1 CAT 27-1", MTE, 0, -1, 400, 52e-6, 0.2},
    {11431, "LOCTITE Stycast 2651 W 1 CAT 28", DK, 0, 0, 1e3, 4.9, 0.15},
    {11426, "LOCTITE Stycast 2651-40 FR CAT 11", RHO, 0, -1, 293, 1.55, 0.08},
    {11425, "LOCTITE Stycast 2651-40 FR CAT 24 LV", MTE, 0, -1, 320, 60e-6, 0.2},
    {11424, "LOCTITE Stycast 2651-40 N CAT 9 M", RHO, 0, -1, 293, 1.52, 0.08},
    {11416, "LOCTITE Stycast 2651-40 W 1 CAT 9", E, 0, -1, 296, 5, 0.25},
    {11416, "LOCTITE Stycast 2651-40 W 1 CAT 9", DK, 0, 0, 1e3, 4.7, 0.15},
    {11417, "LOCTITE Stycast 2651-40 W 1 CAT 24 LV", RHO, 0, -1, 293, 1.52, 0.08},
};

}  // namespace

TEST(EpoxiesP35_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP35Test::fromP35().expectAgreeing(CASES));
}
