// The Hoya sharp cut filter glasses of zDefineGlassesP067 against
// well-established values of their kind: n_d and the mean expansion near
// room temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(67); }

// Coloured zinc crowns, n_d about 1.52 to 1.55 (L39, a denser glass, about
// 1.59), their mean expansion near room temperature about 8.5e-6 to 9.8e-6
// 1/K.
// clang-format off
const Case CASES[] = {
    {14502, "Hoya L39", NWL, 0, 0, 587.56, 1.59, 0.01},
    {14504, "Hoya Y44", NWL, 0, 0, 587.56, 1.535, 0.01},
    {14510, "Hoya O58", NWL, 0, 0, 587.56, 1.535, 0.01},
    {14516, "Hoya R72", NWL, 0, 0, 587.56, 1.535, 0.01},
    {14503, "Hoya L42", MTE, 0, -1, 293, 9.2e-6, 0.08},
    {14506, "Hoya Y50", MTE, 0, -1, 293, 9.2e-6, 0.08},
    {14516, "Hoya R72", MTE, 0, -1, 293, 9.2e-6, 0.08},
};
// clang-format on

}  // namespace

TEST(GlassesP067_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP067_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, NWL}); }

TEST(GlassesP067_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
