// The Ultrason S polysulfones of zDefinePolysulfonesP03: records and
// counts, the resistivity pair and surface resistivity, the versions, and
// Ultrason S 3010's modulus and yield strength, stress-strain curves,
// flexural fatigue, stress rupture, isochronous creep, creep strength and
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolysulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolysulfonesTest;

constexpr long S3010 = 3205, S6010 = 9857, G4 = 9859, G6 = 3208;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
              SN = P::FATIGUE_S_N_CURVE, SR = P::STRESS_RUPTURE;

const Run& run() { return classRun(3, 5); }

// clang-format off
const Record RECORDS[] = {
    {S3010, "Ultrason S 3010",    460.1,  0, 0,  25, 4},
    {S6010, "Ultrason S 6010",    460.1,  0, 0,  2,  6},
    {-1,    "-----",              0,      0, 0,  0,  0},
    {G4,    "Ultrason S 2010 G4", 460.15, 0, 20, 2,  7},
    {G6,    "Ultrason S 2010 G6", 460.1,  0, 30, 24, 8},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolysulfonesP03_UltrasonSGrades, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  const Material& m = run().record(0);
  EXPECT_EQ("non-reinforced, PSU Polysulfone", text(m.getOtherNames()));
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
}

// One literal 1e11 for resistivity and conductivity under the minimum and
// maximum words of no standard; the surface resistivity under the volume
// resistivity's minimum word at 992, every other set at the default.
TEST(PolysulfonesP03_UltrasonSGrades, ResistivityPairsAndVersions) {
  EXPECT_EQ("", expectLimitResistivityPair(run(), S3010, 1e11, false));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
            text(run().at(S3010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e14, run().value(S3010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  DataTest::forEachDataSet(run().record(0), [&](int p, int q, int r, const BlockOfData& d) {
    const char* want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948";
    EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
}

// Modulus and yield strength of the dry grade from 0 C to 160 C, the
// upper bound as written, the pieces meeting at the inner break point.
TEST(PolysulfonesP03_UltrasonSGrades, S3010ModulusAndYieldStrength) {
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(S3010, p, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(273.0, d.getTemperature(0));
    EXPECT_EQ(433.16, d.getTemperature(2));
    const double x = d.getTemperature(1), v = run().value(S3010, p, 0, -1, x - 1e-9);
    EXPECT_NEAR(v, run().value(S3010, p, 0, -1, x + 1e-9), 0.01 * v);
  }
}

// The stress-strain curves at 23 and 160 C tested to yield, at the ISO 527
// strain rate; the hot one yields earlier and lower.
TEST(PolysulfonesP03_UltrasonSGrades, S3010StressStrainCurves) {
  const int celsius[] = {23, 160};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(S3010, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + text(ConstantsForPlasticsData::TESTED_TO_YIELD),
              run().orientationLabel(S3010, SS, 0, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0.0, run().value(S3010, SS, 0, o, 0.0), 1e-12);
  }
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(S3010, SS, 0));
  const BlockOfData &cold = run().at(S3010, SS, 0, 0), &hot = run().at(S3010, SS, 0, 1);
  EXPECT_LT(hot.getTemperature(1), cold.getTemperature(1));
  EXPECT_LT(run().value(S3010, SS, 0, 1, hot.getTemperature(1)), run().value(S3010, SS, 0, 0, cold.getTemperature(1)));
}

// Flexural fatigue at R = -1 (Kt 1, no e-N rate) and stress rupture in
// water at 95 C, each falling with cycles or time.
TEST(PolysulfonesP03_UltrasonSGrades, S3010FatigueAndStressRupture) {
  const BlockOfData& f = run().at(S3010, SN, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
  EXPECT_EQ(TempConversion::convertCtoK(95), run().at(S3010, SR, 0, 0).getRefTemperatureK());
  EXPECT_EQ(8.0, run().at(S3010, SR, 0, 0).getTemperature(0));
  for (int p : {SN, SR}) {
    const BlockOfData& d = run().at(S3010, p, 0, 0);
    for (double x = d.getTemperature(0); x * 2 <= d.getTemperature(1); x *= 2) {
      EXPECT_GT(run().value(S3010, p, 0, 0, x), run().value(S3010, p, 0, 0, x * 2)) << p << " " << x;
    }
  }
}

// Thirteen loading times from 0.1 to 100000 h at 23 C, the thousands with
// separators, each softer at 0.5 % strain and reaching further; the creep
// strength of 1 to 2.5 % plastic strain, the higher level the stronger.
TEST(PolysulfonesP03_UltrasonSGrades, S3010CreepData) {
  const char* texts[] = {"0.1", "0.3",   "1",     "3",      "10",     "30",     "100",
                         "300", "1,000", "3,000", "10,000", "30,000", "100,000"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  for (int o = 0; o < 13; ++o) {
    expectIsochronousAt(run(), S3010, 0, o, texts[o], hours[o], 23);
    if (o > 0) {
      EXPECT_LT(run().value(S3010, IC, 0, o, 0.005), run().value(S3010, IC, 0, o - 1, 0.005)) << o;
      EXPECT_GT(run().at(S3010, IC, 0, o).getTemperature(1), run().at(S3010, IC, 0, o - 1).getTemperature(1)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(S3010, IC, 0, 13));
  const char* levels[] = {"1% ", "1.5% ", "2% ", "2.5% "};
  const double extra[] = {1, 1.5, 2, 2.5}, from[] = {0.1, 0.1, 3, 10000};
  for (int phase = 0; phase < 4; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& d = run().at(S3010, CS, phase, 0);
    EXPECT_EQ(levels[phase] + text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(S3010, CS, phase));
    EXPECT_EQ(extra[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(from[phase], d.getTemperature(0));
    EXPECT_EQ(100000.0, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    if (phase > 0) {
      EXPECT_GT(run().value(S3010, CS, phase, 0, 30000), run().value(S3010, CS, phase - 1, 0, 30000));
    }
  }
  EXPECT_EQ(nullptr, run().find(S3010, CS, 4, 0));
}

}  // namespace
