// The Hoya coloured filter glasses of zDefineGlassesP064 against
// well-established values of their kinds: n_d, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(64); }

// The filter glasses, coloured crowns and light flints: n_d about 1.52 to
// 1.56, the densest green ones about 1.58.
// clang-format off
const Case CASES[] = {
    {14466, "Hoya LB40", NWL, 0, 0, 587.56, 1.55, 0.01},
    {14468, "Hoya LB120", NWL, 0, 0, 587.56, 1.53, 0.01},
    {14469, "Hoya G530", NWL, 0, 0, 587.56, 1.58, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP064_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP064_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP064_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
