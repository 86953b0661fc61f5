// The Ohara lanthanum dense flints of zDefineGlassesP143 against well-established values of their kind, the LaSF kinds:
// moduli of about 118 GPa, densities of about 4.6 g/cm^3, mean expansions to 300 C of about 7.5E-06/K, conductivities
// of about 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(143); }

// clang-format off
const Case CASES[] = {
    {10853, "Ohara S-LAH60V", E, 0, -1, 293.15, 118, 0.15},
    {10854, "Ohara S-LAH63", E, 0, -1, 293.15, 118, 0.15},
    {10855, "Ohara S-LAH63Q", E, 0, -1, 293.15, 118, 0.15},
    {10856, "Ohara S-LAH64", E, 0, -1, 293.15, 118, 0.15},
    {10853, "Ohara S-LAH60V", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10854, "Ohara S-LAH63", RHO, 0, -1, 573, 4.6, 0.15},
    {10855, "Ohara S-LAH63Q", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10856, "Ohara S-LAH64", RHO, 0, -1, 573, 4.6, 0.15},
    {10853, "Ohara S-LAH60V", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10854, "Ohara S-LAH63", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10855, "Ohara S-LAH63Q", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10856, "Ohara S-LAH64", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10853, "Ohara S-LAH60V", K, 0, -1, 293.15, 0.0088, 0.2},
    {10856, "Ohara S-LAH64", K, 0, -1, 293.15, 0.0088, 0.2},
    {10853, "Ohara S-LAH60V", VISC, 1, -1, 861, 1e12, 0.01},
    {10854, "Ohara S-LAH63", VISC, 1, -1, 861, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP143_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP143_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP143_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
