// The melts of zDefineComplexOxidesP27 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(27, 27), 48, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Diffusivities in cm2/s, viscosities in Pa-s, resistivities in ohm-m,
// conductivities in W/cm-K.
const Case CASES[] = {
    {697, "13 CC(Al2O3)CC - 53 CC(SiO2)CC - 34 CaO (mol %) slag", DIF, 1, -1, 1700, 0.0047, 0.3},  // slag melt
    {16660, "20 CC(Al2O3)CC - 38 CC(SiO2)CC - 38 CaO - 4 MgO (mol %) slag", RES, 1, -1, 1823, 1.0 / 20, 0.4},
    {16670, "32.4 CC(Al2O3)CC - 61.7 CC(SiO2)CC - 12.9 CaO - 52.2 MgO (mol %) slag", RES, 1, -1, 1723, 0.25, 0.5},
    {16728, "34 CC(Al2O3)CC - 18 CC(SiO2)CC - 39 CaO - 9 MgO (mol %) slag", K, 1, -1, 1823, 0.0013, 0.4},
    {16584, "34 CaO - 34 CC(SiO2)CC - 17 CC(Al2O3)CC - 15 MgO (wt %) slag", ETA, 1, -1, 1773, 0.4, 0.3},  // BF slag
    {16590, "28 CaO - 28 CC(SiO2)CC - 14 CC(Al2O3)CC - 30 CC(Fe2O3)CC (wt %) slag", ETA, 1, -1, 1773, 0.2, 0.4},
    {16592, "26.1 CaO - 73.9 CC(Fe2O3)CC (wt %) slag", ETA, 1, -1, 1723, 0.05, 0.5},  // calcium ferrite melt
};

}  // namespace

TEST(ComplexOxidesP27_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(melts(), CASES, 7); }

TEST(ComplexOxidesP27_HandbookValues, SuppliedCurvesHaveTheirSign) { melts().expectNonNegative({DIF, ETA, K, RES}); }

// The melts' diffusivity rises with temperature as radiation adds to it;
// viscosities, resistivities and the hot-wire conductivities fall.
TEST(ComplexOxidesP27_HandbookValues, SuppliedCurvesRunTheRightWay) {
  melts().expectTrend(DIF, 1, 0.002, 1e9);
  for (int p : {ETA, RES, K}) melts().expectTrend(p, -1, 0.002, 1e9);
}
