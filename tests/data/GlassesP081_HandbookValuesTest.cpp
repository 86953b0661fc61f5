// The Nikon crown flint and short flints of zDefineGlassesP081 against well-established
// values of their kind: n_d and n_e against the glass codes, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(81); }

// clang-format off
const Case CASES[] = {
    {13944, "Nikon J-KF6", NWL, 0, 5, 587.56, 1.517, 0.001},
    {13944, "Nikon J-KF6", NWL, 0, 5, 546.07, 1.520, 0.001},
    {13938, "Nikon J-KZFH1", NWL, 0, 5, 587.56, 1.613, 0.001},
    {13938, "Nikon J-KZFH1", NWL, 0, 5, 546.07, 1.616, 0.001},
    {13939, "Nikon J-KZFH4", NWL, 0, 5, 587.56, 1.553, 0.001},
    {13939, "Nikon J-KZFH4", NWL, 0, 5, 546.07, 1.555, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP081_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP081_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP081_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
