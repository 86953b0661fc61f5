// The Ohara titanium dense flints of zDefineGlassesP164 against well-established values of their kind: moduli of about
// 90 to 120 GPa, densities of about 3.3 to 3.8 g/cm^3, mean expansions to 300 C of about 8.5E-06 to 1.0E-05/K,
// conductivities of about 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend, the index falling with wavelength and rising with temperature, the transmission rising through
// its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(164); }

// clang-format off
const Case CASES[] = {
    {10929, "Ohara S-TIH23", E, 0, -1, 293.15, 92, 0.1},
    {10930, "Ohara S-TIH53", E, 0, -1, 293.15, 95, 0.1},
    {10932, "Ohara S-TIH57", E, 0, -1, 293.15, 110, 0.1},
    {10929, "Ohara S-TIH23", RHO, 0, -1, 293.15, 3.3, 0.03},
    {10930, "Ohara S-TIH53", RHO, 0, -1, 573, 3.5, 0.05},
    {10932, "Ohara S-TIH57", RHO, 0, -1, 293.15, 3.8, 0.05},
    {10929, "Ohara S-TIH23", MTE, 0, -1, 573, 1.0e-5, 0.15},
    {10930, "Ohara S-TIH53", MTE, 0, -1, 573, 1.0e-5, 0.15},
    {10932, "Ohara S-TIH57", MTE, 0, -1, 573, 8.7e-6, 0.15},
    {10930, "Ohara S-TIH53", K, 0, -1, 293.15, 0.01, 0.02},
    {10932, "Ohara S-TIH57", K, 0, -1, 373, 0.0105, 0.15},
    {10929, "Ohara S-TIH23", VISC, 1, -1, 859, 1e12, 0.01},
    {10930, "Ohara S-TIH53", VISC, 1, -1, 869, 1e12, 0.01},
    {10932, "Ohara S-TIH57", VISC, 1, -1, 934, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP164_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP164_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP164_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
