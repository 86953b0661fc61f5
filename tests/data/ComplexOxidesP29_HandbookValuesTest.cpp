// The melts of zDefineComplexOxidesP29 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(29, 29), 61, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Viscosities in Pa-s, diffusivities in cm2/s, resistivities in ohm-m.
const Case CASES[] = {
    {16918, "39.2 CC(SiO2)CC - 39.6 CaO - 21.2 CC(Al2O3)CC (wt %) slag", ETA, 1, -1, 1673, 1.5, 0.5},  // C/S = 1 melt
    {16912, "54.8 CC(SiO2)CC - 28.9 CaO - 16.3 CC(Al2O3)CC (wt %) slag", ETA, 1, -1, 1673, 30,
     0.5},  // siliceous, 20 to 50 Pa-s
    {17463, "42.5 CC(Al2O3)CC - 29.9 CC(SiO2)CC - 27.6 CaO (wt %) slag", DIF, 1, 1, 1723, 0.0035, 0.3},  // corrected
    {16601, "13.4 CaO - 10 CC(SiO2)CC - 76.6 CC(Fe2O3)CC (wt %) slag", ETA, 1, -1, 1773, 0.03, 0.5},     // ferrite melt
    {12782, "48.8 CaO - 51.2 CC(Al2O3)CC (wt %) slag", ETA, 1, -1, 1873, 0.6, 0.3},                      // lime-alumina
    {12780, "35.4 CaO - 64.6 CC(Al2O3)CC (wt %) slag", RES, 1, -1, 1823, 0.025, 0.5},                    // lime-alumina
    {12781, "42 CaO - CC(42 Al2O3 - 16 B2O3)CC (wt %) slag", ETA, 1, -1, 1873, 0.35, 0.4},               // with boria
};

}  // namespace

TEST(ComplexOxidesP29_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(melts(), CASES, 7); }

TEST(ComplexOxidesP29_HandbookValues, SuppliedCurvesHaveTheirSign) { melts().expectNonNegative({ETA, DIF, RES}); }

// The melts' diffusivity rises with temperature as radiation adds to it;
// viscosities and resistivities fall.
TEST(ComplexOxidesP29_HandbookValues, SuppliedCurvesRunTheRightWay) {
  melts().expectTrend(DIF, 1, 0.002, 1e9);
  for (int p : {ETA, RES}) melts().expectTrend(p, -1, 0.002, 1e9);
}
