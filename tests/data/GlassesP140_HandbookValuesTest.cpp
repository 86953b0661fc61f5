// The Ohara glasses of zDefineGlassesP140 against well-established values of their kinds: the titanium flint S-FTM16
// with a modulus of about 65 GPa, a density of about 2.64 g/cm^3, a mean expansion to 300 C of about 9.5E-06/K and a
// conductivity of about 0.0095 W/(cm-K); the lanthanum dense flints S-LAH51, S-LAH52 and S-LAH52Q, of the N-LAF33 and
// N-LASF kind, with moduli of about 110 GPa, densities of about 4.4 g/cm^3, mean expansions to 300 C of about
// 6.5E-06/K, conductivities of about 0.0084 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied
// curve sampled for sign and trend, the index falling with wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(140); }

// clang-format off
const Case CASES[] = {
    {10841, "Ohara S-FTM16",  E, 0, -1, 293.15, 65, 0.05},
    {10842, "Ohara S-LAH51",  E, 0, -1, 293.15, 110, 0.05},
    {10843, "Ohara S-LAH52",  E, 0, -1, 293.15, 110, 0.05},
    {10844, "Ohara S-LAH52Q", E, 0, -1, 293.15, 110, 0.05},
    {10841, "Ohara S-FTM16",  RHO, 0, -1, 293.15, 2.64, 0.05},
    {10842, "Ohara S-LAH51",  RHO, 0, -1, 573, 4.4, 0.05},
    {10843, "Ohara S-LAH52",  RHO, 0, -1, 293.15, 4.4, 0.05},
    {10844, "Ohara S-LAH52Q", RHO, 0, -1, 573, 4.4, 0.05},
    {10841, "Ohara S-FTM16",  MTE, 0, -1, 573, 9.5e-6, 0.1},
    {10842, "Ohara S-LAH51",  MTE, 0, -1, 573, 6.5e-6, 0.1},
    {10843, "Ohara S-LAH52",  MTE, 0, -1, 573, 6.5e-6, 0.1},
    {10841, "Ohara S-FTM16",  K, 0, -1, 293.15, 0.0095, 0.06},
    {10843, "Ohara S-LAH52",  K, 0, -1, 373, 0.0084 * 1.0854, 0.06},
    {10842, "Ohara S-LAH51",  VISC, 1, -1, 871, 1e12, 0.01},
    {10844, "Ohara S-LAH52Q", VISC, 1, -1, 849, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP140_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP140_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP140_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
