// The Ohara lanthanum dense flints of zDefineGlassesP146 against well-established values of their kind, the LaSF kinds:
// moduli of about 118 GPa, densities of about 4.6 g/cm^3, mean expansions to 300 C of about 7.5E-06/K, conductivities
// of about 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(146); }

// clang-format off
const Case CASES[] = {
    {10864, "Ohara S-LAH92", E, 0, -1, 293.15, 118, 0.15},
    {10865, "Ohara S-LAH93", E, 0, -1, 293.15, 118, 0.15},
    {10866, "Ohara S-LAH95", E, 0, -1, 293.15, 118, 0.15},
    {10867, "Ohara S-LAH96", E, 0, -1, 293.15, 118, 0.15},
    {10864, "Ohara S-LAH92", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10865, "Ohara S-LAH93", RHO, 0, -1, 573, 4.6, 0.15},
    {10866, "Ohara S-LAH95", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10867, "Ohara S-LAH96", RHO, 0, -1, 573, 4.6, 0.15},
    {10864, "Ohara S-LAH92", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10865, "Ohara S-LAH93", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10866, "Ohara S-LAH95", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10867, "Ohara S-LAH96", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10864, "Ohara S-LAH92", K, 0, -1, 293.15, 0.0088, 0.2},
    {10867, "Ohara S-LAH96", K, 0, -1, 293.15, 0.0088, 0.2},
    {10864, "Ohara S-LAH92", VISC, 1, -1, 951, 1e12, 0.01},
    {10865, "Ohara S-LAH93", VISC, 1, -1, 945, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP146_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP146_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP146_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
