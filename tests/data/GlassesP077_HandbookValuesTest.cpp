// The Nikon lead-free flints of zDefineGlassesP077 against well-established
// values of their kind: n_d and n_e against the glass codes, the modulus and density of lead-free flint N-F2 (82
// GPa, 2.65 g/cm^3), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(77); }

// clang-format off
const Case CASES[] = {
    {13975, "Nikon J-F1", NWL, 0, 5, 587.56, 1.626, 0.001},
    {13975, "Nikon J-F1", NWL, 0, 5, 546.07, 1.630, 0.001},
    {13976, "Nikon J-F2", NWL, 0, 5, 587.56, 1.620, 0.001},
    {13976, "Nikon J-F2", NWL, 0, 5, 546.07, 1.624, 0.001},
    {13977, "Nikon J-F3", NWL, 0, 5, 587.56, 1.613, 0.001},
    {13977, "Nikon J-F3", NWL, 0, 5, 546.07, 1.617, 0.001},
    {13976, "Nikon J-F2", E, 0, -1, 293.15, 82, 0.05},
    {13976, "Nikon J-F2", RHO, 0, -1, 293.15, 2.65, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP077_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP077_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP077_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
