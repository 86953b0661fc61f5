// The Corning glasses 9904 to Eagle 2000 (zDefineGlassesP007) against
// well-established values of the glasses or their types: room temperature
// and one elevated temperature, and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(7); }

// The fixed points by definition: 10^12.3 Pa-s near the glass transition,
// 10^6.6 at the Littleton softening point and 10^3 at the working point.
// Lead-zinc-borate solder glasses 5 to 7 g/cm3 (9904 5.6).  Corning Eagle
// 2000: 2.37 g/cm3, 70.9 GPa, 3.18e-6/K from 0 to 300 C, strain point 666 C
// (10^13.5 Pa-s at 939 K), n_D 1.5068, log10 volume resistivity about 13 at
// 250 C and 9 at 500 C (ohm-cm), dielectric constant near 5.2 at room
// temperature rising with temperature at low frequency; alkaline-earth
// aluminoborosilicate display glasses about 1.1 W/m-K and 0.7 J/g-K at room
// temperature.  Corning Astra: 2.52 g/cm3, 81 GPa, 3.3e-6/K.
const Case CASES[] = {
    {14995, "Corning 9904", RHO, 0, -1, 293.15, 5.6, 0.25},
    {14995, "Corning 9904", VISC, 1, -1, 615, 3.98e6, 0.05},
    {14995, "Corning 9904", VISC, 1, -1, 715, 1e3, 0.05},
    {14998, "Corning 9907", VISC, 1, -1, 718, 2.0e12, 0.05},
    {14998, "Corning 9907", VISC, 1, -1, 898, 1e3, 0.05},
    {15004, "Corning 9915", VISC, 1, -1, 833, 3.98e6, 0.05},
    {15012, "Corning 9923", VISC, 1, -1, 1273, 1e3, 0.05},
    {10606, "Corning Astra", RHO, 0, -1, 293, 2.52, 0.005},
    {10606, "Corning Astra", MTE, 0, -1, 573, 3.3e-6, 0.03},
    {10606, "Corning Astra", E, 0, -1, 293.15, 81.0, 0.02},
    {1413, "Corning Eagle 2000", RHO, 0, -1, 293, 2.37, 0.005},
    {1413, "Corning Eagle 2000", RHO, 0, -1, 573, 2.37 * (1 - 3 * 3.18e-6 * 280), 0.005},
    {1413, "Corning Eagle 2000", MTE, 0, -1, 573, 3.18e-6, 0.03},
    {1413, "Corning Eagle 2000", E, 0, -1, 293.15, 70.9, 0.02},
    {1413, "Corning Eagle 2000", VISC, 1, -1, 939, 3.16e13, 0.05},
    {1413, "Corning Eagle 2000", NWL, 0, 0, 589.3, 1.5068, 0.001},
    {1413, "Corning Eagle 2000", RES, 0, -1, 523, 1e11, 0.3},
    {1413, "Corning Eagle 2000", RES, 0, -1, 773, 1e7, 0.3},
    {1413, "Corning Eagle 2000", K, 0, -1, 293, 0.011, 0.1},
    {1413, "Corning Eagle 2000", CP, 0, -1, 293, 0.73 / 4.184, 0.1},
    {1413, "Corning Eagle 2000", DK, 0, 0, 1000, 5.4, 0.05},
};

}  // namespace

TEST(GlassesP007_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 21); }

TEST(GlassesP007_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, CP, DIF, RES, COND, VISC, DK, DF, NWL});
}

// Below the strain point a glass expands, so its density falls; the melt's
// viscosity and the resistivity fall as it heats, conductivity and specific
// heat rise; the dielectric values fall with frequency.
TEST(GlassesP007_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DK, -1, 0.0, 1e12);
  glasses().expectTrend(DF, -1, 0.0, 1e12);
}
