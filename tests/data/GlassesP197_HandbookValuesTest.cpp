// The Schott optical glasses of zDefineGlassesP197 against well-established values of the lanthanum dense flints:
// N-LASF45HT (n_d 1.8011, 3.63 g/cm^3), N-LASF46 (1.9010, 4.46 g/cm^3), N-LASF46A (1.9040, 4.45 g/cm^3) and N-LASF46B
// (1.9040, 4.51 g/cm^3), about 0.9 to 1.0 W/(m-K); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(197); }

// clang-format off
const Case CASES[] = {
    {10740, "Schott N-LASF45HT", NWL, 0, 1, 587.6, 1.8011, 0.0005},
    {10740, "Schott N-LASF45HT", TR, 1, 0, 460, 0.99, 0.01},
    {13725, "Schott N-LASF46", NWL, 0, 1, 587.6, 1.9010, 0.0005},
    {13725, "Schott N-LASF46", RHO, 0, -1, 293, 4.46, 0.01},
    {10741, "Schott N-LASF46A", NWL, 0, 1, 587.6, 1.9040, 0.0005},
    {10741, "Schott N-LASF46A", NWL, 0, 3, 587.6, 1.9043, 0.0005},
    {10741, "Schott N-LASF46A", K, 0, -1, 293, 0.0091, 0.05},
    {10742, "Schott N-LASF46B", NWL, 0, 1, 587.6, 1.9040, 0.0005},
    {10742, "Schott N-LASF46B", RHO, 0, -1, 573, 4.48, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP197_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 9); }

TEST(GlassesP197_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum dense flints' index rises as they warm.
TEST(GlassesP197_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
