// The Nikon fluor crowns of zDefineGlassesP079 against well-established
// values of their kind: n_d and n_e against the glass codes, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(79); }

// clang-format off
const Case CASES[] = {
    {13923, "Nikon J-FK01A", NWL, 0, 5, 587.56, 1.497, 0.001},
    {13923, "Nikon J-FK01A", NWL, 0, 5, 546.07, 1.498, 0.001},
    {13922, "Nikon J-FK5", NWL, 0, 5, 587.56, 1.487, 0.001},
    {13922, "Nikon J-FK5", NWL, 0, 5, 546.07, 1.489, 0.001},
    {13924, "Nikon J-FKH1", NWL, 0, 5, 587.56, 1.498, 0.001},
    {13924, "Nikon J-FKH1", NWL, 0, 5, 546.07, 1.499, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP079_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP079_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP079_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
