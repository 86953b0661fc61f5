// The records of zDefineOrganicsHydrocarbonsP027 against well-established
// values: ethylbenzene's liquid at room temperature (density, viscosity,
// conductivity, heat capacity, diffusivity, vapour pressure, surface
// tension, refractive index) and at its boiling point, the single densities
// of the rings and methylstyrenes, the propylbenzenes and
// 1,2,3-trimethylbenzene, the ideal gases at 1500 K against the classical
// limit of their vibrations; the sources' own deviations (the density of
// 4-methylstyrene, the vapour pressure of n-propylbenzene); and the
// supplied sets of sound sign and trend.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::C8::handbook;

constexpr long COT = 17986;
constexpr long ETHYLBENZENE = 2118;
constexpr long COD13 = 17985;
constexpr long COD15 = 17987;
constexpr long TRANS_CYCLOOCTENE = 17984;
constexpr long STYRENE2 = 17992;
constexpr long STYRENE3 = 17993;
constexpr long STYRENE4 = 17994;
constexpr long CUMENE = 2122;
constexpr long PROPYLBENZENE = 17761;
constexpr long HEMIMELLITENE = 17997;
constexpr const char* CUMENE_NAME = "CC(C9H12)CC (isopropylbenzene)";
constexpr const char* PROPYL_NAME = "CC(C9H12)CC (n-propylbenzene)";
constexpr const char* HEMIMELLITENE_NAME = "CC(C9H12)CC (1,2,3-trimethylbenzene)";
constexpr const char* C8H8 = "CC(C8H8)CC (1,3,5,7-cyclooctatetraene)";
constexpr const char* C8H10 = "CC(C8H10)CC (ethylbenzene)";
constexpr const char* C8H12 = "CC(C8H12)CC (cis, cis 1,3-cyclooctadiene)";
constexpr const char* C8H12_15 = "CC(C8H12)CC (cis,cis-1,5-cyclooctadiene)";
constexpr const char* C8H14 = "CC(C8H14)CC (trans-cyclooctene)";
constexpr const char* C9H10_2 = "CC(C9H10)CC (2-methylstyrene)";
constexpr const char* C9H10_3 = "CC(C9H10)CC (3-methylstyrene)";
constexpr const char* C9H10_4 = "CC(C9H10)CC (4-methylstyrene)";

const Case CASES[] = {
    // Ethylbenzene: 0.8670 g/cm^3 at 293 K; viscosity 0.631 mPa-s,
    // conductivity 0.128 W/(m-K), the liquid 183.2 J/(mol-K) at 298 K (the
    // 1945 calorimetry 1.6 % over it), so k / (rho cp) = 8.6e-4 cm^2/s;
    // 9.53 mm Hg and 28.75 mN/m at 298 K, 20.54 mN/m at 373 K; nD 1.4959
    // at 293 K; one atmosphere at the boiling point of 136.2 C.
    {ETHYLBENZENE, C8H10, RHO, 1, -1, 293.15, 0.8670, 0.002},
    {ETHYLBENZENE, C8H10, VIS, 1, -1, 298.15, 0.631e-3, 0.02},
    {ETHYLBENZENE, C8H10, K, 2, -1, 298.15, 1.28e-3, 0.03},
    {ETHYLBENZENE, C8H10, HC, 1, -1, 298.15, 183.2 / 4.184, 0.02},
    {ETHYLBENZENE, C8H10, DIF, 1, -1, 298.15, 8.6e-4, 0.04},
    {ETHYLBENZENE, C8H10, VP, 1, -1, 298.15, 9.53, 0.02},
    {ETHYLBENZENE, C8H10, ST, 1, -1, 298.15, 0.02875, 0.01},
    {ETHYLBENZENE, C8H10, ST, 1, -1, 373.15, 0.02054, 0.01},
    {ETHYLBENZENE, C8H10, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.4959, 0.0003},
    {ETHYLBENZENE, C8H10, VP, 1, -1, 409.35, 760, 0.01},
    // The liquids at room temperature: 0.925 g/cm^3 (cyclooctatetraene),
    // 0.873 and 0.882 (the 1,3- and 1,5-cyclooctadiene), 0.848
    // (trans-cyclooctene), 0.914 and 0.90 (2- and 3-methylstyrene).
    {COT, C8H8, RHO, 1, -1, 293.15, 0.925, 0.01},
    {COD13, C8H12, RHO, 1, -1, 298.15, 0.873, 0.01},
    {COD15, C8H12_15, RHO, 1, -1, 298.15, 0.882, 0.01},
    {TRANS_CYCLOOCTENE, C8H14, RHO, 1, -1, 298.15, 0.848, 0.01},
    {STYRENE2, C9H10_2, RHO, 1, -1, 298.15, 0.914, 0.01},
    {STYRENE3, C9H10_3, RHO, 1, -1, 298.15, 0.90, 0.015},
    // 4-Methylstyrene: 1.8 mm Hg at 298 K, one atmosphere at 172 C.
    {STYRENE4, C9H10_4, VP, 1, -1, 298.15, 1.81, 0.03},
    {STYRENE4, C9H10_4, VP, 1, -1, 445.15, 760, 0.05},
    {STYRENE3, C9H10_3, VP, 1, -1, 443.15, 760, 0.02},
    // Isopropylbenzene: 0.8618 g/cm^3 at 293 K, volume expansion 9.9e-4/K
    // there; 0.124 W/(m-K) and 4.5 mm Hg at 298 K; nD 1.4915 at 293 K; one
    // atmosphere at the boiling point of 152.4 C.
    {CUMENE, CUMENE_NAME, RHO, 1, 0, 293.15, 0.8618, 0.002},
    {CUMENE, CUMENE_NAME, CTE, 1, 0, 293.15, 9.9e-4 / 3, 0.04},
    {CUMENE, CUMENE_NAME, K, 1, -1, 298.15, 1.24e-3, 0.03},
    {CUMENE, CUMENE_NAME, VP, 1, -1, 298.15, 4.5, 0.03},
    {CUMENE, CUMENE_NAME, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.4915, 0.0003},
    {CUMENE, CUMENE_NAME, VP, 1, -1, 425.55, 760, 0.01},
    // n-Propylbenzene: 0.8620 g/cm^3 at 293 K; 0.128 W/(m-K), 28.59 mN/m
    // and the ideal gas's 151.7 J/(mol-K) at 298 K; nD 1.4920 at 293 K;
    // one atmosphere at its boiling point of 159.2 C (mended from
    // isopropylbenzene's 152.4 C, see the data file).
    {PROPYLBENZENE, PROPYL_NAME, RHO, 1, -1, 293.15, 0.8620, 0.002},
    {PROPYLBENZENE, PROPYL_NAME, K, 1, -1, 298.15, 1.28e-3, 0.03},
    {PROPYLBENZENE, PROPYL_NAME, ST, 1, -1, 298.15, 0.02859, 0.01},
    {PROPYLBENZENE, PROPYL_NAME, HC, 2, -1, 298.15, 151.7 / 4.184, 0.02},
    {PROPYLBENZENE, PROPYL_NAME, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.4920, 0.0003},
    {PROPYLBENZENE, PROPYL_NAME, VP, 1, -1, 432.35, 760, 0.01},
    // 1,2,3-Trimethylbenzene: 0.8944 g/cm^3 at 293 K, 1.51 mm Hg at 298 K,
    // nD 1.5139 at 293 K, one atmosphere at its boiling point of 449 K.
    {HEMIMELLITENE, HEMIMELLITENE_NAME, RHO, 1, -1, 293.15, 0.8944, 0.01},
    {HEMIMELLITENE, HEMIMELLITENE_NAME, VP, 1, -1, 298.15, 1.51, 0.03},
    {HEMIMELLITENE, HEMIMELLITENE_NAME, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.5139, 0.0003},
    {HEMIMELLITENE, HEMIMELLITENE_NAME, VP, 1, -1, 449, 760, 0.01},
    // cis,cis-1,3-Cyclooctadiene's ideal gas: the specific heat at 298 K is
    // the heat capacity over its own 108.1828 g/mol; the tables' set divides
    // by 110.1986, 1.8 % under it.
    {COD13, C8H12, CP, 2, -1, 298.15, 33.249488 / 108.1828, 0.001, Q},
    // The source's own: the 1983 vapour pressure of n-propylbenzene runs
    // 12 % to 23 % under the handbook's from 350 K down to 280 K: 2.65 mm
    // Hg at 298 K against 3.37.
    {PROPYLBENZENE, PROPYL_NAME, VP, 1, -1, 298.15, 3.37, 0.05, Q},
    // The source's own: the density of 4-methylstyrene at room
    // temperature, 0.917 g/cm^3, is that of 0 C; it is 0.897 at 298 K.
    {STYRENE4, C9H10_4, RHO, 1, -1, 298.15, 0.897, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP027_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19 + 6 + 6 + 4, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP027_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// A molecule of N atoms has 3N - 6 vibrations, each worth R at most; with 3R
// of translation and rotation and R of pV, Cp stays under (3N - 2) R.  At
// 1500 K every ideal gas of the class lies within 20 % under its limit.
TEST(OrganicsHydrocarbonsP027_HandbookValues, IdealGasesApproachTheClassicalLimit) {
  const double R = 8.314462618 / 4.184;
  const Case AT_1500_K[] = {
      {COT, C8H8, HC, 2, -1, 1500, 46 * R, 0.2},
      {COD13, C8H12, HC, 2, -1, 1500, 58 * R, 0.2},
      {COD15, C8H12_15, HC, 2, -1, 1500, 58 * R, 0.2},
      {TRANS_CYCLOOCTENE, C8H14, HC, 2, -1, 1500, 64 * R, 0.2},
      {18427, "CC(C8H14)CC (1-methylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, 64 * R, 0.2},
      {18430, "CC(C8H14)CC (7-methylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, 64 * R, 0.2},
      {18428, "CC(C8H14)CC (endo-2-methylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, 64 * R, 0.2},
      {18429, "CC(C8H14)CC (exo-2-methylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, 64 * R, 0.2},
  };
  EXPECT_EQ(8, handbook().expectAgreeing(AT_1500_K));
  for (const Case& c : AT_1500_K)
    EXPECT_LT(DataChecker::value(OrganicsHydrocarbonsTest::C8::run().at(c.record, HC, c.phase), HC, 1500), c.value)
        << c.name;
}

// The supplied sets: ethylbenzene's conductivity isobars stay positive and
// fall as the liquid warms; every refractive index falls as it warms and
// towards the red; isopropylbenzene's isobars thin and expand the more as
// they warm; any supplied specific heat stays positive and rises.
TEST(OrganicsHydrocarbonsP027_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const int RT = DefinePropNames::REFRACTIVE_INDEX_VS_T, WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  const std::vector<long> records = {ETHYLBENZENE, CUMENE, PROPYLBENZENE, HEMIMELLITENE};
  handbook().expectNonNegative({K, RT, WL, RHO, CTE, MTE});
  handbook().expectTrend(K, -1, 0, 1e4, {}, {ETHYLBENZENE});
  handbook().expectTrend(RT, -1, 0, 1e4, {}, records);
  handbook().expectTrend(WL, -1, 0, 1e4, {}, records);
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {CUMENE});
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, {CUMENE});
  handbook().expectNonNegative({CP});
  handbook().expectTrend(CP, +1, 0, 1e4);
  std::map<long, int> suppliedCp;
  handbook().forEachSuppliedCurve(
      {CP}, [&](const Material& m, int, int, int, const BlockOfData&) { ++suppliedCp[m.getUniqueID()]; });
  // No specific heat is supplied: cis,cis-1,3-cyclooctadiene's is the
  // tables'.
  EXPECT_EQ((std::map<long, int>{}), suppliedCp);
  std::map<long, int> supplied;
  handbook().forEachSuppliedCurve(
      {K, RT, WL, RHO, DLL, CTE, MTE},
      [&](const Material& m, int, int, int, const BlockOfData&) { ++supplied[m.getUniqueID()]; });
  // Ethylbenzene: three conductivity isobars, the 25 C curve against
  // wavelength and five lines against temperature; isopropylbenzene also
  // six density, seven dL/L, six CTE and six MTE isobars.
  EXPECT_EQ(3 + 1 + 5, supplied[ETHYLBENZENE]);
  EXPECT_EQ(6 + 7 + 6 + 6 + 1 + 5, supplied[CUMENE]);
  EXPECT_EQ(1 + 5, supplied[PROPYLBENZENE]);
  EXPECT_EQ(1 + 5, supplied[HEMIMELLITENE]);
}
