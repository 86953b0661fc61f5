// The Ohara lanthanum dense flints of zDefineGlassesP145 against well-established values of their kind, the LaSF kinds:
// moduli of about 118 GPa, densities of about 4.6 g/cm^3, mean expansions to 300 C of about 7.5E-06/K, conductivities
// of about 0.0088 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(145); }

// clang-format off
const Case CASES[] = {
    {10860, "Ohara S-LAH71", E, 0, -1, 293.15, 118, 0.15},
    {10861, "Ohara S-LAH79", E, 0, -1, 293.15, 118, 0.15},
    {10862, "Ohara S-LAH88", E, 0, -1, 293.15, 118, 0.15},
    {10863, "Ohara S-LAH89", E, 0, -1, 293.15, 118, 0.15},
    {10860, "Ohara S-LAH71", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10861, "Ohara S-LAH79", RHO, 0, -1, 573, 4.6, 0.15},
    {10862, "Ohara S-LAH88", RHO, 0, -1, 293.15, 4.6, 0.15},
    {10863, "Ohara S-LAH89", RHO, 0, -1, 573, 4.6, 0.15},
    {10860, "Ohara S-LAH71", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10861, "Ohara S-LAH79", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10862, "Ohara S-LAH88", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10863, "Ohara S-LAH89", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10860, "Ohara S-LAH71", K, 0, -1, 293.15, 0.0088, 0.2},
    {10863, "Ohara S-LAH89", K, 0, -1, 293.15, 0.0088, 0.2},
    {10860, "Ohara S-LAH71", VISC, 1, -1, 958, 1e12, 0.01},
    {10862, "Ohara S-LAH88", VISC, 1, -1, 874, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP145_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP145_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP145_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
