// The Hoya phosphate moulding glasses of zDefineGlassesP046 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(46); }

// n_d of the codes (1.592, 1.593); densities of the phosphate crowns about 3.1
// to 3.6 g/cm3; their mean expansion from 20 to 300 C about 1.1e-5/K; their
// index changing little with temperature.
// clang-format off
const Case CASES[] = {
    {14211, "Hoya M-PCD51", NWL, 0, 3, 587.56, 1.592, 5e-4},
    {14212, "Hoya MC-PCD51-70", NWL, 0, 3, 587.56, 1.593, 5e-4},
    {14211, "Hoya M-PCD51", NWL, 0, 10, 587.56, 1.592, 5e-4},
    {14214, "Hoya MP-PCD51-70", RHO, 0, -1, 293, 3.14, 0.05},
    {14211, "Hoya M-PCD51", MTE, 0, -1, 573, 1.1e-5, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP046_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP046_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP046_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
