// The Hoya sharp cut, multiband calibration and UV filter glasses of zDefineGlassesP069 against
// well-established values of their kinds: n_d, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(69); }

// Coloured silicate glasses: n_d from about 1.52 for the light crowns to about
// 1.67 for the 4.0 g/cm3 flint-like UV34N (SF2, 3.86 g/cm3, has 1.648), the
// IR cut filters about 1.56 to 1.58; mean expansion near room temperature
// about 7e-6 to 1.0e-5 1/K.
// clang-format off
const Case CASES[] = {
    {14531, "Hoya W-IR780", NWL, 0, 0, 587.56, 1.566, 0.01},
    {14533, "Hoya W-IR830", NWL, 0, 0, 587.56, 1.57, 0.01},
    {14539, "Hoya UV30N", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14541, "Hoya UV34N", NWL, 0, 0, 587.56, 1.66, 0.02},
    {14545, "Hoya U340", NWL, 0, 0, 587.56, 1.55, 0.01},
    {14547, "Hoya U360", NWL, 0, 0, 587.56, 1.54, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP069_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP069_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP069_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
