// The Schott optical glasses of zDefineGlassesP200 against well-established values of the dense flints: N-SF5 (n_d
// 1.6727, 2.86 g/cm^3, 1.00 W/(m-K)) and N-SF6 and its grades (1.8052, 3.37 g/cm^3, 0.96 W/(m-K)); every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(200); }

// clang-format off
const Case CASES[] = {
    {10750, "Schott N-SF5", NWL, 0, 1, 587.6, 1.6727, 0.0005},
    {10750, "Schott N-SF5", RHO, 0, -1, 293, 2.86, 0.01},
    {10750, "Schott N-SF5", RHO, 0, -1, 573, 2.84, 0.01},
    {10750, "Schott N-SF5", K, 0, -1, 293, 0.0100, 0.05},
    {10750, "Schott N-SF5", TR, 1, 0, 546, 0.993, 0.01},
    {10751, "Schott N-SF6", NWL, 0, 1, 587.6, 1.8052, 0.0005},
    {10751, "Schott N-SF6", NWL, 0, 3, 587.6, 1.8055, 0.0005},
    {10751, "Schott N-SF6", RHO, 0, -1, 573, 3.34, 0.01},
    {10751, "Schott N-SF6", K, 0, -1, 373, 0.0103, 0.05},
    {10752, "Schott N-SF6HT", TR, 1, 0, 580, 0.995, 0.01},
    {10753, "Schott N-SF6HTultra", TR, 1, 0, 420, 0.95, 0.01},
    {14086, "Schott N-SF6Q2", RHO, 0, -1, 293, 3.37, 0.01},
    {14086, "Schott N-SF6Q2", NWL, 0, 1, 587.6, 1.8052, 0.0005},
};
// clang-format on

}  // namespace

TEST(GlassesP200_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP200_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP200_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
