// Thulium aluminium garnet, erbium-doped yttria, the yttria-lanthana ceramic
// and the yttrium aluminium garnets (zDefineComplexOxidesP16) against
// well-established handbook values of each material or its class, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& garnetsYttria() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(16, 16), 7, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, specific heats in cal/g-K, conductivities in W/cm-K,
// diffusivities in cm2/s).
const Case CASES[] = {
    {635, "CC(Tm3Al5O12)CC", RHO, 0, -1, 293, 6.47, 0.02},                        // a = 11.96 A, Z = 8
    {635, "CC(Tm3Al5O12)CC", K, 0, -1, 300, 0.09, 0.25},                          // the aluminium garnets
    {12296, "CC(Y2O3)CC + Er", K, 0, 0, 300, 0.13, 0.15},                         // dense yttria, 13 W/m-K
    {636, "91 CC(Y2O3)CC - 9 CC(La2O3)CC (mol %)", RHO, 0, -1, 293, 5.13, 0.02},  // yttria-lanthana
    {636, "91 CC(Y2O3)CC - 9 CC(La2O3)CC (mol %)", E, 0, -1, 293, 170.0, 0.05},   // 170 GPa
    {636, "91 CC(Y2O3)CC - 9 CC(La2O3)CC (mol %)", CP, 0, -1, 293, 0.106, 0.05},  // yttria, 0.45 J/g-K
    {636, "91 CC(Y2O3)CC - 9 CC(La2O3)CC (mol %)", K, 0, -1, 293, 0.058, 0.2},    // 5.8 W/m-K
    {639, "CC(Y3Al5O12)CC (YAG)", RHO, 0, -1, 293, 4.55, 0.01},                   // YAG
    {639, "CC(Y3Al5O12)CC (YAG)", MTE, 0, -1, 1273, 7.8e-6, 0.1},                 // 20 to 1000 C
    {639, "CC(Y3Al5O12)CC (YAG)", K, 0, -1, 300, 0.12, 0.15},                     // 11 to 13 W/m-K
    {639, "CC(Y3Al5O12)CC (YAG)", HC, 0, -1, 300, 88.0, 0.05},                    // 368 J/mol-K
    {639, "CC(Y3Al5O12)CC (YAG)", DIF, 0, -1, 300, 0.044, 0.2},                   // k / (rho cp)
    {639, "CC(Y3Al5O12)CC (YAG)", E, 0, -1, 293, 282.0, 0.05},                    // 282 GPa
    {639, "CC(Y3Al5O12)CC (YAG)", G, 0, -1, 293, 113.0, 0.05},                    // 113 GPa
    {639, "CC(Y3Al5O12)CC (YAG)", B, 0, -1, 293, 185.0, 0.05},                    // 185 GPa
};

}  // namespace

TEST(ComplexOxidesP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(garnetsYttria(), CASES, 15);
}

TEST(ComplexOxidesP16_HandbookValues, SuppliedCurvesHaveTheirSign) {
  garnetsYttria().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, E, G, NU, B});
}

// Specific heats and expansion coefficients rise; densities, conductivities,
// diffusivities and moduli fall.
TEST(ComplexOxidesP16_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CP, CTE, MTE}) garnetsYttria().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, E, G, B}) garnetsYttria().expectTrend(p, -1, 0.002, 1e9);
}
