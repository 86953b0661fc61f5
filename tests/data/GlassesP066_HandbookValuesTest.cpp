// The Hoya coloured filter glasses of zDefineGlassesP066 against
// well-established values of their kinds: n_d, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(66); }

// Neutral density glasses, grey crowns of n_d about 1.51 to 1.52; the sharp
// cut filters, coloured zinc crowns, about 1.54 to 1.58, their mean
// expansion near room temperature about 8.5e-6 to 9.5e-6 1/K.
// clang-format off
const Case CASES[] = {
    {14491, "Hoya ND25", NWL, 0, 0, 587.56, 1.51, 0.01},
    {14494, "Hoya ND70", NWL, 0, 0, 587.56, 1.51, 0.01},
    {14498, "Hoya W-ND9", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14501, "Hoya L38", NWL, 0, 0, 587.56, 1.56, 0.01},
    {14501, "Hoya L38", MTE, 0, -1, 293, 9.4e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP066_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP066_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP066_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
