// Celanex 2300 GV1/30 (zDefinePBTsP09): its record and counts, references
// and versions, the electrical values, the strength and elongation against
// temperature met by the stress-strain curves, and its creep at 23, 60 and
// 100 C: the creep moduli by stress, the isochronous curves by load time,
// the creep strengths read from them and their Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GV = 12992;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const PBTs& run() { return classRun(9, 1); }

const Record RECORDS[] = {{GV, "Celanex 2300 GV1/30", 0, 498.15, 30, 59, 6}};

const double TESTED[] = {23, 60, 100};

FXString testedAt(double celsius) { return ("tested at $$" + std::to_string((int)celsius) + "C$$").c_str(); }

TEST(PBTsP09_Celanex2300GV1_30, OneRecordOfTheDataSheet) {
  expectRecords(run(), RECORDS);
  std::string other = str(run().byId(GV).getOtherNames());
  other.insert(other.find(" PBT"), ",");
  EXPECT_EQ(other, str(run().byId(GV).getComposition()));
  EXPECT_EQ(0u, str(run().byId(GV).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", "));
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    lmp = str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int masters = 0;
  DataTest::forEachDataSet(run().byId(GV), [&](int p, int q, int o, const BlockOfData& d) {
    const bool master = d.getEquationType() == 6;
    masters += master;
    EXPECT_EQ(master ? lmp : sheet, str(d.getReference())) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(1, masters);
  // No flexural modulus, no yield strength, no solid density curve.
  EXPECT_EQ(nullptr, run().find(GV, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(GV, P::YIELD_STRENGTH, 0, 0));
  EXPECT_TRUE(run().at(GV, P::DENSITY, 0).isSinglePointData());
  EXPECT_NEAR(1.55, run().value(GV, P::DENSITY, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(210, run().value(GV, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(10.3, run().value(GV, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
}

// The electrical values, the parallel expansion alone, the dielectric
// lines and the melt constants from the melting point.
TEST(PBTsP09_Celanex2300GV1_30, ElectricalExpansionAndMelt) {
  expectResistivityValuePair(run(), GV, 1e13, 0);
  EXPECT_NEAR(1e15, run().value(GV, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
  expectConstantDirection(run(), GV, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                          ConstantsForPlasticsData::ISO_10350_MAX_T, 2.5e-5, true);
  EXPECT_EQ(nullptr, run().find(GV, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(GV, P::DL_L, 0, 2));
  expectDielectricAt23C(run(), GV, 4.40, 4.30, 0.0020, 0.019);
  expectMeltConstants(run(), GV);
  EXPECT_NEAR(1.32, run().value(GV, P::DENSITY, 1, -1, 500), 1e-9);
}

// The strength falls and the elongation at break grows with temperature,
// both continuous at their inner breakpoints; the stress-strain curves at
// 5 mm/min end at the strength curve's value (2 %) at the elongation
// curve's strain (2 %); only the -40 C note lacks the strain-rate text and
// only the -40 and 80 C notes carry the true-stress conversion.
TEST(PBTsP09_Celanex2300GV1_30, StressStrainCurvesEndAtTheStrengthCurve) {
  for (double T = 243; T <= 393; T += 10) {
    EXPECT_LT(run().value(GV, UTS, 0, 0, T), run().value(GV, UTS, 0, 0, T - 10)) << T;
    EXPECT_GT(run().value(GV, EL, 0, 0, T), run().value(GV, EL, 0, 0, T - 10)) << T;
  }
  for (double T : {296.0, 333.0}) {
    EXPECT_NEAR(run().value(GV, UTS, 0, 0, T - 1e-6), run().value(GV, UTS, 0, 0, T + 1e-6), 1e-3) << T;
  }
  EXPECT_NEAR(run().value(GV, EL, 0, 0, 353 - 1e-6), run().value(GV, EL, 0, 0, 353 + 1e-6), 1e-3);
  const double celsius[] = {-40, 23, 60, 80, 120};
  expectStressStrainAtSpeed(run(), GV, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, celsius);
  const std::string rate = str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
                    converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV, SS, 0, o);
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    const double uts = run().value(GV, UTS, 0, 0, T);
    EXPECT_NEAR(uts, run().value(GV, SS, 0, o, end), 0.02 * uts);
    EXPECT_NEAR(run().value(GV, EL, 0, 0, T), 100 * end, 0.02 * 100 * end);
    const std::string note = str(d.note);
    EXPECT_EQ(0u, note.find(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                            str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", "));
    EXPECT_EQ(o != 0, note.find(rate) != std::string::npos);
    EXPECT_EQ(o == 0 || o == 3, note.find(converted) != std::string::npos);
  }
}

// The creep moduli in tension at 23, 60 and 100 C, each labelled by its
// stress, its extra value, falling with time and lower at the higher
// stress, continuous at their inner breakpoints.
TEST(PBTsP09_Celanex2300GV1_30, CreepModuli) {
  const std::vector<std::vector<double>> stresses = {
      {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}, {10, 15, 20, 25, 30}};
  const double until[] = {1000, 10000, 1000};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(str(testedAt(TESTED[q])), run().phaseLabel(GV, CM, q));
    const int n = (int)stresses[q].size();
    EXPECT_EQ(nullptr, run().find(GV, CM, q, n));
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = run().at(GV, CM, q, o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[q][o],
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(GV, CM, q, o));
      EXPECT_EQ(stresses[q][o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(TESTED[q]), d.getRefTemperatureK());
      EXPECT_EQ(until[q], d.getTemperature(d.getNumOfEqu()));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), v = run().value(GV, CM, q, o, x);
        EXPECT_NEAR(v, run().value(GV, CM, q, o, x * (1 + 1e-9)), 1e-3 * v) << x;
      }
      for (double t = 1; t < until[q]; t *= 2) {
        EXPECT_GT(run().value(GV, CM, q, o, t), run().value(GV, CM, q, o, t * 2)) << t;
        if (o > 0) {
          EXPECT_LE(run().value(GV, CM, q, o, t), run().value(GV, CM, q, o - 1, t) + 1e-3) << t;
        }
      }
    }
  }
}

// The isochronous curves after 1 to 10,000 h, labelled by the time with
// thousands separated, their notes' minimum strain 0.5 % at 23 and 100 C
// and the inner breakpoint at 60 C; each passes the creep strengths at its
// time (4 %, where the strength line reaches), and the longer the load the
// lower the stress at a strain.
TEST(PBTsP09_Celanex2300GV1_30, IsochronousCurvesMeetTheCreepStrengths) {
  const std::vector<std::vector<double>> hours = {{1, 10, 100, 1000}, {1, 10, 100, 1000, 10000}, {1, 10, 100, 1000}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(str(testedAt(TESTED[q])) + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GV, IC, q));
    const int n = (int)hours[q].size();
    EXPECT_EQ(nullptr, run().find(GV, IC, q, n));
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(o);
      const double t = hours[q][o];
      const BlockOfData& d = run().at(GV, IC, q, o);
      const FXString shown =
          t < 1000 ? FXString(std::to_string((int)t).c_str()) : FunctionsForDataInput::getValueAsStringWithCommas(t);
      EXPECT_EQ(str(shown) + " h", run().orientationLabel(GV, IC, q, o));
      EXPECT_EQ(q == 1 ? 2 : 1, d.getNumOfEqu());
      const double minimum = q == 1 ? d.getTemperature(1) : 0.005;
      EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(minimum, shown)), str(d.note));
      EXPECT_EQ(t, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(TESTED[q]), d.getRefTemperatureK());
      EXPECT_NEAR(0.0, run().value(GV, IC, q, o, 0), 1e-9);
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), v = run().value(GV, IC, q, o, x);
        EXPECT_NEAR(v, run().value(GV, IC, q, o, x * (1 + 1e-9)), 1e-3 * v) << x;
      }
      for (double e = end / 50; e < end; e += end / 50) {
        EXPECT_LT(run().value(GV, IC, q, o, e), run().value(GV, IC, q, o, e + end / 50)) << e;
        if (o > 0) {
          EXPECT_LT(run().value(GV, IC, q, o, e), run().value(GV, IC, q, o - 1, e)) << e;
        }
      }
      for (int s = 0; s < 4; ++s) {
        const BlockOfData* line = run().find(GV, CS, s, q);
        if (line == nullptr || t < line->getTemperature(0)) continue;
        const double strain = line->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100,
                     cs = run().value(GV, CS, s, q, t);
        EXPECT_NEAR(cs, run().value(GV, IC, q, o, strain), 0.04 * cs) << strain;
      }
    }
  }
}

// The creep strengths by strain level and test temperature: 1.25 % holds
// 60 and 100 C and the master curve, 1.5 % 60 C alone; each falls with
// time.  The master curve spans the Larson-Miller parameter (C = 41) of
// the 60 C curve at 1 h to the 100 C curve at 10,000 h and meets both
// there (2 %).
TEST(PBTsP09_Celanex2300GV1_30, CreepStrengthsAndTheirMasterCurve) {
  const double levels[] = {0.75, 1, 1.25, 1.5};
  const bool held[4][3] = {{true, true, true}, {true, true, true}, {false, true, true}, {false, true, false}};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(str(FXString(s == 0   ? "0.75% "
                           : s == 1 ? "1% "
                           : s == 2 ? "1.25% "
                                    : "1.5% ") +
                  ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GV, CS, s));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(GV, CS, s, o);
      EXPECT_EQ(held[s][o], d != nullptr) << o;
      if (d == nullptr) continue;
      EXPECT_EQ(str(testedAt(TESTED[o])), run().orientationLabel(GV, CS, s, o));
      EXPECT_EQ(levels[s], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(TESTED[o]), d->getRefTemperatureK());
      EXPECT_GT(run().value(GV, CS, s, o, d->getTemperature(0)), run().value(GV, CS, s, o, d->getTemperature(1)));
    }
  }
  EXPECT_EQ(nullptr, run().find(GV, CS, 3, 3));
  const BlockOfData& master = run().at(GV, CS, 2, 3);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(GV, CS, 2, 3));
  EXPECT_EQ(str(run().at(GV, CS, 2, 1).note), str(master.note));
  EXPECT_EQ(41.0, master.getLMP_Constant());
  EXPECT_EQ(333, master.getLMP_MinT());
  EXPECT_EQ(374, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  EXPECT_EQ(1.25, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const double lo = TempConversion::convertCtoK(60) * 41 / 1000,
               hi = TempConversion::convertCtoK(100) * (41 + 4) / 1000;
  EXPECT_NEAR(lo, master.getTemperature(0), 1e-3);
  EXPECT_NEAR(hi, master.getTemperature(1), 1e-3);
  const double at60 = run().value(GV, CS, 2, 1, 1), at100 = run().value(GV, CS, 2, 2, 10000);
  EXPECT_NEAR(at60, run().value(GV, CS, 2, 3, master.getTemperature(0)), 0.02 * at60);
  EXPECT_NEAR(at100, run().value(GV, CS, 2, 3, master.getTemperature(1)), 0.02 * at100);
}

}  // namespace
