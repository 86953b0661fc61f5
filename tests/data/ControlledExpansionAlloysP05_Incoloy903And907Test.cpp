// Incoloy 903 and Incoloy 907 (zDefineControlledExpansionAlloysP05): the
// separator and the two alloys, their expansion sets read back from one
// another, the bars and sheet of Incoloy 903 by orientation, its fatigue,
// rupture, creep strength and isochronous curves hanging together, and
// Incoloy 907's rupture on its master curve.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(5, 5, 80, 3);
  return run;
}

const long I903 = 720, I907 = 721;

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(alloys().at(uid, property, phase, orientation), property, x);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ControlledExpansionAlloysP05_Incoloy903And907, AppendsASeparatorAndTwoAlloys) {
  // clang-format off
  expectRecords(alloys(), {
      {-1,   "-----",       "Fe"},
      {I903, "Incoloy 903", "Fe Ni", {{0, "N19903"}}, "Pyromet Alloy CTX-1", 1593.15, 1668.15, 43, 0},
      {I907, "Incoloy 907", "Fe Ni", {{0, "N19907"}}, "Pyromet Alloy CTX-3", 1608.15, 1673.15, 19, 5},
  });
  // clang-format on
  // The composition keeps its first range as given, upper bound first.
  EXPECT_EQ(0u, str(alloys().byId(I903).getComposition()).find("(42-38) Fe"));
}

TEST(ControlledExpansionAlloysP05_Incoloy903And907, ExpansionSetsFollowTheLinearExpansion) {
  expectExpansionFollowsDlL(alloys(), I903, 0.005);
  expectExpansionFollowsDlL(alloys(), I907, 0.03);
  for (long uid : {I903, I907}) {
    EXPECT_EQ(293, alloys().at(uid, P::DL_L, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(293, alloys().at(uid, P::MTE, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(923.16, alloys().at(uid, P::DL_L, 0).getTemperature(alloys().at(uid, P::DL_L, 0).getNumOfEqu())) << uid;
  }
  EXPECT_EQ(77, alloys().at(I903, P::ELASTIC_MODULUS, 0).getTemperature(0));
}

// Incoloy 903's bars: orientation 1 from the Carpenter sheet, orientation 0
// from the Special Metals sheet; its sheet: longitudinal and transverse, in
// tension at their strain rates and in compression (sheet only).
TEST(ControlledExpansionAlloysP05_Incoloy903And907, Incoloy903BarsAndSheetByOrientation) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("bars", alloys().phaseLabel(I903, p, 0));
    EXPECT_EQ("sheet", alloys().phaseLabel(I903, p, 1));
    EXPECT_NE(str(alloys().at(I903, p, 0, 0).getReference()), str(alloys().at(I903, p, 0, 1).getReference()));
    const double rate = p == P::YIELD_STRENGTH ? 4.17e-5 : 0.000833;
    for (int o : {0, 1})
      EXPECT_EQ(rate, alloys().at(I903, p, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ(nullptr, DataTest::phase(alloys().byId(I903), P::COMP_YIELD_STRENGTH, 0));
  for (int o : {0, 1}) {
    EXPECT_EQ(alloys().orientationLabel(I903, P::YIELD_STRENGTH, 1, o),
              alloys().orientationLabel(I903, P::COMP_YIELD_STRENGTH, 1, o));
    // Strength falls with temperature; yield stays below the strength.
    EXPECT_GT(at(I903, P::ULTIMATE_TENSILE_STRENGTH, 1, o, 293), at(I903, P::ULTIMATE_TENSILE_STRENGTH, 1, o, 900));
    EXPECT_GT(at(I903, P::ULTIMATE_TENSILE_STRENGTH, 1, o, 600), at(I903, P::YIELD_STRENGTH, 1, o, 600));
  }
}

// Six fatigue curves: all but the smooth one at 20 C end in a constant; the
// notched curves at 800 F and 1000 F are one curve, said so in their note.
TEST(ControlledExpansionAlloysP05_Incoloy903And907, Incoloy903FatigueCurves) {
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int phase : {0, 1}) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = alloys().at(I903, P::FATIGUE_S_N_CURVE, phase, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(phase == 1 ? 3.0 : 1.0, d.getKtForFatigue());
      EXPECT_EQ(1000, d.getTemperature(0));
      EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
      EXPECT_TRUE(endsWith(alloys().orientationLabel(I903, P::FATIGUE_S_N_CURVE, phase, o), type));
      const bool constantEnd = str(d.getEquation(d.getNumOfEqu() - 1)).find('x') == std::string::npos;
      EXPECT_EQ(!(phase == 0 && o == 0), constantEnd);
      EXPECT_DOUBLE_EQ(o == 0 ? TempConversion::convertCtoK(20) : TempConversion::convertFtoK(o == 1 ? 800 : 1000),
                       d.getRefTemperatureK());
    }
  }
  const BlockOfData& n800 = alloys().at(I903, P::FATIGUE_S_N_CURVE, 1, 1);
  const BlockOfData& n1000 = alloys().at(I903, P::FATIGUE_S_N_CURVE, 1, 2);
  ElementTest::expectSameSegments(n800, n1000);
  EXPECT_NE(n800.getRefTemperatureK(), n1000.getRefTemperatureK());
  EXPECT_EQ(str(n800.getNote()), str(n1000.getNote()));
  EXPECT_TRUE(endsWith(str(n800.getNote()), str(alloys().at(I903, P::FATIGUE_S_N_CURVE, 1, 0).getNote())));
  // Notched below smooth.
  EXPECT_LT(at(I903, P::FATIGUE_S_N_CURVE, 1, 0, 1e6), at(I903, P::FATIGUE_S_N_CURVE, 0, 0, 1e6));
}

// At 1400 F the creep strengths sit below the rupture stress, in the order
// of their strains, and the isochronous curves run through them.
TEST(ControlledExpansionAlloysP05_Incoloy903And907, Incoloy903CreepHangsTogether) {
  const double STRAIN[] = {0.2, 0.5, 1};
  const BlockOfData& rupture = alloys().at(I903, P::STRESS_RUPTURE, 0, 2);
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& d = alloys().at(I903, P::CREEP_STRENGTH, phase, 0);
    EXPECT_EQ(STRAIN[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1400), d.getRefTemperatureK());
    for (double h : {12.0, 50.0, 190.0}) {
      EXPECT_LT(valueAt(d, P::CREEP_STRENGTH, h), valueAt(rupture, P::STRESS_RUPTURE, h)) << h;
      if (phase > 0) {
        EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, h), at(I903, P::CREEP_STRENGTH, phase - 1, 0, h)) << h;
      }
    }
  }
  const char* HOURS[] = {"10", "30", "100", "300"};
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = alloys().at(I903, P::ISOCHRONOUS_CREEP, 0, o);
    const double h = std::stod(HOURS[o]);
    EXPECT_EQ(h, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(std::string(HOURS[o]) + " h", alloys().orientationLabel(I903, P::ISOCHRONOUS_CREEP, 0, o));
    const std::string note = str(d.getNote());
    EXPECT_TRUE(
        endsWith(note, str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d.getTemperature(1), HOURS[o]))));
    // Only the 300 h note lacks the plastic-strain label after the opening.
    EXPECT_EQ(o != 3, note.find(", " + plastic + ", hold for 8 h") != std::string::npos);
    EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0));
    for (int s = 0; s < 3; ++s) {
      const double strain = STRAIN[s] / 100;
      if (strain > d.getTemperature(d.getNumOfEqu()) || strain < d.getTemperature(1)) continue;
      const double expected = at(I903, P::CREEP_STRENGTH, s, 0, h);
      EXPECT_NEAR(expected, valueAt(d, P::ISOCHRONOUS_CREEP, strain), 0.02 * expected) << s;
    }
  }
  EXPECT_EQ(0.005, alloys().at(I903, P::ISOCHRONOUS_CREEP, 0, 3).getTemperature(1));
}

// Incoloy 907: single values, the rupture lines on the master curve and the
// notched bar above the smooth one.
TEST(ControlledExpansionAlloysP05_Incoloy903And907, Incoloy907RuptureAndSingleValues) {
  EXPECT_NEAR(0.431 * ConstantsForSinglePointData::JOULES_TO_CALS, at(I907, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  IntermetallicsTest::expectPair(alloys().byId(I907), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_DOUBLE_EQ(6.97e-7, at(I907, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  IntermetallicsTest::expectPair(alloys().byId(I903), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  const BlockOfData& master = alloys().at(I907, P::STRESS_RUPTURE, 0, 3);
  RefractoryAlloysTest::expectMasterCurve(master, 18, 810, 923, 12);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = alloys().at(I907, P::STRESS_RUPTURE, 0, o);
    LarsonMillerCheck::expectOnMaster(d, P::STRESS_RUPTURE, master, d.getRefTemperatureK(), 18,
                                      LarsonMillerCheck::logTimes(d, 4), 0.02);
  }
  const BlockOfData& notched = alloys().at(I907, P::STRESS_RUPTURE, 1, 0);
  EXPECT_GT(valueAt(notched, P::STRESS_RUPTURE, 100), at(I907, P::STRESS_RUPTURE, 0, 0, 100));
  EXPECT_TRUE(endsWith(str(notched.getNote()), "Kt = 2"));
  EXPECT_EQ(0u, str(notched.getNote()).find(str(master.getNote())));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("tensile applications", alloys().orientationLabel(I907, p, 0, 0));
    EXPECT_EQ("rupture applications", alloys().orientationLabel(I907, p, 0, 1));
  }
}

}  // namespace
