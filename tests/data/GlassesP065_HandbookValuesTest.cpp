// The Hoya coloured filter glasses of zDefineGlassesP065 against
// well-established values of their kinds: n_d, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(65); }

// Phosphate heat absorbing glasses n_d about 1.52 to 1.54; the coloured
// crowns of the infrared and neutral density filters about 1.51 to 1.56, the
// densest red ones about 1.60 to 1.63.
// clang-format off
const Case CASES[] = {
    {14476, "Hoya HA50", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14478, "Hoya IR80N", NWL, 0, 0, 587.56, 1.56, 0.01},
    {14482, "Hoya RM100", NWL, 0, 0, 587.56, 1.62, 0.01},
    {14486, "Hoya V11", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14561, "Hoya ND1", NWL, 0, 0, 587.56, 1.52, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP065_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP065_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP065_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
