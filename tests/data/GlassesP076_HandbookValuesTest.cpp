// The Nikon dense barium flints and borosilicate crown of zDefineGlassesP076 against well-established
// values of their kind: n_d and n_e against the glass codes, N-BK7's modulus (82 GPa) and density (2.51 g/cm^3), and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(76); }

// clang-format off
const Case CASES[] = {
    {13954, "Nikon J-BASF7", NWL, 0, 5, 587.56, 1.702, 0.001},
    {13954, "Nikon J-BASF7", NWL, 0, 5, 546.07, 1.706, 0.001},
    {13955, "Nikon J-BASF8", NWL, 0, 5, 587.56, 1.723, 0.001},
    {13955, "Nikon J-BASF8", NWL, 0, 5, 546.07, 1.728, 0.001},
    {13932, "Nikon J-BK7A", NWL, 0, 5, 587.56, 1.517, 0.001},
    {13932, "Nikon J-BK7A", NWL, 0, 5, 546.07, 1.519, 0.001},
    {13932, "Nikon J-BK7A", E, 0, -1, 293.15, 82, 0.05},
    {13932, "Nikon J-BK7A", RHO, 0, -1, 293.15, 2.51, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP076_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP076_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off (J-BAK1's
// quoted curve, which these carry, peaks 145 nm past its edge).
TEST(GlassesP076_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
