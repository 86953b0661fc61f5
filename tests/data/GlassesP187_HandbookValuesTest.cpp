// The Schott barium flints of zDefineGlassesP187 against well-established values of the glasses: N-BAF3 (n_d
// 1.5827, v_d 46.6, 2.79 g/cm^3, though it carries N-BAF10's code), N-BAF4 (1.6057, 2.89 g/cm^3, N-BAK4's code),
// N-BAF10 (1.6700, 3.75 g/cm^3), N-BAF51 (1.6522, 3.33 g/cm^3) and N-BAF52 (1.6086, 3.05 g/cm^3); every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(187); }

// clang-format off
const Case CASES[] = {
    {13720, "Schott N-BAF3", RHO, 0, -1, 293, 2.79, 0.01},
    {13720, "Schott N-BAF3", NWL, 0, 1, 587.6, 1.5827, 0.0005},
    {13720, "Schott N-BAF3", K, 0, -1, 293, 0.0104, 0.05},
    {10681, "Schott N-BAF4", RHO, 0, -1, 293, 2.89, 0.01},
    {10681, "Schott N-BAF4", NWL, 0, 1, 587.6, 1.6057, 0.0005},
    {10682, "Schott N-BAF10", RHO, 0, -1, 293, 3.75, 0.01},
    {10682, "Schott N-BAF10", NWL, 0, 1, 587.6, 1.6700, 0.0005},
    {10682, "Schott N-BAF10", NWL, 0, 3, 587.6, 1.6705, 0.001},
    {10683, "Schott N-BAF51", NWL, 0, 1, 587.6, 1.6522, 0.0005},
    {10683, "Schott N-BAF51", E, 0, -1, 293, 91, 0.05},
    {10684, "Schott N-BAF52", NWL, 0, 1, 587.6, 1.6086, 0.0005},
    {10684, "Schott N-BAF52", RHO, 0, -1, 573, 3.03, 0.01},
    {10684, "Schott N-BAF52", CP, 0, -1, 293, 0.163, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP187_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP187_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

TEST(GlassesP187_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
