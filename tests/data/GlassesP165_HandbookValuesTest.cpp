// The Ohara titanium light flints of zDefineGlassesP165 against well-established values of their kind: moduli of about
// 65 to 70 GPa, densities of about 2.5 g/cm^3, mean expansions to 300 C of about 9.5E-06 to 1.05E-05/K, conductivities
// of about 0.0105 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(165); }

// clang-format off
const Case CASES[] = {
    {10933, "Ohara S-TIL1", E, 0, -1, 293.15, 70, 0.1},
    {10934, "Ohara S-TIL2", E, 0, -1, 293.15, 70, 0.1},
    {10935, "Ohara S-TIL6", E, 0, -1, 293.15, 66, 0.1},
    {10933, "Ohara S-TIL1", RHO, 0, -1, 293.15, 2.54, 0.03},
    {10934, "Ohara S-TIL2", RHO, 0, -1, 573, 2.52, 0.03},
    {10935, "Ohara S-TIL6", RHO, 0, -1, 293.15, 2.5, 0.03},
    {10933, "Ohara S-TIL1", MTE, 0, -1, 573, 9.7e-6, 0.15},
    {10934, "Ohara S-TIL2", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10935, "Ohara S-TIL6", MTE, 0, -1, 573, 9.2e-6, 0.15},
    {10934, "Ohara S-TIL2", K, 0, -1, 293.15, 0.0105, 0.02},
    {10935, "Ohara S-TIL6", K, 0, -1, 373, 0.0115, 0.15},
    {10933, "Ohara S-TIL1", VISC, 1, -1, 760, 1e12, 0.01},
    {10934, "Ohara S-TIL2", VISC, 1, -1, 757, 1e12, 0.01},
    {10935, "Ohara S-TIL6", VISC, 1, -1, 741, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP165_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP165_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP165_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
