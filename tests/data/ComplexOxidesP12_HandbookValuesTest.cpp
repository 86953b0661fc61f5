// The magnesium silicates, titanates and vanadate and the magnesia-alumina
// ceramics (zDefineComplexOxidesP12) against well-established handbook
// values of each compound or its class, the sources' own deviations
// recorded, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& magnesiumCompounds() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(12, 12), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K, diffusivities in cm2/s).
const Case CASES[] = {
    {589, "CC(MgSiO3)CC", RHO, 0, -1, 293, 2.70, 0.04},                   // steatite ceramic
    {589, "CC(MgSiO3)CC", MTE, 0, -1, 873, 8.0e-6, 0.12},                 // steatite, 20 to 600 C
    {589, "CC(MgSiO3)CC", E, 0, -1, 293, 110.0, 0.1},                     // steatite
    {591, "CC(Mg2SiO4)CC (forsterite)", RHO, 0, -1, 293, 3.22, 0.01},     // forsterite
    {591, "CC(Mg2SiO4)CC (forsterite)", MTE, 0, 0, 1273, 10.5e-6, 0.12},  // forsterite, 20 to 1000 C
    {591, "CC(Mg2SiO4)CC (forsterite)", K, 0, -1, 293, 0.065, 0.15},      // dense forsterite, 6.5 W/m-K
    {591, "CC(Mg2SiO4)CC (forsterite)", K, 0, -1, 1273, 0.022, 0.2},      // 2.2 W/m-K
    {591, "CC(Mg2SiO4)CC (forsterite)", HC, 1, -1, 2200, 49.0, 0.05},     // the melt, 205 J/mol-K
    {591, "CC(Mg2SiO4)CC (forsterite)", E, 0, -1, 293, 150.0, 0.15},      // forsterite ceramics
    {592, "CC(Mg2TiO4)CC", RHO, 0, -1, 293, 3.55, 0.02},                  // qandilite
    {592, "CC(Mg2TiO4)CC", HC, 0, -1, 298.15, 30.95, 0.03},               // 129.5 J/mol-K
    {592, "CC(Mg2TiO4)CC", HC, 0, -1, 1000, 40.9, 0.04},                  // 171 J/mol-K
    {590, "CC(MgTi2O5)CC", HC, 0, -1, 298.15, 35.2, 0.03},                // 147 J/mol-K
    {590, "CC(MgTi2O5)CC", HC, 0, -1, 1000, 46.6, 0.04},                  // 195 J/mol-K
    {590, "CC(MgTi2O5)CC", K, 0, 0, 293, 0.021, 0.25},                    // dense karrooite, 2.1 W/m-K
    {18947, "CC(MgV2O6)CC", RHO, 0, -1, 293, 3.63, 0.02},                 // the C2/m cell, Z = 2
    {18947, "CC(MgV2O6)CC", HC, 0, -1, 298.15, 39.4, 0.04},               // MgO + V2O5, 165 J/mol-K
    {593, "MgO - 20 CC(Al2O3)CC (mol %)", K, 0, -1, 293, 0.21, 0.2},      // spinel-periclase body
    {593, "MgO - 20 CC(Al2O3)CC (mol %)", DIF, 0, -1, 293, 0.070, 0.2},   // k / (rho cp)
    {596, "MgO - 80 CC(Al2O3)CC (mol %)", K, 0, -1, 293, 0.20, 0.2},      // spinel-corundum body
    {596, "MgO - 80 CC(Al2O3)CC (mol %)", K, 0, -1, 1600, 0.05, 0.25},    // as spinel and corundum
    // The source's own: the bulletin's enstatite heat capacity lies 5 %
    // above enstatite's 19.6 cal/mol-K (82 J/mol-K) at 298 K.
    {589, "CC(MgSiO3)CC", HC, 0, 0, 298.15, 19.6, 0.03, Source::QUOTED},
};

}  // namespace

TEST(ComplexOxidesP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE) {
      magnesiumCompounds().expectSourcesOwn(c);
      continue;
    }
    if (magnesiumCompounds().expectAgrees(c)) ++checked;
  }
  EXPECT_EQ(21, checked);
}

TEST(ComplexOxidesP12_HandbookValues, SuppliedCurvesHaveTheirSign) {
  magnesiumCompounds().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, E, G, NU, B, RES});
}

// Heat capacities and expansion coefficients rise (forsterite's from its
// lowest temperatures); densities, conductivities, diffusivities and moduli
// fall.
TEST(ComplexOxidesP12_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE}) magnesiumCompounds().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, E, G, B, RES}) magnesiumCompounds().expectTrend(p, -1, 0.002, 1e9);
}
