// zDefineSemiCondOpticalMatsP05 against well-established values: PbS's
// conductivity and boiling point, Sb2S3's and SnS's heat capacities, CVD
// ZnS's density, expansion, conductivity, specific heat, modulus and
// index, AgGaS2's anisotropic expansion; every supplied set of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& sulfides() { return SemiCondOpticalMatsTest::handbookClass(5); }

const Case CASES[] = {
    // PbS: 0.024 W/cm-K at room temperature; it boils at 1554 K (760 Torr).
    {5873, "PbS", K, 0, -1, 300, 0.024, 0.05},
    {5873, "PbS", VP, 0, -1, 1554, 760, 0.03},
    {5873, "PbS", HC, 0, -1, 298.15, 11.8, 0.02, Q},
    // Sb2S3: 118 J/mol-K at 298 K; SnS 49.2 J/mol-K.
    {3552, "CC(Sb2S3)CC", HC, 0, -1, 298.15, 118.0 / 4.184, 0.03},
    {2517, "SnS", HC, 0, -1, 298.15, 49.2 / 4.184, 0.02},
    {2517, "SnS", SEEBECK, 0, -1, 300, 400, 0.1},
    // CVD ZnS: 4.09 g/cm3, 6.5e-6/K, 0.167 W/cm-K, 0.47 J/g-K, 74.5 GPa;
    // n 2.29 at 1 um and 2.20 at 10 um at 20 C.
    {2521, "ZnS", RHO, 0, -1, 293, 4.09, 0.002},
    {2521, "ZnS", RHO, 0, -1, 1000, 4.03, 0.005},
    {2521, "ZnS", MTE, 0, -1, 800, 7.2e-6, 0.08},
    {2521, "ZnS", K, 0, -1, 300, 0.167, 0.03},
    {2521, "ZnS", CP, 0, -1, 300, 0.472 / 4.184, 0.05},
    {2521, "ZnS", E, 0, -1, 293.15, 74.5, 0.01},
    {2521, "ZnS", NRI, 4, -1, 1000, 2.29, 0.005},
    {2521, "ZnS", NRI, 4, -1, 10000, 2.20, 0.005},
    // AgGaS2: 12.5e-6/K across and -13.2e-6/K along the c axis; 4.70 g/cm3.
    {2561, "CC(AgGaS2)CC", CTE, 0, 1, 400, 12.5e-6, 0.05},
    {2561, "CC(AgGaS2)CC", CTE, 0, 2, 400, -13.2e-6, 0.05},
    {2561, "CC(AgGaS2)CC", RHO, 0, -1, 293, 4.70, 0.003},
    {2561, "CC(AgGaS2)CC", TR, 0, 0, 800, 0.70, 0.05},
};

}  // namespace

TEST(SemiCondOpticalMatsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, sulfides().expectAgreeing(CASES));
}

// The heat capacities and vapour pressure rise and the densities and
// solids' conductivities fall with temperature; the indices fall with
// wavelength and rise with temperature; the Seebeck coefficients rise;
// nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  sulfides().expectNonNegative({HC, CP, RHO, K, DIF, NRI, TR, VP, SEEBECK, TAN, RES});
  for (int p : {HC, CP, VP, SEEBECK}) sulfides().expectTrend(p, +1, 1e-3, 1e4);
  // Sb2S3's conductivity first rises to its peak near 20 K: it is left out.
  for (int p : {RHO, K, DIF}) sulfides().expectTrend(p, -1, 1e-3, 1e4, {3552});
  sulfides().expectTrend(NRI, -1, 1e-3, 1e5);
}
