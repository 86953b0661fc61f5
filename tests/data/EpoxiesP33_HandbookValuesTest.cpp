// The LOCTITE Stycast encapsulants of zDefineEpoxiesP33 against
// well-established handbook values of glass-bubble filled, unfilled and
// limestone-filled epoxy encapsulants: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Glass-bubble filled epoxy encapsulants 0.7-0.9 g/cm3 at 25-60e-6 1/K,
// 0.15-0.2 W/(m-K), permittivity 2.9-3.5; unfilled epoxies 1.15-1.25 g/cm3
// at 60-65e-6 1/K; limestone-filled encapsulants 1.55-1.65 g/cm3 at
// 38e-6 1/K, modulus 6-12 GPa at room temperature.
const Case CASES[] = {
    {11403, "LOCTITE Stycast 1090 CAT 27-1", RHO, 0, -1, 293, 0.85, 0.08},
    {11403, "LOCTITE Stycast 1090 CAT 27-1", RHO, 0, -1, 400, 0.84, 0.08},
    {11403, "LOCTITE Stycast 1090 CAT 27-1", K, 0, -1, 296, 0.0018, 0.3},
    {11403, "LOCTITE Stycast 1090 CAT 27-1", DK, 0, 0, 1e3, 3.0, 0.15},
    {11404, "LOCTITE Stycast 1090 SI CAT 9", RHO, 0, -1, 293, 0.76, 0.08},
    {11407, "LOCTITE Stycast 1090 SI CAT 27-1", RHO, 0, -1, 293, 0.73, 0.08},
    {11407, "LOCTITE Stycast 1090 SI CAT 27-1", MTE, 0, -1, 330, 24e-6, 0.3},
    {11409, "LOCTITE Stycast 2017 M 4", RHO, 0, -1, 293, 1.2, 0.06},
    {11409, "LOCTITE Stycast 2017 M 4", MTE, 0, -1, 350, 63e-6, 0.2},
    {11410, "LOCTITE Stycast 2057 CAT 9", RHO, 0, -1, 293, 1.57, 0.08},
    {11410, "LOCTITE Stycast 2057 CAT 9", E, 0, -1, 296, 6.4, 0.3},
};

}  // namespace

TEST(EpoxiesP33_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
