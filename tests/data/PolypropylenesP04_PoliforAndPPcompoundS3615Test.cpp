// The Polifor E11 TR/40, L3, L6 and L15 grades and, behind a separator,
// PPcompound S3615 and S3620 (zDefinePolypropylenesP08): records, sources
// and versions, the E11 TR/40's values, expansion and tensile creep at
// 80 C, the glass-fibre grades' lines and curves against temperature and
// their stress-strain curves, and the HAPSOFT values with the expansion
// and density of the PPcompound grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long E11 = 13099, L3 = 13100, L6 = 13101, L15 = 13102, S3615 = 12476, S3620 = 12477;
constexpr int YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(8, 7); }

// clang-format off
const Record RECORDS[] = {
    {E11,   "Polifor E11 TR/40",       0, 0, 40, 23, 6},
    {L3,    "Polifor L3 GF/30 H3 X2",  0, 0, 30, 6,  3},
    {L6,    "Polifor L6 GF/30",        0, 0, 30, 3,  9},
    {L15,   "Polifor L15 GF/30 H3 X3", 0, 0, 30, 9,  3},
    {-1,    "-----",                   0, 0, 0,  0,  0},
    {S3615, "PPcompound S3615",        0, 0, 15, 4,  5},
    {S3620, "PPcompound S3620",        0, 0, 20, 4,  4},
};
// clang-format on

// The PPcompound grades behind the separator carry lower unique IDs and
// their IMDS IDs; only the L15 has no note.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, AppendsFourPoliforAndTwoPPcompoundGrades) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  EXPECT_EQ("678406405", str(run().byId(S3615).getMaterialStandard(imds)));
  EXPECT_EQ("679564115", str(run().byId(S3620).getMaterialStandard(imds)));
  EXPECT_EQ("", str(run().byId(L6).getMaterialStandard(imds)));
  const std::string hb = str(UserLabels::getULFlammability("HB", "1.6-3.2"));
  EXPECT_EQ(hb + ", Vicat softening temperature = $$68C$$", str(run().byId(E11).getMaterialNote()));
  EXPECT_EQ(hb, str(run().byId(L3).getMaterialNote()));
  EXPECT_EQ(hb + ", Vicat softening temperature = $$140C$$", str(run().byId(L6).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(L15).getMaterialNote()));
  EXPECT_LT(S3620, E11);
}

TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, SourcesAndVersions) {
  for (long uid : {E11, L3, L6, L15}) {
    expectSources(run(), uid, ReferencesCelanese::CELANESE_DATASHEET,
                  str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY));
  }
  for (long uid : {S3615, S3620}) {
    EXPECT_LT(0, expectSources(run(), uid, ReferencesSabic::SABIC_PPC_HAPSOFT_DATA_SHEET, "938")) << uid;
  }
}

// The E11 TR/40: yield strength and elongations at 50 mm/min, the one at
// break a minimum; expansion over the ISO 10350 range, its density the
// line along the average, 1.240068 g/cm3 at 293 K.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, ValuesAndExpansionOfTheE11) {
  const std::string fast = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(24.0, run().value(E11, YS, 0, 0, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " +
                fast + ", ISO(527)ISO",
            str(run().at(E11, EL, 0, 0).note));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + fast + ", ISO(527)ISO", str(run().at(E11, EL, 0, 1).note));
  EXPECT_EQ(10.0, run().value(E11, EL, 0, 0, 293.15));
  EXPECT_EQ(4.0, run().value(E11, EL, 0, 1, 293.15));
  expectFlowExpansion(run(), E11, 8.1e-5, 1.07e-4, ConstantsForPlasticsData::ISO_10350_MIN_T,
                      ConstantsForPlasticsData::ISO_10350_MAX_T, 1.24, 1.240068);
  EXPECT_EQ(nullptr, run().find(E11, SS, 0, 0));
}

// The E11 TR/40's tensile creep at 80 C: moduli at 3 and 5 MPa in ln t,
// the lower at the higher stress, falling with time; isochronous curves
// from 0.1 to 100 h, 3 MPa at the first inner breakpoint and 5 MPa at the
// end, lower with time; creep strengths from their first hour to 100 h,
// falling with time and rising with strain.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, TensileCreepAt80C) {
  const double refT = TempConversion::convertCtoK(80);
  for (int o = 0; o < 2; ++o) {
    const double stress = o == 0 ? 3.0 : 5.0;
    const BlockOfData& d = run().at(E11, CM, 0, o);
    EXPECT_EQ(
        str(UserLabels::getCreepModulusLabel(stress, ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
        run().orientationLabel(E11, CM, 0, o));
    EXPECT_EQ("tested at $$80C$$", run().phaseLabel(E11, CM, 0));
    EXPECT_EQ("ISO(899-1)ISO, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
              str(d.note));
    EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(0.05, d.getTemperature(0));
    for (double t : {0.1, 1.0, 10.0, 100.0, 180.0}) {
      EXPECT_LT(run().value(E11, CM, 0, o, t), run().value(E11, CM, 0, o, t / 2)) << t;
      if (o == 1) { EXPECT_LT(run().value(E11, CM, 0, 1, t), run().value(E11, CM, 0, 0, t)) << t; }
    }
  }
  EXPECT_NEAR(0.718312351, run().value(E11, CM, 0, 0, 1.0), 1e-9);
  const struct {
    const char* h;
    double hours, x1, end;
  } times[] = {{"0.1", 0.1, 0.0037, 0.012},  {"0.3", 0.3, 0.0042, 0.014}, {"1", 1, 0.00476, 0.016},
               {"3", 3, 0.00526, 0.018},     {"10", 10, 0.0058, 0.02},    {"30", 30, 0.0066, 0.0233},
               {"100", 100, 0.00758, 0.0282}};
  EXPECT_EQ("tested at $$80C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run().phaseLabel(E11, IC, 0));
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(times[o].h);
    const BlockOfData& d = run().at(E11, IC, 0, o);
    EXPECT_EQ(std::string(times[o].h) + " h", run().orientationLabel(E11, IC, 0, o));
    EXPECT_EQ(str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(times[o].x1, times[o].h)), str(d.note));
    EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(times[o].x1, d.getTemperature(1));
    EXPECT_EQ(times[o].end, d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(E11, IC, 0, o, 0.0), 1e-12);
    EXPECT_NEAR(3.0, DataTest::polynomialValue(d.getEquation(0), times[o].x1), 0.02);
    EXPECT_NEAR(3.0, DataTest::polynomialValue(d.getEquation(1), times[o].x1), 0.02);
    EXPECT_NEAR(5.0, run().value(E11, IC, 0, o, times[o].end), 0.01);
    if (o > 0) {
      for (double x : {0.002, 0.005, 0.01}) {
        EXPECT_LT(run().value(E11, IC, 0, o, x), run().value(E11, IC, 0, o - 1, x)) << x;
      }
    }
  }
  const struct {
    const char* label;
    double pct, from;
  } strains[] = {{"0.5% ", 0.5, 0.1}, {"1% ", 1.0, 0.1}, {"1.5% ", 1.5, 1}, {"2% ", 2.0, 10}};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(strains[q].pct);
    const BlockOfData& d = run().at(E11, CS, q, 0);
    EXPECT_EQ(strains[q].label + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(E11, CS, q));
    EXPECT_EQ("tested at $$80C$$", run().orientationLabel(E11, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(strains[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(strains[q].from, d.getTemperature(0));
    EXPECT_EQ(100.0, d.getTemperature(1));
    EXPECT_GT(run().value(E11, CS, q, 0, strains[q].from), run().value(E11, CS, q, 0, 100));
    if (q > 0) { EXPECT_GT(run().value(E11, CS, q, 0, 100), run().value(E11, CS, q - 1, 0, 100)); }
  }
  EXPECT_NEAR(3.09391087, run().value(E11, CS, 0, 0, 1.0), 1e-8);
  EXPECT_EQ(nullptr, run().find(E11, CS, 4, 0));
}

// The L3's yield strength and elongations as lines through 23 and 85 C;
// the L15's as its own curves against temperature; the L6's values with
// Poisson's ratio and the moduli from it.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, TensileValuesAgainstTemperature) {
  const std::string slow = "limited data, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", ";
  expectLineFrom23C(run(), L3, YS, 0, 0, 85, 80.095, 37.723, slow + "ISO(527)ISO");
  expectLineFrom23C(run(), L3, EL, 0, 0, 85, 2.871622, 8.243243, slow + str(ConstantsForPlasticsData::AT_BREAK));
  expectLineFrom23C(run(), L3, EL, 0, 1, 85, 2.466216, 5.97973, slow + str(ConstantsForPlasticsData::AT_YIELD));
  EXPECT_NEAR(79.992, run().value(L3, YS, 0, 0, 296.15), 1e-3);
  const double t[] = {296, 333, 363, 393}, ys[] = {73.836, 42.572, 28.437, 24.279};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(ys[i], run().value(L15, YS, 0, 0, t[i]), 1e-3) << t[i];
  EXPECT_EQ(393.16, run().at(L15, YS, 0, 0).getTemperature(2));
  EXPECT_LT(run().value(L15, EL, 0, 0, 296), run().value(L15, EL, 0, 0, 393));
  EXPECT_EQ(0.447, run().value(L6, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_NEAR(6.7 / (2 * 1.447), run().value(L6, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(6.7 / (3 * (1 - 2 * 0.447)), run().value(L6, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_EQ(85.0, run().value(L6, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
}

// The glass-fibre grades' curves, all to fracture at 5 mm/min; the L6's at
// 23 C holds 94.0933357 MPa over its last segment.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), L3, 5, rate, {{-40, {0, 0.02}}, {23, {0, 0.00777, 0.029}}, {85, {0, 0.0133, 0.0824}}});
  expectSheetStressStrain(run(), L6, 5, rate,
                          {{-40, {0, 0.027}}, {23, {0, 0.01, 0.029, 0.032}}, {80, {0, 0.014, 0.055}}});
  expectSheetStressStrain(run(), L15, 5, rate,
                          {{-40, {0, 0.02}},
                           {0, {0, 0.02}},
                           {23, {0, 0.011, 0.03}},
                           {60, {0, 0.0188, 0.073}},
                           {90, {0, 0.0316, 0.124}},
                           {120, {0, 0.0382, 0.17}}});
  EXPECT_EQ(94.0933357, run().value(L6, SS, 0, 1, 0.0305));
  EXPECT_EQ(94.0933357, run().value(L6, SS, 0, 1, 0.032));
  for (int o = 1; o < 6; ++o) {
    for (double x : {0.005, 0.01, 0.02}) {
      EXPECT_LT(run().value(L15, SS, 0, o, x), run().value(L15, SS, 0, o - 1, x)) << o << " " << x;
    }
  }
}

// The HAPSOFT values, the S3615's yield strength, elongation and flexural
// modulus dry as molded; the phase-level expansion from 243 to 373.16 K
// and the quadratic density through 0.99 and 1.04 g/cm3 at 293 K.
TEST(PolypropylenesP04_PoliforAndPPcompoundS3615, HapsoftValuesExpansionAndDensity) {
  const std::string dam = "dry as molded (DAM), ", brk = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ISO(527/1A)ISO", str(run().at(S3615, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  EXPECT_EQ(dam + "ISO(527/1A)ISO", str(run().at(S3615, YS, 0).note));
  EXPECT_EQ(dam + "ISO(527/1A)ISO, " + brk, str(run().at(S3615, EL, 0, 0).note));
  EXPECT_EQ(dam + "ISO(178)ISO", str(run().at(S3615, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ("ISO(527/1A)ISO, " + brk, str(run().at(S3620, EL, 0, 0).note));
  EXPECT_EQ("ISO(178)ISO", str(run().at(S3620, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ(run().value(S3615, YS, 0, -1, 293.15), run().value(S3615, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(S3620, YS, 0));
  EXPECT_EQ("ISO 527/1A", run().phaseLabel(S3620, P::ELASTIC_MODULUS, 0));
  const std::string note = "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  expectPhaseExpansion(run(), S3615, 5.0e-5, 0.99, note);
  expectPhaseExpansion(run(), S3620, 5.0e-5, 1.04, note);
}

}  // namespace
