// zDefineSemiCondOpticalMatsP13: chalcogenide glasses in seven groups, each
// after a separator: the Ge-In-Se films' resistivity twins, the laser glass
// report's moduli and mean coefficients, the Ge-Sb-Se and Se-Te-S glasses'
// thermal transport and the Se-As glasses' expansion; their values against
// well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& glasses() {
  static const Mats run(13, 13, 40, 28);
  return run;
}

const long GE_IN_SE = 16366, GE36 = 16311, GE22 = 1536, TI1173 = 2500, GE20SB10 = 17001, GE30SE40 = 16315,
           SE_GE = 12367, SE_TE_S = 17491;

TEST(SemiCondOpticalMatsP13_ChalcogenideGlasses, AppendsSevenGroupsOfGlasses) {
  const Mats& run = glasses();
  expectRecordIdsAndSets(
      run, {-1, 16366, -1,    16311, 16309, 16312, 1536,  16310, -1,    2500,  17001, 17002, 17003, 17004,
            -1, 16313, 16314, 16315, -1,    12368, 12369, 12370, 12371, 12372, -1,    12367, -1,    17491},
      {0, 8, 0, 8, 8, 8, 4, 9, 0, 9, 2, 2, 2, 2, 0, 4, 8, 4, 0, 4, 4, 4, 4, 4, 0, 2, 0, 16});
  EXPECT_EQ("", str(run.byId(GE_IN_SE).getComposition()));
  EXPECT_NEAR(683.16, run.byId(GE36).getTg(), 1e-9);
  // The balance rule: germanium takes what the others leave.
  const long ge_sb[] = {17001, 17002, 17003, 17004};
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(std::string::npos, str(run.byId(ge_sb[i]).getComposition()).find(std::to_string(20 - 5 * i) + " Ge"))
        << ge_sb[i];
  EXPECT_EQ("chalcogenide glasses", str(run.byId(SE_TE_S).getOtherNames()));
}

// The Ge-In-Se films: one ln-resistivity curve stored twice per film, the
// x = 0.7 film at 400654 ohm-m at 293 K; more indium, lower resistivity.
TEST(SemiCondOpticalMatsP13_ChalcogenideGlasses, GermaniumIndiumSelenideFilms) {
  const Mats& run = glasses();
  const BlockOfData& rho0 = run.at(GE_IN_SE, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_NEAR(400653.568, valueAt(rho0, P::ELECTRICAL_RESISTIVITY, 293), 1e-2);
  const std::string mark = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& rho = run.at(GE_IN_SE, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = run.at(GE_IN_SE, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectSameCurve(rho, sigma);
    EXPECT_EQ(str(sigma.getNote()) + ", " + mark, str(rho.getNote())) << o;
    EXPECT_NEAR(1.0, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 400) * valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 400),
                1e-9);
    if (o > 0) {
      EXPECT_LT(valueAt(rho, P::ELECTRICAL_RESISTIVITY, 350), valueAt(rho0, P::ELECTRICAL_RESISTIVITY, 350)) << o;
    }
  }
}

// The report's moduli from 10^6 psi, Poisson's ratio and K agreeing with E
// and G; its mean coefficient making the straight dL/L and the density.
TEST(SemiCondOpticalMatsP13_ChalcogenideGlasses, LaserGlassReport) {
  const Mats& run = glasses();
  EXPECT_NEAR(3.05 * ConstantsForSinglePointData::MSI_TO_GPA,
              valueAt(run.at(GE36, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15), 1e-6);
  for (long uid : {16311L, 16309L, 16312L, 16310L, 2500L, 16314L}) {
    SCOPED_TRACE(uid);
    const double E = valueAt(run.at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
    const double G = valueAt(run.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15);
    const double v = valueAt(run.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
    EXPECT_NEAR(E / (2 * G) - 1, v, 0.003);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(run.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 0.02 * E);
  }
  for (long uid : {16311L, 16309L, 16312L, 16310L, 16313L, 16314L, 16315L}) {
    SCOPED_TRACE(uid);
    const double m = valueAt(run.at(uid, P::MTE, 0), P::MTE, 400);
    EXPECT_DOUBLE_EQ(m, valueAt(run.at(uid, P::CTE, 0), P::CTE, 400));
    EXPECT_NEAR(0.0, valueAt(run.at(uid, P::DL_L, 0), P::DL_L, 293), 1e-12);
    EXPECT_NEAR(m * 300, valueAt(run.at(uid, P::DL_L, 0), P::DL_L, 593), 1e-10);
  }
  EXPECT_NEAR(0.0046055500816, valueAt(run.at(GE36, P::DL_L, 0), P::DL_L, 683.16), 1e-12);
  EXPECT_NEAR(3.2, valueAt(run.at(GE36, P::DENSITY, 0), P::DENSITY, 293), 1e-8);
  EXPECT_EQ(628.16, run.at(GE30SE40, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(673.16, run.at(GE30SE40, P::MTE, 0).getTemperature(1));
  // The Ge-As-Se glass's modulus meets at its breakpoints.
  const BlockOfData& e = run.at(GE22, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(17.6148242, valueAt(e, P::ELASTIC_MODULUS, 293), 1e-7);
  EXPECT_NEAR(DataTest::polynomialValue(e.getEquation(1), 583), DataTest::polynomialValue(e.getEquation(2), 583), 1e-6);
  EXPECT_EQ("948", str(e.getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(run.at(TI1173, P::DL_L, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(run.at(TI1173, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
}

// Thermal transport: the Ge-Sb-Se glasses' note from their source, the
// Se-Ge glass's ln-y conductivity and the Se-Te-S glasses' conductivity from
// diffusivity, specific heat and the sample's density.
TEST(SemiCondOpticalMatsP13_ChalcogenideGlasses, ThermalTransport) {
  const Mats& run = glasses();
  EXPECT_NEAR(0.000878679332291845, valueAt(run.at(GE20SB10, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293),
              1e-12);
  for (long uid : {17001L, 17002L, 17003L, 17004L})
    EXPECT_EQ(str(run.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()),
              str(run.at(uid, P::THERMAL_DIFFUSIVITY, 0).getNote()))
        << uid;
  const BlockOfData& k = run.at(SE_GE, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_NEAR(std::exp(-6.47597425), valueAt(k, P::THERMAL_CONDUCTIVITY, 100), 1e-9);
  EXPECT_NEAR(std::exp(-4.81911817), valueAt(k, P::THERMAL_CONDUCTIVITY, 300), 1e-8);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = run.at(SE_TE_S, P::DENSITY, 0, o);
    EXPECT_EQ("", str(rho.getComposition()));
    const double density = valueAt(rho, P::DENSITY, 293.15);
    const BlockOfData& d = run.at(SE_TE_S, P::THERMAL_DIFFUSIVITY, 0, o);
    const BlockOfData& cp = run.at(SE_TE_S, P::SPECIFIC_HEAT, 0, o);
    const BlockOfData& tc = run.at(SE_TE_S, P::THERMAL_CONDUCTIVITY, 0, o);
    for (int p : {P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY})
      EXPECT_NE(std::string::npos, str(run.at(SE_TE_S, p, 0, o).getComposition()).find("Te")) << p;
    for (double T : {300.0, 350.0, 420.0}) {
      const double expected =
          4.184 * valueAt(d, P::THERMAL_DIFFUSIVITY, T) * valueAt(cp, P::SPECIFIC_HEAT, T) * density;
      EXPECT_NEAR(expected, valueAt(tc, P::THERMAL_CONDUCTIVITY, T), 0.03 * expected) << T;
    }
  }
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// The IR glasses' data-sheet values (TI-20 and TI-1173: 13e-6 and 15e-6/K,
// 4.4 and 4.67 g/cm3, near 0.3 W/m-K), As2Se3-like Se-As glasses near
// 2.1e-5/K and 4.6 g/cm3, selenium-rich ones near 4e-5/K.
const Case CASES[] = {
    {16310, "CC(Ge33As12Se55)CC (TI-20 glass)", RHO, 0, -1, 293, 4.40, 0.01},
    {16310, "CC(Ge33As12Se55)CC (TI-20 glass)", K, 0, -1, 300, 0.0030, 0.10},
    {2500, "CC(Ge28Sb12Se68)CC (TI-1173 glass)", CTE, 0, -1, 293, 15e-6, 0.05},
    {2500, "CC(Ge28Sb12Se68)CC (TI-1173 glass)", RHO, 0, -1, 293, 4.67, 0.01},
    {2500, "CC(Ge28Sb12Se68)CC (TI-1173 glass)", K, 0, -1, 400, 0.0031, 0.10},
    {12371, "CC(Se0.6As0.4)CC glass", CTE, 0, -1, 293, 2.1e-5, 0.05},
    {12371, "CC(Se0.6As0.4)CC glass", RHO, 0, -1, 293, 4.63, 0.01},
    {12368, "CC(Se0.9As0.1)CC glass", CTE, 0, -1, 293, 4.0e-5, 0.05},
};

TEST(SemiCondOpticalMatsP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(13);
  EXPECT_EQ(8, f.expectAgreeing(CASES));
  f.expectNonNegative({CP, K, DIF, RHO, CTE, RES});
  f.expectTrend(RHO, -1, 1e-4, 1e4);
  f.expectTrend(DLL, +1, 1e-6, 1e4);
}

}  // namespace
