// The first acids against well-established handbook values near room
// temperature and above it, the sources' own deviations, and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/AcidsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // Acetic acid: 1.049 g/cm3, 1.13 mPa-s (20 C), 27.6 mN/m, 0.158 W/m-K,
    // 123.1 J/mol-K as a liquid and 63.4 as a gas at 298 K, 15.7 mm Hg at
    // 25 C, 760 at 391 K.
    {3431, "Acetic acid (CC(C2H4O2)CC)", RHO, 1, -1, 293, 1.049, 0.005},
    {3431, "Acetic acid (CC(C2H4O2)CC)", VISC, 1, -1, 293, 1.13e-3, 0.08},
    {3431, "Acetic acid (CC(C2H4O2)CC)", ST, 1, -1, 293, 0.0276, 0.03},
    {3431, "Acetic acid (CC(C2H4O2)CC)", K, 1, -1, 293, 1.58e-3, 0.05},
    {3431, "Acetic acid (CC(C2H4O2)CC)", CPM, 1, -1, 298.15, 123.1 / 4.184, 0.02},
    {3431, "Acetic acid (CC(C2H4O2)CC)", CPM, 2, -1, 298.15, 63.4 / 4.184, 0.03},
    {3431, "Acetic acid (CC(C2H4O2)CC)", CPM, 2, -1, 1000, 122 / 4.184, 0.05},
    {3431, "Acetic acid (CC(C2H4O2)CC)", VP, 1, -1, 298.15, 15.7, 0.1},
    {3431, "Acetic acid (CC(C2H4O2)CC)", VP, 1, -1, 391, 760, 0.05},
    // Boric acid: 81.4 J/mol-K at 298 K.
    {15902, "Boric acid (CC(H3BO3)CC)", CPM, 0, -1, 298.15, 81.4 / 4.184, 0.03},
    // Butyric acid: 0.958 g/cm3 at 20 C, 178.6 J/mol-K as a liquid.
    {17801, "Butyric acid (CC(C4H8O2)CC)", RHO, 1, -1, 293, 0.958, 0.01},
    {17801, "Butyric acid (CC(C4H8O2)CC)", CPM, 1, -1, 298.15, 178.6 / 4.184, 0.03},
    // Phenol: 103.6 J/mol-K as a gas at 298 K, 40 mN/m near 40 C, boiling
    // at 455 K.
    {17757, "Carbolic acid (CC(C6H6O)CC)", CPM, 2, -1, 298.15, 103.6 / 4.184, 0.03},
    {17757, "Carbolic acid (CC(C6H6O)CC)", ST, 1, -1, 313.15, 0.0393, 0.05},
    {17757, "Carbolic acid (CC(C6H6O)CC)", VP, 1, -1, 455, 760, 0.1},
    // Formic acid: 1.220 g/cm3 at 20 C, 37.7 mN/m, 99.0 J/mol-K as a liquid,
    // 45.2 as a gas, 44.8 mm Hg at 25 C.
    {17653, "Formic acid (CC(CH2O2)CC)", RHO, 1, -1, 293.15, 1.220, 0.005},
    {17653, "Formic acid (CC(CH2O2)CC)", ST, 1, -1, 293.15, 0.0377, 0.03},
    {17653, "Formic acid (CC(CH2O2)CC)", CPM, 1, -1, 298.15, 99.0 / 4.184, 0.03},
    {17653, "Formic acid (CC(CH2O2)CC)", CPM, 2, -1, 298.15, 45.2 / 4.184, 0.03},
    {17653, "Formic acid (CC(CH2O2)CC)", VP, 1, -1, 298.15, 44.8, 0.05},
    // Lauric acid 0.868 g/cm3 at 50 C; levulinic acid 1.14 g/cm3 at 20 C and
    // an index of 1.4396 at 20 C.
    {16188, "Lauric acid (CC(C12H24O2)CC)", RHO, 1, -1, 323.15, 0.868, 0.01},
    {17657, "Levulinic acid (CC(C5H8O3)CC)", RHO, 1, -1, 298.15, 1.134, 0.01},
    {17657, "Levulinic acid (CC(C5H8O3)CC)", DefinePropNames::REFRACTIVE_INDEX_VS_T, 1, -1, 298, 1.4396, 0.01},
    // Phenol is 1.07 g/cm3 as a liquid; the source states 1.0.
    {17757, "Carbolic acid (CC(C6H6O)CC)", RHO, 1, -1, 293.15, 1.07, 0.03, S},
};

}  // namespace

TEST(AcidsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, acids00::handbookP00().expectAgreeingUnsourced(CASES));
  acids00::handbookP00().expectSourcesOwnOf(CASES);
}

TEST(AcidsP00_HandbookValues, SuppliedCurvesArePositive) {
  acids00::handbookP00().expectNonNegative({RHO, K, DIF, CP, CPM, VISC, VP, ST, B});
}

// Liquid densities, conductivities, viscosities and surface tensions fall
// with temperature; heat capacities and vapour pressures rise.
TEST(AcidsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = acids00::handbookP00();
  // (formic acid's saturated vapour grows denser as it warms; lactic acid's
  // specific heat follows the quoted glass curve, which dips near 90 K)
  const std::vector<long> liquids = {3431, 16187, 17757, 16193, 17662, 17671, 17928, 16188, 17657, 16189, 16186};
  for (int p : {RHO, K, VISC, ST, B, DIF}) f.expectTrend(p, -1, 0.002, 1e9, {}, liquids);
  for (int p : {K, DIF}) f.expectTrend(p, -1, 0.002, 1e9, {}, {17653});
  for (int p : {CPM, CP, VP}) f.expectTrend(p, 1, 0.002, 1e9, {17928});
  f.expectTrend(DLL, 1, 1e-6, 1e9);
}

namespace {

// Oleic acid 0.895 g/cm3 and 27.6 mPa-s at 25 C; propanoic acid 0.993
// g/cm3 at 20 C; sulfuric acid 138.9 J/mol-K and 1.83 g/cm3; phosphoric
// acid 106.1 J/mol-K and oxalic acid 91.0, succinic acid 153.1 as solids at
// 298 K; water conducts 0.598 W/m-K and has 1.00 mPa-s at 20 C; liquid
// palmitic acid 0.853 g/cm3 at 70 C.
const Case P01_CASES[] = {
    {16192, "Oleic acid (CC(C18H34O2)CC)", RHO, 1, 0, 298.15, 0.891, 0.01},
    {16192, "Oleic acid (CC(C18H34O2)CC)", VISC, 1, 0, 298.15, 27.6e-3, 0.05},
    {17759, "Propanoic acid (CC(C3H6O2)CC)", RHO, 1, -1, 293.15, 0.993, 0.005},
    {17400, "Sulfuric acid (CC(H2SO4)CC)", CPM, 1, -1, 298.15, 138.9 / 4.184, 0.02},
    {17400, "Sulfuric acid (CC(H2SO4)CC)", RHO, 1, -1, 293.15, 1.83, 0.01},
    {15903, "Phosphoric acid (CC(H3PO4)CC)", CPM, 0, -1, 298.15, 106.1 / 4.184, 0.02},
    {17924, "Oxalic acid anhydrous (CC(C2H2O4)CC)", CPM, 0, -1, 298.15, 91.0 / 4.184, 0.02},
    {17926, "Succinic acid (CC(C4H6O4)CC)", CPM, 0, -1, 298.15, 153.1 / 4.184, 0.02},
    {17696, "CC(C2H4O2)CC - CC(H2O)CC mixtures (acetic acid/water)", K, 1, 0, 293.15, 5.98e-3, 0.02},
    {17696, "CC(C2H4O2)CC - CC(H2O)CC mixtures (acetic acid/water)", VISC, 1, 0, 293.15, 1.00e-3, 0.03},
    {16190, "Palmitic acid (CC(C16H32O2)CC)", RHO, 1, -1, 343.15, 0.853, 0.01},
};

}  // namespace

TEST(AcidsP00_HandbookValues, OleicToMixturesAgree) {
  EXPECT_EQ((int)(sizeof P01_CASES / sizeof P01_CASES[0]), acids00::handbookP01().expectAgreeing(P01_CASES));
}

TEST(AcidsP00_HandbookValues, OleicToMixturesCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = acids00::handbookP01();
  f.expectNonNegative({RHO, K, CP, CPM, VISC, ST});
  // (succinic acid's specific heat follows its quoted heat capacity; the
  // water-rich mixtures conduct more on heating, as water does)
  for (int p : {RHO, VISC, ST}) f.expectTrend(p, -1, 0.002, 1e9);
  f.expectTrend(K, -1, 0.002, 1e9, {17696});
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 1e9, {17926});
  f.expectTrend(DLL, 1, 1e-6, 1e9);
}

namespace {

// Sulfuric acid solutions: 1.23 mPa-s (10 wt %), 2.01 (30) and 4.0 (50) at
// 20 C; 59 and 82 S/m at 25 C for 15 and 30 wt %, that is 0.0169 and 0.0122
// ohm-m; water 1.00 mPa-s.
const Case P02_CASES[] = {
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", VISC, 1, 1, 293.15, 1.23e-3, 0.03},
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", VISC, 1, 5, 293.15, 2.01e-3, 0.03},
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", VISC, 1, 9, 293.15, 4.0e-3, 0.05},
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", VISC, 1, 0, 293.15, 1.00e-3, 0.03},
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", RES, 1, 2, 298.15, 0.0169, 0.05},
    {18490, "CC(H2SO4)CC - CC(H2O)CC mixtures (sulfuric acid/water)", RES, 1, 5, 298.15, 0.0122, 0.05},
};

}  // namespace

TEST(AcidsP00_HandbookValues, SulfuricAcidMixturesAgree) {
  EXPECT_EQ((int)(sizeof P02_CASES / sizeof P02_CASES[0]), acids00::handbookP02().expectAgreeing(P02_CASES));
}

// Viscosities and resistivities fall as the solutions warm.
TEST(AcidsP00_HandbookValues, SulfuricAcidMixturesCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = acids00::handbookP02();
  f.expectNonNegative({VISC, RES});
  for (int p : {VISC, RES}) f.expectTrend(p, -1, 0.002, 1e9);
}
