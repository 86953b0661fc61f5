// Kynar Flex 2801-00, 2850-00, 2950-05 and 3120-50 and Solef 460S/461S
// (zDefinePVDFsP05): the records around their separator and their counts,
// the dielectric lines given at 1 MHz, the specific volumes by pressure,
// 2850-00's two shear moduli and stress-strain curves, the expansion from
// the mean coefficient with the density along it, and the values converted
// at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PVDFsTest;

constexpr long KF2801 = 11742, KF2850 = 2295, KF2950 = 2296, KF3120 = 2297, SOLEF460 = 12861;

const PVDFs& run() { return classRun(5, 6); }

const Record RECORDS[] = {
    {KF2801, "Kynar Flex 2801-00", -40 + 273.15, 0, 0, 7, 9},
    {KF2850, "Kynar Flex 2850-00", -39 + 273.15, 431.15, 0, 18, 12},
    {KF2950, "Kynar Flex 2950-05", 232.1, 0, 0, 5, 7},
    {KF3120, "Kynar Flex 3120-50", 233.1, 0, 0, 5, 8},
    {-1, "-----", 0, 0, 0, 0, 0},
    {SOLEF460, "Solef 460S/461S", -39 + 273.15, 433.15, 0, 4, 9},
};

// Five materials, the Solef grade after a separator; 2801-00, 2950-05 and
// 3120-50 give no melting point; the resistivity pairs (Solef's at 50 %
// RH) and the values converted at load from J/g-K, ksi and W/m-K.
TEST(PVDFsP05_KynarFlex2801ToSolef460, AppendsTheLandedRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {KF2801, KF2850, KF2950, KF3120, SOLEF460})
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  for (long uid : {KF2801, KF2950, KF3120}) expectResistivityAt65RH(run(), uid, 2e12, "at 65% relative humidity");
  expectResistivityAt65RH(run(), KF2850, 3.05e12, "+/- 5% spread in values, at 65% relative humidity, ASTM(D257)ASTM");
  PolymerGradesTest::expectResistivityPairOf(run(), SOLEF460, 1e12, 0);
  EXPECT_EQ("50% RH", run().orientationLabel(SOLEF460, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_NEAR(1 / 3.05e12, run().value(KF2850, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-20);
  EXPECT_NEAR(0.00162, run().value(KF2801, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  EXPECT_NEAR(0.851 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(KF2850, P::SPECIFIC_HEAT, 0, -1, 293),
              1e-9);
  EXPECT_NEAR(1.34 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(SOLEF460, P::SPECIFIC_HEAT, 0, -1, 293),
              1e-9);
  EXPECT_NEAR(0.34475, run().value(KF2950, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.723975, run().value(KF3120, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-9);
  EXPECT_NEAR(27.23525, run().value(KF2950, P::YIELD_STRENGTH, 0, -1, 293), 1e-6);
  EXPECT_NEAR(29.30375, run().value(KF3120, P::YIELD_STRENGTH, 0, -1, 293), 1e-6);
  for (long uid : {KF2850, KF3120})
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
}

// 2850-00's shear modulus twice on phase 0: from E and v at orientation 0,
// the dynamic curve in ln G at orientation 1; its stress-strain curves from
// 80 C against its yield strength curve.
TEST(PVDFsP05_KynarFlex2801ToSolef460, ShearModuliAndStressStrainOf2850) {
  EXPECT_TRUE(run().at(KF2850, P::SHEAR_MODULUS, 0, 0).isSinglePointData());
  EXPECT_EQ("calculated from E & v", run().orientationLabel(KF2850, P::SHEAR_MODULUS, 0, 0));
  EXPECT_EQ(8, (int)run().at(KF2850, P::SHEAR_MODULUS, 0, 1).getEquationType());
  EXPECT_EQ(418.16, run().at(KF2850, P::SHEAR_MODULUS, 0, 1).getTemperature(4));
  expectStressStrainCurves(run(), KF2850,
                           {{0, 80, TestEnd::TO_YIELD, true},
                            {1, 100, TestEnd::TO_YIELD},
                            {2, 120, TestEnd::TO_YIELD},
                            {3, 140, TestEnd::TO_YIELD}},
                           0.025);
  EXPECT_EQ(TempConversion::convertCtoK(230), run().at(KF2850, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
}

// 2950-05's and 3120-50's expansion: dL/L the mean coefficient times (T -
// 293 K), the coefficient its slope (2950-05's from 243 K), the density
// 1.78 / (1 + dL/L)^3; Solef's constant 1.3e-4 1/K along the flow with the
// density 1.775 / (1 + dL/L)^3.
TEST(PVDFsP05_KynarFlex2801ToSolef460, ExpansionFromTheMeanCoefficient) {
  for (long uid : {KF2950, KF3120}) {
    SCOPED_TRACE(uid);
    const double lo = run().at(uid, P::CTE, 0).getTemperature(0);
    EXPECT_EQ(uid == KF2950 ? 243.0 : 233.0, lo);
    for (double t = 233; t <= 358; t += 12.5) {
      const double dll = run().value(uid, P::DL_L, 0, -1, t);
      EXPECT_NEAR(run().value(uid, P::MTE, 0, -1, t) * (t - 293), dll, 1e-9) << t;
      EXPECT_NEAR(1.78 / std::pow(1 + dll, 3), run().value(uid, P::DENSITY, 0, -1, t), 2e-6) << t;
      if (t >= lo) {
        EXPECT_NEAR((run().value(uid, P::DL_L, 0, -1, t + 0.01) - run().value(uid, P::DL_L, 0, -1, t - 0.01)) / 0.02,
                    run().value(uid, P::CTE, 0, -1, t), 1e-9)
            << t;
      }
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(run().at(uid, P::DL_L, 0).note));
  }
  const std::string flow = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(flow, run().orientationLabel(SOLEF460, p, 0, 0)) << p;
  EXPECT_EQ(str(run().at(SOLEF460, P::MTE, 0, 0).getEquation(0)), str(run().at(SOLEF460, P::CTE, 0, 0).getEquation(0)));
  for (double t = 273; t <= 313; t += 10) {
    EXPECT_NEAR(1.3e-4 * (t - 293), run().value(SOLEF460, P::DL_L, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(1.775 / std::pow(1 + 1.3e-4 * (t - 293), 3), run().value(SOLEF460, P::DENSITY, 0, -1, t), 1e-6) << t;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(SOLEF460, P::ELASTIC_MODULUS, 0, 0));
}

// Both lines given at 1 MHz with the same note, 11.0 and 7.0 at 100 Hz and
// 1 MHz for the permittivity.
TEST(PVDFsP05_KynarFlex2801ToSolef460, DielectricLinesGivenAt1MHz) {
  const BlockOfData &dk = run().at(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = run().at(KF2801, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_EQ(str(dk.note), str(df.note));
  EXPECT_EQ(str("probably dry as molded (DAM), " + UserLabels::limitedData("1 MHz")),
            str(dk.note).substr(0, str("probably dry as molded (DAM), " + UserLabels::limitedData("1 MHz")).size()));
  EXPECT_NEAR(11.0, run().value(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(7.0, run().value(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-6);
  EXPECT_EQ(TempConversion::convertCtoK(23), df.getRefTemperatureK());
}

// 2801-00's and 2850-00's five pressures from 0.1 to 120 MPa, each phase
// labelled and valued by its pressure, from 313 to 493.16 K, falling with
// the pressure.
TEST(PVDFsP05_KynarFlex2801ToSolef460, SpecificVolumesOf2801And2850) {
  for (long uid : {KF2801, KF2850}) {
    expectSpecificVolumesByPressure(run(), uid, {0.1, 20, 40, 80, 120}, 493.16);
    for (int phase = 0; phase < 5; ++phase) EXPECT_EQ(3, run().at(uid, P::SPECIFIC_VOLUME, phase).getNumOfEqu()) << uid;
  }
}

}  // namespace
