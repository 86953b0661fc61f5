// Elgiloy, S-816, Tribaloy 800 and Haynes 6B (zDefineCobaltAlloysP01): the
// six entries with their two separators, Elgiloy's low-temperature curves,
// S-816's fatigue and rupture curves on their master curve, Tribaloy 800's
// specific heat across its transition, and Haynes 6B's single values, the
// resistivity and conductivity twins and its three product forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "data/CobaltAlloysTestSupport.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// Built once on first use and shared by the tests below. The 6 counts the separators too: four
// alloys and two dividing rows.
const Alloys& alloys() {
  static const Alloys run(1, 1, 60, 6);
  return run;
}

// The IDs do not follow the load order: 3121 and 14910 stand between 470 and 471, so an ID says
// nothing about a record's position.
const long ELGILOY = 470, S816 = 3121, T800 = 14910, H6B = 471;

// Separators carry the ID -1 and a dashed name, so they cannot be looked up by a unique ID. The
// alloys' last two numbers add up to 41 + 7 = 48, the data set count for this class in the family
// table.
TEST(CobaltAlloysP01_ElgiloyToHaynes6B, AppendsSixEntriesAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {-1, "-----"},
      {ELGILOY, "Elgiloy", "Co", {{0, "R30003"}, {2, "5832-7"}}, "", 0, 0, 10, 0},
      {S816, "S-816", "Co", {{0, "R30816 / R30563"}, {2, "5832-8"}, {5, "671"}, {7, "5765"}}, "", 0, 0, 11, 1},
      {T800, "Tribaloy 800", "Co", {}, "", 0, 0, 7, 0},
      {-1, "-----"},
      {H6B, "Haynes 6B", "Co", {{0, "R30016"}, {7, "5894"}}, "Stellite 6B", 0, 0, 13, 6},
  });
  // clang-format on
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, ExpansionDensityAndCoefficientsHangTogether) {
  // Tribaloy 800 and Haynes 6B must agree within 0.2 %; Elgiloy below gets ten times that.
  expectExpansionSetsAgree(alloys(), T800, 0.002);
  expectExpansionSetsAgree(alloys(), H6B, 0.002);
  // Elgiloy's three quoted curves are the handbook's own fits.
  expectExpansionSetsAgree(alloys(), ELGILOY, 0.02, false);
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, ElgiloyFromTwentyKelvinToRoomTemperature) {
  const Alloys& run = alloys();
  const BlockOfData& dll = run.at(ELGILOY, P::DL_L, 0);
  // The mean coefficient back to 293 K is 0.002583 / 260 = 9.9e-06 from 33 K but 0.001821 / 149 =
  // 12.2e-06 from 144 K, so a straight line through zero could not meet both points.
  EXPECT_NEAR(-0.002583, valueAt(dll, P::DL_L, 33), 2e-6);
  EXPECT_NEAR(-0.001821, valueAt(dll, P::DL_L, 144), 2e-6);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  // The modulus rises by about 10 % on cooling to 20 K, and the tensile strength below by about 46
  // %.
  EXPECT_NEAR(206.6, valueAt(run.at(ELGILOY, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 20), 0.1);
  EXPECT_NEAR(187.8, valueAt(run.at(ELGILOY, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293), 0.1);
  const BlockOfData& uts = run.at(ELGILOY, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(2501, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 20), 1);
  EXPECT_NEAR(1713, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293), 1);
  // The tensile sets carry the test's strain rate and share one note.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    // The field that holds the R ratio for fatigue curves holds the strain rate for these tensile
    // sets.
    EXPECT_EQ(0.000333, run.at(ELGILOY, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(str(uts.getNote()), str(run.at(ELGILOY, p, 0).getNote())) << p;
    EXPECT_EQ("45% cold reduction", run.phaseLabel(ELGILOY, p, 0)) << p;
  }
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, S816FatigueAndRuptureCurves) {
  const Alloys& run = alloys();
  // Room temperature is labelled in Celsius and the hot tests in Fahrenheit, so the expected
  // kelvin values need two conversions: 293.15, 755.37 and 1144.26.
  const char* const TESTED[] = {"tested at $$20C$$", "tested at $$900F$$", "tested at $$1600F$$"};
  const double KELVIN[] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(900),
                           TempConversion::convertFtoK(1600)};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(S816, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(std::string(TESTED[o]) + ", R = -1, rotating beam, maximum stress",
              run.orientationLabel(S816, P::FATIGUE_S_N_CURVE, 0, o));
    EXPECT_EQ(KELVIN[o], d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Each curve must lie below the next cooler one at 1e6 cycles. The first has no predecessor,
    // and reading orientation -1 would not give a cooler curve.
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::FATIGUE_S_N_CURVE, 1e6),
                valueAt(run.at(S816, P::FATIGUE_S_N_CURVE, 0, o - 1), P::FATIGUE_S_N_CURVE, 1e6));
    }
  }
  const BlockOfData& at20 = run.at(S816, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(685, valueAt(at20, P::FATIGUE_S_N_CURVE, 2.2e5), 1);
  EXPECT_NEAR(488, valueAt(at20, P::FATIGUE_S_N_CURVE, 2e7), 1);
  // The master curve follows the three temperature curves, so it sits at orientation 3 here.
  const BlockOfData& master = run.at(S816, P::STRESS_RUPTURE, 0, 3);
  RefractoryAlloysTest::expectMasterCurve(master, 20.5, 1005, 1145, 10);
  // The argument is again the Larson-Miller parameter, now with the constant 20.5: 1350 F and 30 h
  // give 1005.4 x 21.977 / 1000 = 22.10, near this point.
  EXPECT_NEAR(318, valueAt(master, P::STRESS_RUPTURE, 22.054), 1);
  EXPECT_NEAR(81, valueAt(master, P::STRESS_RUPTURE, 26.875), 1);
  const BlockOfData& at1350 = run.at(S816, P::STRESS_RUPTURE, 0, 0);
  EXPECT_NEAR(325, valueAt(at1350, P::STRESS_RUPTURE, 30), 1);
  EXPECT_NEAR(190, valueAt(at1350, P::STRESS_RUPTURE, 1000), 1);
  // Phases are numbered within a property: phase 0 is the annealed sheet for rupture but the aged
  // alloy for the modulus.
  EXPECT_EQ("annealed sheet", run.phaseLabel(S816, P::STRESS_RUPTURE, 0));
  EXPECT_EQ("solution treated & aged", run.phaseLabel(S816, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run.orientationLabel(S816, P::STRESS_RUPTURE, 0, 3));
  // The loop stops before orientation 3, whose label is the master curve title and holds no
  // temperature to read.
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(S816, P::STRESS_RUPTURE, 0, o);
    int F = 0;
    ASSERT_EQ(1, std::sscanf(run.orientationLabel(S816, P::STRESS_RUPTURE, 0, o).c_str(), "tested at $$%dF$$", &F));
    EXPECT_EQ(TempConversion::convertFtoK(F), d.getRefTemperatureK());
    // A curve can be held against the master curve only if both describe the same material, so
    // their compositions must match.
    EXPECT_EQ(str(master.getComposition()), str(d.getComposition()));
    // The quoted 1350 F curve runs up to 7 % below the master curve at
    // 1000 h: the source's own.
    LarsonMillerCheck::expectOnMaster(d, P::STRESS_RUPTURE, master, d.getRefTemperatureK(), 20.5,
                                      LarsonMillerCheck::logTimes(d, 4), o == 0 ? 0.08 : 0.02);
  }
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, S816DensityHasNoNoteOrReference) {
  // This value is supplied without a source, so note and reference must read as empty text.
  const BlockOfData& rho = alloys().at(S816, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(8.65, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, Tribaloy800SpecificHeatAcrossItsTransition) {
  const BlockOfData& cp = alloys().at(T800, P::SPECIFIC_HEAT, 0);
  // Segments 1 and 2 are read next, so the test must stop here if there are fewer than three.
  ASSERT_EQ(3, cp.getNumOfEqu());
  // valueAt gives one value per temperature and cannot show both sides of a join. Each segment is
  // therefore loaded into its own equation and evaluated at the shared 894 K; a step of more than
  // 4e-5 fails.
  FormattedEquation left, right;
  left.setEquation(1.0, P::SPECIFIC_HEAT, 0, cp.getEquationType(), cp.getEquation(1), false, 1.0);
  right.setEquation(1.0, P::SPECIFIC_HEAT, 0, cp.getEquationType(), cp.getEquation(2), false, 1.0);
  EXPECT_NEAR(0.12702, left.value(894), 2e-5);
  EXPECT_NEAR(0.12702, right.value(894), 2e-5);
  EXPECT_NEAR(0.13201, valueAt(cp, P::SPECIFIC_HEAT, 1088.7), 2e-5);
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, Haynes6BSingleValuesAgreeWithItsDensity) {
  const Alloys& run = alloys();
  IntermetallicsTest::expectPair(run.byId(H6B), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  // The slack is absolute, so it has to be tiny beside 9.1e-07: even 1e-9 would let through an
  // error of 0.1 %.
  EXPECT_NEAR(9.1e-07, valueAt(run.at(H6B, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-18);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run.at(H6B, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  const double rho = valueAt(run.at(H6B, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(8.3796, rho, 1e-4);
  const double k = valueAt(run.at(H6B, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(run.at(H6B, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  EXPECT_NEAR(0.423 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  // Diffusivity is conductivity over specific heat times density, and 4.184 turns calories back
  // into joules. With k near 0.147 W/cm-K this is 0.147 / (0.423 x 8.38), about 0.041 cm2/s.
  EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(run.at(H6B, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
              1e-5);
}

TEST(CobaltAlloysP01_ElgiloyToHaynes6B, Haynes6BProductFormsByOrientation) {
  const Alloys& run = alloys();
  // The position in this list is the orientation number, so a reordering of the product forms
  // would show up as a wrong label.
  const char* const FORMS[] = {"sheet", "bar", "plate"};
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("solution heat treated at $$2250F$$", run.phaseLabel(H6B, p, 0)) << p;
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(FORMS[o], run.orientationLabel(H6B, p, 0, o)) << p;
      const std::string ref = str(run.at(H6B, p, 0, o).getReference());
      // Citations are parted by "|||", so three bars mean one separator and two citations.
      EXPECT_EQ(3, std::count(ref.begin(), ref.end(), '|')) << ref;
    }
    EXPECT_EQ(nullptr, run.find(H6B, p, 0, 3)) << p;
  }
  // The sheet's elongation turns at 1144 K, its strengths at 1088.5 K.
  EXPECT_EQ(1144, run.at(H6B, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
  // Index 0 is the start of the first segment, so index 1 is the temperature where the second
  // takes over. It is compared exactly, as a breakpoint is stored and not calculated from the fit.
  EXPECT_EQ(1088.5, run.at(H6B, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
}

}  // namespace
