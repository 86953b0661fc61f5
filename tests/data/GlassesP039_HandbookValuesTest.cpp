// The Hoya dense lanthanum flints of zDefineGlassesP039 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(39); }

// n_d of the codes (1.911, 1.900); densities of the dense lanthanum flints
// about 4.8 to 5.5 g/cm3; their mean expansion from 20 to 300 C about 7 to
// 8.5e-6/K; their index some 5e-4 higher at 145 C than at 20 C.
// clang-format off
const Case CASES[] = {
    {17358, "Hoya TAFD35L", NWL, 0, 3, 587.56, 1.911, 5e-4},
    {14194, "Hoya TAFD37", NWL, 0, 3, 587.56, 1.900, 5e-4},
    {14195, "Hoya TAFD37A", NWL, 0, 3, 587.56, 1.900, 5e-4},
    {14194, "Hoya TAFD37", NWL, 0, 10, 587.56, 1.9005, 2.5e-4},
    {17358, "Hoya TAFD35L", RHO, 0, -1, 293, 4.85, 0.1},
    {14194, "Hoya TAFD37", RHO, 0, -1, 293, 5.2, 0.1},
    {14195, "Hoya TAFD37A", MTE, 0, -1, 573, 7.8e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP039_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP039_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP039_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
