// The Schott optical glasses of zDefineGlassesP196 against well-established values of the lanthanum dense flints:
// N-LASF40 (n_d 1.8340, 4.43 g/cm^3), N-LASF41 (1.8350, 4.85 g/cm^3), N-LASF43 (1.8061, 4.26 g/cm^3), N-LASF44
// (1.8042, 4.44 g/cm^3) and N-LASF45 (1.8011, 3.63 g/cm^3, about 1.0 W/(m-K)); every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(196); }

// clang-format off
const Case CASES[] = {
    {10735, "Schott N-LASF40", NWL, 0, 1, 587.6, 1.8340, 0.0005},
    {10735, "Schott N-LASF40", RHO, 0, -1, 293, 4.43, 0.01},
    {10736, "Schott N-LASF41", NWL, 0, 1, 587.6, 1.8350, 0.0005},
    {10736, "Schott N-LASF41", RHO, 0, -1, 573, 4.82, 0.01},
    {10737, "Schott N-LASF43", NWL, 0, 1, 587.6, 1.8061, 0.0005},
    {10737, "Schott N-LASF43", NWL, 0, 3, 587.6, 1.8064, 0.0005},
    {10738, "Schott N-LASF44", NWL, 0, 1, 587.6, 1.8042, 0.0005},
    {10738, "Schott N-LASF44", E, 0, -1, 293, 124, 0.05},
    {10739, "Schott N-LASF45", NWL, 0, 1, 587.6, 1.8011, 0.0005},
    {10739, "Schott N-LASF45", K, 0, -1, 293, 0.0102, 0.05},
    {10739, "Schott N-LASF45", TR, 1, 0, 460, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP196_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP196_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum dense flints' index rises as they warm.
TEST(GlassesP196_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
