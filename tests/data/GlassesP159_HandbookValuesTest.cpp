// The Ohara phosphate dense flints of zDefineGlassesP159 against well-established values of their kind: moduli of about
// 75 to 100 GPa, densities of about 3.2 to 3.6 g/cm^3, mean expansions to 300 C of about 7E-06 to 1.2E-05/K,
// conductivities of about 0.009 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend, the index falling with wavelength and rising with temperature, the transmission rising through
// its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(159); }

// clang-format off
const Case CASES[] = {
    {10911, "Ohara S-NPH3", E, 0, -1, 293.15, 95, 0.1},
    {10912, "Ohara S-NPH4", E, 0, -1, 293.15, 90, 0.1},
    {10914, "Ohara S-NPH7", E, 0, -1, 293.15, 80, 0.1},
    {10911, "Ohara S-NPH3", RHO, 0, -1, 293.15, 3.6, 0.05},
    {10912, "Ohara S-NPH4", RHO, 0, -1, 573, 3.5, 0.05},
    {10914, "Ohara S-NPH7", RHO, 0, -1, 293.15, 3.2, 0.08},
    {10911, "Ohara S-NPH3", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {10913, "Ohara S-NPH5", MTE, 0, -1, 573, 8e-6, 0.2},
    {10914, "Ohara S-NPH7", MTE, 0, -1, 573, 1.2e-5, 0.15},
    {10912, "Ohara S-NPH4", K, 0, -1, 293.15, 0.00925, 0.02},
    {10914, "Ohara S-NPH7", K, 0, -1, 373, 0.009, 0.15},
    {10913, "Ohara S-NPH5", VISC, 1, -1, 872, 1e12, 0.01},
    {10914, "Ohara S-NPH7", VISC, 1, -1, 814, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP159_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP159_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP159_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 470); }
