// The Ohara lanthanum dense flints of zDefineGlassesP147 against well-established values of their kind, the LaSF kinds:
// moduli of about 118 GPa, densities of about 4.6 g/cm^3, mean expansions to 300 C of about 7.5E-06/K, conductivities
// of about 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(147); }

// clang-format off
const Case CASES[] = {
    {10868, "Ohara S-LAH97", E, 0, -1, 293.15, 118, 0.15},
    {10869, "Ohara S-LAH98", E, 0, -1, 293.15, 118, 0.15},
    {10870, "Ohara S-LAH99", E, 0, -1, 293.15, 118, 0.15},
    {10868, "Ohara S-LAH97", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10869, "Ohara S-LAH98", RHO, 0, -1, 573, 4.6, 0.15},
    {10870, "Ohara S-LAH99", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10868, "Ohara S-LAH97", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10869, "Ohara S-LAH98", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10870, "Ohara S-LAH99", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10868, "Ohara S-LAH97", K, 0, -1, 293.15, 0.0088, 0.2},
    {10870, "Ohara S-LAH99", K, 0, -1, 293.15, 0.0088, 0.2},
    {10868, "Ohara S-LAH97", VISC, 1, -1, 943, 1e12, 0.01},
    {10869, "Ohara S-LAH98", VISC, 1, -1, 989, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP147_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP147_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP147_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
