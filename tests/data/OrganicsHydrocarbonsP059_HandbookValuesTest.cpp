// The furans, ring ethers, dioxane and levulinates
// (zDefineOrganicsHydrocarbonsP059) against well-established values: the
// densities at 20 C, tetrahydrofuran's and 1,4-dioxane's heat capacities
// and vapour pressures, one atmosphere at the normal boiling points, the
// refractive indices of the sodium D line, the surface tensions and
// viscosities at room temperature; the sources' own deviations (furfural's
// vapour pressure); and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP059_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p059::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* THF = "CC(C4H8O)CC (tetrahydrofuran)";
constexpr const char* EO = "CC(C4H8O)CC (ethyloxirane)";
constexpr const char* DIOXANE = "CC(C4H8O2)CC (1,4-dioxane)";
constexpr const char* FURFURAL = "CC(C5H4O2)CC (furfural)";
constexpr const char* FA = "CC(C5H6O2)CC (furfuryl alcohol)";
constexpr const char* EL = "CC(C7H12O3)CC (ethyl levulinate)";
constexpr const char* BL = "CC(C9H16O3)CC (butyl levulinate)";

const Case CASES[] = {
    // Tetrahydrofuran: 0.889 g/cm^3 at 20 C; 124 J/(mol-K) liquid and
    // 76.2 J/(mol-K) ideal gas at 25 C; boils at 66 C.
    {17111, THF, RHO, 2, -1, 293.15, 0.889, 0.005},
    {17111, THF, HC, 1, -1, 298.15, 124.0 / 4.184, 0.02},
    {17111, THF, HC, 2, -1, 298.15, 76.2 / 4.184, 0.01},
    {17111, THF, VP, 1, -1, 339.1, 760, 0.02},
    // 2-Methylfuran: 0.913 g/cm^3 at 20 C, boils at 64.7 C.
    {18173, "CC(C5H6O)CC (2-methylfuran)", RHO, 1, -1, 293.15, 0.913, 0.01},
    {18173, "CC(C5H6O)CC (2-methylfuran)", VP, 1, -1, 337.85, 760, 0.02},
    // 2-Methyltetrahydrofuran 0.854 g/cm^3, 2,3-benzofuran 1.09 g/cm^3 at
    // 20 C.
    {18174, "CC(C5H10O)CC (2-methyltetrahydrofuran)", RHO, 1, -1, 293.15, 0.854, 0.01},
    {18175, "CC(C8H6O)CC (2,3-benzofuran)", RHO, 1, -1, 293.15, 1.09, 0.02},
    // Ethyloxirane: 0.837 g/cm^3 at 20 C, boils at 63.4 C.
    {17931, EO, RHO, 2, -1, 293.15, 0.837, 0.005},
    {17931, EO, VP, 1, -1, 336.55, 760, 0.02},
    // 1,4-Dioxane: 1.0337 g/cm^3 at 20 C and 1.028 at 25 C; 152.1 J/(mol-K)
    // liquid at 25 C; 37 mm Hg at 25 C, boils at 101.3 C; about 0.16
    // W/(m-K) at 20 C.
    {17622, DIOXANE, RHO, 2, -1, 293.15, 1.0337, 0.005},
    {17622, DIOXANE, RHO, 2, -1, 298.15, 1.028, 0.005},
    {17622, DIOXANE, HC, 1, -1, 298.15, 152.1 / 4.184, 0.01},
    {17622, DIOXANE, VP, 1, -1, 298.15, 37.0, 0.05},
    {17622, DIOXANE, VP, 1, -1, 374.45, 760, 0.01},
    {17622, DIOXANE, K, 1, -1, 293.15, 1.59e-3, 0.1},
    // Furfural: 1.159 g/cm^3, n 1.5261 and 43.5 mN/m at 20 C; 1.49 mPa-s
    // at 25 C.
    {17656, FURFURAL, RHO, 1, -1, 293.15, 1.159, 0.005},
    {17656, FURFURAL, RI, 1, -1, 293.15, 1.5261, 0.002},
    {17656, FURFURAL, ST, 1, -1, 293.15, 0.0435, 0.03},
    {17656, FURFURAL, VIS, 1, -1, 298.15, 1.49e-3, 0.05},
    // Furfuryl alcohol: 1.1296 g/cm^3 and n 1.4868 at 20 C, 4.62 mPa-s at
    // 25 C, boils at 170 C.
    {17655, FA, RHO, 1, -1, 293.15, 1.1296, 0.005},
    {17655, FA, RI, 1, -1, 293.15, 1.4868, 0.002},
    {17655, FA, VIS, 1, -1, 298.15, 4.62e-3, 0.05},
    {17655, FA, VP, 1, -1, 443.15, 760, 0.02},
    // Ethyl levulinate: 1.016 g/cm^3 at 25 C and n 1.4229 at 20 C; butyl
    // levulinate 0.974 g/cm^3 at 25 C and n 1.427 at 20 C.
    {17658, EL, RHO, 1, -1, 298.15, 1.016, 0.005},
    {17658, EL, RI, 1, -1, 293.15, 1.4229, 0.002},
    {17659, BL, RHO, 1, -1, 298.15, 0.974, 0.005},
    {17659, BL, RI, 1, -1, 293.15, 1.427, 0.002},
    // The source's own: furfural's vapour pressure of the 2011 study gives
    // 124 mm Hg at 103.4 C, where the handbooks have 100 mm Hg.
    {17656, FURFURAL, VP, 1, -1, 376.55, 100, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP059_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(28, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP059_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied liquid densities, conductivities, surface tensions,
// viscosities, refractive indices and bulk moduli fall with temperature,
// vapour pressures, heat capacities and expansion rise; ethyloxirane's and
// 1,4-dioxane's saturated vapours thicken as they warm (their own test);
// none of them goes below zero.
TEST(OrganicsHydrocarbonsP059_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  namespace p059 = OrganicsHydrocarbonsTest::p059;
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(p059::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {p059::ETHYLOXIRANE, p059::DIOXANE}, only);
  for (long uid : {p059::ETHYLOXIRANE, p059::DIOXANE}) {
    const BlockOfData& rho = p059::run().at(uid, RHO, p059::AT_SATURATED_LIQUID);
    EXPECT_GT(OrganicsHydrocarbonsTest::valueAt(rho, RHO, rho.getTemperature(0)),
              OrganicsHydrocarbonsTest::valueAt(rho, RHO, rho.getTemperature(1))) << uid;
  }
  for (int p : {K, ST, VIS, RI, (int)DefinePropNames::BULK_MODULUS}) handbook().expectTrend(p, -1, 0, 1e4, {}, only);
  for (int p : {VP, HC, CP, DLL}) handbook().expectTrend(p, +1, 0, 1e4, {}, only);
  handbook().expectNonNegative({RHO, K, HC, CP, DIF, VIS, VP, ST, RI, (int)DefinePropNames::BULK_MODULUS});
}
