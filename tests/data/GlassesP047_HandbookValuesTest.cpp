// The Hoya phosphate moulding glasses of zDefineGlassesP047 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(47); }

// n_d of the code (1.639); densities of the phosphate crowns about 3.1 to
// 3.6 g/cm3; their mean expansion from 20 to 300 C about 1.1 to 1.4e-5/K;
// their index changing little with temperature.
// clang-format off
const Case CASES[] = {
    {15020, "Hoya M-PCD55AR", NWL, 0, 3, 587.56, 1.639, 5e-4},
    {15021, "Hoya MP-PCD55AR", NWL, 0, 10, 587.56, 1.639, 5e-4},
    {15020, "Hoya M-PCD55AR", RHO, 0, -1, 293, 3.57, 0.05},
    {15021, "Hoya MP-PCD55AR", MTE, 0, -1, 573, 1.25e-5, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP047_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP047_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP047_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
