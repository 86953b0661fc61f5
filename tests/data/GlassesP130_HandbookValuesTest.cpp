// The Ohara glasses of zDefineGlassesP130 against well-established values of their kind: the lanthanum glasses'
// moduli of about 110 to 115 GPa and densities of about 3.7 (crown) and 4.1 g/cm^3 (flints), the titanium flint's
// 85 GPa and 2.9 g/cm^3, mean expansions to 300 C of about 6.5 to 12E-06/K, conductivities of about 0.009 to
// 0.011 W/(cm-K) and a melt of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(130); }

// clang-format off
const Case CASES[] = {
    {10804, "Ohara L-LAL15", E, 0, -1, 293.15, 112, 0.05},
    {10805, "Ohara L-LAM60", E, 0, -1, 293.15, 112, 0.05},
    {10806, "Ohara L-LAM69", E, 0, -1, 293.15, 112, 0.05},
    {10807, "Ohara L-TIM28", E, 0, -1, 293.15, 85, 0.05},
    {10804, "Ohara L-LAL15", RHO, 0, -1, 293.15, 3.7, 0.06},
    {10805, "Ohara L-LAM60", RHO, 0, -1, 293.15, 4.1, 0.06},
    {10806, "Ohara L-LAM69", RHO, 0, -1, 293.15, 4.1, 0.06},
    {10807, "Ohara L-TIM28", RHO, 0, -1, 293.15, 2.9, 0.05},
    {10805, "Ohara L-LAM60", RHO, 0, -1, 573, 4.1, 0.06},
    {10804, "Ohara L-LAL15", MTE, 0, -1, 573, 6.5e-6, 0.15},
    {10806, "Ohara L-LAM69", MTE, 0, -1, 573, 1.0e-5, 0.15},
    {10807, "Ohara L-TIM28", MTE, 0, -1, 573, 1.2e-5, 0.15},
    {10804, "Ohara L-LAL15", K, 0, -1, 293.15, 0.009, 0.05},
    {10806, "Ohara L-LAM69", K, 0, -1, 293.15, 0.011, 0.05},
    {10805, "Ohara L-LAM60", VISC, 1, -1, 806, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP130_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP130_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT}); }

// L-TIM28's index against temperature follows L-TIM28P's catalogue curves,
// which fall with temperature in the red, as a titanium flint's may.
TEST(GlassesP130_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {10807}); }
