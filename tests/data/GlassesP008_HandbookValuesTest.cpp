// The Corning display and cover glasses Eagle XG to Lotus NXT
// (zDefineGlassesP008) against well-established values of the glasses or
// their types: room temperature and one elevated temperature, the sources'
// own deviations recorded, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(8); }

// Corning Eagle XG: 2.38 g/cm3, 73.6 GPa, 3.17e-6/K from 0 to 300 C, strain
// point 669 C (10^13.5 Pa-s at 942 K), softening point 971 C (10^6.6 Pa-s),
// n_D 1.5100, about 1.1 W/m-K at room temperature, log10 volume resistivity
// 12.9 at 250 C and 8.8 at 500 C (ohm-cm), dielectric constant 5.27 at 1 kHz
// and 20 C.  Gorilla glass 2: 2.42 g/cm3, 71.5 GPa, softening point 895 C.
// Lotus, Lotus XT, Lotus NXT: 81.6, 80.7 and 83.0 GPa, 3.2e-6, 3.45e-6 and
// 3.5e-6/K; high-strain-point display glasses about 2.5 to 2.6 g/cm3, 1.1
// W/m-K and 0.75 J/g-K at room temperature.
const Case CASES[] = {
    {1414, "Corning Eagle XG", RHO, 0, -1, 293, 2.38, 0.005},
    {1414, "Corning Eagle XG", E, 0, -1, 293.15, 73.6, 0.02},
    {1414, "Corning Eagle XG", MTE, 0, -1, 573, 3.17e-6, 0.03, Q, -1, "the quoted mean coefficient gives 3.35e-6/K"},
    {1414, "Corning Eagle XG", VISC, 1, -1, 942, 3.16e13, 0.2},
    {1414, "Corning Eagle XG", VISC, 1, -1, 1244, 3.98e6, 0.15},
    {1414, "Corning Eagle XG", NWL, 0, 0, 589.3, 1.5100, 0.001},
    {1414, "Corning Eagle XG", K, 0, -1, 293, 0.0109, 0.05},
    {1414, "Corning Eagle XG", RES, 0, -1, 523, 7.94e10, 0.05},
    {1414, "Corning Eagle XG", RES, 0, -1, 773, 6.31e6, 0.05},
    {10607, "Corning Gorilla glass 2", RHO, 0, -1, 293, 2.42, 0.005},
    {10607, "Corning Gorilla glass 2", E, 0, -1, 293.15, 71.5, 0.02},
    {10607, "Corning Gorilla glass 2", VISC, 1, -1, 1168, 3.98e6, 0.05},
    {1421, "Corning Lotus", E, 0, -1, 293.15, 81.6, 0.02},
    {1421, "Corning Lotus", MTE, 0, -1, 573, 3.2e-6, 0.03},
    {1421, "Corning Lotus", RHO, 0, -1, 293, 2.57, 0.03},
    {1421, "Corning Lotus", K, 0, -1, 293, 0.011, 0.1},
    {1421, "Corning Lotus", CP, 0, -1, 293, 0.75 / 4.184, 0.1},
    {1422, "Corning Lotus XT", MTE, 0, -1, 573, 3.45e-6, 0.03},
    {1422, "Corning Lotus XT", K, 0, -1, 673, 0.0139, 0.1},
    {10608, "Corning Lotus NXT", E, 0, -1, 293.15, 83.0, 0.02},
    {10608, "Corning Lotus NXT", MTE, 0, -1, 573, 3.5e-6, 0.03},
    {10608, "Corning Lotus NXT", VISC, 1, -1, 1025, 3.16e13, 0.05},
};

}  // namespace

TEST(GlassesP008_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 21); }

TEST(GlassesP008_HandbookValues, TheSourcesOwnDeviationsAreRecorded) { expectSources(glasses(), CASES); }

TEST(GlassesP008_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, CP, DIF, RES, COND, VISC, DK, DF, NWL});
}

// Below the strain point a glass expands, so its density falls; the melt's
// viscosity and the resistivity fall as it heats, conductivity and specific
// heat rise; the dielectric constant falls with frequency.
TEST(GlassesP008_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DK, -1, 0.0, 1e12);
}
