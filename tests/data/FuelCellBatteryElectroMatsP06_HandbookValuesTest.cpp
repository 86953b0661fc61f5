// The titanates, zirconate, yttrium compounds, cathodes, pyrochlores and
// Mn-Zn ferrites against well-established handbook values: room
// temperature and one elevated temperature, the sources' own deviations,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(6, 6), 42, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
const char* const SRTIO3 = "CC(SrTiO3)CC (Cr doped)";

const Case CASES[] = {
    // SrTiO3: X-ray density 5.117 g/cm3 (a = 3.905 A); about 1.05e-5 /K
    // at 600 K; 98.4 J/mol-K at 298 K and 124 at 1000 K; a crystal's 11.2
    // W/m-K at 300 K, a dense ceramic's 5.3 at 700 K; about 0.042 cm2/s at
    // 300 K; E 264 to 283 GPa; n = 2.41 at 589 nm; Cr-doped n-type near
    // -360 uV/K at room temperature.
    {1311, SRTIO3, RHO, 0, -1, 293, 5.117, 0.01},
    {1311, SRTIO3, CTE, 0, -1, 600, 1.05e-5, 0.1},
    {1311, SRTIO3, CPM, 0, -1, 298.15, 98.4 / 4.184, 0.02},
    {1311, SRTIO3, CPM, 0, -1, 1000, 124.0 / 4.184, 0.03},
    {1311, SRTIO3, K, 0, 0, 300, 0.112, 0.08},
    {1311, SRTIO3, K, 0, 1, 700, 0.053, 0.15},
    {1311, SRTIO3, DIF, 0, 0, 300, 0.042, 0.12},
    {1311, SRTIO3, E, 0, -1, 293.15, 272, 0.05},
    {1311, SRTIO3, RI, 0, -1, 589.3, 2.41, 0.01},
    {1311, SRTIO3, SEEBECK, 1, 0, 300, -360, 0.1},
    // SrZrO3: X-ray density 5.46 g/cm3, about 103 J/mol-K at 298 K, 1.05e-5
    // /K at 1000 K, a dense ceramic near 3.2 W/m-K at 500 K.
    {1312, "CC(SrZrO3)CC", RHO, 0, -1, 293, 5.46, 0.01},
    {1312, "CC(SrZrO3)CC", CPM, 0, -1, 298.15, 103.5 / 4.184, 0.03},
    {1312, "CC(SrZrO3)CC", CTE, 0, -1, 1000, 1.05e-5, 0.12},
    {1312, "CC(SrZrO3)CC", K, 0, 0, 500, 0.032, 0.15},
    // The yttrium and ytterbium oxides: YCrO3 near 104 J/mol-K at 298 K;
    // X-ray densities of perovskite YMnO3 5.63 g/cm3 and hexagonal YbMnO3
    // 7.61; YCoO3 about 6.35 and near 1.4e-5 /K mean to 1000 K.
    {1314, "CC(YCrO3)CC", CPM, 0, -1, 298.15, 104.0 / 4.184, 0.05},
    {1315, "CC(YMnO3)CC", RHO, 0, 0, 293, 5.63, 0.02},
    {1316, "CC(YbMnO3)CC", RHO, 0, 0, 293, 7.61, 0.02},
    {1313, "CC(YCoO3)CC", RHO, 0, 0, 293, 6.35, 0.02},
    {1313, "CC(YCoO3)CC", MTE, 0, -1, 1000, 1.4e-5, 0.1},
    // Stabilised delta-Bi2O3 about 1.4e-5 /K at 600 K; the NiO - YSZ anode
    // 1.25e-5 /K mean to 1273 K; the Y-Ca cobaltite-ferrite cathode about
    // 1.45e-5; Bi2Ru2O7's X-ray density 8.92 g/cm3.
    {1317, "CC(Bi2O3)CC - 15 Pr (mol %)", CTE, 0, -1, 600, 1.4e-5, 0.1},
    {1318, "CC(Bi2O3)CC - 25 Pr (mol %)", CTE, 0, -1, 600, 1.4e-5, 0.1},
    {1319, "52 NiO - YSZ (vol %)", MTE, 0, -1, 1273, 1.25e-5, 0.06},
    {1320, "CC(Y0.8Ca0.2Co0.7Fe0.3O3)CC", MTE, 0, -1, 1273, 1.45e-5, 0.15},
    {1322, "CC(Bi2Ru2O7)CC", RHO, 0, 0, 293, 8.92, 0.01},
    // LaCoO3-based ceramics bend at 100 to 160 MPa; CaTiO3 near 98 J/mol-K
    // at 298 K and 130 at 1000 K.
    {1324, "CC(La0.8Ca0.2CoO3)CC", UTS, 0, -1, 293, 140, 0.15},
    {1326, "CC(Ca0.85Ce0.15TiO3)CC", CPM, 0, -1, 298.15, 98.0 / 4.184, 0.04},
    {1327, "CC(Ca0.85La0.15TiO3)CC", CPM, 0, -1, 1000, 130.0 / 4.184, 0.04},
    // Mn-Zn ferrites: E near 140 GPa, nu near 0.29, about 5.0 g/cm3; the
    // single crystals' [110] modulus about 150 GPa.
    {1328, "CC(Mn0.6Zn0.4Fe2O4)CC", E, 0, 1, 293, 140, 0.08},
    {1328, "CC(Mn0.6Zn0.4Fe2O4)CC", NU, 0, 1, 293, 0.29, 0.08},
    {1328, "CC(Mn0.6Zn0.4Fe2O4)CC", RHO, 0, -1, 293.15, 5.0, 0.03},
    {1330, "CC(Ti0.06Mn0.52Zn0.36Fe2.06O4)CC", E, 0, 0, 293, 150, 0.03},
    // The sources' own: YCrO3's database entry is a cubic cell, lighter
    // than the orthorhombic crystal's 5.75 g/cm3.
    {1314, "CC(YCrO3)CC", RHO, 0, 0, 293.15, 5.75, 0.03, S},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(31, checked);
}

TEST(FuelCellBatteryElectroMatsP06_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) materials().expectSourcesOwn(c);
}

TEST(FuelCellBatteryElectroMatsP06_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({RHO, CTE, MTE, K, DIF, CPM, CP, E, G, NU, B, UTS});
}

// Densities fall and dL/L rises; the conductivities of heat of the
// insulators fall; the heat capacities rise (but through YCrO3's Neel
// peak); the ferrites' moduli and the cathodes' strengths soften.
TEST(FuelCellBatteryElectroMatsP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = materials();
  ElectroMatsTest::expectExpansionTrends(f);
  f.expectTrend(CTE, 1, 0.07, 1e9);  // the anode dips 6 % through NiO's Neel point
  f.expectTrend(K, -1, 0.002, 1e9);
  f.expectTrend(DIF, -1, 0.002, 1e9);
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 1e9, {1314});
  for (int p : {E, G, B, UTS}) f.expectTrend(p, -1, 0.002, 1e9);
}

// Undoped and chromium-doped SrTiO3 are n-type: every Seebeck coefficient
// stays negative over its range.
TEST(FuelCellBatteryElectroMatsP06_HandbookValues, SeebeckCoefficientsAreNegative) {
  EXPECT_EQ(5, ElectroMatsTest::expectSeebeckSign(materials(), -1));
}
