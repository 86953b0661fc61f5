// The Ohara barium light crowns of zDefineGlassesP133 against well-established values of their kind: moduli of about
// 71 to 83 GPa as barium crowns have, densities of about 2.8 to 3.3 g/cm^3 (S-BAL35 of the heavier dense-crown kind
// of its codes), mean expansions to 300 C of about 6.5 to 10E-06/K, conductivities of about 0.0095 W/(cm-K) and melts
// of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the index falling with
// wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(133); }

// clang-format off
const Case CASES[] = {
    {10815, "Ohara S-BAL12", E, 0, -1, 293.15, 71, 0.05},
    {10816, "Ohara S-BAL14", E, 0, -1, 293.15, 81, 0.05},
    {10817, "Ohara S-BAL35", E, 0, -1, 293.15, 84, 0.05},
    {10815, "Ohara S-BAL12", RHO, 0, -1, 293.15, 2.85, 0.05},
    {10816, "Ohara S-BAL14", RHO, 0, -1, 573, 2.85, 0.05},
    {10817, "Ohara S-BAL35", RHO, 0, -1, 293.15, 3.27, 0.05},
    {10815, "Ohara S-BAL12", MTE, 0, -1, 573, 1.0e-5, 0.15},
    {10816, "Ohara S-BAL14", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10817, "Ohara S-BAL35", MTE, 0, -1, 573, 6.5e-6, 0.15},
    {10815, "Ohara S-BAL12", K, 0, -1, 293.15, 0.0095, 0.06},
    {10817, "Ohara S-BAL35", K, 0, -1, 293.15, 0.0095, 0.06},
    {10816, "Ohara S-BAL14", VISC, 1, -1, 835, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP133_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP133_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP133_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
