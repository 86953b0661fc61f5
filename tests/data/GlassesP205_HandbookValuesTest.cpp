// The Schott optical glasses of zDefineGlassesP205 against well-established values: the dense crowns N-SK11 (n_d
// 1.5638, 3.08 g/cm^3), N-SK14 (1.6031, 3.44 g/cm^3, 0.85 W/(m-K)), N-SK15 (1.6230, 3.62 g/cm^3) and N-SK16 (1.6204,
// 3.58 g/cm^3, 0.82 W/(m-K)) and the very dense crown N-SSK2 (1.6223, 3.53 g/cm^3, 0.81 W/(m-K) at 20 C, 0.87 at 100
// C); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(205); }

// clang-format off
const Case CASES[] = {
    {10691, "Schott N-SK11", NWL, 0, 1, 587.6, 1.5638, 0.0005},
    {10691, "Schott N-SK11", RHO, 0, -1, 573, 3.06, 0.01},
    {10692, "Schott N-SK14", NWL, 0, 1, 587.6, 1.6031, 0.0005},
    {10692, "Schott N-SK14", K, 0, -1, 293, 0.0085, 0.05},
    {10692, "Schott N-SK14", TR, 1, 0, 436, 0.988, 0.01},
    {13728, "Schott N-SK15", NWL, 0, 1, 587.6, 1.6230, 0.0005},
    {13728, "Schott N-SK15", RHO, 0, -1, 293, 3.62, 0.01},
    {10693, "Schott N-SK16", NWL, 0, 1, 587.6, 1.6204, 0.0005},
    {10693, "Schott N-SK16", NWL, 0, 3, 587.6, 1.6206, 0.0005},
    {10693, "Schott N-SK16", RHO, 0, -1, 573, 3.56, 0.01},
    {10699, "Schott N-SSK2", NWL, 0, 1, 587.6, 1.6223, 0.0005},
    {10699, "Schott N-SSK2", K, 0, -1, 373, 0.0087, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP205_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP205_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense crowns' index rises as they warm.
TEST(GlassesP205_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 330); }
