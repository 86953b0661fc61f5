// The Ohara titanium flints of zDefineGlassesP166 against well-established values of their kinds, the light flint and
// flint kinds: moduli of about 75 GPa, densities of about 2.6 to 2.7 g/cm^3, mean expansions to 300 C of about 8.5E-06
// to 9.5E-06/K, conductivities of about 0.01 to 0.014 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every
// supplied curve sampled for sign and trend, the index falling with wavelength and rising with temperature, the
// transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(166); }

// clang-format off
const Case CASES[] = {
    {10936, "Ohara S-TIL25", E, 0, -1, 293.15, 75, 0.1},
    {10937, "Ohara S-TIL26", E, 0, -1, 293.15, 75, 0.1},
    {10939, "Ohara S-TIM2", E, 0, -1, 293.15, 78, 0.1},
    {10936, "Ohara S-TIL25", RHO, 0, -1, 293.15, 2.59, 0.03},
    {10938, "Ohara S-TIL27", RHO, 0, -1, 573, 2.58, 0.03},
    {10939, "Ohara S-TIM2", RHO, 0, -1, 293.15, 2.69, 0.03},
    {10936, "Ohara S-TIL25", MTE, 0, -1, 573, 8.4e-6, 0.15},
    {10937, "Ohara S-TIL26", MTE, 0, -1, 573, 8.7e-6, 0.15},
    {10939, "Ohara S-TIM2", MTE, 0, -1, 573, 9.1e-6, 0.15},
    {10938, "Ohara S-TIL27", K, 0, -1, 293.15, 0.0107, 0.02},
    {10939, "Ohara S-TIM2", K, 0, -1, 373, 0.015, 0.15},
    {10936, "Ohara S-TIL25", VISC, 1, -1, 837, 1e12, 0.01},
    {10937, "Ohara S-TIL26", VISC, 1, -1, 806, 1e12, 0.01},
    {10939, "Ohara S-TIM2", VISC, 1, -1, 849, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP166_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP166_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP166_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
