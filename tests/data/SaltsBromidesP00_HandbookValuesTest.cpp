// The bromide salts against well-established handbook values, class by
// class: heat capacities of the solids and gases near room temperature,
// the melts' densities, conductivities, viscosities and surface tensions a
// little above their melting points, caesium bromide's conductivity,
// elastic constants and refractive index, boiling points, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsBromidesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using SaltsBromidesP00::P;

constexpr int CPM = P::HEAT_CAPACITY;
constexpr int SIGMA = P::ELECTRICAL_CONDUCTIVITY;
constexpr int VISC = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int VP = P::VAPOR_PRESSURE;

const HandbookCheck::Family& p00() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(0, 6);
  return f;
}

const Case CASES[] = {
    // AlBr3: 100.6 J/mol-K at 298 K, 125 J/mol-K as a melt; 2.64 g/cm3
    // molten at 380 K.
    {3463, "CC(AlBr3)CC", CPM, 0, -1, 298.15, 100.6 / 4.184, 0.02},
    {3463, "CC(AlBr3)CC", CPM, 1, -1, 500, 125.0 / 4.184, 0.02},
    {3463, "CC(AlBr3)CC", RHO, 1, -1, 380, 2.64, 0.03},
    // AgBr: 52.4 J/mol-K at 298 K; about 1 W/m-K at room temperature;
    // molten at 773 K 5.50 g/cm3, 3.0 S/cm, 2.6 mPa-s and 0.149 N/m.
    {2438, "AgBr", CPM, 0, -1, 298.15, 52.4 / 4.184, 0.02},
    {2438, "AgBr", K, 0, 0, 300, 0.0100, 0.10},
    {2438, "AgBr", RHO, 1, -1, 773, 5.50, 0.02},
    {2438, "AgBr", SIGMA, 1, -1, 773, 300, 0.05},
    {2438, "AgBr", VISC, 1, -1, 773, 2.6e-3, 0.10},
    {2438, "AgBr", ST, 1, -1, 773, 0.149, 0.05},
    // BaBr2 molten at 1150 K: 3.97 g/cm3; 1.4 S/cm at 1200 K.
    {3877, "CC(BaBr2)CC", RHO, 1, -1, 1150, 3.97, 0.02},
    {3877, "CC(BaBr2)CC", SIGMA, 1, -1, 1200, 140, 0.10},
    // BiBr3 molten at 600 K: 4.57 g/cm3.
    {3464, "CC(BiBr3)CC", RHO, 1, -1, 600, 4.57, 0.03},
    // CaBr2 molten at 1050 K: 3.09 g/cm3, 1.6 S/cm at 1073 K.
    {4028, "CC(CaBr2)CC", RHO, 1, -1, 1050, 3.09, 0.03},
    {4028, "CC(CaBr2)CC", SIGMA, 1, -1, 1073, 160, 0.10},
    // CdBr2 molten at 873 K: 4.13 g/cm3, 0.75 S/cm.
    {3485, "CC(CdBr2)CC", RHO, 1, -1, 873, 4.13, 0.02},
    {3485, "CC(CdBr2)CC", SIGMA, 1, -1, 873, 75, 0.10},
};

}  // namespace

TEST(SaltsBromidesP00_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES / sizeof CASES[0]), p00().expectAgreeing(CASES));
}

TEST(SaltsBromidesP00_HandbookValues, SuppliedCurvesArePositive) {
  // dL/L starts from 0 at its reference temperature (within rounding) and
  // rises from there (below).
  p00().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, SIGMA, VISC, ST, VP});
}

// The melts' densities, surface tensions, viscosities and resistivities
// fall with temperature and their expansion rises.
TEST(SaltsBromidesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p00();
  for (int p : {RHO, ST, VISC, RES}) f.expectTrend(p, -1, 0.0, 1e9);
  f.expectTrend(DLL, 1, 0.0, 1e9);
}

namespace {

constexpr int RI = P::REFRACTIVE_INDEX_VS_WL;

const HandbookCheck::Family& p01() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(1, 10);
  return f;
}

const Case CASES_P01[] = {
    // CsBr: 52.9 J/mol-K at 298 K; 0.94 W/m-K at 300 K; 4.44 g/cm3; bulk
    // modulus 15.8 GPa; n = 1.6984 at 589.3 nm and 1.6628 at 10 um; 760 mm
    // Hg at its boiling point, 1570 K; 3.02 g/cm3 molten at 1000 K.
    {2439, "CsBr", CPM, 0, -1, 298.15, 52.9 / 4.184, 0.02},
    {2439, "CsBr", K, 0, -1, 300, 0.0094, 0.05},
    {2439, "CsBr", RHO, 0, -1, 293.15, 4.44, 0.005},
    {2439, "CsBr", B, 0, -1, 293.15, 15.8, 0.03},
    {2439, "CsBr", RI, 0, -1, 589.3, 1.6984, 0.001},
    {2439, "CsBr", RI, 0, -1, 10000, 1.6628, 0.002},
    {2439, "CsBr", VP, 1, -1, 1570, 760, 0.05},
    {2439, "CsBr", RHO, 1, -1, 1000, 3.02, 0.02},
    // HBr: 29.1 J/mol-K as an ideal gas at 298 K; 760 mm Hg at 206.3 K.
    {2155, "HBr", CPM, 2, -1, 298.15, 29.14 / 4.184, 0.01},
    {2155, "HBr", VP, 0, -1, 206.3, 760, 0.03},
    // HgBr2: 760 mm Hg at 592 K, where the fit ends (boiling at 595 K).
    {3484, "CC(HgBr2)CC", VP, 0, -1, 592, 760, 0.05},
};

}  // namespace

TEST(SaltsBromidesP01_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P01 / sizeof CASES_P01[0]), p01().expectAgreeing(CASES_P01));
}

TEST(SaltsBromidesP01_HandbookValues, SuppliedCurvesArePositive) {
  p01().expectNonNegative({RHO, K, DIF, CPM, CP, RES, VISC, ST, VP, E, G, NU, B, RI, P::TRANSMISSION_VS_WL});
}

// Densities, moduli, surface tensions, viscosities and resistivities of the
// melts fall with temperature, vapour pressures and the gas's viscosity,
// conductivity and heat capacity rise; the solid's and melt's expansion
// rises (mercury(I) bromide's c axis, which contracts, aside).
TEST(SaltsBromidesP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p01();
  for (int p : {RHO, ST, E, G, B}) f.expectTrend(p, -1, 0.0, 1e9);
  for (int p : {VISC, RES}) f.expectTrend(p, -1, 0.0, 1e9, {2155});
  // (Hydrogen bromide's heat capacity, flattening toward 5000 K, may wander
  // back 1.6e-4 of its value there: fit ripple.)
  for (int p : {VP, CPM, CP}) f.expectTrend(p, 1, 3e-4, 1e9);
  f.expectTrend(VISC, 1, 0.0, 1e9, {}, {2155});
  f.expectTrend(K, 1, 0.0, 1e9, {}, {2155});
  f.expectTrend(K, -1, 0.0, 1e9, {}, {2439});
  f.expectTrend(DLL, 1, 0.0, 1e9, {14654});
}

namespace {

const HandbookCheck::Family& p02() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(2, 5);
  return f;
}

const Case CASES_P02[] = {
    // KBr: 52.3 J/mol-K and 4.8 W/m-K near room temperature, 2.75 g/cm3,
    // n = 1.5598 at 589.3 nm, 2.12 g/cm3 molten at 1100 K.
    {2440, "KBr", CPM, 0, -1, 298.15, 52.3 / 4.184, 0.02},
    {2440, "KBr", K, 0, -1, 300, 0.048, 0.05},
    {2440, "KBr", RHO, 0, -1, 293.15, 2.75, 0.005},
    {2440, "KBr", P::REFRACTIVE_INDEX_VS_WL, 0, -1, 589.3, 1.5598, 0.0005},
    {2440, "KBr", RHO, 1, -1, 1100, 2.045, 0.02},
    // LiBr: 51.9 J/mol-K at 298 K, 3.464 g/cm3, 2.48 g/cm3 molten at 900 K.
    {2441, "LiBr", CPM, 0, -1, 298.15, 51.9 / 4.184, 0.02},
    {2441, "LiBr", RHO, 0, -1, 293.15, 3.464, 0.005},
    {2441, "LiBr", RHO, 1, -1, 900, 2.48, 0.02},
    // MgBr2: 70 J/mol-K at 298 K.
    {3466, "CC(MgBr2)CC", CPM, 0, -1, 298.15, 70.0 / 4.184, 0.02},
};

}  // namespace

TEST(SaltsBromidesP02_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P02 / sizeof CASES_P02[0]), p02().expectAgreeing(CASES_P02));
}

TEST(SaltsBromidesP02_HandbookValues, SuppliedCurvesArePositive) {
  p02().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, VISC, ST, VP, RI});
}

// Densities, surface tensions, viscosities and resistivities fall with
// temperature, vapour pressures, heat capacities and the expansion rise;
// the solids' conductivities fall above 78 K.  Potassium bromide's solid
// density follows the quoted dL/L, which falls from 7 to 15 K: it rises
// there by 4e-6 of its value, the source's own.
TEST(SaltsBromidesP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p02();
  f.expectTrend(RHO, -1, 1e-5, 1e9);
  for (int p : {ST, VISC, RES}) f.expectTrend(p, -1, 0.0, 1e9);
  for (int p : {VP, CPM, CP, DLL}) f.expectTrend(p, 1, 0.0, 1e9);
  f.expectTrend(K, -1, 0.0, 400);
}

namespace {

const HandbookCheck::Family& p03() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(3, 10);
  return f;
}

const Case CASES_P03[] = {
    // NaBr: 51.4 J/mol-K at 298 K, 3.203 g/cm3, n = 1.6412 at 589.3 nm,
    // 2.33 g/cm3 molten at 1050 K, 760 mm Hg at its boiling point.
    {2442, "NaBr", CPM, 0, -1, 298.15, 51.4 / 4.184, 0.02},
    {2442, "NaBr", RHO, 0, -1, 293.15, 3.203, 0.005},
    {2442, "NaBr", P::REFRACTIVE_INDEX_VS_WL, 0, -1, 589.3, 1.6412, 0.005},
    {2442, "NaBr", RHO, 1, -1, 1050, 2.32, 0.02},
    {2442, "NaBr", VP, 1, -1, 1660, 760, 0.05},
    // PbBr2: 80.1 J/mol-K at 298 K; RbBr: 52.8 J/mol-K, 3.35 g/cm3, n =
    // 1.553.
    {3467, "CC(PbBr2)CC", CPM, 0, -1, 298.15, 80.1 / 4.184, 0.02},
    {2443, "RbBr", CPM, 0, -1, 298.15, 52.8 / 4.184, 0.02},
    {2443, "RbBr", RHO, 0, -1, 293.15, 3.35, 0.005},
    {2443, "RbBr", P::REFRACTIVE_INDEX_VS_WL, 0, -1, 589.3, 1.553, 0.002},
};

}  // namespace

TEST(SaltsBromidesP03_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P03 / sizeof CASES_P03[0]), p03().expectAgreeing(CASES_P03));
}

TEST(SaltsBromidesP03_HandbookValues, SuppliedCurvesArePositive) {
  p03().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, VISC, ST, VP, RI});
}

// Densities, surface tensions, the melts' viscosities and resistivities and
// the solids' conductivities fall with temperature; vapour pressures, heat
// capacities, the expansion and the gas's viscosity rise.
TEST(SaltsBromidesP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p03();
  for (int p : {RHO, ST, RES}) f.expectTrend(p, -1, 0.0, 1e9);
  for (int p : {VP, DLL}) f.expectTrend(p, 1, 0.0, 1e9);
  // (Sodium bromide's gas heat capacity, all but constant above 2000 K
  // where its vibration is fully excited, wanders back up to 4e-4 of its
  // value: fit ripple.)
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 5e-4, 1e9);
  f.expectTrend(VISC, -1, 0.0, 1e9, {2442});
  f.expectTrend(K, -1, 0.0, 405);
}

namespace {

const HandbookCheck::Family& p04() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(4, 5);
  return f;
}

const Case CASES_P04[] = {
    // TlBr: 0.59 W/m-K and 52.5 J/mol-K near room temperature; ZnBr2 3.35
    // g/cm3 molten at 720 K.
    {2444, "TlBr", K, 0, 0, 300, 0.0059, 0.05},
    {2444, "TlBr", CPM, 0, -1, 298.15, 52.5 / 4.184, 0.03},
    {3469, "CC(ZnBr2)CC", RHO, 1, -1, 720, 3.35, 0.02},
};

// The bulletin's heat capacity of SrBr2 gives 79.7 J/mol-K at 298 K, 5 %
// above the 75.6 of the tables; the solid density of TlBr that the 1967 and
// 1972 studies' curve gives at 293 K, 7.45 g/cm3, lies 1.5 % below the
// crystal's 7.56.  Both are the sources' own, kept.
const Case SOURCES_OWN_P04[] = {
    {5967, "CC(SrBr2)CC", CPM, 0, -1, 298.15, 75.6 / 4.184, 0.02, HandbookCheck::Source::QUOTED},
    {2444, "TlBr", RHO, 0, -1, 293.15, 7.56, 0.005, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(SaltsBromidesP04_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES_P04 / sizeof CASES_P04[0]), p04().expectAgreeing(CASES_P04));
}

TEST(SaltsBromidesP04_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { p04().expectSourcesOwnOf(SOURCES_OWN_P04); }

TEST(SaltsBromidesP04_HandbookValues, SuppliedCurvesArePositive) {
  p04().expectNonNegative({RHO, MTE, CTE, K, CPM, CP, RES, VISC, ST, G, NU});
}

// The melts' densities, surface tensions, viscosities and resistivities and
// the solid's shear modulus fall with temperature, the expansion rises.
TEST(SaltsBromidesP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p04();
  for (int p : {RHO, ST, VISC, RES, G}) f.expectTrend(p, -1, 0.0, 1e9);
  f.expectTrend(DLL, 1, 0.0, 1e9);
  f.expectTrend(K, -1, 0.0, 1e9);
}
