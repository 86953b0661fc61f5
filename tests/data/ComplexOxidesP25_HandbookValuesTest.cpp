// The slags and fluxes of zDefineComplexOxidesP25 against well-established
// values of their melts' class, and the supplied curves sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& slags() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(25, 25), 69, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Densities in g/cm3, viscosities in Pa-s, surface tensions in N/m,
// resistivities in ohm-m.
const Case CASES[] = {
    {16835, "20 CaO - 40 CC(SiO2)CC - 30 CC(Al2O3)CC - 9 MgO - 1 CC(TiO2)CC (wt %) slag", RHO, 1, -1, 1723, 2.66, 0.03},
    {16828, "34 CaO - 40 CC(SiO2)CC - 16 CC(Al2O3)CC - 9 MgO - 1 CC(TiO2)CC (wt %) slag", ST, 1, -1, 1723, 0.48, 0.1},
    {16843, "37.5 CaO - 38.1 CC(SiO2)CC - 5.0 MgO - 19.4 CC(Al2O3)CC - 0.0 MnO (wt %) slag", ETA, 1, -1, 1873, 0.4,
     0.4},  // CaO/SiO2 = 1 with 19 % Al2O3
    {16842, "7.2 CaO - 12.9 CC(SiO2)CC - 5.1 MgO - 20.2 CC(Al2O3)CC - 54.6 MnO (wt %) slag", ETA, 1, -1, 1873, 0.15,
     0.5},  // MnO-rich melt
    {16935, "26.8 CaO - 23.4 CC(SiO2)CC - 6.7 MgO - 12.9 CC(Al2O3)CC - 20.2 CC(TiO2)CC - 10.0 CC(CaCl2)CC (wt %) slag",
     ETA, 1, -1, 1653, 0.5, 0.4},                                                              // high-titanium melt
    {16814, "45 CaO - 45 CC(SiO2)CC - 10 MnO (mol %) slag", RES, 0, -1, 1723, 1.0 / 36, 0.4},  // 36 S/m
    {16818, "31 CaO - 38 CC(SiO2)CC - 18 CC(CaF2)CC - 13 CC(Na2O)CC (wt %) slag", ST, 1, -1, 1623, 0.43, 0.15},
};

}  // namespace

TEST(ComplexOxidesP25_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(slags(), CASES, 7); }

TEST(ComplexOxidesP25_HandbookValues, SuppliedCurvesHaveTheirSign) {
  slags().expectNonNegative({RHO, CTE, MTE, ETA, ST, RES});
}

// Expansion coefficients rise; densities, viscosities, surface tensions and
// the melts' resistivity fall with temperature.
TEST(ComplexOxidesP25_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CTE, MTE}) slags().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, ETA, ST, RES}) slags().expectTrend(p, -1, 0.002, 1e9);
}
