// The Hoya lanthanum flints of zDefineGlassesP036 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(36); }

// n_d of the codes (1.804, 1.788, 1.791, 1.835); densities of the lanthanum
// flints about 4.3 to 5.1 g/cm3; their mean expansion from 20 to 300 C about
// 6 to 7e-6/K.
const Case CASES[] = {
    {14186, "Hoya TAF3D", NWL, 0, 3, 587.56, 1.804, 5e-4},
    {14187, "Hoya TAF4", NWL, 0, 0, 587.56, 1.788, 5e-4},
    {17356, "Hoya TAF48", NWL, 0, 3, 587.56, 1.791, 5e-4},
    {14199, "Hoya TAFD5F", NWL, 0, 3, 587.56, 1.835, 5e-4},
    {14199, "Hoya TAFD5F", NWL, 0, 10, 587.56, 1.835, 1.5e-3},
    {14199, "Hoya TAFD5F", RHO, 0, -1, 293, 4.7, 0.1},
    {14199, "Hoya TAFD5F", MTE, 0, -1, 573, 7.0e-6, 0.3},
};

}  // namespace

TEST(GlassesP036_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP036_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP036_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
