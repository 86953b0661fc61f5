// The Ohara niobium flints of zDefineGlassesP157 against well-established
// values of their kind, the dense NbF kind: moduli of about 105 GPa, densities
// of about 3.5 g/cm^3, mean expansions to 300 C of about 8E-06/K,
// conductivities of about 0.01 W/(cm-K) and, for S-NBH58, a melt of 10^12 Pa-s
// at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission
// rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(157); }

// clang-format off
const Case CASES[] = {
    {10903, "Ohara S-NBH55", E, 0, -1, 293.15, 105, 0.1},
    {10904, "Ohara S-NBH56", E, 0, -1, 293.15, 105, 0.1},
    {10905, "Ohara S-NBH57", E, 0, -1, 293.15, 105, 0.1},
    {10906, "Ohara S-NBH58", E, 0, -1, 293.15, 105, 0.1},
    {10903, "Ohara S-NBH55", RHO, 0, -1, 293.15, 3.6, 0.1},
    {10904, "Ohara S-NBH56", RHO, 0, -1, 573, 3.5, 0.1},
    {10905, "Ohara S-NBH57", RHO, 0, -1, 293.15, 3.6, 0.15},
    {10906, "Ohara S-NBH58", RHO, 0, -1, 293.15, 3.3, 0.1},
    {10903, "Ohara S-NBH55", MTE, 0, -1, 573, 8e-6, 0.2},
    {10904, "Ohara S-NBH56", MTE, 0, -1, 573, 8e-6, 0.2},
    {10906, "Ohara S-NBH58", MTE, 0, -1, 573, 8.5e-6, 0.15},
    {10905, "Ohara S-NBH57", K, 0, -1, 293.15, 0.0099, 0.02},
    {10906, "Ohara S-NBH58", K, 0, -1, 373, 0.0115, 0.15},
    {10906, "Ohara S-NBH58", VISC, 1, -1, 813, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP157_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP157_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP157_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
