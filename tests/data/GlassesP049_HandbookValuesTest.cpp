// The Hoya barium crown moulding glasses of zDefineGlassesP049 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(49); }

// n_d of the code (1.583); densities of the dense barium crowns about 2.8 to
// 3.6 g/cm3; their mean expansion from 20 to 300 C about 7 to 9e-6/K; their
// index rising a little with temperature.
// clang-format off
const Case CASES[] = {
    {14217, "Hoya M-BACD12", NWL, 0, 3, 587.56, 1.583, 5e-4},
    {14218, "Hoya MP-BACD12", NWL, 0, 10, 587.56, 1.5835, 5e-4},
    {14219, "Hoya MC-BACD12", RHO, 0, -1, 293, 3.01, 0.05},
    {14217, "Hoya M-BACD12", MTE, 0, -1, 573, 8.0e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP049_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP049_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP049_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
