// The Schott optical glasses of zDefineGlassesP194 against well-established values of the lanthanum crowns: N-LAK21
// (n_d 1.6400, 3.74 g/cm^3), N-LAK22 (1.6510, 3.77 g/cm^3), N-LAK28 (1.7440, 4.09 g/cm^3), N-LAK33A (1.7540) and
// N-LAK33B (1.7550, 4.22 g/cm^3, 122 GPa), 0.75 to 0.9 W/(m-K); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(194); }

// clang-format off
const Case CASES[] = {
    {10708, "Schott N-LAK21", NWL, 0, 1, 587.6, 1.6400, 0.0005},
    {10708, "Schott N-LAK21", RHO, 0, -1, 293, 3.74, 0.01},
    {10708, "Schott N-LAK21", MTE, 0, -1, 573, 8.1e-6, 0.1},
    {10709, "Schott N-LAK22", NWL, 0, 1, 587.6, 1.6510, 0.0005},
    {10709, "Schott N-LAK22", K, 0, -1, 293, 0.0075, 0.05},
    {10710, "Schott N-LAK28", NWL, 0, 1, 587.6, 1.7440, 0.0005},
    {10710, "Schott N-LAK28", NWL, 0, 3, 587.6, 1.7441, 0.0005},
    {12245, "Schott N-LAK33A", NWL, 0, 1, 587.6, 1.7540, 0.0005},
    {12245, "Schott N-LAK33A", RHO, 0, -1, 293, 4.22, 0.01},
    {10711, "Schott N-LAK33B", NWL, 0, 1, 587.6, 1.7550, 0.0005},
    {10711, "Schott N-LAK33B", E, 0, -1, 293, 122, 0.05},
    {10711, "Schott N-LAK33B", TR, 1, 0, 460, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP194_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP194_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum crowns' index rises as they warm.
TEST(GlassesP194_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
