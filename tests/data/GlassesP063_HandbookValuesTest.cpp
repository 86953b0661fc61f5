// The Hoya glasses of zDefineGlassesP063 against well-established values of
// their kinds: n_d of the optical glasses and of the filter glasses, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(63); }

// n_d of TAF1's code (1.773); the filter glasses, coloured crowns and light
// flints, about 1.52 to 1.56 for the light ones and up to about 1.61 for the
// dense colour compensating glasses.
// clang-format off
const Case CASES[] = {
    {14275, "Hoya M-TAF1", NWL, 0, 0, 587.56, 1.773, 5e-4},
    {14455, "Hoya B440", NWL, 0, 0, 587.56, 1.54, 0.01},
    {14458, "Hoya C500S", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14459, "Hoya C5000", NWL, 0, 0, 587.56, 1.60, 0.015},
    {14462, "Hoya E-LA120", NWL, 0, 0, 587.56, 1.54, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP063_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP063_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP063_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
