// Kynar 720, 720 med and 720 red (zDefinePVDFsP01): the records and their
// counts, the data sheet's values the three share, the specific volumes
// given alike for 720 and 720 red, the stress-strain curves by test
// temperature with the yield strength off their maxima, and 720's
// expansion group with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PVDFsTest;

constexpr long K720 = 2287, MED = 11736, RED = 11737;

const PVDFs& run() { return classRun(1, 3); }

const Record RECORDS[] = {
    {K720, "Kynar 720", -39 + 273.15, 457.15, 0, 24, 9},
    {MED, "Kynar 720 med", -39 + 273.15, 0, 0, 2, 11},
    {RED, "Kynar 720 red", -39 + 273.15, 457.15, 0, 18, 10},
};

const std::vector<StressStrain> CURVES = {
    {0, -30, TestEnd::TO_YIELD}, {1, 23, TestEnd::TO_YIELD},  {2, 60, TestEnd::TO_YIELD}, {3, 80, TestEnd::TO_YIELD},
    {4, 100, TestEnd::TO_YIELD}, {5, 120, TestEnd::TO_YIELD}, {6, 140, TestEnd::TO_YIELD}};

TEST(PVDFsP01_Kynar720, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {K720, MED, RED}) expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
}

// The single values, the resistivity pair and the dielectric lines of the
// three grades are one: same texts, same values; only the surface
// resistivity is of release 992.
TEST(PVDFsP01_Kynar720, TheThreeGradesShareTheDataSheetsValues) {
  const struct {
    int p, phase, o;
  } SHARED[] = {{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1},
                {P::ELASTIC_MODULUS, 0, -1},
                {P::FLEXURAL_MODULUS, 0, -1},
                {P::FLEXURAL_STRENGTH, 0, -1},
                {P::THERMAL_CONDUCTIVITY, 0, -1},
                {P::SPECIFIC_HEAT, 0, -1},
                {P::THERMAL_DIFFUSIVITY, 0, -1},
                {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0},
                {P::DISSIPATION_FACTOR, 0, 0}};
  for (const auto& s : SHARED) {
    const BlockOfData& a = run().at(K720, s.p, s.phase, s.o);
    for (long uid : {MED, RED}) {
      const BlockOfData& b = run().at(uid, s.p, s.phase, s.o);
      EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0))) << uid << ", " << s.p;
      EXPECT_EQ(str(a.note), str(b.note)) << uid << ", " << s.p;
      EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr())) << uid << ", " << s.p;
    }
  }
  for (long uid : {K720, MED, RED}) {
    expectResistivityAt65RH(run(), uid, 2e12, "at 65% relative humidity");
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_NEAR(0.8 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293),
                1e-9);
    EXPECT_NEAR(9.0, run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
    EXPECT_NEAR(7.0, run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-6);
  }
  // The diffusivity is k / (rho cp) of the sheet's values to three digits.
  EXPECT_NEAR(0.0018 / (1.78 * 0.8), run().value(K720, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 0.5e-5);
  for (long uid : {MED, RED}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData());
    EXPECT_EQ(1.78, run().value(uid, P::DENSITY, 0, -1, 293));
  }
  EXPECT_TRUE(run().at(MED, P::YIELD_STRENGTH, 0).isSinglePointData());
  EXPECT_EQ(54.0, run().value(MED, P::YIELD_STRENGTH, 0, -1, 293));
}

// 720 and 720 red give one set of specific volumes, five pressures from
// 0.1 to 120 MPa, each phase labelled and valued by its pressure; the
// volume falls with the pressure at every temperature.
TEST(PVDFsP01_Kynar720, SpecificVolumesGivenAlikeFor720And720Red) {
  const double pressures[] = {0.1, 20, 40, 80, 120};
  for (int phase = 0; phase < 5; ++phase) {
    const BlockOfData &a = run().at(K720, P::SPECIFIC_VOLUME, phase), &b = run().at(RED, P::SPECIFIC_VOLUME, phase);
    EXPECT_EQ(pressures[phase], a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[phase])),
              run().phaseLabel(K720, P::SPECIFIC_VOLUME, phase));
    EXPECT_EQ(str(a.note), str(b.note));
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int k = 0; k < a.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << phase << ", " << k;
      EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << phase << ", " << k;
    }
    if (phase == 0) continue;
    for (double t = 313; t <= 513; t += 10) {
      EXPECT_LT(run().value(K720, P::SPECIFIC_VOLUME, phase, -1, t),
                run().value(K720, P::SPECIFIC_VOLUME, phase - 1, -1, t))
          << phase << ", " << t;
    }
  }
  EXPECT_EQ(4, run().at(K720, P::SPECIFIC_VOLUME, 0).getNumOfEqu());
  EXPECT_EQ(nullptr, run().find(MED, P::SPECIFIC_VOLUME, 0, -1));
}

// Seven curves for 720 and 720 red, -30 to 140 C, all to yield; each
// record's own equations and breakpoints under shared labels and notes.
TEST(PVDFsP01_Kynar720, StressStrainCurvesByTestTemperature) {
  expectStressStrainCurves(run(), K720, CURVES, 0.01);
  expectStressStrainCurves(run(), RED, CURVES, 0.01);
  EXPECT_EQ(TempConversion::convertCtoK(-30), run().at(K720, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1, run().at(K720, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNumOfEqu());
  for (int o = 1; o < 7; ++o) EXPECT_EQ(2, run().at(RED, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
  EXPECT_NE(str(run().at(K720, P::ENG_STRESS_ENG_STRAIN, 0, 1).getEquation(0)),
            str(run().at(RED, P::ENG_STRESS_ENG_STRAIN, 0, 1).getEquation(0)));
  // The database's 23 C curve of 720 starts at zero stress and yields at
  // 720 med's 54 MPa.
  EXPECT_EQ(0.0, run().value(K720, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0));
  EXPECT_NEAR(54.0, run().value(K720, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.076), 0.1);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(run().at(K720, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK(),
              run().at(RED, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK());
  }
}

// 720's expansion from 153 to 433.16 K: dL/L zero at 293 K, the
// coefficient its slope, the mean coefficient and the density from 1.78
// g/cm3 along it; the brochure's two pieces of dL/L meet to 1.5e-6.
TEST(PVDFsP01_Kynar720, ExpansionGroupWithTheDensityAlongIt) {
  expectExpansionGroup(run(), K720, 1.78, 3e-4, 2e-3);
  EXPECT_NEAR(run().value(K720, P::DL_L, 0, -1, 332.999), run().value(K720, P::DL_L, 0, -1, 333.001), 1.5e-6);
  EXPECT_NEAR(0.0, run().value(K720, P::DL_L, 0, -1, 293), 1e-13);
}

}  // namespace
