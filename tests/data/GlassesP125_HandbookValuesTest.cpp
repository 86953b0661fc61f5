// The Ohara barium light crown L-BAL35 of zDefineGlassesP125 against well-established values of its kind: the
// moduli and density of a barium crown (about 90 to 100 GPa, 2.8 g/cm^3), its mean expansion to 300 C (about
// 7E-06/K), its conductivity (about 0.011 W/(cm-K)) and its melt at the annealing point (10^12 Pa-s).  Every set is
// the catalogue's, so none is sampled as a supplied curve.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(125); }

// clang-format off
const Case CASES[] = {
    {10791, "Ohara L-BAL35", E, 0, -1, 293.15, 95, 0.1},
    {10791, "Ohara L-BAL35", RHO, 0, -1, 293.15, 2.85, 0.05},
    {10791, "Ohara L-BAL35", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10791, "Ohara L-BAL35", K, 0, -1, 293.15, 0.011, 0.15},
    {10791, "Ohara L-BAL35", VISC, 1, -1, 793, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP125_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }
