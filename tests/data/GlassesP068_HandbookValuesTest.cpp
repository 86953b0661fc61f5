// The Hoya W-series sharp cut filter glasses of zDefineGlassesP068 against
// well-established values of their kind: n_d and the mean expansion near
// room temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(68); }

// Coloured zinc crowns, n_d about 1.52 to 1.54, their mean expansion near
// room temperature about 8.5e-6 to 9.8e-6 1/K.
// clang-format off
const Case CASES[] = {
    {14517, "Hoya W-L420", NWL, 0, 0, 587.56, 1.53, 0.01},
    {14522, "Hoya W-Y495", NWL, 0, 0, 587.56, 1.53, 0.01},
    {14528, "Hoya W-R695", NWL, 0, 0, 587.56, 1.53, 0.01},
    {14517, "Hoya W-L420", MTE, 0, -1, 293, 9.2e-6, 0.08},
    {14536, "Hoya W-O570", MTE, 0, -1, 293, 9.2e-6, 0.08},
    {14528, "Hoya W-R695", MTE, 0, -1, 293, 9.2e-6, 0.08},
};
// clang-format on

}  // namespace

TEST(GlassesP068_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP068_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP068_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
