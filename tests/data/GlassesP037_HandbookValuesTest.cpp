// The Hoya dense lanthanum flints of zDefineGlassesP037 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(37); }

// n_d of the codes (1.835, 1.904, 1.850, 1.881); densities of the dense
// lanthanum flints about 4.4 to 5.5 g/cm3; their mean expansion from 20 to
// 300 C about 6.5 to 7.5e-6/K.
const Case CASES[] = {
    {14200, "Hoya TAFD5G", NWL, 0, 3, 587.56, 1.835, 5e-4},
    {14189, "Hoya TAFD25", NWL, 0, 3, 587.56, 1.904, 5e-4},
    {17357, "Hoya TAFD34", NWL, 0, 3, 587.56, 1.850, 5e-4},
    {14192, "Hoya TAFD33", NWL, 0, 3, 587.56, 1.881, 5e-4},
    {14192, "Hoya TAFD33", NWL, 0, 10, 587.56, 1.881, 1.5e-3},
    {14192, "Hoya TAFD33", RHO, 0, -1, 293, 5.2, 0.1},
    {14192, "Hoya TAFD33", MTE, 0, -1, 573, 7.2e-6, 0.3},
};

}  // namespace

TEST(GlassesP037_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP037_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP037_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
