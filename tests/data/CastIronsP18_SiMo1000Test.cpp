// SiMo1000 ductile iron of zDefineCastIronsP18: its one record and its
// sets by property, the corrosion-fatigue curves of its two cast
// conditions at 800 C, the creep-strength grid closed by a master curve per
// creep strain, the isochronous curves that pass through the creep
// strengths at their time, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& siMo1000() {
  static const CastIrons c(18, 18, 70, 1);
  return c;
}

constexpr long SIMO1000 = 10310;

}  // namespace

TEST(CastIronsP18, OneRecordWithItsSetsByProperty) {
  const CastIrons& r = siMo1000();
  expectRecordsInARow(r, {SIMO1000});
  // "956" for the conductivity, the tensile strength and the fatigue curves,
  // "948" for all others.
  expectSetsByProperty(
      r.byId(SIMO1000),
      {{P::DENSITY, 0, 1},
       {P::THERMAL_CONDUCTIVITY, 1, 0},
       {P::ULTIMATE_TENSILE_STRENGTH, 1, 0},
       {P::FATIGUE_E_N_CURVE, 4, 0},
       {P::FATIGUE_S_N_CURVE, 2, 0},
       {P::CREEP_STRENGTH, 42, 0},
       {P::ISOCHRONOUS_CREEP, 35, 0}},
      86, {P::THERMAL_CONDUCTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}, "956");
  EXPECT_EQ(1273.16, r.at(SIMO1000, P::THERMAL_CONDUCTIVITY, 0).getTemperature(4));
  EXPECT_EQ(1223.16, r.at(SIMO1000, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(2));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::ULTIMATE_TENSILE_STRENGTH})
    EXPECT_TRUE(r.at(SIMO1000, p, 0).getNote().empty()) << p;
}

// The fatigue curves at 800 C, fully reversed, on one tested batch: the
// strain-life curves in argon (orientation 0) and exhaust (1) for both cast
// conditions, the stress-life curves in exhaust only; exhaust shortens the
// life, a high nodularity lengthens it.
TEST(CastIronsP18, CorrosionFatigueOfTwoCastConditions) {
  const CastIrons& r = siMo1000();
  const int EN = P::FATIGUE_E_N_CURVE, SN = P::FATIGUE_S_N_CURVE;
  const std::string lot = str(r.at(SIMO1000, EN, 0, 0).getComposition());
  EXPECT_EQ(0u, lot.find("bal. Fe, 3.61 C, 2.71 Si, 3.35 Al"));
  for (int p : {EN, SN}) {
    EXPECT_EQ("as-cast, low nodularity", r.phaseLabel(SIMO1000, p, 0)) << p;
    EXPECT_EQ("as-cast, high nodularity", r.phaseLabel(SIMO1000, p, 1)) << p;
    for (int q : {0, 1}) {
      for (int o = 0; o < (p == EN ? 2 : 1); ++o) {
        const BlockOfData& d = r.at(SIMO1000, p, q, o);
        EXPECT_DOUBLE_EQ(1073.15, d.getRefTemperatureK());
        FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
        EXPECT_EQ(lot, str(d.getComposition()));
      }
    }
    EXPECT_EQ(nullptr, r.find(SIMO1000, SN, 0, 1));
  }
  EXPECT_NE(std::string::npos, r.orientationLabel(SIMO1000, SN, 0, 0).find("in diesel exhaust"));
  for (double cycles : {1500.0, 5000.0, 13000.0}) {
    for (int q : {0, 1}) {
      EXPECT_GT(valueAt(r.at(SIMO1000, EN, q, 0), EN, cycles), valueAt(r.at(SIMO1000, EN, q, 1), EN, cycles)) << q;
    }
    EXPECT_GT(valueAt(r.at(SIMO1000, EN, 1, 1), EN, cycles), valueAt(r.at(SIMO1000, EN, 0, 1), EN, cycles));
    EXPECT_GT(valueAt(r.at(SIMO1000, SN, 1, 0), SN, cycles), valueAt(r.at(SIMO1000, SN, 0, 0), SN, cycles));
  }
}

// The creep grid closed by a master curve per creep strain, and the
// isochronous curves through its strengths within 1e-6: 152.39 MPa at
// 0.5 % after 0.1 h at 600 C, 60.00 MPa at 1.5 % after 100 h.
TEST(CastIronsP18, CreepGridAndIsochronousCurves) {
  const ElementTest::Lmp masters[7] = {{22.0, 873, 1074, 5},  {19.5, 873, 1074, 15}, {24.0, 873, 1074, 10},
                                       {20.5, 873, 1074, 10}, {25.0, 873, 1074, 15}, {21.5, 873, 1074, 5},
                                       {26.0, 873, 1074, 20}};
  expectCreepGridClosedByMasterCurves(siMo1000(), SIMO1000, masters);
  expectIsochronousFollowCreep(siMo1000(), SIMO1000, 1e-6);
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  EXPECT_NEAR(152.39, valueAt(siMo1000().at(SIMO1000, IC, 0, 0), IC, 0.005), 0.005);
  EXPECT_NEAR(60.00, valueAt(siMo1000().at(SIMO1000, CS, 2, 0), CS, 100), 0.005);
  EXPECT_NEAR(60.00, valueAt(siMo1000().at(SIMO1000, IC, 0, 6), IC, 0.015), 0.005);
}

TEST(CastIronsP18, SegmentsMeetAtTheirBreakpoints) { expectSegmentsMeet(siMo1000().record(0), 1e-4); }
