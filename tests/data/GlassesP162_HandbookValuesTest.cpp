// The Ohara titanium dense flints of zDefineGlassesP162 against well-established values of their kind: moduli of about
// 90 to 100 GPa, densities of about 3.1 to 3.4 g/cm^3, mean expansions to 300 C of about 9E-06 to 1.0E-05/K,
// conductivities of about 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend, the index falling with wavelength and rising with temperature, the transmission rising through
// its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(162); }

// clang-format off
const Case CASES[] = {
    {10922, "Ohara S-TIH4", E, 0, -1, 293.15, 92, 0.1},
    {10923, "Ohara S-TIH6", E, 0, -1, 293.15, 92, 0.1},
    {10924, "Ohara S-TIH10", E, 0, -1, 293.15, 95, 0.1},
    {10922, "Ohara S-TIH4", RHO, 0, -1, 293.15, 3.15, 0.03},
    {10923, "Ohara S-TIH6", RHO, 0, -1, 573, 3.37, 0.03},
    {10925, "Ohara S-TIH11", RHO, 0, -1, 293.15, 3.24, 0.03},
    {10922, "Ohara S-TIH4", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10923, "Ohara S-TIH6", MTE, 0, -1, 573, 1.0e-5, 0.15},
    {10925, "Ohara S-TIH11", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10924, "Ohara S-TIH10", K, 0, -1, 293.15, 0.0104, 0.02},
    {10925, "Ohara S-TIH11", K, 0, -1, 373, 0.011, 0.15},
    {10922, "Ohara S-TIH4", VISC, 1, -1, 864, 1e12, 0.01},
    {10923, "Ohara S-TIH6", VISC, 1, -1, 860, 1e12, 0.01},
    {10924, "Ohara S-TIH10", VISC, 1, -1, 869, 1e12, 0.01},
    {10925, "Ohara S-TIH11", VISC, 1, -1, 861, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP162_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP162_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP162_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
