// The Hoya dense lanthanum flints of zDefineGlassesP040 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(40); }

// n_d of the codes (2.001, 1.954); densities of the dense lanthanum flints
// about 4.7 to 5.5 g/cm3; their mean expansion from 20 to 300 C about 7 to
// 8.5e-6/K; their index some 5e-4 higher at 145 C than at 20 C.
// clang-format off
const Case CASES[] = {
    {14196, "Hoya TAFD40", NWL, 0, 3, 587.56, 2.001, 5e-4},
    {15017, "Hoya TAFD40-W", NWL, 0, 3, 587.56, 2.001, 5e-4},
    {14197, "Hoya TAFD45", NWL, 0, 3, 587.56, 1.954, 5e-4},
    {17359, "Hoya TAFD45L", NWL, 0, 3, 587.56, 1.954, 5e-4},
    {14196, "Hoya TAFD40", NWL, 0, 10, 587.56, 2.0015, 2.5e-4},
    {17359, "Hoya TAFD45L", NWL, 0, 10, 587.56, 1.9545, 2.5e-4},
    {14196, "Hoya TAFD40", RHO, 0, -1, 293, 4.73, 0.1},
    {14197, "Hoya TAFD45", RHO, 0, -1, 293, 5.1, 0.1},
    {17359, "Hoya TAFD45L", MTE, 0, -1, 573, 7.8e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP040_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 9); }

TEST(GlassesP040_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP040_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
