// The LOCTITE ECCOBOND materials of zDefineEpoxiesP26 against
// well-established handbook values of silica-filled underfills and
// encapsulants, unfilled epoxies and silver-filled adhesives: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Silica-filled encapsulants and underfills 1.45-2.0 g/cm3 at 35-86 wt %,
// 7-35e-6 1/K below their glass transition, modulus 7-12 GPa at the
// highest loadings; unfilled epoxies and methacrylates 1.15-1.25 g/cm3 at
// 55-70e-6 1/K (UV-cured acrylates to 1.2e-4); a silver-filled adhesive
// 3-5 W/(m-K) and 1e-6 to 1e-5 ohm-m.
const Case CASES[] = {
    {11349, "LOCTITE ECCOBOND CB 064", RHO, 0, -1, 293, 1.95, 0.08},
    {11349, "LOCTITE ECCOBOND CB 064", RHO, 0, -1, 400, 1.94, 0.08},
    {11349, "LOCTITE ECCOBOND CB 064", MTE, 0, -1, 350, 8e-6, 0.4},
    {11350, "LOCTITE ECCOBOND CE 3535", K, 0, -1, 296, 0.04, 0.4},
    {11350, "LOCTITE ECCOBOND CE 3535", RES, 0, -1, 296, 3e-6, 0.9},
    {11352, "LOCTITE ECCOBOND DP 1002 UV", MTE, 0, -1, 320, 60e-6, 0.2},
    {10432, "LOCTITE ECCOBOND E 1172 A", RHO, 0, -1, 293, 1.7, 0.08},
    {10432, "LOCTITE ECCOBOND E 1172 A", MTE, 0, -1, 350, 28e-6, 0.3},
    {10432, "LOCTITE ECCOBOND E 1172 A", E, 0, -1, 296, 9, 0.3},
    {11355, "LOCTITE ECCOBOND E 1216", RHO, 0, -1, 293, 1.47, 0.08},
    {11355, "LOCTITE ECCOBOND E 1216", MTE, 0, -1, 370, 34e-6, 0.25},
    {10433, "LOCTITE ECCOBOND E 1216 M", RHO, 0, -1, 293, 1.42, 0.08},
    {10433, "LOCTITE ECCOBOND E 1216 M", RHO, 0, -1, 420, 1.4, 0.08},
    {11357, "LOCTITE ECCOBOND E 3526", RHO, 0, -1, 293, 1.46, 0.1},
    {11357, "LOCTITE ECCOBOND E 3526", MTE, 0, -1, 350, 60e-6, 0.2},
    {11358, "LOCTITE ECCOBOND EN 3839", RHO, 0, -1, 293, 1.8, 0.1},
    {11359, "LOCTITE ECCOBOND EN FP 0087 LV", RHO, 0, -1, 293, 1.8, 0.08},
    {11359, "LOCTITE ECCOBOND EN FP 0087 LV", MTE, 0, -1, 400, 14e-6, 0.35},
    {11360, "LOCTITE ECCOBOND ES 70205", RHO, 0, -1, 293, 1.64, 0.08},
    {11360, "LOCTITE ECCOBOND ES 70205", K, 0, -1, 296, 0.005, 0.4},
};

}  // namespace

TEST(EpoxiesP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
