// The Ohara dense barium crowns of zDefineGlassesP137 against well-established values of their kind: moduli of about
// 90 GPa (S-BSM81's, the stiffest, about 100 GPa), densities of about 3.1 to 3.7 g/cm^3, mean expansions to 300 C of
// about 7.5E-06/K (S-BSM28's about 9E-06/K), conductivities of about 0.009 W/(cm-K) and melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend, the index falling with wavelength and rising with
// temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(137); }

// clang-format off
const Case CASES[] = {
    {10829, "Ohara S-BSM25", E, 0, -1, 293.15, 90, 0.1},
    {10830, "Ohara S-BSM28", E, 0, -1, 293.15, 90, 0.1},
    {10831, "Ohara S-BSM71", E, 0, -1, 293.15, 90, 0.1},
    {10832, "Ohara S-BSM81", E, 0, -1, 293.15, 100, 0.1},
    {10829, "Ohara S-BSM25", RHO, 0, -1, 293.15, 3.5, 0.05},
    {10830, "Ohara S-BSM28", RHO, 0, -1, 573, 3.3, 0.05},
    {10831, "Ohara S-BSM71", RHO, 0, -1, 293.15, 3.7, 0.05},
    {10832, "Ohara S-BSM81", RHO, 0, -1, 573, 3.1, 0.05},
    {10829, "Ohara S-BSM25", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10830, "Ohara S-BSM28", MTE, 0, -1, 573, 9.0e-6, 0.1},
    {10831, "Ohara S-BSM71", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10832, "Ohara S-BSM81", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10829, "Ohara S-BSM25", K, 0, -1, 293.15, 0.009, 0.06},
    {10832, "Ohara S-BSM81", K, 0, -1, 293.15, 0.009, 0.15},
    {10830, "Ohara S-BSM28", VISC, 1, -1, 832, 1e12, 0.01},
    {10831, "Ohara S-BSM71", VISC, 1, -1, 908, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP137_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP137_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP137_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
