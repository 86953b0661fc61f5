// The Stellite alloys against well-established values for cast and wrought
// cobalt-chromium alloys: densities near 8.3 to 8.6 g/cm3, mean expansion
// coefficients of 12 to 16 um/m-K, conductivities of 12 to 15 W/m-K at room
// temperature, specific heats near 0.42 J/g-K and moduli of 210 to 250 GPa,
// at room temperature and in the heat.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

const HandbookCheck::Family& stellites() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

const Case CASES[] = {
    // Densities at room temperature.
    {14907, "Stellite 3", RHO, 0, -1, 293, 8.55, 0.02},
    {14908, "Stellite 6", RHO, 0, -1, 293, 8.44, 0.02},
    {14911, "Stellite 6K", RHO, 0, -1, 293, 8.39, 0.02},
    {465, "Stellite 21", RHO, 0, -1, 293, 8.33, 0.02},
    {466, "Stellite 23", RHO, 0, -1, 293, 8.6, 0.03},
    {467, "Stellite 27", RHO, 0, -1, 293, 8.4, 0.03},
    {468, "Stellite 30", RHO, 0, -1, 293, 8.3, 0.03},
    {469, "Stellite 31", RHO, 0, -1, 293, 8.6, 0.02},
    // Mean expansion from room temperature: about 13 um/m-K to 500 C, 15 to
    // 16 um/m-K to 900 C.
    {14908, "Stellite 6", MTE, 0, -1, 773, 14.0e-6, 0.1},
    {465, "Stellite 21", MTE, 0, -1, 1173, 15.5e-6, 0.1},
    {466, "Stellite 23", MTE, 0, -1, 773, 13.0e-6, 0.1},
    {469, "Stellite 31", MTE, 0, -1, 1173, 14.4e-6, 0.1},
    // Conductivity: 12 to 15 W/m-K at room temperature, about 25 W/m-K near
    // 1100 K.
    {14907, "Stellite 3", K, 0, -1, 293, 0.14, 0.15},
    {14908, "Stellite 6", K, 0, -1, 293, 0.147, 0.1},
    {14908, "Stellite 6", K, 0, -1, 1073, 0.276, 0.15},
    {465, "Stellite 21", K, 0, 0, 293, 0.145, 0.15},
    {469, "Stellite 31", K, 0, -1, 293, 0.126, 0.15},
    {469, "Stellite 31", K, 0, -1, 1073, 0.24, 0.15},
    // Specific heat near 0.42 J/g-K at room temperature, about 0.55 J/g-K
    // near 1000 K.
    {14907, "Stellite 3", CP, 0, -1, 293, 0.42 * J, 0.08},
    {465, "Stellite 21", CP, 0, -1, 293, 0.42 * J, 0.08},
    {469, "Stellite 31", CP, 0, -1, 293, 0.42 * J, 0.08},
    {469, "Stellite 31", CP, 0, -1, 1000, 0.55 * J, 0.1},
    // Moduli of the cast alloys.
    {465, "Stellite 21", E, 0, -1, 293, 248, 0.04},
    {466, "Stellite 23", E, 0, -1, 293, 235, 0.06},
    {469, "Stellite 31", E, 0, -1, 293, 225, 0.06},
    {469, "Stellite 31", E, 0, -1, 1000, 185, 0.15},
};

}  // namespace

TEST(CobaltAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (stellites().expectAgrees(c)) ++checked;
  EXPECT_EQ(26, checked);
}

// Moduli fall and expansion coefficients, conductivities and specific heats
// rise with temperature; rupture and fatigue stresses fall with time and
// cycles; nothing supplied goes below zero (the linear expansion does
// below room temperature).
TEST(CobaltAlloysP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  stellites().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, SR, SN});
  for (int p : {E, RHO}) stellites().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, K, CP}) stellites().expectTrend(p, +1, 1e-4, 2000);
  // Stellite 6's diffusivity follows its quoted specific heat, which peaks
  // between 783 K and 838 K.
  stellites().expectTrend(DIF, +1, 1e-4, 2000, {14908});
  for (int p : {SR, SN}) stellites().expectTrend(p, -1, 1e-4, 1e9);
}
