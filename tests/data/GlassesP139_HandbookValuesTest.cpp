// The Ohara glasses of zDefineGlassesP139 against well-established values of their kinds: the fluorophosphate crowns
// S-FPM3, S-FPM4 and S-FPM5 with moduli of about 77 GPa, densities of about 3.7 g/cm^3, mean expansions to 300 C of
// about 1.3E-05/K and conductivities of about 0.0078 W/(cm-K); the fluor crown S-FSL5, of the FK5 kind, with a modulus
// of about 62 GPa, a density of about 2.45 g/cm^3, a mean expansion to 300 C of about 1.0E-05/K, a conductivity of
// about 0.0093 W/(cm-K) and a melt of 10^12 Pa-s at its annealing point; every supplied curve sampled for sign and
// trend, the index falling with wavelength and with temperature, the transmission rising to 390 nm.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(139); }

// clang-format off
const Case CASES[] = {
    {10837, "Ohara S-FPM3", E, 0, -1, 293.15, 77, 0.06},
    {10838, "Ohara S-FPM4", E, 0, -1, 293.15, 77, 0.06},
    {10839, "Ohara S-FPM5", E, 0, -1, 293.15, 77, 0.06},
    {10840, "Ohara S-FSL5", E, 0, -1, 293.15, 62, 0.05},
    {10837, "Ohara S-FPM3", RHO, 0, -1, 293.15, 3.7, 0.05},
    {10838, "Ohara S-FPM4", RHO, 0, -1, 573, 3.7, 0.05},
    {10839, "Ohara S-FPM5", RHO, 0, -1, 293.15, 3.7, 0.05},
    {10840, "Ohara S-FSL5", RHO, 0, -1, 573, 2.45, 0.05},
    {10837, "Ohara S-FPM3", MTE, 0, -1, 573, 1.3e-5, 0.1},
    {10838, "Ohara S-FPM4", MTE, 0, -1, 573, 1.3e-5, 0.1},
    {10839, "Ohara S-FPM5", MTE, 0, -1, 573, 1.3e-5, 0.1},
    {10840, "Ohara S-FSL5", MTE, 0, -1, 573, 1.0e-5, 0.1},
    {10837, "Ohara S-FPM3", K, 0, -1, 293.15, 0.0078, 0.08},
    {10839, "Ohara S-FPM5", K, 0, -1, 373, 0.0078 * 1.0854, 0.08},
    {10840, "Ohara S-FSL5", K, 0, -1, 293.15, 0.0093, 0.1},
    {10840, "Ohara S-FSL5", VISC, 1, -1, 764, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP139_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP139_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP139_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), -1, 0.0, {}, 390);
}
