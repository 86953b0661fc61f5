// The garnet to the copper ferrite (zDefineComplexOxidesP04) against
// well-established handbook values of each compound or its class, and their
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& cadmiumToCopper() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(4, 4), 32, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;
const int SEEBECK = DefinePropNames::SEEBECK_COEFF;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, specific heats in cal/g-K, conductivities in W/cm-K).
const Case CASES[] = {
    {514, "CC(Ca3Nb1.5Ga3.5O12)CC", HC, 0, -1, 298, 92.0, 0.05},       // a 20-atom garnet, YAG 376, GGG 394 J/mol-K
    {514, "CC(Ca3Nb1.5Ga3.5O12)CC", HC, 0, -1, 1300, 121.0, 0.04},     // about 3nR = 119.2
    {514, "CC(Ca3Nb1.5Ga3.5O12)CC", RHO, 0, -1, 293, 4.67, 0.02},      // CNGG crystals
    {15369, "CC(Ca3TaGa3Si2O14)CC", RHO, 0, -1, 293, 4.63, 0.02},      // CTGS crystals
    {15369, "CC(Ca3TaGa3Si2O14)CC", CTE, 0, 1, 293, 5.6e-6, 0.15},     // langasites' a-axis, 5-6e-6 /K
    {15369, "CC(Ca3TaGa3Si2O14)CC", CTE, 0, 2, 293, 4.0e-6, 0.15},     // and c-axis, 3.6-4.5e-6 /K
    {515, "CC(CdFe2O4)CC", RHO, 0, -1, 293, 5.83, 0.02},               // X-ray density, a = 8.69 A
    {515, "CC(CdFe2O4)CC", MTE, 0, -1, 1273, 12.0e-6, 0.15},           // spinel ferrites, 20 to 1000 C
    {15854, "CC(CdSiO3)CC", HC, 0, -1, 298, 21.0, 0.04},               // CdO + SiO2, 87.8 J/mol-K
    {516, "CC(Ce2Zr2O7)CC", HC, 0, -1, 298, 57.3, 0.04},               // the zirconate pyrochlores, 240 J/mol-K
    {516, "CC(Ce2Zr2O7)CC", HC, 0, -1, 1000, 67.5, 0.04},              // 282 J/mol-K
    {517, "CC(Ce0.05Gd0.95O1.525)CC", MTE, 0, -1, 1473, 9.5e-6, 0.1},  // C-type gadolinia, 9-10e-6 /K
    {521, "CC(Ce0.4Gd0.6O1.7)CC", MTE, 0, -1, 1473, 10.4e-6, 0.1},     // towards ceria's 12e-6 /K
    {17225, "85 CC(CeO2)CC - 15 CC(Gd2O3)CC (wt %)", K, 0, -1, 293, 0.024, 0.2},     // about 14 mol % GDC
    {17226, "90 CC(CeO2)CC - 10 CC(Gd2O3)CC (wt %)", K, 0, -1, 293, 0.028, 0.2},     // GDC10, 2.5-3 W/m-K
    {17226, "90 CC(CeO2)CC - 10 CC(Gd2O3)CC (wt %)", CP, 0, -1, 298, 0.0836, 0.03},  // 0.35 J/g-K
    {17227, "95 CC(CeO2)CC - 5 CC(Gd2O3)CC (wt %)", CP, 0, -1, 868, 0.100, 0.03},    // 0.42 J/g-K
    {522, "CC(CoAl2O4)CC", RHO, 0, -1, 293, 4.42, 0.02},                             // X-ray density, a = 8.10 A
    {522, "CC(CoAl2O4)CC", MTE, 0, -1, 1273, 8.8e-6, 0.15},                          // aluminate spinels, 20 to 1000 C
    {523, "CC(CoCr2O4)CC", RHO, 0, -1, 293, 5.21, 0.02},                             // a = 8.33 A
    {524, "CC(CoFe2O4)CC", RHO, 0, -1, 293, 5.29, 0.02},                             // a = 8.38 A
    {524, "CC(CoFe2O4)CC", MTE, 0, -1, 1273, 11.5e-6, 0.15},                         // cobalt ferrite, 20 to 1000 C
    {524, "CC(CoFe2O4)CC", HC, 0, -1, 298, 36.0, 0.05},                              // the source's, about 150 J/mol-K
    {9263, "CC(Co2SiO4)CC", HC, 0, -1, 298, 31.9, 0.03},                             // 133.5 J/mol-K
    {9263, "CC(Co2SiO4)CC", HC, 0, -1, 1000, 43.0, 0.05},                            // 180 J/mol-K
    {15186, "CC(Co2V2O7)CC", MTE, 0, -1, 700, 8.9e-6, 0.2},                          // oxide framework, 8-10e-6 /K
    {525, "CC(CrSbO4)CC", RHO, 0, 0, 293, 6.22, 0.02},     // rutile cell, a = 4.57, c = 3.04 A
    {9782, "CC(CuAlO2)CC", K, 0, 0, 293, 0.06, 0.3},       // sintered CuAlO2, 5-7 W/m-K
    {9782, "CC(CuAlO2)CC", SEEBECK, 0, 0, 293, 430, 0.2},  // p-type CuAlO2, 300-500 uV/K
    {15874, "CC(CuCr2O4)CC", HC, 0, -1, 298, 30.6, 0.05},  // chromite spinels, 128 J/mol-K
};

}  // namespace

TEST(ComplexOxidesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (cadmiumToCopper().expectAgrees(c)) ++checked;
  EXPECT_EQ(30, checked);
}

TEST(ComplexOxidesP04_HandbookValues, SuppliedCurvesHaveTheirSign) {
  cadmiumToCopper().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, RES, SEEBECK});
}

// Heat capacities, expansion coefficients and the delafossite's Seebeck
// coefficient rise; densities, conductivities, diffusivities and the
// semiconducting resistivities fall.  The cerium zirconate's heat capacity
// falls below 3 K (its magnetic tail, checked with the record) and the
// cobalt ferrite's specific heat follows its quoted heat capacity through
// the Curie peak.
TEST(ComplexOxidesP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) cadmiumToCopper().expectTrend(p, 1, 0.002, 1e9, {516, 524});
  for (int p : {CTE, MTE, SEEBECK}) cadmiumToCopper().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, RES}) cadmiumToCopper().expectTrend(p, -1, 0.002, 1e9);
}
