// The Ohara titanium dense flints of zDefineGlassesP163 against well-established values of their kind: moduli of about
// 90 GPa, densities of about 3.1 g/cm^3, mean expansions to 300 C of about 9E-06/K, conductivities of about 0.01
// W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the index
// falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(163); }

// clang-format off
const Case CASES[] = {
    {10926, "Ohara S-TIH13", E, 0, -1, 293.15, 90, 0.1},
    {10927, "Ohara S-TIH14", E, 0, -1, 293.15, 90, 0.1},
    {10928, "Ohara S-TIH18", E, 0, -1, 293.15, 90, 0.1},
    {10926, "Ohara S-TIH13", RHO, 0, -1, 293.15, 3.1, 0.03},
    {10927, "Ohara S-TIH14", RHO, 0, -1, 573, 3.17, 0.03},
    {10928, "Ohara S-TIH18", RHO, 0, -1, 293.15, 3.07, 0.03},
    {10926, "Ohara S-TIH13", MTE, 0, -1, 573, 9e-6, 0.15},
    {10927, "Ohara S-TIH14", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10928, "Ohara S-TIH18", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10927, "Ohara S-TIH14", K, 0, -1, 293.15, 0.0103, 0.02},
    {10928, "Ohara S-TIH18", K, 0, -1, 373, 0.011, 0.15},
    {10926, "Ohara S-TIH13", VISC, 1, -1, 868, 1e12, 0.01},
    {10927, "Ohara S-TIH14", VISC, 1, -1, 863, 1e12, 0.01},
    {10928, "Ohara S-TIH18", VISC, 1, -1, 869, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP163_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP163_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP163_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
