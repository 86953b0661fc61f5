// The Ohara lanthanum crowns of zDefineGlassesP151 against well-established values of their kind, the LaK kinds: moduli
// of about 95 GPa, densities of about 4.0 g/cm^3, mean expansions to 300 C of about 8E-06/K, conductivities of about
// 0.008 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(151); }

// clang-format off
const Case CASES[] = {
    {10882, "Ohara S-LAL20", E, 0, -1, 293.15, 95, 0.2},
    {10883, "Ohara S-LAL21", E, 0, -1, 293.15, 95, 0.2},
    {10884, "Ohara S-LAL54", E, 0, -1, 293.15, 95, 0.2},
    {10882, "Ohara S-LAL20", RHO, 0, -1, 573, 4.0, 0.12},
    {10883, "Ohara S-LAL21", RHO, 0, -1, 293.15, 4.0, 0.12},
    {10884, "Ohara S-LAL54", RHO, 0, -1, 573, 4.0, 0.12},
    {10882, "Ohara S-LAL20", MTE, 0, -1, 573, 8e-6, 0.3},
    {10883, "Ohara S-LAL21", MTE, 0, -1, 573, 8e-6, 0.3},
    {10884, "Ohara S-LAL54", MTE, 0, -1, 573, 8e-6, 0.3},
    {10882, "Ohara S-LAL20", K, 0, -1, 293.15, 0.008, 0.26},
    {10883, "Ohara S-LAL21", K, 0, -1, 373, 0.008, 0.35},
    {10884, "Ohara S-LAL54", K, 0, -1, 293.15, 0.008, 0.26},
    {10882, "Ohara S-LAL20", VISC, 1, -1, 894, 1e12, 0.01},
    {10884, "Ohara S-LAL54", VISC, 1, -1, 904, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP151_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP151_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP151_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
