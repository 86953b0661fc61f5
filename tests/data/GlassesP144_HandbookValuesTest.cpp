// The Ohara lanthanum dense flints of zDefineGlassesP144 against well-established values of their kind, the LaSF kinds:
// moduli of about 118 GPa, densities of about 4.6 g/cm^3, mean expansions to 300 C of about 7.5E-06/K, conductivities
// of about 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(144); }

// clang-format off
const Case CASES[] = {
    {10857, "Ohara S-LAH65V", E, 0, -1, 293.15, 118, 0.15},
    {10858, "Ohara S-LAH65VS", E, 0, -1, 293.15, 118, 0.15},
    {10859, "Ohara S-LAH66", E, 0, -1, 293.15, 118, 0.15},
    {10857, "Ohara S-LAH65V", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10858, "Ohara S-LAH65VS", RHO, 0, -1, 573, 4.6, 0.15},
    {10859, "Ohara S-LAH66", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10857, "Ohara S-LAH65V", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10858, "Ohara S-LAH65VS", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10859, "Ohara S-LAH66", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10857, "Ohara S-LAH65V", K, 0, -1, 293.15, 0.0088, 0.2},
    {10859, "Ohara S-LAH66", K, 0, -1, 293.15, 0.0088, 0.2},
    {10857, "Ohara S-LAH65V", VISC, 1, -1, 937, 1e12, 0.01},
    {10858, "Ohara S-LAH65VS", VISC, 1, -1, 950, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP144_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP144_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP144_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
