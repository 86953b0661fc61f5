// The Ohara dense barium crowns of zDefineGlassesP136 against well-established values of their kind, the SK14, SK15,
// SK16 and SK18 kinds: moduli of about 87 GPa, densities of about 3.4 to 3.7 g/cm^3, mean expansions to 300 C of about
// 7.2E-06/K, conductivities of about 0.0085 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied
// curve sampled for sign and trend, the index falling with wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(136); }

// clang-format off
const Case CASES[] = {
    {10825, "Ohara S-BSM14", E, 0, -1, 293.15, 87, 0.05},
    {10826, "Ohara S-BSM15", E, 0, -1, 293.15, 87, 0.05},
    {10827, "Ohara S-BSM16", E, 0, -1, 293.15, 87, 0.05},
    {10828, "Ohara S-BSM18", E, 0, -1, 293.15, 87, 0.05},
    {10825, "Ohara S-BSM14", RHO, 0, -1, 293.15, 3.45, 0.05},
    {10826, "Ohara S-BSM15", RHO, 0, -1, 573, 3.55, 0.05},
    {10827, "Ohara S-BSM16", RHO, 0, -1, 293.15, 3.55, 0.05},
    {10828, "Ohara S-BSM18", RHO, 0, -1, 573, 3.65, 0.05},
    {10825, "Ohara S-BSM14", MTE, 0, -1, 573, 7.2e-6, 0.1},
    {10826, "Ohara S-BSM15", MTE, 0, -1, 573, 7.2e-6, 0.15},
    {10827, "Ohara S-BSM16", MTE, 0, -1, 573, 7.2e-6, 0.1},
    {10828, "Ohara S-BSM18", MTE, 0, -1, 573, 7.8e-6, 0.1},
    {10825, "Ohara S-BSM14", K, 0, -1, 293.15, 0.0085, 0.06},
    {10828, "Ohara S-BSM18", K, 0, -1, 293.15, 0.0085, 0.06},
    {10826, "Ohara S-BSM15", VISC, 1, -1, 912, 1e12, 0.01},
    {10828, "Ohara S-BSM18", VISC, 1, -1, 873, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP136_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP136_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP136_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
