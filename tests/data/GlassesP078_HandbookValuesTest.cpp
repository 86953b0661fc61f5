// The Nikon flints of zDefineGlassesP078 against well-established
// values of their kind: n_d and n_e against the glass codes, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(78); }

// clang-format off
const Case CASES[] = {
    {13978, "Nikon J-F5", NWL, 0, 5, 587.56, 1.603, 0.001},
    {13978, "Nikon J-F5", NWL, 0, 5, 546.07, 1.607, 0.001},
    {13979, "Nikon J-F8", NWL, 0, 5, 587.56, 1.596, 0.001},
    {13979, "Nikon J-F8", NWL, 0, 5, 546.07, 1.599, 0.001},
    {13980, "Nikon J-F16", NWL, 0, 5, 587.56, 1.593, 0.001},
    {13980, "Nikon J-F16", NWL, 0, 5, 546.07, 1.597, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP078_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP078_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP078_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
