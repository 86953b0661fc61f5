// The Nikon fluor crowns of zDefineGlassesP079 against well-established
// values of their kind: n_d and n_e against the glass codes, J-FK5's index
// at 85 C (a fluor crown's dn/dT about -1E-06/K, as Schott N-FK5's of its
// code), and every supplied curve sampled for sign and trend.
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
    {13922, "Nikon J-FK5", NT, 0, 3, 358.15, 1.4874 - 65 * 1.0e-6, 3e-5},
    {13924, "Nikon J-FKH1", NWL, 0, 5, 587.56, 1.498, 0.001},
    {13924, "Nikon J-FKH1", NWL, 0, 5, 546.07, 1.499, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP079_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP079_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
// J-FK5's index falls as it warms, a fluor crown's way (its 435.8 nm line, as
// Schott N-FK5's, to 68 C).
TEST(GlassesP079_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {13922}, 390);
  glasses().expectTrend(NT, -1, 0.0, 341, {}, {13922});
}
