// The Nikon special short flints of zDefineGlassesP082 against well-established values of their kind: n_d and n_e
// against the glass codes, the index at 85 C about 3E-04 above n_d (dn/dT of a dense flint, 2 to 7E-06/K), the
// moduli of dense flints (about 90 to 110 GPa) and their mean expansion to 300 C (about 8E-06/K), and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(82); }

// clang-format off
const Case CASES[] = {
    {13941, "Nikon J-KZFH7", NWL, 0, 5, 587.56, 1.732, 0.001},
    {13941, "Nikon J-KZFH7", NWL, 0, 5, 546.07, 1.736, 0.001},
    {13942, "Nikon J-KZFH9", NWL, 0, 5, 587.56, 1.738, 0.001},
    {13942, "Nikon J-KZFH9", NWL, 0, 5, 546.07, 1.743, 0.001},
    {13941, "Nikon J-KZFH7", NT, 0, 3, 358.15, 1.7324, 1e-4},
    {13942, "Nikon J-KZFH9", NT, 0, 3, 358.15, 1.7384, 1e-4},
    {13941, "Nikon J-KZFH7", E, 0, -1, 293.15, 100, 0.1},
    {13940, "Nikon J-KZFH6", MTE, 0, -1, 573, 8e-6, 0.25},
};
// clang-format on

}  // namespace

TEST(GlassesP082_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP082_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises from the absorption edge to past 430 nm.
TEST(GlassesP082_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
