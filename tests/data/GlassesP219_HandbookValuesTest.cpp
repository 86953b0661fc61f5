// The Schott materials of zDefineGlassesP219 against well-established values: the glass-ceramic Ceran
// (2.56 g/cm^3, expansion near nought: about -0.2 1E-06/K from 20 to 700 C) and the cerium and samarium doped
// filter glasses (2.88 g/cm^3, n_d about 1.56) and Zerodur (2.53 g/cm^3, E 90.3 GPa, k 1.46 W/m-K and cp 0.80 J/g-K
// at 20 C, k about 1.6 W/m-K at 100 C, n_d 1.5424) and Zerodur K20 (2.53 g/cm^3, mean CTE 2.4E-06/K from 20 to
// 700 C) and the white glass 1.6 / 41 Blanc TC (about 2.63 g/cm^3, n_d 1.600 of its code 60043); the supplied curves
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(219); }

// clang-format off
const Case CASES[] = {
    {1424, "Schott Ceran", RHO, 0, -1, 293, 2.56, 0.01},
    {1424, "Schott Ceran", RHO, 0, -1, 973, 2.56, 0.01},
    {10631, "Schott S7000", RHO, 0, -1, 293, 2.88, 0.01},
    {10632, "Schott S7005", NT, 0, 0, 293, 1.5623, 0.0005},
    {10633, "Schott S7010N", E, 0, -1, 293, 79, 0.02},
    {1425, "Schott Zerodur", RHO, 0, 0, 293, 2.53, 0.005},
    {1425, "Schott Zerodur", E, 0, -1, 293, 90.3, 0.01},
    {1425, "Schott Zerodur", K, 0, -1, 293, 0.0146, 0.03},
    {1425, "Schott Zerodur", K, 0, -1, 373, 0.016, 0.06},
    {1425, "Schott Zerodur", CP, 0, -1, 293, 0.80 * 0.2390057361376673, 0.05},
    {1425, "Schott Zerodur", NT, 0, 0, 293, 1.5424, 0.0005},
    {10634, "Schott Zerodur K20", RHO, 0, -1, 293, 2.53, 0.005},
    {10634, "Schott Zerodur K20", MTE, 0, -1, 973, 2.4e-06, 0.05},
    {14799, "Schott 1.6 / 41 Blanc TC", RHO, 0, -1, 293, 2.63, 0.01},
    {14799, "Schott 1.6 / 41 Blanc TC", NWL, 0, 0, 587.6, 1.600, 0.0005},
};
// clang-format on

}  // namespace

TEST(GlassesP219_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP219_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, K, CP, DIF}); }

// Ceran shrinks as it warms from room temperature (its mean CTE below nought): its density rises to 400 K. Zerodur's
// conductivity and specific heat rise from 2 K, its diffusivity falls; Blanc TC's index falls with wavelength and its
// transmission rises from its edge.
TEST(GlassesP219_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = glasses();
  f.expectTrend(RHO, 1, 0.0, 400, {}, {1424});
  f.expectTrend(K, 1, 0.0, 1e9, {}, {1425});
  f.expectTrend(CP, 1, 0.0, 1e9, {}, {1425});
  f.expectTrend(DIF, -1, 0.0, 1e9, {}, {1425});
  f.expectTrend(NWL, -1, 0.0, 1e9, {}, {14799});
  f.expectTrend(TR, 1, 0.0, 430, {}, {14799});
}
