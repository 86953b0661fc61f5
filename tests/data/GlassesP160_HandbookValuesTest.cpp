// The Ohara crowns of zDefineGlassesP160 against well-established values of their kinds, the light crown and phosphate
// crown kinds: moduli of about 65 to 85 GPa, densities of about 2.5 g/cm^3 (S-NSL3, S-NSL36) and 3.7 g/cm^3 (the
// phosphate crowns), mean expansions to 300 C of about 9E-06 to 1.2E-05/K, conductivities of about 0.006 to 0.011
// W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the index
// falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(160); }

// clang-format off
const Case CASES[] = {
    {10915, "Ohara S-NSL3", E, 0, -1, 293.15, 70, 0.1},
    {10916, "Ohara S-NSL36", E, 0, -1, 293.15, 68, 0.1},
    {10917, "Ohara S-PHM52", E, 0, -1, 293.15, 75, 0.15},
    {10915, "Ohara S-NSL3", RHO, 0, -1, 293.15, 2.48, 0.03},
    {10916, "Ohara S-NSL36", RHO, 0, -1, 573, 2.49, 0.03},
    {10917, "Ohara S-PHM52", RHO, 0, -1, 293.15, 3.67, 0.03},
    {10915, "Ohara S-NSL3", MTE, 0, -1, 573, 1.05e-5, 0.15},
    {10916, "Ohara S-NSL36", MTE, 0, -1, 573, 9e-6, 0.15},
    {10917, "Ohara S-PHM52", MTE, 0, -1, 573, 1.15e-5, 0.15},
    {10918, "Ohara S-PHM52Q", K, 0, -1, 293.15, 0.0074, 0.02},
    {10916, "Ohara S-NSL36", K, 0, -1, 373, 0.0115, 0.15},
    {10915, "Ohara S-NSL3", VISC, 1, -1, 765, 1e12, 0.01},
    {10916, "Ohara S-NSL36", VISC, 1, -1, 738, 1e12, 0.01},
    {10918, "Ohara S-PHM52Q", VISC, 1, -1, 832, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP160_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP160_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP160_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
