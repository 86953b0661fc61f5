// The chloride salts against well-established handbook values, class by
// class: heat capacities near room temperature, densities of the solids
// and melts, silver chloride's conductivity, elastic constants and
// refractive index, boron chloride's gas, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsChloridesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using SaltsChloridesP00::P;

constexpr int CPM = P::HEAT_CAPACITY;
constexpr int VISC = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int VP = P::VAPOR_PRESSURE;
constexpr int RI = P::REFRACTIVE_INDEX_VS_WL;

const HandbookCheck::Family& p00() {
  static const HandbookCheck::Family f = SaltsChloridesP00::handbookFamily(0, 10);
  return f;
}

const Case CASES[] = {
    // AlCl3: 91.1 J/mol-K at 298 K; 1.30 g/cm3 molten at 470 K.
    {3435, "CC(AlCl3)CC", CPM, 0, -1, 298.15, 91.1 / 4.184, 0.02},
    {3435, "CC(AlCl3)CC", RHO, 1, -1, 470, 1.30, 0.03},
    // AgCl: 50.8 J/mol-K at 298 K, 5.56 g/cm3, 1.05 W/m-K, n = 2.071 at
    // 589.3 nm and 1.98 at 10 um, bulk modulus 44 GPa, 4.8 g/cm3 molten at
    // 773 K.
    {2445, "AgCl", CPM, 0, -1, 298.15, 50.8 / 4.184, 0.04},
    {2445, "AgCl", RHO, 0, -1, 293.15, 5.56, 0.005},
    {2445, "AgCl", K, 0, 0, 300, 0.0105, 0.05},
    {2445, "AgCl", RI, 0, -1, 589.3, 2.071, 0.002},
    {2445, "AgCl", RI, 0, -1, 10000, 1.98, 0.005},
    {2445, "AgCl", B, 0, -1, 295, 44.0, 0.03},
    {2445, "AgCl", RHO, 1, -1, 773, 4.78, 0.02},
    // BCl3: 62.7 J/mol-K as an ideal gas at 298 K.
    {2154, "CC(BCl3)CC", CPM, 2, -1, 298.15, 62.7 / 4.184, 0.02},
    // BaCl2: 75.1 J/mol-K at 298 K, 3.15 g/cm3 molten at 1273 K; CaCl2:
    // 72.6 J/mol-K, 2.07 g/cm3 molten at 1073 K, 0.146 N/m there; CdCl2
    // 74.7 J/mol-K, 760 mm Hg at its boiling point, 1237 K.
    {3436, "CC(BaCl2)CC", CPM, 0, -1, 298.15, 75.1 / 4.184, 0.02},
    {3436, "CC(BaCl2)CC", RHO, 1, -1, 1273, 3.15, 0.02},
    {3437, "CC(CaCl2)CC", CPM, 0, -1, 298.15, 72.6 / 4.184, 0.02},
    {3437, "CC(CaCl2)CC", RHO, 1, -1, 1073, 2.07, 0.02},
    {3437, "CC(CaCl2)CC", ST, 1, -1, 1073, 0.146, 0.05},
    {3457, "CC(CdCl2)CC", CPM, 0, -1, 298.15, 74.7 / 4.184, 0.03},
    {3457, "CC(CdCl2)CC", VP, 1, -1, 1237, 760, 0.05},
};

}  // namespace

TEST(SaltsChloridesP00_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES / sizeof CASES[0]), p00().expectAgreeing(CASES));
}

TEST(SaltsChloridesP00_HandbookValues, SuppliedCurvesArePositive) {
  p00().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, VISC, ST, VP, E, G, NU, B, RI, P::TRANSMISSION_VS_WL});
}

// The melts' densities, surface tensions, viscosities and resistivities,
// the solids' densities, conductivities and moduli fall with temperature;
// vapour pressures, heat capacities, the expansion and the gas's viscosity
// and conductivity rise.
TEST(SaltsChloridesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p00();
  for (int p : {RHO, ST, RES, E, G, B}) f.expectTrend(p, -1, 0.0, 1e9);
  f.expectTrend(VISC, -1, 0.0, 1e9, {2154});
  f.expectTrend(VISC, 1, 0.0, 1e9, {}, {2154});
  f.expectTrend(K, 1, 0.0, 1e9, {}, {2154});
  f.expectTrend(K, -1, 0.0, 1e9, {2154});
  for (int p : {VP, CPM, CP, DLL}) f.expectTrend(p, 1, 0.0, 1e9);
}

namespace {

const HandbookCheck::Family& p01() {
  static const HandbookCheck::Family f = SaltsChloridesP00::handbookFamily(1, 8);
  return f;
}

const Case CASES_P01[] = {
    // CsCl: 52.5 J/mol-K at 298 K, 3.988 g/cm3, 1.0 W/m-K, n = 1.6418 at
    // 589.3 nm, bulk modulus 18 GPa; CuCl 48.5 J/mol-K; FeCl3 96.7.
    {2446, "CsCl", CPM, 0, -1, 298.15, 52.5 / 4.184, 0.02},
    {2446, "CsCl", RHO, 0, -1, 293.15, 3.988, 0.005},
    {2446, "CsCl", K, 0, -1, 300, 0.0100, 0.05},
    {2446, "CsCl", RI, 0, -1, 589.3, 1.6418, 0.006},
    {2446, "CsCl", B, 0, -1, 293.15, 18.07, 0.03},
    {3460, "CuCl", CPM, 0, -1, 298.15, 48.5 / 4.184, 0.02},
    {9324, "CC(FeCl3)CC", CPM, 0, -1, 298.15, 96.7 / 4.184, 0.02},
};

}  // namespace

TEST(SaltsChloridesP01_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P01 / sizeof CASES_P01[0]), p01().expectAgreeing(CASES_P01));
}

TEST(SaltsChloridesP01_HandbookValues, SuppliedCurvesArePositive) {
  p01().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, VISC, ST, VP, E, G, NU, B, RI});
}

// Densities, surface tensions, viscosities, resistivities, the solid's
// conductivity and moduli fall with temperature; vapour pressures, heat
// capacities and the expansion rise.
TEST(SaltsChloridesP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p01();
  for (int p : {RHO, ST, VISC, RES, K, E, G, B}) f.expectTrend(p, -1, 0.0, 1e9);
  for (int p : {VP, CPM, CP, DLL}) f.expectTrend(p, 1, 0.0, 1e9);
}

namespace {

const HandbookCheck::Family& p02() {
  static const HandbookCheck::Family f = SaltsChloridesP00::handbookFamily(2, 9);
  return f;
}

const Case CASES_P02[] = {
    // HgCl2: 73.8 J/mol-K at 298 K, 760 mm Hg at its boiling point, 577 K;
    // Hg2Cl2: 102 J/mol-K; InCl3 2.12 g/cm3 molten at 880 K.
    {3440, "CC(HgCl2)CC", CPM, 0, -1, 298.15, 73.8 / 4.184, 0.02},
    {3440, "CC(HgCl2)CC", VP, 0, -1, 577, 760, 0.05},
    {3441, "CC(Hg2Cl2)CC", CPM, 0, -1, 298.15, 102.0 / 4.184, 0.02},
    {4534, "CC(InCl3)CC", RHO, 1, -1, 880, 2.12, 0.03},
};

}  // namespace

TEST(SaltsChloridesP02_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P02 / sizeof CASES_P02[0]), p02().expectAgreeing(CASES_P02));
}

// (Mercury(I) chloride's c axis contracts: its mean coefficient is
// negative, the study's own, and left out here.)
TEST(SaltsChloridesP02_HandbookValues, SuppliedCurvesArePositive) {
  p02().expectNonNegative({RHO, CPM, CP, RES, VISC, ST});
}

// The melts' densities, viscosities and resistivities fall with
// temperature, the heat capacities and the melts' expansion rise.
TEST(SaltsChloridesP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p02();
  for (int p : {RHO, VISC, RES}) f.expectTrend(p, -1, 0.0, 1e9);
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.0, 1e9);
  f.expectTrend(DLL, 1, 0.0, 1e9, {3441});
}

namespace {

const HandbookCheck::Family& p03() {
  static const HandbookCheck::Family f = SaltsChloridesP00::handbookFamily(3, 5);
  return f;
}

const Case CASES_P03[] = {
    // KCl: 51.3 J/mol-K at 298 K, 1.984 g/cm3, 6.5 W/m-K at 300 K, n =
    // 1.4904 at 589.3 nm, 1.49 g/cm3 molten at 1100 K; LiCl 2.068 g/cm3;
    // MgCl2: 71.1 J/mol-K.
    {2447, "KCl", CPM, 0, -1, 298.15, 51.3 / 4.184, 0.02},
    {2447, "KCl", RHO, 0, -1, 293.15, 1.984, 0.005},
    {2447, "KCl", K, 0, -1, 300, 0.065, 0.05},
    {2447, "KCl", RI, 0, -1, 589.3, 1.4904, 0.001},
    {2447, "KCl", RHO, 1, -1, 1100, 1.487, 0.02},
    {2448, "LiCl", RHO, 0, -1, 293.15, 2.068, 0.005},
    {3443, "CC(MgCl2)CC", CPM, 0, -1, 298.15, 71.1 / 4.184, 0.02},
};

// The bulletin's heat capacity of LiCl gives 50.3 J/mol-K at 298 K, 4.7 %
// above the tables' 48.0: the bulletin's own, kept.
const Case SOURCES_OWN_P03[] = {
    {2448, "LiCl", CPM, 0, -1, 298.15, 48.0 / 4.184, 0.02, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(SaltsChloridesP03_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { p03().expectSourcesOwnOf(SOURCES_OWN_P03); }

TEST(SaltsChloridesP03_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P03 / sizeof CASES_P03[0]), p03().expectAgreeing(CASES_P03));
}

TEST(SaltsChloridesP03_HandbookValues, SuppliedCurvesArePositive) {
  p03().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, VISC, ST, VP, E, G, NU, B, RI, P::TRANSMISSION_VS_WL});
}

// Densities, surface tensions, the melts' viscosities and resistivities and
// the solids' conductivities and moduli fall with temperature; vapour
// pressures, heat capacities and the expansion rise.
TEST(SaltsChloridesP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p03();
  // (Potassium chloride's solid density, a cubic from 0 K over a dL/L all
  // but flat below 30 K, wanders up 3.3e-5 of its value near 5 K: fit
  // ripple.)
  f.expectTrend(RHO, -1, 5e-5, 1e9);
  for (int p : {ST, RES, E, G, B}) f.expectTrend(p, -1, 0.0, 1e9);
  f.expectTrend(VISC, -1, 0.0, 1e9, {}, {2447, 3442, 3443});
  f.expectTrend(K, -1, 0.0, 1e9, {17449, 2448});
  for (int p : {VP, CPM, CP, DLL}) f.expectTrend(p, 1, 0.0, 1e9);
}
