// The Ohara titanium flints of zDefineGlassesP167 against well-established values of their kind, the lead-free TiF
// kind: moduli of about 75 to 80 GPa, densities of about 2.6 to 2.75 g/cm^3, mean expansions to 300 C of about 9E-06/K,
// conductivities of about 0.0105 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend, the index falling with wavelength and rising with temperature, the transmission rising through
// its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(167); }

// clang-format off
const Case CASES[] = {
    {10940, "Ohara S-TIM5", E, 0, -1, 293.15, 77, 0.05},
    {10941, "Ohara S-TIM8", E, 0, -1, 293.15, 77, 0.05},
    {10942, "Ohara S-TIM22", E, 0, -1, 293.15, 79, 0.05},
    {10940, "Ohara S-TIM5", RHO, 0, -1, 293.15, 2.65, 0.03},
    {10941, "Ohara S-TIM8", RHO, 0, -1, 573, 2.6, 0.03},
    {10942, "Ohara S-TIM22", RHO, 0, -1, 293.15, 2.72, 0.03},
    {10940, "Ohara S-TIM5", MTE, 0, -1, 573, 9e-6, 0.1},
    {10941, "Ohara S-TIM8", MTE, 0, -1, 573, 9.5e-6, 0.1},
    {10942, "Ohara S-TIM22", MTE, 0, -1, 293.15, 8.2e-6, 0.1},
    {10940, "Ohara S-TIM5", K, 0, -1, 293.15, 0.0105, 0.05},
    {10942, "Ohara S-TIM22", K, 0, -1, 373, 0.0115, 0.1},
    {10940, "Ohara S-TIM5", VISC, 1, -1, 838, 1e12, 0.01},
    {10941, "Ohara S-TIM8", VISC, 1, -1, 833, 1e12, 0.01},
    {10942, "Ohara S-TIM22", VISC, 1, -1, 845, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP167_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP167_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP167_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
