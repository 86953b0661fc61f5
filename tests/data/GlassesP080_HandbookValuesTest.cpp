// The Nikon fluor crown and crowns of zDefineGlassesP080 against well-established
// values of their kind: n_d and n_e against the glass codes, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(80); }

// clang-format off
const Case CASES[] = {
    {13925, "Nikon J-FKH2", NWL, 0, 5, 587.56, 1.456, 0.001},
    {13925, "Nikon J-FKH2", NWL, 0, 5, 546.07, 1.457, 0.001},
    {13936, "Nikon J-K3", NWL, 0, 5, 587.56, 1.518, 0.001},
    {13936, "Nikon J-K3", NWL, 0, 5, 546.07, 1.520, 0.001},
    {13937, "Nikon J-K5", NWL, 0, 5, 587.56, 1.522, 0.001},
    {13937, "Nikon J-K5", NWL, 0, 5, 546.07, 1.525, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP080_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP080_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP080_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
