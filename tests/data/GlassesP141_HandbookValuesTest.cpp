// The Ohara lanthanum dense flints of zDefineGlassesP141 against well-established values of their kind, the N-LASF
// kind: moduli of about 115 GPa, densities of about 4.4 g/cm^3 (S-LAH55V's and S-LAH55VS's, the denser, about 4.65),
// mean expansions to 300 C of about 6.8E-06/K, conductivities of about 0.0086 W/(cm-K) and melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend, the index falling with wavelength and rising with
// temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(141); }

// clang-format off
const Case CASES[] = {
    {10845, "Ohara S-LAH53",   E, 0, -1, 293.15, 115, 0.05},
    {10846, "Ohara S-LAH53V",  E, 0, -1, 293.15, 115, 0.05},
    {10847, "Ohara S-LAH55V",  E, 0, -1, 293.15, 115, 0.05},
    {10848, "Ohara S-LAH55VS", E, 0, -1, 293.15, 115, 0.08},
    {10845, "Ohara S-LAH53",   RHO, 0, -1, 293.15, 4.4, 0.05},
    {10846, "Ohara S-LAH53V",  RHO, 0, -1, 573, 4.4, 0.05},
    {10847, "Ohara S-LAH55V",  RHO, 0, -1, 293.15, 4.65, 0.05},
    {10848, "Ohara S-LAH55VS", RHO, 0, -1, 573, 4.65, 0.05},
    {10845, "Ohara S-LAH53",   MTE, 0, -1, 573, 6.8e-6, 0.1},
    {10847, "Ohara S-LAH55V",  MTE, 0, -1, 573, 6.8e-6, 0.1},
    {10846, "Ohara S-LAH53V",  K, 0, -1, 293.15, 0.0086, 0.05},
    {10848, "Ohara S-LAH55VS", K, 0, -1, 373, 0.0086 * 1.0854, 0.05},
    {10846, "Ohara S-LAH53V",  VISC, 1, -1, 862, 1e12, 0.01},
    {10847, "Ohara S-LAH55V",  VISC, 1, -1, 945, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP141_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP141_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP141_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
