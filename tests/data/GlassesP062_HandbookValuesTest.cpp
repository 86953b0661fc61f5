// The Hoya moulding glasses of zDefineGlassesP062 against well-established
// values of their kinds: n_d at room temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(62); }

// n_d of the codes (1.713, 1.923, 1.731 and 1.743).
// clang-format off
const Case CASES[] = {
    {14266, "Hoya M-LAC8", NWL, 0, 0, 587.56, 1.713, 5e-4},
    {14268, "Hoya M-FDS1", NWL, 0, 0, 587.56, 1.923, 5e-4},
    {14271, "Hoya MP-LAF81", NWL, 0, 0, 587.56, 1.731, 5e-4},
    {14274, "Hoya MC-NBF1", NWL, 0, 0, 587.56, 1.743, 5e-4},
};
// clang-format on

}  // namespace

TEST(GlassesP062_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP062_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP062_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
