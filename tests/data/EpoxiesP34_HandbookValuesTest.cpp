// The LOCTITE Stycast encapsulants of zDefineEpoxiesP34 against
// well-established handbook values of limestone- and mica-filled epoxy
// encapsulants: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Mineral-filled epoxy encapsulants (45 %) 1.55-1.7 g/cm3 at 40-60e-6 1/K
// below their glass transition and 1.2-1.4e-4 1/K above it, 0.6-0.7
// W/(m-K), modulus 5-8 GPa at room temperature, permittivity 4.5-5.3.
const Case CASES[] = {
    {11411, "LOCTITE Stycast 2057 CAT 28", RHO, 0, -1, 293, 1.57, 0.08},
    {11411, "LOCTITE Stycast 2057 CAT 28", RHO, 0, -1, 400, 1.55, 0.08},
    {11411, "LOCTITE Stycast 2057 CAT 28", E, 0, -1, 296, 6.2, 0.3},
    {10954, "LOCTITE Stycast 2651 CAT 9", RHO, 0, -1, 293, 1.61, 0.08},
    {10954, "LOCTITE Stycast 2651 CAT 9", K, 0, -1, 296, 0.0066, 0.3},
    {11415, "LOCTITE Stycast 2651 CAT 23 LV", MTE, 0, -1, 350, 55e-6, 0.2},
    {11420, "LOCTITE Stycast 2651 MM CAT 9", RHO, 0, -1, 293, 1.6, 0.08},
    {11422, "LOCTITE Stycast 2651 MM CAT 24 LV", RHO, 0, -1, 293, 1.6, 0.08},
    {11422, "LOCTITE Stycast 2651 MM CAT 24 LV", DK, 0, 0, 1e3, 4.8, 0.15},
    {11423, "LOCTITE Stycast 2651 MM CAT 28", RHO, 0, -1, 293, 1.58, 0.08},
    {11423, "LOCTITE Stycast 2651 MM CAT 28", MTE, 0, -1, 350, 59e-6, 0.2},
    {11427, "LOCTITE Stycast 2651 W 1 CAT 9", RHO, 0, -1, 293, 1.55, 0.08},
    {11427, "LOCTITE Stycast 2651 W 1 CAT 9", E, 0, -1, 296, 5.9, 0.3},
};

}  // namespace

TEST(EpoxiesP34_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
