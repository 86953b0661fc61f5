// The Nikon barium flints of zDefineGlassesP072 against well-established
// values of their kind: n_d of the barium flints J-BAF4 matches (N-BAF4:
// 1.6057), the moduli of barium flints (70 to 90 GPa), and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(72); }

// clang-format off
const Case CASES[] = {
    {13947, "Nikon J-BAF4", NWL, 0, 5, 587.56, 1.6057, 0.001},
    {13948, "Nikon J-BAF8", NWL, 0, 5, 587.56, 1.624, 0.001},
    {13946, "Nikon J-BAF3", E, 0, -1, 293.15, 76, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP072_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP072_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP072_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
