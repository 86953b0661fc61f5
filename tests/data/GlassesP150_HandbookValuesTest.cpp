// The Ohara lanthanum crowns of zDefineGlassesP150 against well-established values of their kind, the LaK kinds: moduli
// of about 108 GPa, densities of about 3.8 g/cm^3, mean expansions to 300 C of about 7.0E-06/K, conductivities of about
// 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(150); }

// clang-format off
const Case CASES[] = {
    {10878, "Ohara S-LAL13", E, 0, -1, 293.15, 108, 0.17},
    {10879, "Ohara S-LAL14", E, 0, -1, 293.15, 108, 0.17},
    {10880, "Ohara S-LAL18", E, 0, -1, 293.15, 108, 0.17},
    {10881, "Ohara S-LAL19", E, 0, -1, 293.15, 108, 0.17},
    {10878, "Ohara S-LAL13", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10879, "Ohara S-LAL14", RHO, 0, -1, 573, 3.8, 0.16},
    {10880, "Ohara S-LAL18", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10881, "Ohara S-LAL19", RHO, 0, -1, 573, 3.8, 0.16},
    {10878, "Ohara S-LAL13", MTE, 0, -1, 573, 7e-6, 0.22},
    {10879, "Ohara S-LAL14", MTE, 0, -1, 573, 7e-6, 0.22},
    {10880, "Ohara S-LAL18", MTE, 0, -1, 573, 7e-6, 0.22},
    {10881, "Ohara S-LAL19", MTE, 0, -1, 573, 7e-6, 0.22},
    {10878, "Ohara S-LAL13", K, 0, -1, 293.15, 0.0088, 0.2},
    {10881, "Ohara S-LAL19", K, 0, -1, 293.15, 0.0088, 0.2},
    {10878, "Ohara S-LAL13", VISC, 1, -1, 889, 1e12, 0.01},
    {10880, "Ohara S-LAL18", VISC, 1, -1, 928, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP150_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP150_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP150_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
