// The Hoya dense lanthanum flint of zDefineGlassesP042 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(42); }

// n_d of the code (2.051); densities of the dense lanthanum flints about
// 4.7 to 5.5 g/cm3; their mean expansion from 20 to 300 C about 7 to
// 9e-6/K; their index some 5e-4 higher at 145 C than at 20 C.
// clang-format off
const Case CASES[] = {
    {14201, "Hoya TAFD65", NWL, 0, 3, 587.56, 2.051, 5e-4},
    {14201, "Hoya TAFD65", NWL, 0, 10, 587.56, 2.0515, 2.5e-4},
    {14201, "Hoya TAFD65", RHO, 0, -1, 293, 5.27, 0.1},
    {14201, "Hoya TAFD65", MTE, 0, -1, 573, 8.3e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP042_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP042_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP042_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
