// The Ohara lanthanum crowns of zDefineGlassesP148 against well-established values of their kind, the LaK kinds: moduli
// of about 108 GPa, densities of about 3.8 g/cm^3, mean expansions to 300 C of about 7.0E-06/K, conductivities of about
// 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(148); }

// clang-format off
const Case CASES[] = {
    {10871, "Ohara S-LAL7", E, 0, -1, 293.15, 108, 0.17},
    {10872, "Ohara S-LAL7Q", E, 0, -1, 293.15, 108, 0.17},
    {10873, "Ohara S-LAL8", E, 0, -1, 293.15, 108, 0.17},
    {10874, "Ohara S-LAL9", E, 0, -1, 293.15, 108, 0.17},
    {10871, "Ohara S-LAL7", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10872, "Ohara S-LAL7Q", RHO, 0, -1, 573, 3.8, 0.16},
    {10873, "Ohara S-LAL8", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10874, "Ohara S-LAL9", RHO, 0, -1, 573, 3.8, 0.16},
    {10871, "Ohara S-LAL7", MTE, 0, -1, 573, 7e-6, 0.22},
    {10872, "Ohara S-LAL7Q", MTE, 0, -1, 573, 7e-6, 0.22},
    {10873, "Ohara S-LAL8", MTE, 0, -1, 573, 7e-6, 0.22},
    {10874, "Ohara S-LAL9", MTE, 0, -1, 573, 7e-6, 0.22},
    {10871, "Ohara S-LAL7", K, 0, -1, 293.15, 0.0088, 0.2},
    {10874, "Ohara S-LAL9", K, 0, -1, 293.15, 0.0088, 0.2},
    {10871, "Ohara S-LAL7", VISC, 1, -1, 876, 1e12, 0.01},
    {10872, "Ohara S-LAL7Q", VISC, 1, -1, 874, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP148_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP148_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP148_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
