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

}  // namespace

TEST(CastIronsP17, OneRecordWithItsSetsByProperty) {
  const CastIrons& r = siMo51();
  expectRecordsInARow(r, {SIMO51});
  // "956" for the conductivity, the tensile strength and the fatigue curves,
  // "948" for all others.
  expectSetsByProperty(
      r.byId(SIMO51),
      {{P::DENSITY, 0, 1},
       {P::THERMAL_CONDUCTIVITY, 1, 0},
       {P::ULTIMATE_TENSILE_STRENGTH, 1, 0},
       {P::STRESS_RUPTURE, 1, 0},
       {P::FATIGUE_S_N_CURVE, 1, 0},
       {P::TRUE_STRESS_TRUE_STRAIN, 3, 0},
       {P::FATIGUE_E_N_CURVE, 3, 0},
       {P::CREEP_STRENGTH, 42, 0},
       {P::ISOCHRONOUS_CREEP, 35, 0}},
      88, {P::THERMAL_CONDUCTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}, "956");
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

// The creep grid closed by a master curve per creep strain, and the
// isochronous curves through its strengths within 1 % (the quoted 600 C,
// 0.1 h curve meets the supplied strengths at 0.1 h that closely).
TEST(CastIronsP17, CreepGridAndIsochronousCurves) {
  const ElementTest::Lmp masters[7] = {{24.0, 873, 1074, 5},  {21.5, 873, 1074, 15}, {26.0, 873, 1074, 10},
                                       {22.5, 873, 1074, 10}, {27.0, 873, 1074, 15}, {23.5, 873, 1074, 5},
                                       {28.0, 873, 1074, 15}};
  expectCreepGridClosedByMasterCurves(siMo51(), SIMO51, masters);
  expectIsochronousFollowCreep(siMo51(), SIMO51, 0.01);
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
