// The Hoya dense lanthanum flints of zDefineGlassesP038 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(38); }

// n_d of the codes (1.911, 1.883, 1.871); densities of the dense lanthanum
// flints about 4.8 to 5.5 g/cm3; their mean expansion from 20 to 300 C about
// 7 to 8e-6/K.
const Case CASES[] = {
    {14193, "Hoya TAFD35", NWL, 0, 3, 587.56, 1.911, 5e-4},
    {14190, "Hoya TAFD30", NWL, 0, 3, 587.56, 1.883, 5e-4},
    {14191, "Hoya TAFD32", NWL, 0, 3, 587.56, 1.871, 5e-4},
    {14191, "Hoya TAFD32", NWL, 0, 10, 587.56, 1.871, 1.5e-3},
    {14193, "Hoya TAFD35", RHO, 0, -1, 293, 4.97, 0.1},
    {14191, "Hoya TAFD32", MTE, 0, -1, 573, 7.6e-6, 0.3},
};

}  // namespace

TEST(GlassesP038_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP038_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP038_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
