// The Ohara niobium flints of zDefineGlassesP156 against well-established
// values of their kind, the NbF kind: moduli of about 100 GPa, densities of
// about 3.2 g/cm^3, mean expansions to 300 C of about 9E-06/K, conductivities
// of about 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every
// supplied curve sampled for sign and trend, the index falling with wavelength
// and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(156); }

// clang-format off
const Case CASES[] = {
    {10899, "Ohara S-NBH8", E, 0, -1, 293.15, 100, 0.12},
    {10900, "Ohara S-NBH51", E, 0, -1, 293.15, 100, 0.12},
    {10901, "Ohara S-NBH52V", E, 0, -1, 293.15, 100, 0.12},
    {10902, "Ohara S-NBH53V", E, 0, -1, 293.15, 100, 0.12},
    {10899, "Ohara S-NBH8", RHO, 0, -1, 293.15, 3.2, 0.08},
    {10900, "Ohara S-NBH51", RHO, 0, -1, 573, 3.2, 0.08},
    {10901, "Ohara S-NBH52V", RHO, 0, -1, 293.15, 3.2, 0.08},
    {10899, "Ohara S-NBH8", MTE, 0, -1, 573, 9e-6, 0.15},
    {10901, "Ohara S-NBH52V", MTE, 0, -1, 573, 9e-6, 0.15},
    {10902, "Ohara S-NBH53V", MTE, 0, -1, 573, 9e-6, 0.15},
    {10900, "Ohara S-NBH51", K, 0, -1, 293.15, 0.0112, 0.02},
    {10902, "Ohara S-NBH53V", K, 0, -1, 373, 0.0115, 0.15},
    {10899, "Ohara S-NBH8", VISC, 1, -1, 772, 1e12, 0.01},
    {10900, "Ohara S-NBH51", VISC, 1, -1, 794, 1e12, 0.01},
    {10901, "Ohara S-NBH52V", VISC, 1, -1, 756, 1e12, 0.01},
    {10902, "Ohara S-NBH53V", VISC, 1, -1, 796, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP156_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP156_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP156_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
