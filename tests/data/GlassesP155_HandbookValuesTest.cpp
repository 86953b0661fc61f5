// The Ohara flints of zDefineGlassesP155 against well-established values of their kinds, the LaF and NbF kinds: moduli
// of about 90 to 120 GPa, densities of about 4.4 g/cm^3 (LaF) and 3.0 g/cm^3 (NbF), mean expansions to 300 C of about
// 9E-06/K (LaF) and 7E-06/K (NbF), conductivities of about 0.008 to 0.01 W/(cm-K) and melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend, the index falling with wavelength and rising with
// temperature, the transmission rising through its edge.  S-LAM66's catalogue density, 3.55 g/cm^3 at 293 K, lies well
// under its kind's and is left out of the audit.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(155); }

// clang-format off
const Case CASES[] = {
    {10896, "Ohara S-LAM66", E, 0, -1, 293.15, 110, 0.2},
    {10897, "Ohara S-LAM73", E, 0, -1, 293.15, 95, 0.12},
    {10898, "Ohara S-NBH5", E, 0, -1, 293.15, 90, 0.12},
    {10897, "Ohara S-LAM73", RHO, 0, -1, 573, 4.4, 0.08},
    {10898, "Ohara S-NBH5", RHO, 0, -1, 293.15, 3.0, 0.05},
    {10896, "Ohara S-LAM66", MTE, 0, -1, 573, 9e-6, 0.15},
    {10897, "Ohara S-LAM73", MTE, 0, -1, 573, 9e-6, 0.15},
    {10898, "Ohara S-NBH5", MTE, 0, -1, 573, 7e-6, 0.2},
    {10896, "Ohara S-LAM66", K, 0, -1, 293.15, 0.0106, 0.02},
    {10898, "Ohara S-NBH5", K, 0, -1, 373, 0.0095, 0.15},
    {10896, "Ohara S-LAM66", VISC, 1, -1, 817, 1e12, 0.01},
    {10897, "Ohara S-LAM73", VISC, 1, -1, 880, 1e12, 0.01},
    {10898, "Ohara S-NBH5", VISC, 1, -1, 784, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP155_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP155_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP155_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
