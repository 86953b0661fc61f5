// The Schott optical glasses of zDefineGlassesP199 against well-established values: the phosphate dense crown N-PSK53A
// (n_d 1.6180, 3.57 g/cm^3, 0.64 W/(m-K)) and the dense flints N-SF1 (1.7174, 3.03 g/cm^3, 1.00 W/(m-K)), N-SF2
// (1.6477, 2.72 g/cm^3, 1.14 W/(m-K)) and N-SF4 (1.7551, 3.15 g/cm^3, 0.95 W/(m-K)); every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(199); }

// clang-format off
const Case CASES[] = {
    {10668, "Schott N-PSK53A", NWL, 0, 1, 587.6, 1.6180, 0.0005},
    {10668, "Schott N-PSK53A", RHO, 0, -1, 293, 3.57, 0.01},
    {10668, "Schott N-PSK53A", RHO, 0, -1, 573, 3.54, 0.01},
    {10668, "Schott N-PSK53A", K, 0, -1, 293, 0.0064, 0.05},
    {10668, "Schott N-PSK53A", TR, 1, 0, 460, 0.99, 0.01},
    {10747, "Schott N-SF1", NWL, 0, 1, 587.6, 1.7174, 0.0005},
    {10747, "Schott N-SF1", RHO, 0, -1, 573, 3.00, 0.01},
    {10747, "Schott N-SF1", K, 0, -1, 293, 0.0100, 0.05},
    {10747, "Schott N-SF1", TR, 1, 0, 546, 0.994, 0.01},
    {10748, "Schott N-SF2", NWL, 0, 1, 587.6, 1.6477, 0.0005},
    {10748, "Schott N-SF2", RHO, 0, -1, 293, 2.72, 0.01},
    {10748, "Schott N-SF2", K, 0, -1, 373, 0.0122, 0.05},
    {10749, "Schott N-SF4", NWL, 0, 1, 587.6, 1.7551, 0.0005},
    {10749, "Schott N-SF4", NWL, 0, 3, 587.6, 1.7553, 0.0005},
    {10749, "Schott N-SF4", RHO, 0, -1, 573, 3.12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP199_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP199_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm; the phosphate dense crown's falls (its own test).
TEST(GlassesP199_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {10668}, 380);
}
