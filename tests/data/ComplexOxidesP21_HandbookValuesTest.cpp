// The yttria-stabilised crystals and the co-doped zirconias
// (zDefineComplexOxidesP21) against well-established handbook values of
// each grade or its class, and the supplied curves sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& zirconias() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(21, 21), 16, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The handbook value of each row is named in its comment (moduli in GPa,
// specific heats in cal/g-K, conductivities in W/cm-K, diffusivities in
// cm2/s); the cubic crystals' constants are C11 about 400, C12 about 105 and
// C44 about 60 GPa at room temperature.
const Case CASES[] = {
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", E, 0, 1, 293, 360.0, 0.04},       // E<100> of cubic YSZ
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", G, 0, 1, 293, 60.0, 0.08},        // C44
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", E, 0, 0, 293, 230.0, 0.04},       // polycrystal
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", G, 0, 0, 293, 88.0, 0.05},        // polycrystal
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", NU, 0, 0, 293, 0.31, 0.06},       // polycrystal
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", B, 0, 0, 293, 205.0, 0.05},       // (C11 + 2 C12) / 3
    {671, "89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", NU, 0, 1, 293, 0.21, 0.1},        // -S12/S11
    {674, "82 CC(ZrO2)CC - 18 CC(Y2O3)CC (mol %)", E, 0, 1, 293, 350.0, 0.04},       // E<100> of cubic YSZ
    {674, "82 CC(ZrO2)CC - 18 CC(Y2O3)CC (mol %)", E, 0, 0, 293, 228.0, 0.04},       // polycrystal
    {675, "76 CC(ZrO2)CC - 24 CC(Y2O3)CC (mol %)", E, 0, -1, 293, 225.0, 0.05},      // cubic YSZ
    {675, "76 CC(ZrO2)CC - 24 CC(Y2O3)CC (mol %)", MTE, 0, -1, 1273, 10.0e-6, 0.1},  // cubic YSZ
    {675, "76 CC(ZrO2)CC - 24 CC(Y2O3)CC (mol %)", RHO, 0, -1, 293, 5.75, 0.02},     // high-yttria cubic YSZ
    {677, "80 CC(ZrO2)CC - 10 CC(Nb2O5)CC - 10 CC(Y2O3)CC (mol %)", CP, 0, -1, 293, 0.110, 0.03},      // zirconia
    {678, "80.5 CC(ZrO2)CC - 7.5 CC(Nb2O5)CC - 12 CC(Y2O3)CC (mol %)", CP, 0, -1, 1273, 0.150, 0.04},  // zirconia
    {676, "86.5 CC(ZrO2)CC - 4.5 CC(Nb2O5)CC - 9 CC(Y2O3)CC (mol %)", K, 0, -1, 293, 0.022, 0.2},      // porous t-ZrO2
    {679, "86.6 CC(ZrO2)CC - 4.4 CC(Ta2O5)CC - 9 CC(Y2O3)CC (mol %)", K, 0, -1, 293, 0.025, 0.2},      // dense t-ZrO2
    {679, "86.6 CC(ZrO2)CC - 4.4 CC(Ta2O5)CC - 9 CC(Y2O3)CC (mol %)", K, 0, -1, 1073, 0.022, 0.2},     // dense t-ZrO2
    {681, "81 CC(ZrO2)CC - 9 CC(Ta2O5)CC - 10 CC(Y2O3)CC (mol %)", DIF, 0, -1, 293, 0.008, 0.2},       // t-ZrO2
    {681, "81 CC(ZrO2)CC - 9 CC(Ta2O5)CC - 10 CC(Y2O3)CC (mol %)", CP, 0, -1, 293, 0.100, 0.05},       // Neumann-Kopp
};

}  // namespace

TEST(ComplexOxidesP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(zirconias(), CASES, 19);
}

TEST(ComplexOxidesP21_HandbookValues, SuppliedCurvesHaveTheirSign) {
  zirconias().expectNonNegative({RHO, K, DIF, CP, CTE, MTE, E, G, NU, B});
}

// Specific heats, expansion coefficients and the supplied Poisson's ratios
// rise; densities, conductivities, diffusivities and moduli fall.
TEST(ComplexOxidesP21_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CP, CTE, MTE, NU}) zirconias().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, E, G, B}) zirconias().expectTrend(p, -1, 0.002, 1e9);
}
