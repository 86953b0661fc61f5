// The Ohara glasses of zDefineGlassesP132 against well-established values of their kinds: the barium dense flints
// S-BAH27's and S-BAH28's moduli of about 92 GPa and densities of about 3.6 g/cm^3, the barium light crowns S-BAL2's
// and S-BAL3's of about 72 GPa and 2.9 g/cm^3; mean expansions to 300 C of about 7.2E-06/K for the flints and
// 9.5E-06/K for the crowns, conductivities of about 0.009 W/(cm-K) and melts of 10^12 Pa-s at the annealing point;
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(132); }

// clang-format off
const Case CASES[] = {
    {10811, "Ohara S-BAH27", E, 0, -1, 293.15, 92, 0.05},
    {10812, "Ohara S-BAH28", E, 0, -1, 293.15, 92, 0.05},
    {10813, "Ohara S-BAL2",  E, 0, -1, 293.15, 72, 0.05},
    {10814, "Ohara S-BAL3",  E, 0, -1, 293.15, 72, 0.05},
    {10811, "Ohara S-BAH27", RHO, 0, -1, 293.15, 3.6, 0.05},
    {10812, "Ohara S-BAH28", RHO, 0, -1, 573, 3.6, 0.05},
    {10813, "Ohara S-BAL2",  RHO, 0, -1, 293.15, 2.9, 0.05},
    {10814, "Ohara S-BAL3",  RHO, 0, -1, 573, 2.9, 0.05},
    {10811, "Ohara S-BAH27", MTE, 0, -1, 573, 7.2e-6, 0.15},
    {10812, "Ohara S-BAH28", MTE, 0, -1, 573, 7.2e-6, 0.15},
    {10813, "Ohara S-BAL2",  MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10814, "Ohara S-BAL3",  MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10811, "Ohara S-BAH27", K, 0, -1, 293.15, 0.009, 0.06},
    {10813, "Ohara S-BAL2",  K, 0, -1, 293.15, 0.009, 0.06},
    {10812, "Ohara S-BAH28", VISC, 1, -1, 899, 1e12, 0.01},
    {10814, "Ohara S-BAL3",  VISC, 1, -1, 789, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP132_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP132_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

// S-BAL3's index against temperature is the catalogue's own at five of its
// seven wavelengths, hardly changing, falling at 1014 nm.
TEST(GlassesP132_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {10814}); }
