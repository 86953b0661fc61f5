// The Schott optical glasses of zDefineGlassesP188 against well-established values of the glasses: the barium light
// flints N-BALF4 (n_d 1.5796, 3.11 g/cm^3) and N-BALF5 (1.5474, 2.61 g/cm^3), the barium heavy flints N-BASF2
// (1.6645, 3.15 g/cm^3) and N-BASF64 (1.7040, 3.20 g/cm^3, 105 GPa) and the boron crown N-BK7 (1.5168, 2.51 g/cm^3,
// about 1.05 W/(m-K) and 0.76 J/(g-K) at 20 C, 82 GPa); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(188); }

// clang-format off
const Case CASES[] = {
    {10685, "Schott N-BALF4", RHO, 0, -1, 293, 3.11, 0.01},
    {10685, "Schott N-BALF4", NWL, 0, 1, 587.6, 1.5796, 0.0005},
    {10686, "Schott N-BALF5", NWL, 0, 1, 587.6, 1.5474, 0.0005},
    {10686, "Schott N-BALF5", K, 0, -1, 293, 0.0105, 0.05},
    {10721, "Schott N-BASF2", NWL, 0, 1, 587.6, 1.6645, 0.0005},
    {10721, "Schott N-BASF2", RHO, 0, -1, 573, 3.13, 0.01},
    {10722, "Schott N-BASF64", NWL, 0, 1, 587.6, 1.7040, 0.0005},
    {10722, "Schott N-BASF64", E, 0, -1, 293, 105, 0.05},
    {1430, "Schott N-BK7", RHO, 0, -1, 293, 2.51, 0.01},
    {1430, "Schott N-BK7", NWL, 0, 1, 587.6, 1.5168, 0.0005},
    {1430, "Schott N-BK7", NWL, 0, 1, 1014, 1.5075, 0.0005},
    {1430, "Schott N-BK7", K, 0, -1, 293, 0.0105, 0.06},
    {1430, "Schott N-BK7", K, 0, -1, 573, 0.0128, 0.1},
    {1430, "Schott N-BK7", CP, 0, -1, 293, 0.181, 0.05},
    {1430, "Schott N-BK7", E, 0, -1, 293, 82, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP188_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP188_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

TEST(GlassesP188_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
