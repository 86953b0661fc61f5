// Invar, free-cut Invar, Super Invar 32-5, Alloy 18 and Kovar
// (zDefineControlledExpansionAlloysP00): the five records, the expansion
// sets read back from one another, the resistivity and conductivity twins,
// Invar's magnetization triples and stress-strain curves, and Kovar's
// fatigue, creep strength, isochronous creep and minimum creep rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(0, 0, 30, 5);
  return run;
}

const long INVAR = 701, FREE_CUT = 11724, SUPER = 702, ALLOY18 = 703, KOVAR = 704;

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(alloys().at(uid, property, phase, orientation), property, x);
}

TEST(ControlledExpansionAlloysP00_InvarKovar, AppendsFiveAlloysAtTheIndex) {
  // The designations are stored as given (the ASTM one with underscores).
  // clang-format off
  expectRecords(alloys(), {
      {INVAR,    "Invar",             "Fe", {{0, "K93600"}, {1, "1.3912"}, {4, "B753_alloy_T36 / F1684"}, {3, "PD"}}, "NILO 36 alloy 36", 1698.15, 1698.15, 34, 0},
      {FREE_CUT, "Free-cut Invar",    "Fe", {{0, "K93602 / K93050"}, {4, "F1684"}}, "", 0, 0, 4, 5},
      {SUPER,    "Super Invar 32-5",  "Fe", {{0, "K93500"}, {4, "F1684"}},          "", 0, 0, 3, 6},
      {ALLOY18,  "Alloy 18",          "Fe", {},                                     "", 0, 0, 4, 0},
      {KOVAR,    "Kovar (alloy F15)", "Fe", {{0, "K94610"}, {1, "1.3981"}, {4, "F15"}}, "Nilo K", 0, 0, 46, 0},
  });
  // clang-format on
}

// The material notes name the Curie point; Super Invar's is not given.
TEST(ControlledExpansionAlloysP00_InvarKovar, MaterialNotesGiveTheCuriePoint) {
  struct Case {
    long uid;
    const char* point;
  };
  // clang-format off
const Case CASES[] = {{INVAR, "$$535F$$"},
                        {FREE_CUT, "$$535F$$"},
                        {ALLOY18, "$$680C$$"},
                        {KOVAR, "$$815F$$"}};
  // clang-format on
  for (const Case& c : CASES) {
    EXPECT_EQ(ConstantsForDiscontinuities::CURIE.text() + std::string(" point near ") + c.point,
              str(alloys().byId(c.uid).getMaterialNote()))
        << c.uid;
  }
  EXPECT_EQ("", str(alloys().byId(SUPER).getMaterialNote()));
}

TEST(ControlledExpansionAlloysP00_InvarKovar, ExpansionSetsFollowTheLinearExpansion) {
  expectExpansionFollowsDlL(alloys(), INVAR, 0.01);
  expectExpansionFollowsDlL(alloys(), FREE_CUT, 5e-4);
  expectExpansionFollowsDlL(alloys(), SUPER, 0.02);
  expectExpansionFollowsDlL(alloys(), ALLOY18, 0.005);
  expectExpansionFollowsDlL(alloys(), KOVAR, 0.02);
  // Free-cut Invar's and Alloy 18's expansion come from their mean
  // coefficient: dL/L is it times T - 293 at the top of the range.
  for (long uid : {FREE_CUT, ALLOY18}) {
    const BlockOfData& mte = alloys().at(uid, P::MTE, 0);
    const double hi = mte.getTemperature(mte.getNumOfEqu());
    EXPECT_NEAR(valueAt(mte, P::MTE, hi) * (hi - 293), at(uid, P::DL_L, 0, -1, hi), 1e-3 * at(uid, P::DL_L, 0, -1, hi))
        << uid;
  }
}

// Super Invar does not expand between 283 K and 303 K; the band is one
// segment of its expansion and of its mean coefficient, whose next
// breakpoints differ (413 K and 418 K).
TEST(ControlledExpansionAlloysP00_InvarKovar, SuperInvarHasAZeroExpansionBand) {
  for (int p : {P::DL_L, P::MTE}) {
    const BlockOfData& d = alloys().at(SUPER, p, 0);
    ASSERT_EQ(4, d.getNumOfEqu());
    EXPECT_EQ(283, d.getTemperature(1));
    EXPECT_EQ(303, d.getTemperature(2));
    EXPECT_EQ(p == P::DL_L ? 413 : 418, d.getTemperature(3));
    for (double T : {284.0, 293.0, 302.0}) EXPECT_EQ(0.0, valueAt(d, p, T)) << p << " " << T;
    EXPECT_NEAR(0.0, valueAt(d, p, 282.9), 1e-9);
    EXPECT_NEAR(0.0, valueAt(d, p, 303.1), 1e-9);
  }
  EXPECT_LT(at(SUPER, P::DL_L, 0, -1, 213), 0);
  EXPECT_GT(at(SUPER, P::DL_L, 0, -1, 473), 0);
}

TEST(ControlledExpansionAlloysP00_InvarKovar, InvarExpansionStartsFlatAt4K) {
  const BlockOfData& d = alloys().at(INVAR, P::DL_L, 0);
  EXPECT_EQ(4, d.getTemperature(0));
  EXPECT_EQ(78, d.getTemperature(1));
  EXPECT_EQ(at(INVAR, P::DL_L, 0, -1, 5), at(INVAR, P::DL_L, 0, -1, 77));
  EXPECT_NEAR(at(INVAR, P::DL_L, 0, -1, 77.9), at(INVAR, P::DL_L, 0, -1, 78.1), 1e-6);
}

// Each resistivity is stored again as the conductivity; the measured
// quantity's set carries the base note, the other one says it is the
// reciprocal.
TEST(ControlledExpansionAlloysP00_InvarKovar, ResistivityAndConductivityAreOneCurve) {
  const Material& invar = alloys().byId(INVAR);
  for (int o : {0, 1})
    IntermetallicsTest::expectPair(invar, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, o, "");
  IntermetallicsTest::expectPair(alloys().byId(KOVAR), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                 "");
  const std::string reciprocalOfRho = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::string reciprocalOfSigma = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  auto note = [&](long uid, int p, int o) { return str(alloys().at(uid, p, 0, o).getNote()); };
  const std::string drawn = note(INVAR, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(drawn + ", " + reciprocalOfRho, note(INVAR, P::ELECTRICAL_CONDUCTIVITY, 0));
  const std::string annealed = note(INVAR, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_EQ(annealed + ", " + reciprocalOfSigma, note(INVAR, P::ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("NILO K, " + reciprocalOfRho, note(KOVAR, P::ELECTRICAL_CONDUCTIVITY, -1));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("948", str(alloys().at(INVAR, p, 0, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("988", str(alloys().at(INVAR, p, 0, 1).getAddEditHistoryVersionStr()));
  }
  // The data sheets' single values, stored twice; only the conductivity's
  // note names the reciprocal.
  struct Single {
    long uid;
    double rho;
  };
  for (const Single& s : {Single{FREE_CUT, 8.25e-7}, Single{SUPER, 8e-7}}) {
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = alloys().at(s.uid, p, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(s.rho, valueAt(d, P::ELECTRICAL_RESISTIVITY, 293.15)) << s.uid;
    }
    EXPECT_EQ(std::string::npos, note(s.uid, P::ELECTRICAL_RESISTIVITY, -1).find("reciprocal"));
    EXPECT_EQ(0u, note(s.uid, P::ELECTRICAL_CONDUCTIVITY, -1).find(reciprocalOfRho));
  }
}

// One B-H curve per phase, stored with both permeabilities; the H-B curve
// runs back along it.
TEST(ControlledExpansionAlloysP00_InvarKovar, MagnetizationCurvesComeInTriples) {
  const Material& invar = alloys().byId(INVAR);
  const std::string fromBH = str(ConstantsForEstimatedFrom::CALCULATED_FROM_B_v_H_CURVE);
  const char* LABELS[] = {"annealed", "cold-drawn"};
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(LABELS[phase], alloys().phaseLabel(INVAR, P::MAGNETIC_FLUX_DENSITY_B, phase));
    EXPECT_EQ(LABELS[phase], str(alloys().at(INVAR, P::MAGNETIC_FLUX_DENSITY_B, phase, 0).getNote()));
    for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
      IntermetallicsTest::expectPair(invar, P::MAGNETIC_FLUX_DENSITY_B, p, phase, 0, "");
      EXPECT_EQ(std::string(LABELS[phase]) + ", " + fromBH, str(alloys().at(INVAR, p, phase, 0).getNote()));
    }
    const BlockOfData& bh = alloys().at(INVAR, P::MAGNETIC_FLUX_DENSITY_B, phase, 0);
    const BlockOfData& hb = alloys().at(INVAR, P::MAGNETIC_FIELD_INTENSITY_H, phase, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), bh.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), hb.getRefTemperatureK());
    EXPECT_EQ(LABELS[phase], str(hb.getNote()));
    const double b0 = hb.getTemperature(0), b1 = hb.getTemperature(hb.getNumOfEqu());
    for (int i = 0; i <= 10; ++i) {
      const double B = b0 + (b1 - b0) * (0.02 + 0.96 * i / 10);
      const double H = valueAt(hb, P::MAGNETIC_FIELD_INTENSITY_H, B);
      EXPECT_NEAR(B, valueAt(bh, P::MAGNETIC_FLUX_DENSITY_B, H), 0.03 * b1) << B;
    }
    // Each curve runs between the same end points.
    EXPECT_NEAR(b1, valueAt(bh, P::MAGNETIC_FLUX_DENSITY_B, bh.getTemperature(bh.getNumOfEqu())), 0.01 * b1);
  }
  EXPECT_EQ(nullptr, alloys().find(INVAR, P::MAGNETIC_FLUX_DENSITY_B, 2, 0));
}

// The cold-drawn bar's curves: 20 C and -110 F converted at load, 77.6 K
// and 20.4 K as given; the 20.4 K test ran at twice the strain rate.
TEST(ControlledExpansionAlloysP00_InvarKovar, InvarStressStrainCurvesByTestTemperature) {
  struct Case {
    int o;
    double refT, rate, strainTo;
  };
  const Case CASES[] = {{0, TempConversion::convertCtoK(20), 0.000167, 0.09},
                        {1, TempConversion::convertFtoK(-110), 0.000167, 0.17},
                        {2, 77.6, 0.000167, 0.17},
                        {3, 20.4, 0.00033, 0.17}};
  double previous = 0;
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.o);
    const BlockOfData& d = alloys().at(INVAR, P::TRUE_STRESS_TRUE_STRAIN, 0, c.o);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(c.strainTo, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0, valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0), 1e-6);
    // The colder the test, the stronger the bar at 5% strain.
    const double s5 = valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0.05);
    EXPECT_GT(s5, previous);
    previous = s5;
  }
  EXPECT_NEAR(194.26, alloys().at(INVAR, P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getRefTemperatureK(), 0.01);
  EXPECT_EQ("12-15% cold-drawn", alloys().phaseLabel(INVAR, P::TRUE_STRESS_TRUE_STRAIN, 0));
}

// Free-cut Invar's modulus is given for annealed and cold-drawn bar only.
TEST(ControlledExpansionAlloysP00_InvarKovar, FreeCutInvarModulusByCondition) {
  EXPECT_EQ(nullptr, alloys().find(FREE_CUT, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("annealed bar", alloys().orientationLabel(FREE_CUT, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("cold-drawn bar", alloys().orientationLabel(FREE_CUT, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_DOUBLE_EQ(141.3, at(FREE_CUT, P::ELASTIC_MODULUS, 0, 0, 293.15));
  EXPECT_DOUBLE_EQ(148.2, at(FREE_CUT, P::ELASTIC_MODULUS, 0, 1, 293.15));
  // Super Invar's four constants agree with one another: E / 2G - 1 = v.
  const double E = at(SUPER, P::ELASTIC_MODULUS, 0, -1, 293.15), G = at(SUPER, P::SHEAR_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(at(SUPER, P::POISSONS_RATIO, 0, -1, 293.15), E / (2 * G) - 1, 0.01);
  EXPECT_NEAR(at(SUPER, P::BULK_MODULUS, 0, -1, 293.15), E / (3 * (1 - 2 * 0.23)), 1.0);
}

// Kovar's fatigue curves: R, Kt and the S-N type in the label, a constant
// endurance segment to 1E+08 cycles meeting the falling one.
TEST(ControlledExpansionAlloysP00_InvarKovar, KovarFatigueCurvesEndInTheirEnduranceLimit) {
  struct Case {
    int o;
    double R, Kt;
  };
  const Case CASES[] = {{0, -1, 1.0}, {1, -1, 1.0}, {2, 0.1, 6.8}, {3, 0.1, 6.8}};
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.o);
    const BlockOfData& d = alloys().at(KOVAR, P::FATIGUE_S_N_CURVE, 0, c.o);
    EXPECT_EQ(c.R, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(c.Kt, d.getKtForFatigue());
    EXPECT_EQ(7, (int)d.getEquationType());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(1e8, d.getTemperature(2));
    EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x'));
    const double knee = d.getTemperature(1);
    EXPECT_NEAR(valueAt(d, P::FATIGUE_S_N_CURVE, knee * 0.999), valueAt(d, P::FATIGUE_S_N_CURVE, knee * 1.001), 0.5);
    EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, d.getTemperature(0)), valueAt(d, P::FATIGUE_S_N_CURVE, knee));
    const std::string label = alloys().orientationLabel(KOVAR, P::FATIGUE_S_N_CURVE, 0, c.o);
    EXPECT_EQ(type, label.substr(label.size() - type.size()));
    EXPECT_EQ(type, str(d.getNote()).substr(str(d.getNote()).size() - type.size()));
  }
  // The notched specimens (Kt = 6.8) endure less than the smooth ones.
  EXPECT_LT(at(KOVAR, P::FATIGUE_S_N_CURVE, 0, 2, 5e7), at(KOVAR, P::FATIGUE_S_N_CURVE, 0, 0, 5e7));
  EXPECT_LT(at(KOVAR, P::FATIGUE_S_N_CURVE, 0, 3, 5e7), at(KOVAR, P::FATIGUE_S_N_CURVE, 0, 1, 5e7));
}

// Creep strength by total strain (phases) and test temperature
// (orientations): 750 C for every strain, 850 C for 5 % to 10 % on the same
// time breakpoints; the creep strain is the set's extra number.
TEST(ControlledExpansionAlloysP00_InvarKovar, KovarCreepStrengthByStrainAndTemperature) {
  const double STRAINS[] = {3, 5, 7.5, 10, 15};
  const std::string total = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL);
  for (int phase = 0; phase < 5; ++phase) {
    SCOPED_TRACE(phase);
    char label[80];
    std::snprintf(label, sizeof label, "%g%% %s, annealed", STRAINS[phase], total.c_str());
    EXPECT_EQ(label, alloys().phaseLabel(KOVAR, P::CREEP_STRENGTH, phase));
    const BlockOfData& at750 = alloys().at(KOVAR, P::CREEP_STRENGTH, phase, 0);
    EXPECT_EQ(STRAINS[phase], at750.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(750), at750.getRefTemperatureK());
    EXPECT_EQ("976", str(at750.getAddEditHistoryVersionStr()));
    const bool hot = phase >= 1 && phase <= 3;
    const BlockOfData* at850 = alloys().find(KOVAR, P::CREEP_STRENGTH, phase, 1);
    ASSERT_EQ(hot, at850 != nullptr);
    if (hot) {
      EXPECT_EQ(at750.getTemperature(0), at850->getTemperature(0));
      EXPECT_EQ(at750.getTemperature(1), at850->getTemperature(1));
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(850), at850->getRefTemperatureK());
      EXPECT_EQ(str(at750.getComposition()), str(at850->getComposition()));
      // Hotter, weaker.
      EXPECT_LT(valueAt(*at850, P::CREEP_STRENGTH, 1), valueAt(at750, P::CREEP_STRENGTH, 1));
    }
  }
}

// The isochronous curves and the creep strength come from the same tests:
// at 750 C the stress at 5 % strain after t hours is the 5 % creep strength
// at t.  The hold time is the label's number and the extra number; the
// note's strain is the curve's second breakpoint.
TEST(ControlledExpansionAlloysP00_InvarKovar, KovarIsochronousCurvesMatchTheCreepStrength) {
  const char* HOURS[] = {"0.5", "1", "2", "3", "4"};
  for (int phase : {0, 1}) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = alloys().at(KOVAR, P::ISOCHRONOUS_CREEP, phase, o);
      EXPECT_EQ(std::string(HOURS[o]) + " h, in compression",
                alloys().orientationLabel(KOVAR, P::ISOCHRONOUS_CREEP, phase, o));
      EXPECT_EQ(std::stod(HOURS[o]), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string tail = str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), HOURS[o]));
      const std::string note = str(d.getNote());
      ASSERT_GT(note.size(), tail.size());
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      EXPECT_NEAR(0, valueAt(d, P::ISOCHRONOUS_CREEP, 0), 1e-9);
      if (phase == 0) {
        const double s5 = valueAt(alloys().at(KOVAR, P::CREEP_STRENGTH, 1, 0), P::CREEP_STRENGTH, std::stod(HOURS[o]));
        EXPECT_NEAR(s5, valueAt(d, P::ISOCHRONOUS_CREEP, 0.05), 0.03 * s5);
      }
    }
  }
  EXPECT_EQ(0.03, alloys().at(KOVAR, P::ISOCHRONOUS_CREEP, 0, 0).getTemperature(1));
  EXPECT_EQ(0.03, alloys().at(KOVAR, P::ISOCHRONOUS_CREEP, 0, 1).getTemperature(1));
  // 750 C curves carry the tested heat, the 850 C ones the report's label.
  const std::string heat = str(alloys().at(KOVAR, P::CREEP_STRENGTH, 0, 0).getComposition());
  EXPECT_EQ(heat, str(alloys().at(KOVAR, P::ISOCHRONOUS_CREEP, 0, 4).getComposition()));
  const std::string label = str(alloys().at(KOVAR, P::ISOCHRONOUS_CREEP, 1, 0).getComposition());
  EXPECT_NE(heat, label);
  EXPECT_EQ(std::string::npos, label.find(' '));
}

// Each minimum-creep-rate line runs through its measured points (a
// least-squares line: within 15 %).
TEST(ControlledExpansionAlloysP00_InvarKovar, KovarCreepRatesFollowTheirMeasuredPoints) {
  const int POINTS[] = {3, 6, 3, 3, 2};
  const int CELSIUS[] = {650, 750, 800, 850, 900};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const Orientation* orientation = alloys().orientation(KOVAR, P::CREEP_RATE, 0, o);
    ASSERT_NE(nullptr, orientation);
    ASSERT_TRUE(orientation->hasRawData());
    const RawData raw = orientation->getRawData();
    EXPECT_EQ(POINTS[o], raw.getNumDataPoints());
    const BlockOfData& d = alloys().at(KOVAR, P::CREEP_RATE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(CELSIUS[o]), d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    FXArray<double> x, y;
    RawData::getData(raw.getDataPoints(), &x, &y);
    for (int i = 0; i < x.no(); ++i) EXPECT_NEAR(y[i], valueAt(d, P::CREEP_RATE, x[i]), 0.15 * y[i]) << x[i];
  }
}

// The inline citations are one text wherever they are cited.
TEST(ControlledExpansionAlloysP00_InvarKovar, EachCitationIsOneText) {
  struct Case {
    const char* words;
    int sets;
  };
  const Case CASES[] = {{"SAND2009-0398P", 23},    {"Fatigue of Electronic Materials", 6}, {"DMIC Memorandum 207", 8},
                        {"SAND75-0311", 4},        {"Low Thermal Expansion Alloys", 4},    {"Acta Metallurgica", 4},
                        {"Industrial Heating", 3}, {"Advanced Materials & Processes", 4}};
  for (const Case& c : CASES) {
    std::string first;
    int citing = 0;
    for (int i = 0; i < 5; ++i) {
      DataTest::forEachDataSet(alloys().record(i), [&](int, int, int, const BlockOfData& d) {
        const std::string ref = str(d.getReference());
        if (ref.find(c.words) == std::string::npos) return;
        ++citing;
        if (first.empty()) first = ref;
        EXPECT_EQ(first, ref);
      });
    }
    EXPECT_EQ(c.sets, citing) << c.words;
  }
}

}  // namespace
