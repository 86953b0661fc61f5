// The Ultrason S polysulfones of zDefinePolysulfonesP03: records and
// counts, the resistivity pair and surface resistivity, the versions, and
// the single-value grades, Ultrason S 2010 G6's thermal values, and the
// modulus, strength, stress-strain, flexural fatigue, stress rupture,
// isochronous creep and creep strength curves of Ultrason S 3010 and
// S 2010 G6.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
// maximum words, of no standard for the unreinforced grades and of IEC
// 60093 for the glass fibre grades; the surface resistivity under the
// volume resistivity's minimum word at 992, every other set at the default.
TEST(PolysulfonesP03_UltrasonSGrades, ResistivityPairsAndVersions) {
  for (int i : {0, 1, 3, 4}) {
    const long uid = run().record(i).getUniqueID();
    EXPECT_EQ(i < 2 ? "" : "IEC(60093)IEC", expectLimitResistivityPair(run(), uid, 1e11, i > 2)) << uid;
    EXPECT_EQ(text(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
              text(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note))
        << uid;
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const char* want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948";
      EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr())) << uid << ": " << p << "|" << q << "|" << r;
    });
  }
}

// Ultrason S 6010 and S 2010 G4 hold single values and the two dielectric
// lines alone; the more glass, the denser and the higher the permittivity.
TEST(PolysulfonesP03_UltrasonSGrades, SingleValueGradesAndDielectricLines) {
  for (long uid : {S6010, G4}) {
    DataTest::forEachDataSet(run().record(uid == S6010 ? 1 : 3), [&](int p, int q, int r, const BlockOfData& d) {
      if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
        EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, q, r)) << uid;
        EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << uid;
      } else {
        EXPECT_TRUE(d.isSinglePointData()) << uid << ": " << p;
      }
    });
  }
  double rho = 0, dk = 0;
  for (long uid : {S3010, G4, G6}) {
    SCOPED_TRACE(uid);
    EXPECT_LT(rho, run().value(uid, P::DENSITY, 0, -1, 293.15));
    EXPECT_LT(dk, run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6));
    rho = run().value(uid, P::DENSITY, 0, -1, 293.15);
    dk = run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6);
  }
  EXPECT_EQ(run().value(S3010, P::DENSITY, 0, -1, 293.15), run().value(S6010, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(3.1, run().value(S3010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100));
}

// Ultrason S 2010 G6's thermal values: the specific heat of 0.97 J/g-K in
// cal/g-K, the diffusivity that of its conductivity, specific heat and
// density; these and its elongation cite the electronics guide.
TEST(PolysulfonesP03_UltrasonSGrades, G6ThermalValues) {
  const double k = run().value(G6, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               cp = run().value(G6, P::SPECIFIC_HEAT, 0, -1, 293.15), rho = run().value(G6, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(0.97 / 4.184, cp, 1e-9);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(G6, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-6);
  const std::string guide = text(run().at(G6, P::DENSITY, 0).getReference());
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(guide, text(run().at(G6, p, 0).getReference())) << p;
  }
  EXPECT_EQ(guide, text(run().at(G6, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_NE(guide, text(run().at(G6, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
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
// water at 95 C, each falling with cycles or time; Ultrason S 2010 G6
// stronger than S 3010 in both.
TEST(PolysulfonesP03_UltrasonSGrades, FatigueAndStressRupture) {
  for (long uid : {S3010, G6}) {
    SCOPED_TRACE(uid);
    const BlockOfData& f = run().at(uid, SN, 0, 0);
    EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, f.getKtForFatigue());
    EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
    EXPECT_EQ(TempConversion::convertCtoK(95), run().at(uid, SR, 0, 0).getRefTemperatureK());
    EXPECT_EQ(uid == G6 ? 3.0 : 8.0, run().at(uid, SR, 0, 0).getTemperature(0));
    EXPECT_EQ(11000.0, run().at(uid, SR, 0, 0).getTemperature(1));
    for (int p : {SN, SR}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      for (double x = d.getTemperature(0); x * 2 <= d.getTemperature(1); x *= 2) {
        EXPECT_GT(run().value(uid, p, 0, 0, x), run().value(uid, p, 0, 0, x * 2)) << p << " " << x;
      }
    }
  }
  EXPECT_GT(run().value(G6, SN, 0, 0, 1e5), run().value(S3010, SN, 0, 0, 1e5));
  EXPECT_GT(run().value(G6, SR, 0, 0, 1000), run().value(S3010, SR, 0, 0, 1000));
}

// Ultrason S 2010 G6's modulus in three pieces and its tensile strength in
// two, to 160 C, meeting at the inner break points; its stress-strain
// curves tested to fracture, stiffer than S 3010's.
TEST(PolysulfonesP03_UltrasonSGrades, G6ModulusStrengthAndStressStrain) {
  const int pieces[] = {3, 2};
  const int props[] = {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(props[i]);
    const BlockOfData& d = run().at(G6, props[i], 0);
    ASSERT_EQ(pieces[i], d.getNumOfEqu());
    EXPECT_EQ(433.16, d.getTemperature(pieces[i]));
    for (int k = 1; k < pieces[i]; ++k) {
      const double x = d.getTemperature(k), v = run().value(G6, props[i], 0, -1, x - 1e-9);
      EXPECT_NEAR(v, run().value(G6, props[i], 0, -1, x + 1e-9), 0.01 * v) << x;
    }
  }
  EXPECT_EQ(358.0, run().at(G6, P::ELASTIC_MODULUS, 0).getTemperature(1));
  for (int o = 0; o < 2; ++o) {
    const std::string label = run().orientationLabel(G6, SS, 0, o),
                      broke = text(ConstantsForPlasticsData::TESTED_TO_BREAK);
    EXPECT_EQ(broke, label.substr(label.size() - std::min(label.size(), broke.size()))) << o;
    EXPECT_GT(run().value(G6, SS, 0, o, 0.002), run().value(S3010, SS, 0, o, 0.002)) << o;
  }
}

// Thirteen loading times from 0.1 to 100000 h, at 23 C for Ultrason S
// 3010 and 140 C for S 2010 G6, the thousands with separators, each softer
// at 0.2 % strain and reaching further; the creep strength of plastic
// strain, the higher level the stronger.
struct CreepCase {
  long uid;
  int celsius;
  std::vector<std::string> levels;
  std::vector<double> extra, from;
  const char* ref;  // "US1" or "US2": the brochure part the creep strength cites
};

TEST(PolysulfonesP03_UltrasonSGrades, CreepData) {
  const char* texts[] = {"0.1", "0.3",   "1",     "3",      "10",     "30",     "100",
                         "300", "1,000", "3,000", "10,000", "30,000", "100,000"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  const CreepCase cases[] = {
      {S3010, 23, {"1% ", "1.5% ", "2% ", "2.5% "}, {1, 1.5, 2, 2.5}, {0.1, 0.1, 3, 10000}, "US1"},
      {G6, 140, {"0.5% ", "1% ", "1.5% "}, {0.5, 1, 1.5}, {0.1, 300, 10000}, "US2"},
  };
  for (const CreepCase& c : cases) {
    SCOPED_TRACE(c.uid);
    for (int o = 0; o < 13; ++o) {
      expectIsochronousAt(run(), c.uid, 0, o, texts[o], hours[o], c.celsius);
      if (o > 0) {
        EXPECT_LT(run().value(c.uid, IC, 0, o, 0.002), run().value(c.uid, IC, 0, o - 1, 0.002)) << o;
        EXPECT_GT(run().at(c.uid, IC, 0, o).getTemperature(1), run().at(c.uid, IC, 0, o - 1).getTemperature(1)) << o;
      }
    }
    EXPECT_EQ(nullptr, run().find(c.uid, IC, 0, 13));
    const std::string creepRef = text(run().at(c.uid, IC, 0, 0).getReference());
    const int n = (int)c.levels.size();
    for (int phase = 0; phase < n; ++phase) {
      SCOPED_TRACE(phase);
      const BlockOfData& d = run().at(c.uid, CS, phase, 0);
      EXPECT_EQ(c.levels[phase] + text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
                run().phaseLabel(c.uid, CS, phase));
      EXPECT_EQ(c.extra[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(c.from[phase], d.getTemperature(0));
      EXPECT_EQ(100000.0, d.getTemperature(1));
      EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
      EXPECT_EQ(std::string(c.ref) == "US1", creepRef == text(d.getReference()));
      if (phase > 0) {
        EXPECT_GT(run().value(c.uid, CS, phase, 0, 30000), run().value(c.uid, CS, phase - 1, 0, 30000));
      }
    }
    EXPECT_EQ(nullptr, run().find(c.uid, CS, n, 0));
  }
}

}  // namespace
