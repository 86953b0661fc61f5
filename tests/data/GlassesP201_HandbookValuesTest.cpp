// The Schott optical glasses of zDefineGlassesP201 against well-established values of the dense flints: N-SF8 (n_d
// 1.6889, 2.90 g/cm^3, 1.03 W/(m-K)), N-SF10 (1.7283, 3.05 g/cm^3, 0.96 W/(m-K)), N-SF11 (1.7847, 3.22 g/cm^3,
// 0.95 W/(m-K)) and N-SF14 (1.7618, 3.12 g/cm^3, 1.00 W/(m-K)); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(201); }

// clang-format off
const Case CASES[] = {
    {10754, "Schott N-SF8", NWL, 0, 1, 587.6, 1.6889, 0.0005},
    {10754, "Schott N-SF8", RHO, 0, -1, 573, 2.88, 0.01},
    {10754, "Schott N-SF8", K, 0, -1, 293, 0.0103, 0.05},
    {10755, "Schott N-SF10", NWL, 0, 1, 587.6, 1.7283, 0.0005},
    {10755, "Schott N-SF10", RHO, 0, -1, 293, 3.05, 0.01},
    {10755, "Schott N-SF10", TR, 1, 0, 546, 0.992, 0.01},
    {10756, "Schott N-SF11", NWL, 0, 1, 587.6, 1.7847, 0.0005},
    {10756, "Schott N-SF11", NWL, 0, 3, 587.6, 1.7850, 0.0005},
    {10756, "Schott N-SF11", RHO, 0, -1, 573, 3.19, 0.01},
    {10756, "Schott N-SF11", K, 0, -1, 373, 0.0102, 0.05},
    {10757, "Schott N-SF14", NWL, 0, 1, 587.6, 1.7618, 0.0005},
    {10757, "Schott N-SF14", RHO, 0, -1, 293, 3.12, 0.01},
    {10757, "Schott N-SF14", RHO, 0, -1, 573, 3.09, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP201_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP201_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP201_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
