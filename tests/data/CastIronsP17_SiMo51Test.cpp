// SiMo51 ductile iron of zDefineCastIronsP17: its one record and its sets
// by property, Celsius test temperatures converted at load, the fatigue
// curves' metadata, the creep-strength grid closed by a master curve per
// creep strain, the isochronous curves that pass through the creep
// strengths at their time, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& siMo51() {
  static const CastIrons c(17, 17, 70, 1);
  return c;
}

constexpr long SIMO51 = 10309;
const double STRAINS_PCT[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double CELSIUS[] = {600, 650, 700, 750, 800};
const double HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100};

}  // namespace

TEST(CastIronsP17, OneRecordWithItsSetsByProperty) {
  const CastIrons& r = siMo51();
  expectRecordsInARow(r, {SIMO51});
  const struct {
    int property, curves, singles;
  } counts[] = {{P::DENSITY, 0, 1},           {P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 1, 0},
                {P::STRESS_RUPTURE, 1, 0},    {P::FATIGUE_S_N_CURVE, 1, 0},    {P::TRUE_STRESS_TRUE_STRAIN, 3, 0},
                {P::FATIGUE_E_N_CURVE, 3, 0}, {P::CREEP_STRENGTH, 42, 0},      {P::ISOCHRONOUS_CREEP, 35, 0}};
  const Material& m = r.byId(SIMO51);
  for (const auto& c : counts) {
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(m, c.property);
    EXPECT_EQ(c.curves, n.curves) << c.property;
    EXPECT_EQ(c.singles, n.singles) << c.property;
  }
  EXPECT_EQ(88, DataTest::countDataSets(m));
  // "956" for the conductivity, the tensile strength and the four fatigue
  // curves, "948" for all others.
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const bool late = p == P::THERMAL_CONDUCTIVITY || p == P::ULTIMATE_TENSILE_STRENGTH || p == P::FATIGUE_S_N_CURVE ||
                      p == P::FATIGUE_E_N_CURVE;
    EXPECT_EQ(late ? "956" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(1123.16, r.at(SIMO51, P::THERMAL_CONDUCTIVITY, 0).getTemperature(2));
  EXPECT_EQ(1073.16, r.at(SIMO51, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(2));
  EXPECT_TRUE(r.at(SIMO51, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote().empty());
}

// The stress-strain curves and the rupture line at 700 C, the strain-life
// pair at 800 C (fully reversed, phase 1), the thermo-mechanical pair with
// no single temperature or R ratio (phase 0): each on its own tested batch.
TEST(CastIronsP17, TestConditionsAndBatches) {
  const CastIrons& r = siMo51();
  const double rates[] = {1e-4, 0.001, 0.01};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = r.at(SIMO51, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(973.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 2.99 C, 4.16 Si, 0.86 Mo, 0.34 Mn")) << o;
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0.0014),
                valueAt(r.at(SIMO51, P::TRUE_STRESS_TRUE_STRAIN, 0, o - 1), P::TRUE_STRESS_TRUE_STRAIN, 0.0014))
          << o;
    }
  }
  const BlockOfData& rupture = r.at(SIMO51, P::STRESS_RUPTURE, 0, 0);
  EXPECT_DOUBLE_EQ(973.15, rupture.getRefTemperatureK());
  EXPECT_EQ(0u, str(rupture.getComposition()).find("bal. Fe, 3.09 C"));
  EXPECT_EQ(str(r.at(SIMO51, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference()), str(rupture.getReference()));
  for (int p : {P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}) {
    const BlockOfData& d = r.at(SIMO51, p, 0, 0);
    EXPECT_EQ(1e10, d.getRefTemperatureK()) << p;
    FeAlloysTest::expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 3.16 C")) << p;
    EXPECT_EQ(50.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1250.0, d.getTemperature(1)) << p;
  }
  EXPECT_EQ("thermo-mechanical fatigue", r.phaseLabel(SIMO51, P::FATIGUE_E_N_CURVE, 0));
  EXPECT_EQ("as-cast", r.phaseLabel(SIMO51, P::FATIGUE_E_N_CURVE, 1));
  for (int o : {0, 1}) {
    const BlockOfData& d = r.at(SIMO51, P::FATIGUE_E_N_CURVE, 1, o);
    EXPECT_DOUBLE_EQ(1073.15, d.getRefTemperatureK()) << o;
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(str(r.at(SIMO51, P::FATIGUE_E_N_CURVE, 1, 0).getComposition()), str(d.getComposition()));
  }
  // Exhaust shortens the life at a strain amplitude of 0.3 %.
  const int EN = P::FATIGUE_E_N_CURVE;
  for (double cycles = 500; cycles <= 10000; cycles *= 2) {
    EXPECT_GT(valueAt(r.at(SIMO51, EN, 1, 0), EN, cycles), valueAt(r.at(SIMO51, EN, 1, 1), EN, cycles)) << cycles;
  }
}

// The creep grid: a phase per creep strain (its extra number), an
// orientation per test temperature converted from Celsius, the strength
// falling with temperature; each strain's master curve at orientation 5
// follows its five lines within its spread and another 5 %.
TEST(CastIronsP17, CreepGridClosedByMasterCurves) {
  const CastIrons& r = siMo51();
  const int CS = P::CREEP_STRENGTH;
  const ElementTest::Lmp masters[] = {{24.0, 873, 1074, 5},  {21.5, 873, 1074, 15}, {26.0, 873, 1074, 10},
                                      {22.5, 873, 1074, 10}, {27.0, 873, 1074, 15}, {23.5, 873, 1074, 5},
                                      {28.0, 873, 1074, 15}};
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    std::vector<const BlockOfData*> lines;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = r.at(SIMO51, CS, q, o);
      EXPECT_DOUBLE_EQ(CELSIUS[o] + 273.15, d.getRefTemperatureK()) << o;
      EXPECT_EQ(STRAINS_PCT[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(0.1, d.getTemperature(0)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, CS, 10), valueAt(*lines.back(), CS, 10)) << o;
      }
      lines.push_back(&d);
    }
    const BlockOfData* master = r.find(SIMO51, CS, q, 5);
    ElementTest::expectLmp(master, r.orientation(SIMO51, CS, q, 5), masters[q]);
    if (!master) continue;
    EXPECT_EQ(0.0, master->getRefTemperatureK());
    EXPECT_EQ(STRAINS_PCT[q], master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectMasterCurveFollowsLines(*master, lines, masters[q].spread / 100.0 + 0.05, CS);
  }
}

// An isochronous curve at a temperature and time passes through the creep
// strengths of the 0.5 % to 5 % strains at that time (as far as their
// curves reach), within 1 %; it starts at the origin and rises with strain;
// its extra number is its time; the 100 h curves start their data at
// 1.5 %, where the 0.5 % and 1 % curves have ended.
TEST(CastIronsP17, IsochronousCurvesFollowTheCreepStrengths) {
  const CastIrons& r = siMo51();
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  for (int q = 0; q < 5; ++q) {
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << CELSIUS[q] << " C, " << HOURS[o] << " h");
      const BlockOfData& iso = r.at(SIMO51, IC, q, o);
      EXPECT_DOUBLE_EQ(CELSIUS[q] + 273.15, iso.getRefTemperatureK());
      EXPECT_EQ(HOURS[o], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 6 ? 3 : 5, iso.getNumOfEqu());
      EXPECT_EQ(o == 6 ? 0.015 : 0.005, iso.getTemperature(1));
      EXPECT_NE(std::string::npos, str(iso.getNote()).find(o == 6 ? "EE(1.5^-2)EE" : "EE(5^-3)EE"));
      EXPECT_NEAR(0.0, valueAt(iso, IC, 0.0), 1e-9);
      int compared = 0;
      for (int level = 0; level < 7; ++level) {
        const BlockOfData& creep = r.at(SIMO51, CS, level, q);
        if (HOURS[o] > creep.getTemperature(1)) continue;
        const double stress = valueAt(creep, CS, HOURS[o]);
        EXPECT_NEAR(stress, valueAt(iso, IC, STRAINS_PCT[level] / 100), 0.01 * stress) << STRAINS_PCT[level] << " %";
        ++compared;
      }
      EXPECT_EQ(o == 6 ? 5 : 7, compared);
      for (double e = 0.001; e <= 0.05; e += 0.001) EXPECT_GT(valueAt(iso, IC, e), valueAt(iso, IC, e - 0.001)) << e;
    }
  }
}

// The source's own points: 103.7 MPa at 0.5 % after 0.1 h at 600 C, and
// 12.3 MPa at 5 % after 30 h at 800 C.
TEST(CastIronsP17, IsochronousEndPoints) {
  const CastIrons& r = siMo51();
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_NEAR(103.7, valueAt(r.at(SIMO51, IC, 0, 0), IC, 0.005), 0.05);
  EXPECT_NEAR(12.3, valueAt(r.at(SIMO51, IC, 4, 5), IC, 0.05), 0.05);
}

TEST(CastIronsP17, SegmentsMeetAtTheirBreakpoints) { expectSegmentsMeet(siMo51().record(0), 1e-4); }
