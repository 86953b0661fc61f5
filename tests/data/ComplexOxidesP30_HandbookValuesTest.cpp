// The melts of zDefineComplexOxidesP30 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(30, 30), 31, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Densities in g/cm3; the linear expansion coefficients of silicate and
// iron-oxide melts are a third of their volume coefficients, 2e-5 to 5e-5 /K.
const Case CASES[] = {
    {16388, "66 FeO - 34 CC(SiO2)CC (mol %) slag", RHO, 1, -1, 1573, 3.63, 0.03},      // fayalite melt
    {16386, "48.3 CaO - 51.7 CC(SiO2)CC (mol %) slag", RHO, 1, -1, 1873, 2.57, 0.03},  // lime-silica melt
    {16399, "96.2 FeO - 3.8 CC(Fe2O3)CC (mol %)", RHO, 1, -1, 1700, 4.46, 0.03},       // wustite melt
    {16388, "66 FeO - 34 CC(SiO2)CC (mol %) slag", MTE, 1, -1, 1700, 2.7e-5, 0.3},
    {16396, "37.1 FeO - 18.2 CaO - 44.7 CC(SiO2)CC (mol %) slag", CTE, 1, -1, 1700, 3.0e-5, 0.3},
};

}  // namespace

TEST(ComplexOxidesP30_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(melts(), CASES, 5); }

TEST(ComplexOxidesP30_HandbookValues, SuppliedCurvesHaveTheirSign) { melts().expectNonNegative({RHO, CTE, MTE}); }

// The melts' expansion coefficients rise with temperature.
TEST(ComplexOxidesP30_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CTE, MTE}) melts().expectTrend(p, 1, 0.002, 1e9);
}
