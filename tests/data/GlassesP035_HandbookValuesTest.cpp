// The Hoya lanthanum crowns and flints of zDefineGlassesP035 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(35); }

// n_d of the codes (1.729, 1.773, 1.795, 1.804); densities of the lanthanum
// crowns and flints about 4.0 to 4.7 g/cm3; their mean expansion from 20 to
// 300 C about 6 to 7e-6/K.
const Case CASES[] = {
    {17355, "Hoya TAC8P", NWL, 0, 3, 587.56, 1.729, 5e-4},
    {17339, "Hoya TAF1", NWL, 0, 3, 587.56, 1.773, 5e-4},
    {14184, "Hoya TAF2", NWL, 0, 0, 587.56, 1.795, 5e-4},
    {14185, "Hoya TAF3", NWL, 0, 3, 587.56, 1.804, 5e-4},
    {14185, "Hoya TAF3", NWL, 0, 10, 587.56, 1.804, 1.5e-3},
    {14185, "Hoya TAF3", RHO, 0, -1, 293, 4.6, 0.1},
    {14185, "Hoya TAF3", MTE, 0, -1, 573, 6.8e-6, 0.3},
};

}  // namespace

TEST(GlassesP035_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP035_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP035_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
