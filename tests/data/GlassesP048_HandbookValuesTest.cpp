// The Hoya barium crown moulding glasses of zDefineGlassesP048 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(48); }

// n_d of the code (1.589); densities of the dense barium crowns about 2.8 to
// 3.6 g/cm3; their mean expansion from 20 to 300 C about 7 to 9e-6/K; their
// index rising a little with temperature.
// clang-format off
const Case CASES[] = {
    {14213, "Hoya M-BACD5N", NWL, 0, 3, 587.56, 1.589, 5e-4},
    {14215, "Hoya MP-BACD5N", NWL, 0, 10, 587.56, 1.5895, 5e-4},
    {14216, "Hoya MC-BACD5N", RHO, 0, -1, 293, 2.82, 0.05},
    {14213, "Hoya M-BACD5N", MTE, 0, -1, 573, 8.0e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP048_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP048_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP048_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
