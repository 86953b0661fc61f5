// The glass data against well-established handbook values of the glass
// types: room temperature and one elevated temperature where the handbook
// has one, the deviations that are the sources' own, and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& glasses() { return glassClass(0); }

// Soda-lime 0080: 2.47 g/cm3, mean expansion 9.35e-6/K from 0 to 300 C,
// Young's modulus 70 GPa, conductivity 1.0 W/m-K at room temperature and
// about 1.25 at 300 C, diffusivity 0.0046 cm2/s, log10 of the resistivity
// 6.4 at 250 C and 5.1 at 350 C (ohm-cm).  Potash-soda-lead 0120: 3.05
// g/cm3, 8.9e-6/K.  Zinc borosilicate 0211: 2.53 g/cm3, 7.38e-6/K.
// Aluminosilicates 1723 and 1724: 2.64 g/cm3, 4.6e-6 and 4.4e-6/K, E 86 GPa
// (1723), specific heat 0.80 J/g-K at room temperature.
const Case CASES[] = {
    {1407, "Corning 0080", RHO, 0, -1, 293, 2.47, 0.01},
    {1407, "Corning 0080", RHO, 0, -1, 573, 2.47 * (1 - 3 * 9.35e-6 * 280), 0.01},
    {1407, "Corning 0080", MTE, 0, -1, 573, 9.35e-6, 0.03},
    {1407, "Corning 0080", K, 0, -1, 293, 0.0100, 0.08},
    {1407, "Corning 0080", K, 0, -1, 573, 0.0125, 0.10},
    {1407, "Corning 0080", DIF, 0, -1, 293, 0.0046, 0.10},
    {1407, "Corning 0080", E, 0, -1, 293, 70, 0.05},
    {1407, "Corning 0080", RES, 0, -1, 523, 2.5e4, 0.15},
    {1407, "Corning 0080", RES, 0, -1, 623, 1.26e3, 0.15},
    {1408, "Corning 0120", RHO, 0, -1, 293, 3.05, 0.01},
    {1408, "Corning 0120", MTE, 0, -1, 573, 8.9e-6, 0.08},
    {10613, "Corning 0211", RHO, 0, -1, 293, 2.53, 0.01},
    {10613, "Corning 0211", MTE, 0, -1, 573, 7.38e-6, 0.03},
    {1410, "Corning 1723", RHO, 0, -1, 293, 2.64, 0.01},
    {1410, "Corning 1723", MTE, 0, -1, 573, 4.6e-6, 0.10},
    {1410, "Corning 1723", E, 0, -1, 293, 86, 0.05},
    {1411, "Corning 1724", RHO, 0, -1, 293, 2.64, 0.01},
    {1411, "Corning 1724", MTE, 0, -1, 573, 4.4e-6, 0.05},
    // The source's one specific heat of 1723 holds for its whole range from
    // 144 to 923 K: it is the mean, 20 % above the room-temperature value.
    {1410, "Corning 1723", CP, 0, -1, 293, 0.80 / 4.184, 0.10, Source::QUOTED},
};

}  // namespace

TEST(GlassesHandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 18); }

TEST(GlassesHandbookValues, DeviationsAreTheSourcesOwn) { expectSources(glasses(), CASES); }

TEST(GlassesHandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, COND, E, G, NU, B, VISC, EMIS});
}

// A glass below its strain point expands, so its density falls; its moduli
// fall with temperature in these sources, its conductivity rises, the
// melt's viscosity falls and thick samples lose emissivity as they heat.
TEST(GlassesHandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0005, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(MTE, 1, 0.001, 1e9);
  glasses().expectTrend(E, -1, 0.002, 1e9);
  glasses().expectTrend(G, -1, 0.002, 1e9);
  glasses().expectTrend(B, -1, 0.01, 1e9);
  glasses().expectTrend(K, 1, 0.002, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(EMIS, -1, 0.0, 1e9);
}
