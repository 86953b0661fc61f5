// The Ohara titanium flint L-TIM28P of zDefineGlassesP131 against well-established values of its kind: a modulus of
// about 85 GPa, a density of about 2.9 g/cm^3, a mean expansion to 300 C of about 1.2E-05/K, a conductivity of about
// 0.01 W/(cm-K) and its melt at the annealing point (10^12 Pa-s).  Every set is the catalogue's, so none is sampled
// as a supplied curve.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(131); }

// clang-format off
const Case CASES[] = {
    {10808, "Ohara L-TIM28P", E, 0, -1, 293.15, 85, 0.05},
    {10808, "Ohara L-TIM28P", RHO, 0, -1, 293.15, 2.9, 0.05},
    {10808, "Ohara L-TIM28P", MTE, 0, -1, 573, 1.2e-5, 0.15},
    {10808, "Ohara L-TIM28P", K, 0, -1, 293.15, 0.010, 0.1},
    {10808, "Ohara L-TIM28P", VISC, 1, -1, 757, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP131_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }
