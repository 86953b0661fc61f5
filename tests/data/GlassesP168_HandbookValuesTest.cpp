// The Ohara titanium flints of zDefineGlassesP168 against well-established values of their kind, the lead-free TiSF
// kind: moduli of about 80 to 88 GPa, densities of about 2.7 to 2.9 g/cm^3, mean expansions to 300 C of about 9E-06/K,
// conductivities of about 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend, the index falling with wavelength and rising with temperature, the transmission rising through
// its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(168); }

// clang-format off
const Case CASES[] = {
    {10943, "Ohara S-TIM25", E, 0, -1, 293.15, 85, 0.05},
    {10944, "Ohara S-TIM27", E, 0, -1, 293.15, 80, 0.05},
    {10946, "Ohara S-TIM35", E, 0, -1, 293.15, 88, 0.05},
    {10943, "Ohara S-TIM25", RHO, 0, -1, 293.15, 2.86, 0.03},
    {10944, "Ohara S-TIM27", RHO, 0, -1, 573, 2.68, 0.03},
    {10946, "Ohara S-TIM35", RHO, 0, -1, 293.15, 2.92, 0.03},
    {10943, "Ohara S-TIM25", MTE, 0, -1, 573, 9e-6, 0.1},
    {10945, "Ohara S-TIM28", MTE, 0, -1, 573, 9.4e-6, 0.1},
    {10946, "Ohara S-TIM35", MTE, 0, -1, 293.15, 7.4e-6, 0.1},
    {10943, "Ohara S-TIM25", K, 0, -1, 293.15, 0.0105, 0.05},
    {10945, "Ohara S-TIM28", K, 0, -1, 373, 0.011, 0.1},
    {10943, "Ohara S-TIM25", VISC, 1, -1, 858, 1e12, 0.01},
    {10944, "Ohara S-TIM27", VISC, 1, -1, 845, 1e12, 0.01},
    {10945, "Ohara S-TIM28", VISC, 1, -1, 861, 1e12, 0.01},
    {10946, "Ohara S-TIM35", VISC, 1, -1, 876, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP168_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP168_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP168_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
