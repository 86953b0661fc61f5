// The Schott optical glasses of zDefineGlassesP198 against well-established values: the lanthanum dense flint
// N-LASF55 (n_d 1.9540, 4.86 g/cm^3, 0.90 W/(m-K)), the phosphate crowns N-PK51 (1.5290, 3.86 g/cm^3, 0.65 W/(m-K))
// and N-PK52A (1.4970, 3.70 g/cm^3) and the phosphate dense crowns N-PSK3 (1.5520, 2.91 g/cm^3) and N-PSK53 (1.6201,
// 3.60 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(198); }

// clang-format off
const Case CASES[] = {
    {10743, "Schott N-LASF55", NWL, 0, 1, 587.6, 1.9540, 0.0005},
    {10743, "Schott N-LASF55", RHO, 0, -1, 293, 4.86, 0.01},
    {10743, "Schott N-LASF55", RHO, 0, -1, 573, 4.83, 0.01},
    {10743, "Schott N-LASF55", K, 0, -1, 293, 0.0090, 0.05},
    {10743, "Schott N-LASF55", TR, 1, 0, 460, 0.99, 0.01},
    {10665, "Schott N-PK51", NWL, 0, 1, 587.6, 1.5290, 0.0005},
    {10665, "Schott N-PK51", RHO, 0, -1, 293, 3.86, 0.01},
    {10665, "Schott N-PK51", RHO, 0, -1, 573, 3.83, 0.01},
    {10665, "Schott N-PK51", K, 0, -1, 293, 0.0065, 0.05},
    {10666, "Schott N-PK52A", NWL, 0, 1, 587.6, 1.4970, 0.0005},
    {10666, "Schott N-PK52A", RHO, 0, -1, 573, 3.67, 0.01},
    {10667, "Schott N-PSK3", NWL, 0, 1, 587.6, 1.5520, 0.0005},
    {10667, "Schott N-PSK3", RHO, 0, -1, 573, 2.89, 0.01},
    {10788, "Schott N-PSK53", NWL, 0, 1, 587.6, 1.6201, 0.0005},
    {10788, "Schott N-PSK53", RHO, 0, -1, 293, 3.60, 0.01},
    {10788, "Schott N-PSK53", RHO, 0, -1, 573, 3.57, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP198_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP198_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum dense flint's index rises as it warms; the phosphate crowns' and N-PSK53's falls (their own tests).
TEST(GlassesP198_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {10665, 10666, 10788}, 380);
}
