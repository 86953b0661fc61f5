// The Schott optical glasses of zDefineGlassesP195 against well-established values of the glasses: the lanthanum
// crown N-LAK34 (n_d 1.7290, 4.02 g/cm^3) and the lanthanum dense flints N-LASF9 and N-LASF9HT (1.8503,
// 4.41 g/cm^3), N-LASF31 (1.8810, 5.41 g/cm^3) and N-LASF31A (1.8830, 5.51 g/cm^3), about 0.8 to 0.9 W/(m-K); every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(195); }

// clang-format off
const Case CASES[] = {
    {10712, "Schott N-LAK34", NWL, 0, 1, 587.6, 1.7290, 0.0005},
    {10712, "Schott N-LAK34", RHO, 0, -1, 293, 4.02, 0.01},
    {10732, "Schott N-LASF9", NWL, 0, 1, 587.6, 1.8503, 0.0005},
    {10732, "Schott N-LASF9", RHO, 0, -1, 573, 4.38, 0.01},
    {10733, "Schott N-LASF9HT", NWL, 0, 3, 587.6, 1.8505, 0.0005},
    {10733, "Schott N-LASF9HT", TR, 1, 0, 460, 0.99, 0.01},
    {13724, "Schott N-LASF31", NWL, 0, 1, 587.6, 1.8810, 0.0005},
    {13724, "Schott N-LASF31", K, 0, -1, 293, 0.0091, 0.05},
    {10734, "Schott N-LASF31A", NWL, 0, 1, 587.6, 1.8830, 0.0005},
    {10734, "Schott N-LASF31A", RHO, 0, -1, 293, 5.51, 0.01},
    {10734, "Schott N-LASF31A", E, 0, -1, 293, 126, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP195_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP195_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum glasses' index rises as they warm.
TEST(GlassesP195_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
