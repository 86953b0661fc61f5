// The magnesia-alumina bodies, manganese spinels and silicates, sodium
// silicate glasses and sodium compounds (zDefineComplexOxidesP13) against
// well-established handbook values of each compound or its class, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& manganeseSodium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(13, 13), 27, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;
const int ST = DefinePropNames::SURFACE_TENSION;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K, diffusivities in cm2/s, surface
// tensions in N/m).
const Case CASES[] = {
    {597, "MgO - 90 CC(Al2O3)CC (mol %)", RHO, 0, -1, 293, 3.86, 0.02},           // 0.3 spinel + 0.7 corundum
    {597, "MgO - 90 CC(Al2O3)CC (mol %)", DIF, 0, -1, 293, 0.080, 0.2},           // k / (rho cp) of the body
    {598, "CC((Mg0.85Al0.15)Al2O4)CC", K, 0, -1, 293, 0.150, 0.15},               // dense spinel, 15 W/m-K
    {598, "CC((Mg0.85Al0.15)Al2O4)CC", K, 0, -1, 1273, 0.047, 0.2},               // 4.7 W/m-K
    {599, "CC(MnAl2O4)CC", RHO, 0, -1, 293, 4.07, 0.02},                          // galaxite
    {599, "CC(MnAl2O4)CC", HC, 0, -1, 298.15, 30.1, 0.05},                        // 126 J/mol-K
    {15735, "CC(MnCr2O4)CC", HC, 0, -1, 298.15, 31.9, 0.05},                      // as FeCr2O4, 133.6 J/mol-K
    {600, "CC(MnFe2O4)CC", RHO, 0, -1, 293, 5.00, 0.01},                          // jacobsite, a = 8.51 A
    {600, "CC(MnFe2O4)CC", MTE, 0, -1, 1273, 12.0e-6, 0.12},                      // spinel ferrites, 20 to 1000 C
    {600, "CC(MnFe2O4)CC", HC, 0, -1, 298.15, 36.4, 0.05},                        // near magnetite's 36.0
    {6605, "CC(MnSiO3)CC", HC, 0, -1, 298.15, 20.65, 0.03},                       // rhodonite, 86.4 J/mol-K
    {6605, "CC(MnSiO3)CC", HC, 0, -1, 1000, 29.7, 0.04},                          // 124 J/mol-K
    {6605, "CC(MnSiO3)CC", ST, 1, -1, 1773, 0.41, 0.1},                           // MnO-SiO2 melts at 50 % SiO2
    {601, "CC(Mn2SiO4)CC", RHO, 0, -1, 293, 4.12, 0.02},                          // tephroite
    {601, "CC(Mn2SiO4)CC", MTE, 0, 0, 1273, 10.0e-6, 0.15},                       // the olivines' mean
    {601, "CC(Mn2SiO4)CC", HC, 0, -1, 298.15, 31.05, 0.03},                       // 129.9 J/mol-K
    {601, "CC(Mn2SiO4)CC", HC, 0, -1, 1000, 41.8, 0.04},                          // 175 J/mol-K
    {601, "CC(Mn2SiO4)CC", ST, 1, -1, 1773, 0.46, 0.1},                           // MnO-rich silicate melts
    {603, "33 CC(Na2O)CC - 67 CC(SiO2)CC (mol %)", K, 0, -1, 293, 0.0090, 0.15},  // sodium silicate glass
    {604, "32 CC(Na2O)CC - 68 CC(SiO2)CC (mol %)", K, 0, -1, 293, 0.0090, 0.15},  // 0.9 W/m-K
    {605, "28.4 CC(Na2O)CC - 71.6 CC(SiO2)CC (mol %)", K, 0, -1, 293, 0.0090, 0.15},
    {606, "24 CC(Na2O)CC - 76 CC(SiO2)CC (mol %)", K, 0, -1, 293, 0.0090, 0.15},
    {15975, "CC(NaAlO2)CC", HC, 0, -1, 298.15, 17.52, 0.02},      // 73.3 J/mol-K
    {15977, "CC(NaAlSi2O6)CC", HC, 0, -1, 298.15, 38.17, 0.03},   // jadeite, 159.7 J/mol-K
    {15978, "CC(NaAlSi3O8)CC", HC, 0, 0, 298.15, 49.0, 0.03},     // low albite, 205 J/mol-K
    {15985, "CC(Na8Fe2O7)CC", HC, 0, -1, 298.15, 90.8, 0.05},     // 4 Na2O + Fe2O3
    {9320, "CC(Na2SiO3)CC", RHO, 0, 0, 293, 2.61, 0.04},          // sodium metasilicate
    {9320, "CC(Na2SiO3)CC", HC, 0, -1, 298.15, 26.72, 0.02},      // 111.8 J/mol-K
    {9320, "CC(Na2SiO3)CC", HC, 0, -1, 1000, 39.9, 0.03},         // 167 J/mol-K
    {9320, "CC(Na2SiO3)CC", HC, 1, -1, 1500, 42.8, 0.02},         // the melt, 179.1 J/mol-K
    {15986, "CC(NaFe(SiO3)2)CC", HC, 0, -1, 298.15, 38.5, 0.04},  // acmite, 161 J/mol-K
    {15991, "CC(Na2Si2O5)CC", HC, 0, -1, 298.15, 37.45, 0.02},    // 156.7 J/mol-K
    {15991, "CC(Na2Si2O5)CC", HC, 1, -1, 1500, 62.5, 0.03},       // the melt, 261.5 J/mol-K
    {15992, "CC(Na2TiO3)CC", HC, 0, -1, 298.15, 29.66, 0.04},     // Na2O + TiO2
    {15993, "CC(Na2Ti3O7)CC", HC, 0, -1, 298.15, 55.95, 0.03},    // Na2O + 3 TiO2
    {15994, "CC(Na2Ti6O13)CC", HC, 0, -1, 298.15, 95.4, 0.03},    // Na2O + 6 TiO2
    {15995, "CC(Na2ZrO3)CC", HC, 0, -1, 298.15, 29.95, 0.03},     // Na2O + ZrO2
};

}  // namespace

TEST(ComplexOxidesP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(manganeseSodium(), CASES, 37);
}

TEST(ComplexOxidesP13_HandbookValues, SuppliedCurvesHaveTheirSign) {
  manganeseSodium().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, ST});
}

// Heat capacities, expansion coefficients and the melts' surface tensions
// rise; densities, diffusivities and the crystals' conductivities fall.
// The glasses' conductivities (603, 605, 606) run as the quoted curve of
// the same study's 32 mol % glass does (see the class's own tests).
TEST(ComplexOxidesP13_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE, ST}) manganeseSodium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, DIF}) manganeseSodium().expectTrend(p, -1, 0.002, 1e9);
  manganeseSodium().expectTrend(K, -1, 0.002, 1e9, {603, 605, 606});
}
