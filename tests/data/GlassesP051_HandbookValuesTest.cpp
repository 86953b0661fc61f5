// The Hoya lanthanum crown moulding glasses of zDefineGlassesP051 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(51); }

// n_d of the code (1.694); densities of the lanthanum crowns about 3.5 to
// 4.3 g/cm3; their mean expansion from 20 to 300 C about 7 to 9e-6/K; their
// index rising a little with temperature.
// clang-format off
const Case CASES[] = {
    {14222, "Hoya M-LAC130", NWL, 0, 3, 587.56, 1.694, 5e-4},
    {14223, "Hoya MP-LAC130", NWL, 0, 10, 587.56, 1.6945, 5e-4},
    {14224, "Hoya MC-LAC130", RHO, 0, -1, 293, 3.52, 0.05},
    {14222, "Hoya M-LAC130", MTE, 0, -1, 573, 8.0e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP051_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP051_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP051_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
