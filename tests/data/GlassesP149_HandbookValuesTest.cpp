// The Ohara lanthanum crowns of zDefineGlassesP149 against well-established values of their kind, the LaK kinds: moduli
// of about 108 GPa, densities of about 3.8 g/cm^3, mean expansions to 300 C of about 7.0E-06/K, conductivities of about
// 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(149); }

// clang-format off
const Case CASES[] = {
    {10875, "Ohara S-LAL10", E, 0, -1, 293.15, 108, 0.17},
    {10876, "Ohara S-LAL12", E, 0, -1, 293.15, 108, 0.17},
    {10877, "Ohara S-LAL12Q", E, 0, -1, 293.15, 108, 0.17},
    {10875, "Ohara S-LAL10", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10876, "Ohara S-LAL12", RHO, 0, -1, 573, 3.8, 0.16},
    {10877, "Ohara S-LAL12Q", RHO, 0, -1, 293.15, 3.8, 0.16},
    {10875, "Ohara S-LAL10", MTE, 0, -1, 573, 7e-6, 0.22},
    {10876, "Ohara S-LAL12", MTE, 0, -1, 573, 7e-6, 0.22},
    {10877, "Ohara S-LAL12Q", MTE, 0, -1, 573, 7e-6, 0.22},
    {10875, "Ohara S-LAL10", K, 0, -1, 293.15, 0.0088, 0.2},
    {10877, "Ohara S-LAL12Q", K, 0, -1, 293.15, 0.0088, 0.2},
    {10875, "Ohara S-LAL10", VISC, 1, -1, 873, 1e12, 0.01},
    {10876, "Ohara S-LAL12", VISC, 1, -1, 903, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP149_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP149_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP149_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
