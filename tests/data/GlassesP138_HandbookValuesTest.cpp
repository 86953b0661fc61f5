// The Ohara fluor crowns of zDefineGlassesP138 against well-established values of their kind, the FK51 kind: moduli
// of about 71 GPa, densities of about 3.65 g/cm^3, mean expansions to 300 C of about 1.55E-05/K (the fluorophosphate
// crown S-FPM2's about 1.3E-05/K) and conductivities of about 0.0082 W/(cm-K); every supplied curve sampled for sign
// and trend, the index falling with wavelength and with temperature, the transmission rising to 400 nm.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(138); }

// clang-format off
const Case CASES[] = {
    {10833, "Ohara S-FPL51", E, 0, -1, 293.15, 71, 0.05},
    {10834, "Ohara S-FPL53", E, 0, -1, 293.15, 71, 0.05},
    {10835, "Ohara S-FPL55", E, 0, -1, 293.15, 71, 0.05},
    {10833, "Ohara S-FPL51", RHO, 0, -1, 293.15, 3.65, 0.05},
    {10834, "Ohara S-FPL53", RHO, 0, -1, 573, 3.65, 0.05},
    {10835, "Ohara S-FPL55", RHO, 0, -1, 293.15, 3.65, 0.05},
    {10833, "Ohara S-FPL51", MTE, 0, -1, 573, 1.55e-5, 0.1},
    {10834, "Ohara S-FPL53", MTE, 0, -1, 573, 1.55e-5, 0.1},
    {10835, "Ohara S-FPL55", MTE, 0, -1, 573, 1.55e-5, 0.1},
    {10836, "Ohara S-FPM2",  MTE, 0, -1, 573, 1.3e-5, 0.1},
    {10833, "Ohara S-FPL51", K, 0, -1, 293.15, 0.0082, 0.08},
    {10835, "Ohara S-FPL55", K, 0, -1, 373, 0.0082 * 1.0854, 0.08},
};
// clang-format on

}  // namespace

TEST(GlassesP138_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP138_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP138_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), -1, 0.0, {}, 400);
}
