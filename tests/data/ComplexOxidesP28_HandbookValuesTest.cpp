// The melts of zDefineComplexOxidesP28 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(28, 28), 57, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Viscosities in Pa-s, resistivities in ohm-m.
const Case CASES[] = {
    {16870, "45 CaO - 45 CC(SiO2)CC - 4 CC(Al2O3)CC - 0 CC(Li2O)CC - 0 CC(Na2O)CC - 6 CC(K2O)CC (mol %) slag", ETA, 1,
     -1, 1673, 1.0, 0.3},
    {16878, "46 CaO - 46 CC(SiO2)CC - 8 CC(Al2O3)CC (mol %) slag", ETA, 1, -1, 1700, 1.5, 0.35},
    {16896,
     "39.9 CaO - 38.5 CC(SiO2)CC - 5.9 CC(Al2O3)CC - 3.0 MgO - 5.8 F - 6.4 CC(Na2O)CC - 0.5 CC(Li2O)CC (wt %) slag",
     RES, 1, -1, 1500, 0.065, 0.3},                                                                   // mold flux
    {16631, "9.1 CC(Al2O3)CC - 35.9 CC(SiO2)CC - 55 CaO (mol %) slag", RES, 1, -1, 1723, 0.05, 0.4},  // basic melt
};

}  // namespace

TEST(ComplexOxidesP28_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(melts(), CASES, 4); }

TEST(ComplexOxidesP28_HandbookValues, SuppliedCurvesHaveTheirSign) { melts().expectNonNegative({ETA, RES}); }

// Viscosities and the melts' resistivity fall with temperature.
TEST(ComplexOxidesP28_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {ETA, RES}) melts().expectTrend(p, -1, 0.002, 1e9);
}
