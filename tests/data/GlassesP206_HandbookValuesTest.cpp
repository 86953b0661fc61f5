// The Schott optical glasses of zDefineGlassesP206 against well-established values: the very dense crowns N-SSK5 (n_d
// 1.6584, 3.71 g/cm^3) and N-SSK8 (1.6177, 3.27 g/cm^3, 0.84 W/(m-K)), the zinc crowns N-ZK7 (1.5085, 2.49 g/cm^3,
// 1.04 W/(m-K), E 70.8 GPa) and N-ZK7A (1.5080, 2.47 g/cm^3) and the short flint N-KZFS2 (1.5584, 2.54 g/cm^3);
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(206); }

// clang-format off
const Case CASES[] = {
    {10700, "Schott N-SSK5", NWL, 0, 1, 587.6, 1.6584, 0.0005},
    {10700, "Schott N-SSK5", RHO, 0, -1, 573, 3.68, 0.01},
    {10701, "Schott N-SSK8", NWL, 0, 1, 587.6, 1.6177, 0.0005},
    {10701, "Schott N-SSK8", K, 0, -1, 293, 0.0084, 0.05},
    {1431, "Schott N-ZK7", NWL, 0, 1, 587.6, 1.5085, 0.0005},
    {1431, "Schott N-ZK7", E, 0, -1, 293, 70.8, 0.02},
    {1431, "Schott N-ZK7", E, 0, -1, 573, 70.5, 0.02},
    {1431, "Schott N-ZK7", K, 0, -1, 293, 0.0104, 0.05},
    {10676, "Schott N-ZK7A", NWL, 0, 1, 587.6, 1.5080, 0.0005},
    {10676, "Schott N-ZK7A", RHO, 0, -1, 293, 2.47, 0.01},
    {10777, "Schott N-KZFS2", NWL, 0, 1, 587.6, 1.5584, 0.0005},
    {10777, "Schott N-KZFS2", NWL, 0, 3, 587.6, 1.5586, 0.0005},
    {10777, "Schott N-KZFS2", RHO, 0, -1, 573, 2.53, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP206_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP206_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR, E});
}

// The crowns' and the short flint's index rises as they warm.
TEST(GlassesP206_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 330); }
