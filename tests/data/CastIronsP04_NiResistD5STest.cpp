// The ductile Ni-Resist D-5S (zDefineCastIronsP04): one record with its
// sets by property, the strain-life curves' test conditions, the creep
// strength by strain and temperature closed by a master curve per strain,
// and the isochronous creep curves by temperature and time that pass
// through those master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& d5s() {
  static const CastIrons c(4, 4, 60, 1);
  return c;
}

constexpr long D5S = 10308;
constexpr double C_TO_K = 273.15;

// The creep strains of the creep-strength phases, in per cent, and the
// test temperatures of their orientations 0 to 3 (deg C).
const double STRAINS[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double CREEP_CELSIUS[] = {650, 700, 750, 800};

}  // namespace

TEST(CastIronsP04, OneRecordWithItsSetsByProperty) {
  const CastIrons& r = d5s();
  expectRecordsInARow(r, {D5S});
  const Material& m = r.record(0);
  const struct {
    int property, sets;
  } counts[] = {{P::DENSITY, 1},           {P::THERMAL_CONDUCTIVITY, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 1},
                {P::STRESS_RUPTURE, 1},    {P::FATIGUE_E_N_CURVE, 8},    {P::CREEP_STRENGTH, 35},
                {P::ISOCHRONOUS_CREEP, 57}};
  int total = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c.sets, FeAlloysTest::countSets(m, c.property).all()) << c.property;
    total += c.sets;
  }
  EXPECT_EQ(total, DataTest::countDataSets(m));
  const BlockOfData& rho = r.at(D5S, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1, FeAlloysTest::countSets(m).singles);
  EXPECT_TRUE(rho.getReference().empty());
  // The phase-level curves end at 1173.16 K and 1073.16 K, not at a
  // converted temperature.
  EXPECT_EQ(1173.16, r.at(D5S, P::THERMAL_CONDUCTIVITY, 0).getTemperature(4));
  EXPECT_EQ(1073.16, r.at(D5S, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(2));
  const BlockOfData& rupture = r.at(D5S, P::STRESS_RUPTURE, 0, 0);
  EXPECT_DOUBLE_EQ(750 + C_TO_K, rupture.getRefTemperatureK());
  EXPECT_EQ(6000.0, rupture.getTemperature(1));
  EXPECT_EQ(0u, str(rupture.getComposition()).find("bal. Fe, 35.51 Ni, "));
}

// All eight strain-life curves are fully reversed with a smooth specimen's
// Kt; only the 800 C curve in air has a strain rate. The heat-treated
// castings (phase 0) are tested at 800 C in air, argon and diesel exhaust
// and carry the tested lot; the unnamed condition (phase 1) runs from 300 C
// to 800 C without one.
TEST(CastIronsP04, StrainLifeTestConditions) {
  const CastIrons& r = d5s();
  const struct {
    int phase, orientation;
    double celsius, rate;
    bool lot;
  } rows[] = {
      {0, 0, 800, 0.002, true}, {0, 1, 800, 1e10, true},  {0, 2, 800, 1e10, true},  {1, 0, 300, 1e10, false},
      {1, 1, 500, 1e10, false}, {1, 2, 600, 1e10, false}, {1, 3, 700, 1e10, false}, {1, 4, 800, 1e10, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "14|" << row.phase << "|" << row.orientation);
    const BlockOfData& d = r.at(D5S, P::FATIGUE_E_N_CURVE, row.phase, row.orientation);
    EXPECT_DOUBLE_EQ(row.celsius + C_TO_K, d.getRefTemperatureK());
    FeAlloysTest::expectExtras(d, -1, row.rate, 1.0);
    EXPECT_EQ(row.lot, !d.getComposition().empty());
    EXPECT_NE(std::string::npos,
              r.orientationLabel(D5S, P::FATIGUE_E_N_CURVE, row.phase, row.orientation).find(", R = -1, axial, "));
  }
  EXPECT_EQ(nullptr, r.orientation(D5S, P::FATIGUE_E_N_CURVE, 0, 3));
  EXPECT_EQ(nullptr, r.orientation(D5S, P::FATIGUE_E_N_CURVE, 1, 5));
  EXPECT_EQ("974", str(r.at(D5S, P::FATIGUE_E_N_CURVE, 1, 4).getAddEditHistoryVersionStr()));
  EXPECT_EQ("956", str(r.at(D5S, P::FATIGUE_E_N_CURVE, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(r.at(D5S, P::FATIGUE_E_N_CURVE, 0, 0).getAddEditHistoryVersionStr()));
}

// Creep strength: the phase is the strain (its extra value, in per cent),
// the orientation the test temperature; at 10 h the stress rises with the
// strain and falls with the temperature, and each strain's master curve
// (orientation 4) gives its four curves' stresses within a tenth.
TEST(CastIronsP04, CreepStrengthByStrainAndTemperatureClosedByMasterCurves) {
  const CastIrons& r = d5s();
  const int CS = P::CREEP_STRENGTH;
  const ElementTest::Lmp lmp[] = {{16.5, 923, 1074, 5}, {16.5, 922, 1070, 5}, {16, 922, 1070, 5},  {16, 922, 1070, 5},
                                  {16, 922, 1070, 5},   {16, 922, 1070, 5},   {15.5, 922, 1070, 5}};
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(testing::Message() << "30|" << q);
    std::vector<const BlockOfData*> lines;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = r.at(D5S, CS, q, o);
      EXPECT_DOUBLE_EQ(CREEP_CELSIUS[o] + C_TO_K, d.getRefTemperatureK()) << o;
      EXPECT_EQ(STRAINS[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(0.1, d.getTemperature(0)) << o;
      if (q > 0) {
        EXPECT_GT(valueAt(d, CS, 10), valueAt(r.at(D5S, CS, q - 1, o), CS, 10)) << o;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, CS, 10), valueAt(*lines.back(), CS, 10)) << o;
      }
      lines.push_back(&d);
    }
    const BlockOfData* master = r.find(D5S, CS, q, 4);
    ElementTest::expectLmp(master, r.orientation(D5S, CS, q, 4), lmp[q]);
    if (!master) continue;
    EXPECT_EQ(STRAINS[q], master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectMasterCurveFollowsLines(*master, lines, 0.1, CS);
  }
  EXPECT_EQ(385.0, r.at(D5S, CS, 6, 3).getTemperature(1));
  EXPECT_EQ(nullptr, r.orientation(D5S, CS, 0, 5));
}

// Isochronous creep: the phase is the test temperature, the orientation the
// time (0.1 h to 3,000 h, its extra value); the curves start at zero stress,
// rise with the strain, fall with the time, and meet the creep-strength
// master curve of 0.5, 1, 1.5, 2 and 5 % at that strain within 1 %.
TEST(CastIronsP04, IsochronousCurvesByTemperatureAndTimeMeetTheMasterCurves) {
  const CastIrons& r = d5s();
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000};
  const struct {
    double celsius;
    int times;
  } phases[] = {{650, 10}, {675, 10}, {700, 9}, {725, 8}, {750, 7}, {775, 7}, {800, 6}};
  const struct {
    double strain;
    int masterPhase;
  } strains[] = {{0.005, 0}, {0.01, 1}, {0.015, 2}, {0.02, 3}, {0.05, 6}};
  std::string firstNoteTail;
  for (int q = 0; q < 7; ++q) {
    const double T = phases[q].celsius + C_TO_K;
    EXPECT_EQ(nullptr, r.orientation(D5S, ISO, q, phases[q].times)) << q;
    for (int o = 0; o < phases[q].times; ++o) {
      SCOPED_TRACE(testing::Message() << "39|" << q << "|" << o);
      const BlockOfData& d = r.at(D5S, ISO, q, o);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(5, d.getNumOfEqu());
      EXPECT_EQ(0.0, valueAt(d, ISO, 0));
      double before = 0;
      for (const auto& s : strains) {
        const double stress = valueAt(d, ISO, s.strain);
        EXPECT_GT(stress, before) << s.strain;
        before = stress;
        const BlockOfData& master = r.at(D5S, CS, s.masterPhase, 4);
        const double lmp = T * (master.getLMP_Constant() + std::log10(hours[o])) / 1000;
        EXPECT_NEAR(1, valueAt(master, CS, lmp) / stress, 0.01) << s.strain;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, ISO, 0.02), valueAt(r.at(D5S, ISO, q, o - 1), ISO, 0.02));
      }
      // The notes differ only in the time, the strain limit being 0.005.
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, note.find("EE(5^-3)EE")) << note;
      const std::string tail = note.substr(note.find(" h, ") + 1);
      if (firstNoteTail.empty()) firstNoteTail = tail;
      EXPECT_EQ(firstNoteTail, tail);
    }
  }
  // 1000 h and 3000 h are written with a thousands comma, in label and note.
  EXPECT_EQ("1,000 h", r.orientationLabel(D5S, ISO, 0, 8));
  EXPECT_EQ("3,000 h", r.orientationLabel(D5S, ISO, 1, 9));
  EXPECT_NE(std::string::npos, str(r.at(D5S, ISO, 0, 8).getNote()).find("1,000 h"));
}

TEST(CastIronsP04, SegmentsMeetAtTheirBreakpoints) { expectSegmentsMeet(d5s().record(0), 1e-4); }
