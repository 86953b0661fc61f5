// Iupiace AH8P, AH40, AH60 and AH70 (zDefineMPPEsP00), the first class of
// the family: records and counts, versions and references; the properties
// guide's values, the resistivity pairs and the expansion groups with the
// densities along them; AH60's data sheet curves: tensile strength and
// elongation over temperature, the flexural fatigue, the bending creep at
// 23 and 60 C and the creep strength with its Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/MPPEsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace MPPEsTest;

constexpr long AH8P = 12080, AH40 = 12071, AH60 = 3334, AH70 = 12072;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SN = P::FATIGUE_S_N_CURVE;

const Run& run() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {AH8P, "Iupiace AH8P", 0, 0, 0, 10, 8},
    {AH40, "Iupiace AH40", 0, 0, 0, 10, 8},
    {AH60, "Iupiace AH60", 0, 0, 0, 29, 7},
    {AH70, "Iupiace AH70", 0, 0, 0, 10, 8},
};
// clang-format on

// Four grades in the order AH8P, AH40, AH60, AH70 (IDs not ascending), no
// separator, one other name and composition; AH40 and AH70 alone noted on
// their breakdown strength.
TEST(MPPEsP00_IupiaceAH8PToAH70, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {AH8P, AH40, AH60, AH70}) {
    expectGuideVersions(run(), uid);
    EXPECT_EQ(str(run().byId(AH8P).getOtherNames()), str(run().byId(uid).getOtherNames()));
    EXPECT_EQ(str(run().byId(AH8P).getComposition()), str(run().byId(uid).getComposition()));
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(uid == AH40 || uid == AH70, note.find("kV/mm") != std::string::npos) << uid << ": " << note;
  }
}

// The properties guide's values and the resistivity pairs; AH60 gives its
// elongation at break as a curve only.
TEST(MPPEsP00_IupiaceAH8PToAH70, GuideValuesAndResistivities) {
  const GuideValues VALUES[] = {
      {AH8P, 2e15, 2.6, 56, 20, 93, 2.4},
      {AH40, 2e15, 2.5, 40, 34, 76, 2.5},
      {AH60, 2e15, 2.5, 50, 0, 95, 2.5},
      {AH70, 2e15, 2.5, 58, 24, 102, 2.5},
  };
  for (const GuideValues& v : VALUES) {
    expectGuideValues(run(), v);
    expectResistivityPair(run(), v.uid, 3e14);
    EXPECT_EQ(guideReference(), str(run().at(v.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  }
  EXPECT_FALSE(run().at(AH60, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_NEAR(1 / 3e14, run().value(AH40, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
}

// The expansion groups and densities (1.10, 1.06, 1.06 and 1.07 g/cm3 at
// 293 K); AH8P gives one coefficient for both directions, its notes say so
// and its average is noted without the standard; AH60 and AH70 share one
// expansion.
TEST(MPPEsP00_IupiaceAH8PToAH70, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{AH8P, 1.10}, {AH40, 1.06}, {AH60, 1.06}, {AH70, 1.07}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  const std::string same = str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(AH8P, p, 0, 0).getEquation(0)), str(run().at(AH8P, p, 0, 1).getEquation(0))) << p;
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(o < 2, str(run().at(AH8P, p, 0, o).note).find(same) != std::string::npos) << p << ", " << o;
      EXPECT_EQ(o < 2, str(run().at(AH8P, p, 0, o).note).find("ISO(11359-2)ISO") == 0) << p << ", " << o;
      EXPECT_EQ(str(run().at(AH60, p, 0, o).getEquation(0)), str(run().at(AH70, p, 0, o).getEquation(0)))
          << p << ", " << o;
    }
  }
  EXPECT_NE(str(run().at(AH40, P::MTE, 0, 0).getEquation(0)), str(run().at(AH40, P::MTE, 0, 1).getEquation(0)));
}

// AH60's tensile strength (phase level) and elongation at break over 243 to
// 353.16 K from the data sheet: strength about 50 MPa at room temperature
// falling with temperature; the fatigue at 23 C, R = -1, from 2e5 to 2e7
// cycles in two pieces meeting at 3037995 cycles.
TEST(MPPEsP00_IupiaceAH8PToAH70, TemperatureAndFatigueCurvesOfAH60) {
  const std::string sheet = str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(AH60, p, 0, p == P::PERCENT_ELONGATION ? 0 : -1);
    EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MIN_T, d.getTemperature(0)) << p;
    EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MAX_T, d.getTemperature(1)) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(sheet, str(d.getReference())) << p;
    EXPECT_EQ(run().phaseLabel(AH60, P::ELASTIC_MODULUS, 0), run().phaseLabel(AH60, p, 0)) << p;
  }
  EXPECT_NEAR(50, run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296), 5);
  EXPECT_GT(run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 253),
            run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 343));
  const BlockOfData& f = run().at(AH60, SN, 0, 0);
  EXPECT_EQ(7, (int)f.getEquationType());
  EXPECT_EQ(2, f.getNumOfEqu());
  EXPECT_EQ(200000.0, f.getTemperature(0));
  EXPECT_EQ(3037995.0, f.getTemperature(1));
  EXPECT_EQ(20000000.0, f.getTemperature(2));
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, f.getKtForFatigue());
  EXPECT_EQ(sheet, str(f.getReference()));
  EXPECT_NEAR(run().value(AH60, SN, 0, 0, 3037995 - 1), run().value(AH60, SN, 0, 0, 3037995 + 1), 0.01);
  EXPECT_GT(run().value(AH60, SN, 0, 0, 2e5), run().value(AH60, SN, 0, 0, 2e7));
}

// The bending creep in total strain at 23 C (phase 0) and 60 C (phase 1)
// after 10 to 1000 h (orientations 0 to 4): each from zero stress at zero
// strain to its end strain, the hours its extra value and its label's
// number (1,000 with a comma), the note the builder's of its strain bound
// and hours; a longer time gives a lower stress at the same strain.
TEST(MPPEsP00_IupiaceAH8PToAH70, BendingCreepOfAH60) {
  const double HOURS[] = {10, 30, 100, 300, 1000};
  const struct {
    int phase;
    double celsius, ends[5], bounds[5];
  } PHASES[] = {
      {0, 23, {0.00814, 0.00832, 0.00884, 0.00974, 0.0107}, {0.00405, 0.0041, 0.0042, 0.0044, 0.00469}},
      {1, 60, {0.01, 0.0115, 0.0153, 0.02, 0.022}, {0.0052, 0.0056, 0.0067, 0.0086, 0.0096}},
  };
  for (const auto& ph : PHASES) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << ph.phase << "|" << o);
      const BlockOfData& d = run().at(AH60, IC, ph.phase, o);
      const std::string shown = HOURS[o] == 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000))
                                                 : std::to_string((int)HOURS[o]);
      EXPECT_EQ(shown + " h", run().orientationLabel(AH60, IC, ph.phase, o));
      EXPECT_EQ(
          "bending creep, " + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(ph.bounds[o], shown.c_str())),
          str(d.note));
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(ph.celsius), d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(ph.ends[o], d.getTemperature(1));
      EXPECT_EQ(0.0, run().value(AH60, IC, ph.phase, o, 0));
      if (o > 0) {
        const double e = ph.ends[o - 1];
        EXPECT_LT(run().value(AH60, IC, ph.phase, o, e), run().value(AH60, IC, ph.phase, o - 1, e));
      }
    }
    EXPECT_EQ(nullptr, run().find(AH60, IC, ph.phase, 5));
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(AH60, IC, 1, 4));
  EXPECT_EQ(run().phaseLabel(AH60, IC, 0).substr(run().phaseLabel(AH60, IC, 0).size() - 12),
            run().phaseLabel(AH60, IC, 1).substr(run().phaseLabel(AH60, IC, 1).size() - 12));
}

// The creep strength by total strain (phases 0.5 to 2 %) at 60 C
// (orientation 0), at 23 C for 0.5 % (orientation 1) and the 0.5 % master
// curve (orientation 2, C = 20, 296 to 334 K, 10 % spread) which gives
// both 0.5 % curves at their temperature within 3 %.
TEST(MPPEsP00_IupiaceAH8PToAH70, CreepStrengthOfAH60) {
  const struct {
    int phase, o;
    double pct, celsius, start;
  } CURVES[] = {
      {0, 0, 0.5, 60, 10}, {1, 0, 1.0, 60, 10}, {2, 0, 1.5, 60, 100}, {3, 0, 2.0, 60, 300}, {0, 1, 0.5, 23, 10}};
  for (const auto& c : CURVES) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.o);
    const BlockOfData& d = run().at(AH60, CS, c.phase, c.o);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(c.start, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference()));
    EXPECT_EQ(str(run().at(AH60, CS, 0, 0).note), str(d.note));
    EXPECT_GT(run().value(AH60, CS, c.phase, c.o, c.start), run().value(AH60, CS, c.phase, c.o, 1000));
  }
  for (int q = 1; q < 4; ++q) {
    EXPECT_GT(run().value(AH60, CS, q, 0, 1000), run().value(AH60, CS, q - 1, 0, 1000)) << q;
    EXPECT_EQ(nullptr, run().find(AH60, CS, q, 1)) << q;
  }
  const BlockOfData& master = run().at(AH60, CS, 0, 2);
  EXPECT_EQ(6, (int)master.getEquationType());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(20.0, master.getLMP_Constant());
  EXPECT_EQ(296, master.getLMP_MinT());
  EXPECT_EQ(334, master.getLMP_MaxT());
  EXPECT_EQ(10, master.getLMP_info().percentSpread);
  EXPECT_EQ(0.5, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(6.22, master.getTemperature(0));
  EXPECT_EQ(7.67, master.getTemperature(1));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(master.getReference()));
  EXPECT_EQ(str(run().at(AH60, CS, 0, 0).note), str(master.note));
  for (int o : {0, 1}) {
    const double T = run().at(AH60, CS, 0, o).getRefTemperatureK();
    for (double t : {10.0, 100.0, 1000.0}) {
      const double lmp = T * (20 + std::log10(t)) / 1000;
      EXPECT_NEAR(1.0, run().value(AH60, CS, 0, o, t) / run().value(AH60, CS, 0, 2, lmp), 0.03) << o << " at " << t;
    }
  }
}

}  // namespace
