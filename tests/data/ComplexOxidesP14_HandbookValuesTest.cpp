// The neodymium and nickel complex oxides (zDefineComplexOxidesP14) against
// well-established handbook values of each compound or its class, the
// sources' own deviations recorded, and the supplied curves sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& neodymiumNickel() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(14, 14), 15, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, specific heats in cal/g-K, conductivities in W/cm-K).
const Case CASES[] = {
    {15999, "CC(NdFeO3)CC", HC, 0, -1, 298.15, 25.5, 0.05},              // 107 J/mol-K
    {615, "CC(NdGaO3)CC", HC, 0, -1, 298.15, 24.3, 0.05},                // (Nd2O3 + Ga2O3) / 2, 102 J/mol-K
    {616, "CC(Nd2SiO5)CC", MTE, 0, -1, 1273, 8.8e-6, 0.15},              // the rare-earth monosilicates
    {616, "CC(Nd2SiO5)CC", K, 0, -1, 293, 0.020, 0.25},                  // 2 W/m-K
    {9384, "CC(Nd2TiO5)CC", RHO, 0, 0, 293, 5.89, 0.03},                 // the Pnma cell, Z = 4
    {9384, "CC(Nd2TiO5)CC", MTE, 0, 0, 1273, 10.0e-6, 0.15},             // rare-earth titanates
    {618, "CC(Nd2Zr2O7)CC", RHO, 0, -1, 293, 6.38, 0.01},                // a = 10.67 A
    {618, "CC(Nd2Zr2O7)CC", MTE, 0, -1, 1273, 9.5e-6, 0.1},              // zirconate pyrochlores
    {618, "CC(Nd2Zr2O7)CC", E, 0, -1, 293.15, 260.0, 0.1},               // dense pyrochlore
    {618, "CC(Nd2Zr2O7)CC", K, 0, 0, 293, 0.018, 0.2},                   // 1.6 to 2 W/m-K
    {623, "CC(Nd3TaO7)CC", HC, 0, -1, 298.15, 56.0, 0.04},               // 1.5 Nd2O3 + 0.5 Ta2O5
    {1743, "CC(Nd3Ga5O12)CC", RHO, 0, -1, 293, 6.61, 0.01},              // NGG, a = 12.51 A, Z = 8
    {1743, "CC(Nd3Ga5O12)CC", MTE, 0, -1, 1273, 8.8e-6, 0.12},           // the gallium garnets
    {1743, "CC(Nd3Ga5O12)CC", CP, 0, -1, 298.15, 0.0975, 0.05},          // as GGG, 395 J/mol-K
    {619, "CC(NiAl2O4)CC", RHO, 0, -1, 293, 4.50, 0.01},                 // a = 8.05 A
    {619, "CC(NiAl2O4)CC", HC, 0, -1, 298.15, 30.0, 0.04},               // 125.5 J/mol-K
    {620, "CC(NiCr2O4)CC", RHO, 0, -1, 293, 5.23, 0.02},                 // a = 8.32 A
    {621, "CC(NiFe2O4)CC (Al doped)", RHO, 0, -1, 293, 5.37, 0.01},      // trevorite, a = 8.34 A
    {621, "CC(NiFe2O4)CC (Al doped)", MTE, 0, -1, 1273, 11.0e-6, 0.12},  // spinel ferrites
    {621, "CC(NiFe2O4)CC (Al doped)", HC, 0, -1, 298.15, 35.1, 0.04},    // 147 J/mol-K
    {622, "CC(Ni2SiO4)CC", RHO, 0, -1, 293, 4.92, 0.01},                 // liebenbergite
    {622, "CC(Ni2SiO4)CC", HC, 0, 0, 300, 30.6, 0.05},                   // 128 J/mol-K
    // The source's own: the gallate's stated density lies 7 % under the
    // 7.57 g/cm3 of its orthorhombic cell.
    {615, "CC(NdGaO3)CC", RHO, 0, -1, 293.15, 7.57, 0.02, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ComplexOxidesP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(neodymiumNickel(), CASES, 22);
}

TEST(ComplexOxidesP14_HandbookValues, SuppliedCurvesHaveTheirSign) {
  neodymiumNickel().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, RES});
}

// Heat capacities and expansion coefficients rise (the ferrite's heat
// capacity up to its Curie peak, checked with the class; the olivine's
// specific heat follows its quoted heat capacity through the lambda peak
// near 30 K), densities, conductivities, diffusivities and the films'
// resistivities fall.
TEST(ComplexOxidesP14_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) neodymiumNickel().expectTrend(p, 1, 0.002, 871, {622});
  for (int p : {CTE, MTE}) neodymiumNickel().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, RES}) neodymiumNickel().expectTrend(p, -1, 0.002, 1e9);
}
