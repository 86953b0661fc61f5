// The Schott optical glasses of zDefineGlassesP209 against well-established values of the catalogue's glasses:
// P-LAK35 (n_d 1.6935, 3.85 g/cm^3), P-LASF47 (1.8061, 4.54 g/cm^3), P-LASF50 (1.8086, 4.54 g/cm^3) and P-LASF51
// (1.8100, 4.58 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(209); }

// clang-format off
const Case CASES[] = {
    {10713, "Schott P-LAK35", NWL, 0, 1, 587.6, 1.6935, 0.0005},
    {10713, "Schott P-LAK35", RHO, 0, -1, 293, 3.85, 0.01},
    {10744, "Schott P-LASF47", NWL, 0, 1, 587.6, 1.8061, 0.0005},
    {10744, "Schott P-LASF47", NWL, 0, 3, 587.6, 1.8066, 0.0005},
    {10744, "Schott P-LASF47", RHO, 0, -1, 573, 4.51, 0.01},
    {10745, "Schott P-LASF50", NWL, 0, 1, 587.6, 1.8086, 0.0005},
    {10745, "Schott P-LASF50", E, 0, -1, 293, 119, 0.05},
    {10746, "Schott P-LASF51", NWL, 0, 1, 587.6, 1.8100, 0.0005},
    {10746, "Schott P-LASF51", RHO, 0, -1, 293, 4.58, 0.01},
    {10746, "Schott P-LASF51", TR, 1, 0, 460, 0.98, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP209_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP209_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum crown's and dense flints' index rises as they warm.
TEST(GlassesP209_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
