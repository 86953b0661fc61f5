// The Hoya phosphate moulding glasses of zDefineGlassesP045 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(45); }

// n_d of the code (1.619); densities of the dense phosphate crowns about 3.5
// to 3.6 g/cm3; their mean expansion from 20 to 300 C about 1.1e-5/K; their
// index changing little with temperature (dn/dT about 1e-6/K).
// clang-format off
const Case CASES[] = {
    {14208, "Hoya M-PCD4", NWL, 0, 3, 587.56, 1.619, 5e-4},
    {14210, "Hoya MC-PCD4-40", NWL, 0, 3, 587.56, 1.619, 5e-4},
    {14208, "Hoya M-PCD4", NWL, 0, 10, 587.56, 1.619, 2.5e-4},
    {14209, "Hoya MP-PCD4-40", RHO, 0, -1, 293, 3.57, 0.05},
    {14208, "Hoya M-PCD4", MTE, 0, -1, 573, 1.1e-5, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP045_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP045_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP045_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
