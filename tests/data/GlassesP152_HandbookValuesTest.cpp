// The Ohara lanthanum crowns of zDefineGlassesP152 against well-established values of their kind, the LaK kinds: moduli
// of about 108 GPa, densities of about 3.8 g/cm^3, mean expansions to 300 C of about 7E-06/K, conductivities of about
// 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(152); }

// clang-format off
const Case CASES[] = {
    {10885, "Ohara S-LAL54Q", E, 0, -1, 293.15, 108, 0.17},
    {10886, "Ohara S-LAL58", E, 0, -1, 293.15, 108, 0.17},
    {10887, "Ohara S-LAL59", E, 0, -1, 293.15, 108, 0.17},
    {10888, "Ohara S-LAL61", E, 0, -1, 293.15, 108, 0.17},
    {10885, "Ohara S-LAL54Q", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10886, "Ohara S-LAL58", RHO, 0, -1, 573, 3.8, 0.16},
    {10887, "Ohara S-LAL59", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10888, "Ohara S-LAL61", RHO, 0, -1, 573, 3.8, 0.16},
    {10885, "Ohara S-LAL54Q", MTE, 0, -1, 573, 7e-6, 0.3},
    {10886, "Ohara S-LAL58", MTE, 0, -1, 573, 7e-6, 0.3},
    {10887, "Ohara S-LAL59", MTE, 0, -1, 573, 7e-6, 0.3},
    {10888, "Ohara S-LAL61", MTE, 0, -1, 573, 7e-6, 0.3},
    {10885, "Ohara S-LAL54Q", K, 0, -1, 293.15, 0.0088, 0.2},
    {10888, "Ohara S-LAL61", K, 0, -1, 373, 0.0088, 0.2},
    {10885, "Ohara S-LAL54Q", VISC, 1, -1, 952, 1e12, 0.01},
    {10887, "Ohara S-LAL59", VISC, 1, -1, 893, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP152_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP152_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP152_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
