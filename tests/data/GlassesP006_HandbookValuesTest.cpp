// The Corning glasses 8161 to 9903 (zDefineGlassesP006) against
// well-established handbook values of the glasses or their types: room
// temperature and one elevated temperature, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(6); }

// Corning's sealing-glass table: potash-lead 8161 3.97 g/cm3 and 9.0e-6/K
// (0 to 300 C), alkali-barium 9010 and 9013 2.64 g/cm3 and 8.9e-6/K, the
// alumina-loaded 7052 types 9108 and 9119 about 5.3e-6/K; their volume
// resistivity (log10 ohm-cm) about 8.9 at 250 C and 7.1 at 350 C for the
// alkali-barium glasses, 8.7 and 9.4 at 250 C for the UV-transmitting
// borosilicates 9700 and 9741.  Fused silica (8655): 2.20 g/cm3, 72.9 GPa,
// 1.38 W/m-K, 0.74 J/g-K, 0.0085 cm2/s, n_d 1.4585, annealing point
// (10^12 Pa-s) near 1180 C.  Infrared germanate 9754: 84.1 GPa.
const Case CASES[] = {
    {14985, "Corning 8161", RHO, 0, -1, 293, 3.97, 0.01},
    {14985, "Corning 8161", MTE, 0, -1, 573, 9.0e-6, 0.03},
    {14985, "Corning 8161", RHO, 0, -1, 573, 3.97 * (1 - 3 * 9.0e-6 * 280), 0.01},
    {14988, "Corning 9010", RHO, 0, -1, 293, 2.64, 0.01},
    {14988, "Corning 9010", MTE, 0, -1, 573, 8.9e-6, 0.03},
    {14989, "Corning 9013", RES, 0, -1, 523, 7.94e6, 0.25},
    {14989, "Corning 9013", RES, 0, -1, 623, 1.26e5, 0.25},
    {14990, "Corning 9108", MTE, 0, -1, 573, 5.3e-6, 0.05},
    {14991, "Corning 9119", MTE, 0, -1, 573, 5.3e-6, 0.05},
    {10604, "Corning 9700", RES, 0, -1, 523, 5.0e6, 0.25},
    {10605, "Corning 9741", RES, 0, -1, 523, 2.5e7, 0.25},
    {10620, "Corning 8655", RHO, 0, -1, 293, 2.20, 0.005},
    {10620, "Corning 8655", E, 0, -1, 293, 72.9, 0.02},
    {10620, "Corning 8655", K, 0, -1, 293, 0.0138, 0.05},
    {10620, "Corning 8655", CP, 0, -1, 293, 0.74 / 4.184, 0.05},
    {10620, "Corning 8655", DIF, 0, -1, 293, 0.0085, 0.05},
    {10620, "Corning 8655", NWL, 0, 0, 587.6, 1.4585, 0.001},
    {10620, "Corning 8655", VISC, 1, -1, 1453, 1e12, 0.05},
    {8974, "Corning 9754", E, 0, -1, 293, 84.1, 0.01},
};

}  // namespace

TEST(GlassesP006_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 19); }

TEST(GlassesP006_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, RES, COND, VISC, DK, DF, NWL});
}

// Below the strain point a glass expands, so its density falls; the melt's
// viscosity and the resistivity fall as it heats; the index falls with
// wavelength across the transparent range.
TEST(GlassesP006_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
