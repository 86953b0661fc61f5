// The Ohara lanthanum glasses of zDefineGlassesP129 against well-established values of their kind: moduli of about
// 105 to 115 GPa, a lanthanum dense flint's density of 4.0 to 5.5 g/cm^3, heavier the higher its index, and a
// lanthanum crown's of about 3.7 g/cm^3, a mean expansion to 300 C of about 6.5 to 8.5E-06/K, a conductivity of
// about 0.0085 W/(cm-K) and a melt of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(129); }

// clang-format off
const Case CASES[] = {
    {10801, "Ohara L-LAH91", E, 0, -1, 293.15, 110, 0.05},
    {10802, "Ohara L-LAH94", E, 0, -1, 293.15, 110, 0.05},
    {10803, "Ohara L-LAL13", E, 0, -1, 293.15, 110, 0.05},
    {10801, "Ohara L-LAH91", RHO, 0, -1, 293.15, 4.75, 0.16},
    {10802, "Ohara L-LAH94", RHO, 0, -1, 293.15, 4.75, 0.16},
    {10803, "Ohara L-LAL13", RHO, 0, -1, 293.15, 3.7, 0.06},
    {10802, "Ohara L-LAH94", RHO, 0, -1, 573, 4.75, 0.16},
    {10801, "Ohara L-LAH91", MTE, 0, -1, 573, 6.5e-6, 0.15},
    {10803, "Ohara L-LAL13", MTE, 0, -1, 573, 8.5e-6, 0.15},
    {10801, "Ohara L-LAH91", K, 0, -1, 293.15, 0.0085, 0.05},
    {10803, "Ohara L-LAL13", K, 0, -1, 293.15, 0.0085, 0.05},
    {10801, "Ohara L-LAH91", VISC, 1, -1, 872, 1e12, 0.01},
    {10803, "Ohara L-LAL13", VISC, 1, -1, 795, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP129_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP129_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT}); }

TEST(GlassesP129_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
