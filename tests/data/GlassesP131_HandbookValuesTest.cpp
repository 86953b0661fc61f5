// The Ohara glasses of zDefineGlassesP131 against well-established values of their kind: the titanium flint
// L-TIM28P's modulus of about 85 GPa and density of about 2.9 g/cm^3, the barium dense flints S-BAH10's and
// S-BAH11's of about 95 GPa and 3.6 g/cm^3; mean expansions to 300 C of about 7.7 to 12E-06/K, conductivities of
// about 0.009 to 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign
// and trend (L-TIM28P's are all the catalogue's).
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
    {10809, "Ohara S-BAH10", E, 0, -1, 293.15, 95, 0.05},
    {10810, "Ohara S-BAH11", E, 0, -1, 293.15, 95, 0.05},
    {10809, "Ohara S-BAH10", RHO, 0, -1, 293.15, 3.6, 0.05},
    {10810, "Ohara S-BAH11", RHO, 0, -1, 293.15, 3.6, 0.05},
    {10810, "Ohara S-BAH11", RHO, 0, -1, 573, 3.6, 0.05},
    {10809, "Ohara S-BAH10", MTE, 0, -1, 573, 7.7e-6, 0.15},
    {10810, "Ohara S-BAH11", MTE, 0, -1, 573, 7.7e-6, 0.15},
    {10809, "Ohara S-BAH10", K, 0, -1, 293.15, 0.009, 0.06},
    {10810, "Ohara S-BAH11", VISC, 1, -1, 890, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP131_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP131_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

// L-TIM28P's index against temperature is the catalogue's own, falling with
// temperature in the red, as a titanium flint's may.
TEST(GlassesP131_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {10808}); }
