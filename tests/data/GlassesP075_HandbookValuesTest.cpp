// The Nikon barium flints of zDefineGlassesP075 against well-established
// values of their kind: n_d and n_e against the glass codes, the moduli of
// dense barium flints (about 80 to 95 GPa), and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(75); }

// clang-format off
const Case CASES[] = {
    {13945, "Nikon J-BALF4", NWL, 0, 5, 587.56, 1.580, 0.001},
    {13952, "Nikon J-BASF2", NWL, 0, 5, 546.07, 1.669, 0.001},
    {13953, "Nikon J-BASF6", NWL, 0, 5, 587.56, 1.668, 0.001},
    {13953, "Nikon J-BASF6", E, 0, -1, 293.15, 90, 0.08},
};
// clang-format on

}  // namespace

TEST(GlassesP075_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP075_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP075_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
