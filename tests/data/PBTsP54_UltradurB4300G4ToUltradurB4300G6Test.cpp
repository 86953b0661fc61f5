// The grades of zDefinePBTsP54, Ultradur B 4300 G4 and B 4300 G6: their
// records, single values, thermal values and resistivity pairs, strength
// against temperature and dielectric lines, and B 4300 G6's stress-strain,
// fatigue and creep data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace PBTsTest;

constexpr long G4 = 3195, G6 = 3196;

const PBTs& run() { return classRun(54, 2); }

const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

const Record RECORDS[] = {{G4, "Ultradur B 4300 G4", 0, 496.15, 20, 3, 11},
                          {G6, "Ultradur B 4300 G6", 0, 496.15, 30, 48, 11}};

// The two glass grades, no separator, of no glass transition, their notes
// their UL 94 rating.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {G4, G6}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6")), str(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
}

// Their single values and references, the surface resistivity alone "992":
// the elongation at break at 5 mm/min, the density under no note, the
// volume pair 1e14 ohm-m unnoted but for the conductivity's reciprocal note.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, SingleValues) {
  struct Grade {
    long uid;
    double e, el, fm, fs, rho;
  };
  for (const Grade& g : {Grade{G4, 7, 3.5, 6.57, 170, 1.45}, Grade{G6, 9.8, 3, 9.46, 200, 1.53}}) {
    SCOPED_TRACE(g.uid);
    P23Line::expectVersions(run(), g.uid);
    struct Row {
      int p, o;
      double value;
      const std::string& ref;
    };
    for (const Row& r : {Row{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e13, RANGE_2013},
                         Row{P::ELASTIC_MODULUS, -1, g.e, RANGE_2013}, Row{P::PERCENT_ELONGATION, 0, g.el, RANGE_2013},
                         Row{P::FLEXURAL_MODULUS, -1, g.fm, RANGE}, Row{P::FLEXURAL_STRENGTH, -1, g.fs, RANGE_2013},
                         Row{P::DENSITY, -1, g.rho, RANGE}, Row{P::ELECTRICAL_RESISTIVITY, -1, 1e14, RANGE}}) {
      EXPECT_NEAR(r.value, run().value(g.uid, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
      EXPECT_EQ(r.ref, str(run().at(g.uid, r.p, 0, r.o).getReference())) << r.p;
    }
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().phaseLabel(g.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(0u, str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 0).note).find("ISO(527)ISO, "));
    EXPECT_EQ("", str(run().at(g.uid, P::DENSITY, 0).note));
    EXPECT_NEAR(1e-14, run().value(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
    EXPECT_EQ("", str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  }
}

// Their thermal values from the 2013 product range: conductivity to DIN
// 52612-1, specific heat from J/g-K in cal/g-K under no note, the
// diffusivity k / (rho cp) to seven digits.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, ThermalValues) {
  struct Grade {
    long uid;
    double k, cpJ, rho;
  };
  for (const Grade& g : {Grade{G4, 0.0025, 1.6, 1.45}, Grade{G6, 0.0027, 1.5, 1.53}}) {
    SCOPED_TRACE(g.uid);
    auto v = [&](int p) { return run().value(g.uid, p, 0, -1, 293.15); };
    EXPECT_NEAR(g.k, v(P::THERMAL_CONDUCTIVITY), 1e-15);
    EXPECT_NEAR(g.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, v(P::SPECIFIC_HEAT), 1e-9);
    EXPECT_NEAR(g.k / (g.rho * g.cpJ), v(P::THERMAL_DIFFUSIVITY), 1e-9);
    EXPECT_EQ("", str(run().at(g.uid, P::SPECIFIC_HEAT, 0).note));
    EXPECT_EQ("DIN(52612-1)DIN", str(run().at(g.uid, P::THERMAL_CONDUCTIVITY, 0).note));
    for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(RANGE_2013, str(run().at(g.uid, p, 0).getReference())) << p;
    }
  }
}

// Their strength of injection-moulded samples at 5 mm/min from the
// brochure, through its values at their breakpoints, the pieces meeting;
// their dielectric lines at 23 C, B 4300 G4's dissipation factor the text
// of B 4300 G2's.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, CurvesAgainstTemperatureAndFrequency) {
  struct Grade {
    long uid;
    double T[4], s[4];
  };
  for (const Grade& g : {Grade{G4, {233, 297, 337, 423.16}, {173.1, 111.0, 61.35, 36.0}},
                         Grade{G6, {233, 287, 326, 423.16}, {204.2, 148.1, 95.4, 49.4}}}) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(BROCHURE, str(d.getReference()));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().orientationLabel(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(g.T[k], d.getTemperature(k));
      EXPECT_NEAR(g.s[k], run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, g.T[k]), 0.1) << g.T[k];
    }
    for (int k = 1; k < 3; ++k) {
      EXPECT_NEAR(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, g.T[k] - 1e-9),
                  DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, g.T[k] + 1e-9), 0.05);
    }
  }
  expectDielectricAt23C(run(), G4, 3.7, 3.7, 0.0012, 0.015);
  expectDielectricAt23C(run(), G6, 4.0, 3.8, 0.0025, 0.017);
  EXPECT_EQ(str(classRun(53, 7).at(3194, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(G4, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
}

// B 4300 G6's stress-strain curves at 5 mm/min from -40 to 160 C, from zero
// at zero strain; to fracture up to 40 C, the others stopped at 4 %; the
// 160 C curve's two pieces meeting at 44.76 MPa, ending at 44.92 MPa.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, StressStrain) {
  const double celsius[] = {-40, 0, 23, 40, 80, 120, 160}, ends[] = {0.0269, 0.0249, 0.0257, 0.0298, 0.04, 0.04, 0.04};
  expectStressStrainAtSpeed(run(), G6, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, celsius);
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(G6, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(o == 6 ? 2 : 1, d.getNumOfEqu());
    EXPECT_EQ(BROCHURE, str(d.getReference()));
    const std::string stop =
        str(o <= 3 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_NE(std::string::npos, run().orientationLabel(G6, P::ENG_STRESS_ENG_STRAIN, 0, o).find(stop));
    EXPECT_NE(std::string::npos, str(d.note).find(stop));
  }
  const BlockOfData& d = run().at(G6, P::ENG_STRESS_ENG_STRAIN, 0, 6);
  EXPECT_EQ(0.0352, d.getTemperature(1));
  EXPECT_NEAR(44.76, DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, 0.0352 - 1e-12), 0.01);
  EXPECT_NEAR(44.76, DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, 0.0352 + 1e-12), 0.01);
  EXPECT_NEAR(44.92, run().value(G6, P::ENG_STRESS_ENG_STRAIN, 0, 6, 0.04), 0.01);
}

// Its flexural fatigue at 23 C, R = -1 (the metadata's e-N rate not given,
// Kt 1): 87.1 MPa at 5,000 cycles to 46.7 MPa at 1e7.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, Fatigue) {
  const BlockOfData& d = run().at(G6, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("flexure", run().phaseLabel(G6, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ("tested at $$23C$$, R = -1, " +
                str(ConstantsForCreepFatigueData::getFatigueType((ConstantsForCreepFatigueData::Fatigue_SN_Types)0)),
            run().orientationLabel(G6, P::FATIGUE_S_N_CURVE, 0, 0));
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(5000.0, d.getTemperature(0));
  EXPECT_EQ(1e7, d.getTemperature(1));
  EXPECT_NEAR(87.1, run().value(G6, P::FATIGUE_S_N_CURVE, 0, 0, 5000), 0.05);
  EXPECT_NEAR(46.7, run().value(G6, P::FATIGUE_S_N_CURVE, 0, 0, 1e7), 0.05);
  EXPECT_EQ(BROCHURE, str(d.getReference()));
}

// Its creep strengths in ln t: phase by total strain (the extra value, in
// %), orientation by test temperature; 2 % at 23 C from 1,000 h, the others
// from 10 h, all to 100,000 h; the 0.5 to 1.5 % sets noted to DIN 50014,
// the 2 % ones to DIN 53442; the brochure's lines through its values.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, CreepStrength) {
  struct Row {
    int q, o;
    double pct, celsius, from;
    const char* standard;
  };
  const int CS = P::CREEP_STRENGTH;
  for (const Row& r : {Row{0, 0, 0.5, 23, 10, "DIN(50014-23/50-2)DIN"}, Row{1, 0, 1, 23, 10, "DIN(50014-23/50-2)DIN"},
                       Row{2, 0, 1.5, 23, 10, "DIN(50014-23/50-2)DIN"}, Row{3, 0, 2, 23, 1000, "DIN(53442)DIN"},
                       Row{3, 1, 2, 90, 10, "DIN(53442)DIN"}, Row{3, 2, 2, 120, 10, "DIN(53442)DIN"},
                       Row{3, 3, 2, 160, 10, "DIN(53442)DIN"}}) {
    SCOPED_TRACE(testing::Message() << r.q << " " << r.o);
    const BlockOfData& d = run().at(G6, CS, r.q, r.o);
    EXPECT_EQ(r.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(r.celsius), d.getRefTemperatureK());
    EXPECT_EQ(r.from, d.getTemperature(0));
    EXPECT_EQ(100000.0, d.getTemperature(1));
    EXPECT_NE(std::string::npos, str(d.note).find(r.standard));
    EXPECT_EQ("tested at $$" + std::to_string((int)r.celsius) + "C$$", run().orientationLabel(G6, CS, r.q, r.o));
    EXPECT_GT(run().value(G6, CS, r.q, r.o, r.from), run().value(G6, CS, r.q, r.o, 100000));
  }
  EXPECT_NEAR(39.45, run().value(G6, CS, 0, 0, 10), 0.01);
  EXPECT_NEAR(22.16, run().value(G6, CS, 0, 0, 100000), 0.01);
  EXPECT_NEAR(42.4, run().value(G6, CS, 3, 1, 10), 0.01);
  EXPECT_NEAR(36.0, run().value(G6, CS, 3, 1, 100000), 0.01);
  EXPECT_NEAR(38.0, run().value(G6, CS, 3, 2, 10), 0.01);
  EXPECT_NEAR(31.6, run().value(G6, CS, 3, 2, 100000), 0.01);
  for (double t : {10.0, 1000.0, 100000.0}) {
    EXPECT_LT(run().value(G6, CS, 0, 0, t), run().value(G6, CS, 1, 0, t)) << t;
    EXPECT_LT(run().value(G6, CS, 1, 0, t), run().value(G6, CS, 2, 0, t)) << t;
  }
}

// Its isochronous curves: phase by test temperature, orientation by load
// duration (the extra value, in h, labelled 10 h to 100,000 h), from zero
// at zero strain to their strain ranges; at 23 C after 10 h 89.5 MPa at
// 1.4 %; the stress at a strain falling with the duration.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, Isochronous) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const double celsius[] = {23, 90, 120, 160}, hours[] = {10, 100, 1000, 10000, 100000};
  const char* shown[] = {"10 h", "100 h", "1,000 h", "10,000 h", "100,000 h"};
  for (int q = 0; q < 4; ++q) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = run().at(G6, IC, q, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(shown[o], run().orientationLabel(G6, IC, q, o));
      EXPECT_EQ(TempConversion::convertCtoK(celsius[q]), d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_NEAR(0.0, run().value(G6, IC, q, o, 0), 1e-12);
      EXPECT_EQ(
          "injection molded sample, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(
                                            std::string(shown[o]).substr(0, std::string(shown[o]).size() - 2).c_str())),
          str(d.note));
      if (o > 0) { EXPECT_LT(run().value(G6, IC, q, o, 0.01), run().value(G6, IC, q, o - 1, 0.01)); }
    }
  }
  EXPECT_NEAR(89.5, run().value(G6, IC, 0, 0, 0.014), 0.05);
}

// Its creep moduli at 23 C, orientation k at 18 + 8k MPa (the extra value
// and the label's stress): 8.16 GPa at 10 h to 4.41 GPa at 100,000 h at 18
// MPa, 6.38 to 3.43 GPa at 90 MPa, each below the one at the lower stress.
TEST(PBTsP54_UltradurB4300G4ToUltradurB4300G6, CreepModulus) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    const double s = 18 + 8 * k;
    const BlockOfData& d = run().at(G6, CM, 0, k);
    EXPECT_EQ(s, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(s, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(G6, CM, 0, k));
    EXPECT_EQ("injection molded sample, DIN(53444)DIN, tested" + str(ConstantsForPlasticsData::CREEP_MOD_IN_TENSION),
              str(d.note));
    EXPECT_EQ(10.0, d.getTemperature(0));
    EXPECT_EQ(100000.0, d.getTemperature(1));
    if (k > 0) {
      for (double t : {10.0, 1000.0, 100000.0})
        EXPECT_LT(run().value(G6, CM, 0, k, t), run().value(G6, CM, 0, k - 1, t)) << t;
    }
  }
  EXPECT_NEAR(8.16, run().value(G6, CM, 0, 0, 10), 0.005);
  EXPECT_NEAR(4.41, run().value(G6, CM, 0, 0, 100000), 0.005);
  EXPECT_NEAR(6.38, run().value(G6, CM, 0, 9, 10), 0.005);
  EXPECT_NEAR(3.43, run().value(G6, CM, 0, 9, 100000), 0.005);
}

}  // namespace
