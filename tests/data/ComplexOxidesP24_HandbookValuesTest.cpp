// The glass-furnace refractories and slags (zDefineComplexOxidesP24)
// against well-established values of each grade or its class, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& refractoriesAndSlags() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(24, 24), 33, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Densities in g/cm3, viscosities in Pa-s, surface tensions in N/m.
const Case CASES[] = {
    {688, "Monofrax M", RHO, 0, -1, 293, 3.32, 0.03},       // fused-cast beta-alpha alumina
    {689, "Monofrax A", RHO, 0, -1, 293, 3.43, 0.03},       // fused-cast alpha alumina
    {689, "Monofrax A", MTE, 0, -1, 1273, 7.5e-6, 0.1},     // fused-cast alpha alumina
    {690, "Monofrax CS-3", RHO, 0, -1, 293, 3.75, 0.03},    // AZS with 33 % ZrO2
    {690, "Monofrax CS-3", MTE, 0, -1, 1273, 6.8e-6, 0.1},  // AZS
    {692, "Monofrax CS-5", RHO, 0, -1, 293, 4.0, 0.03},     // AZS with 40 % ZrO2
    {695, "SCIMOS A-2", RHO, 0, -1, 293, 3.3, 0.03},        // alpha alumina, 16.5 % porous
    {16744, "51 CC(CaO)CC - 43 CC(SiO2)CC - 6 MgO (wt %) slag", ETA, 1, -1, 1823, 0.2, 0.3},  // CaO-SiO2-MgO melt
    {16748, "47.7 CC(CaO)CC - 40.5 CC(SiO2)CC - 1.8 MgO - 10 CC(CaF2)CC (wt %) slag", ETA, 1, -1, 1823, 0.11, 0.3},
    {16812, "41.0 CaO - 38.0 CC(SiO2)CC - 13 CC(Al2O3)CC - 3 MgO - 5 CC(Cr2O3)CC (wt %) slag", ETA, 1, -1, 1733, 0.9,
     0.3},
    {16822, "32.7 CaO - 39.3 CC(SiO2)CC - 18 CC(Al2O3)CC - 9 MgO - 1 CC(TiO2)CC (wt %) slag", RHO, 1, -1, 1723, 2.67,
     0.03},
    {16826, "29.1 CaO - 34.9 CC(SiO2)CC - 26 CC(Al2O3)CC - 9 MgO - 1 CC(TiO2)CC (wt %) slag", ST, 1, -1, 1723, 0.50,
     0.1},
};

}  // namespace

TEST(ComplexOxidesP24_HandbookValues, RoomAndMeltTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(refractoriesAndSlags(), CASES, 12);
}

TEST(ComplexOxidesP24_HandbookValues, SuppliedCurvesHaveTheirSign) {
  refractoriesAndSlags().expectNonNegative({RHO, CTE, MTE, ETA, ST});
}

// Expansion coefficients rise; densities, viscosities and surface tensions
// fall with temperature.
TEST(ComplexOxidesP24_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CTE, MTE}) refractoriesAndSlags().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, ETA, ST}) refractoriesAndSlags().expectTrend(p, -1, 0.002, 1e9);
}
