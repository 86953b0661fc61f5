// The melts of zDefineComplexOxidesP26 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(26, 26), 54, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Viscosities in Pa-s, conductivities in W/cm-K, resistivities in ohm-m,
// specific heats in cal/g-K.  The aluminosilicate slags' specific heat,
// stated at room temperature, is the melt's (about 0.3 cal/g-K) rather than
// the glass's 0.18.
const Case CASES[] = {
    {16938, "20 CC(CaF2)CC - 34.3 CaO - 34.3 CC(Al2O3)CC - 10 CC(SiO2)CC - 1.5 CC(B2O3)CC (wt %) slag", ETA, 1, -1,
     1700, 0.45, 0.4},  // electroslag flux
    {16710, "10 CC(Al2O3)CC - 54.9 CC(SiO2)CC - 35.1 CaO (mol %) slag", ETA, 1, -1, 1763, 2.5,
     0.4},  // lime-silica melt
    {16716, "10.1 CC(Al2O3)CC - 48.5 CC(SiO2)CC - 41.5 CaO (mol %) slag", K, 1, -1, 1723, 0.016, 0.3},
    {16724, "58.3 CC(SiO2)CC - 16.7 CaO - 25 CC(Na2O)CC (mol %) slag", K, 1, -1, 1498, 0.019, 0.3},
    {16646, "12.3 CC(Al2O3)CC - 31.5 CC(SiO2)CC - 56.2 CaO (mol %) slag", RES, 1, -1, 1773, 1.0 / 20,
     0.5},  // basic melt
    {16714, "8 CC(Al2O3)CC - 58 CC(SiO2)CC - 34 CaO (mol %) slag", CP, 0, -1, 293, 0.18, 0.2, S},
};

}  // namespace

TEST(ComplexOxidesP26_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(melts(), CASES, 5); }

TEST(ComplexOxidesP26_HandbookValues, SuppliedCurvesHaveTheirSign) { melts().expectNonNegative({ETA, K, RES}); }

// Viscosities and the melts' resistivity fall with temperature.
TEST(ComplexOxidesP26_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {ETA, RES}) melts().expectTrend(p, -1, 0.002, 1e9);
}
