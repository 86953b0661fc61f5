// The zirconia-alumina melts and the stabilised zirconias
// (zDefineComplexOxidesP20) against well-established handbook values of each
// grade or its class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& zirconias() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(20, 20), 22, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The handbook value of each row is named in its comment (specific heats in
// cal/g-K, conductivities in W/cm-K).
const Case CASES[] = {
    {665, "98 CC(ZrO2)CC - 2 MgO (mol %)", CP, 0, -1, 293, 0.109, 0.03},             // zirconia, 0.456 J/g-K
    {665, "98 CC(ZrO2)CC - 2 MgO (mol %)", K, 0, -1, 293, 0.020, 0.25},              // Mg-PSZ, 2 W/m-K
    {665, "98 CC(ZrO2)CC - 2 MgO (mol %)", E, 0, -1, 293, 205.0, 0.05},              // Mg-PSZ
    {17088, "90 CC(ZrO2)CC - 10 MgO (mol %)", RHO, 0, -1, 293, 5.75, 0.01},          // Mg-PSZ
    {17088, "90 CC(ZrO2)CC - 10 MgO (mol %)", K, 0, -1, 293, 0.020, 0.25},           // Mg-PSZ
    {666, "97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", RHO, 0, -1, 293, 6.05, 0.01},      // 3Y-TZP
    {666, "97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", MTE, 0, -1, 1273, 10.5e-6, 0.1},   // 3Y-TZP
    {666, "97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", K, 0, -1, 293, 0.029, 0.15},       // 2.9 W/m-K
    {666, "97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", E, 0, -1, 293, 205.0, 0.05},       // 3Y-TZP
    {666, "97 CC(ZrO2)CC - 3 CC(Y2O3)CC (mol %)", CP, 0, -1, 293, 0.108, 0.03},      // zirconia
    {668, "93 CC(ZrO2)CC - 7 CC(Y2O3)CC (mol %)", K, 0, -1, 293, 0.021, 0.2},        // dense 7YSZ
    {669, "92 CC(ZrO2)CC - 8 CC(Y2O3)CC (mol %)", MTE, 0, -1, 1273, 10.5e-6, 0.1},   // 8YSZ
    {669, "92 CC(ZrO2)CC - 8 CC(Y2O3)CC (mol %)", E, 0, -1, 293, 205.0, 0.05},       // 8YSZ
    {670, "90.6 CC(ZrO2)CC - 9.4 CC(Y2O3)CC (mol %)", RHO, 0, -1, 293, 5.96, 0.02},  // cubic YSZ
    {670, "90.6 CC(ZrO2)CC - 9.4 CC(Y2O3)CC (mol %)", E, 0, -1, 293, 230.0, 0.05},   // cubic YSZ crystal
};

}  // namespace

TEST(ComplexOxidesP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(zirconias(), CASES, 15);
}

TEST(ComplexOxidesP20_HandbookValues, SuppliedCurvesHaveTheirSign) {
  zirconias().expectNonNegative({RHO, K, DIF, CP, CTE, MTE, E, G, NU, B});
}

// Specific heats and expansion coefficients rise; densities, conductivities,
// diffusivities and moduli fall (the 12 mol % ceria zirconia's modulus
// rises first while its monoclinic part turns tetragonal, up to 250 C).
TEST(ComplexOxidesP20_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CP, CTE, MTE}) zirconias().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, G, B}) zirconias().expectTrend(p, -1, 0.002, 1e9);
  zirconias().expectTrend(E, -1, 0.002, 1e9, {661});
}
