// The alloyed flake-graphite irons of zDefineCastIronsP12: the ten records
// in load order, the relations of the flake-graphite series, the notes that
// name the microstructure unless the material note does, the 3 C Mo-Cr
// iron's thermo-mechanical fatigue curves, and segments that meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& flakeGraphite() {
  static const CastIrons c(12, 12, 70, 10);
  return c;
}

constexpr long TMF_IRON = 354;
const int SERIES_PROPERTIES[] = {
    P::DL_L, P::CTE, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH};

}  // namespace

TEST(CastIronsP12, TenIronsFrom352To361KeepTheSeriesRelations) {
  const CastIrons& r = flakeGraphite();
  std::vector<long> ids;
  for (long uid = 352; uid <= 361; ++uid) ids.push_back(uid);
  expectRecordsInARow(r, ids);
  for (long uid : ids) expectFlakeGraphiteSeries(r, uid);
  EXPECT_NEAR(381.05, valueAt(r.at(352, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.0), 0.01);
  EXPECT_EQ(valueAt(r.at(357, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.0),
            valueAt(r.at(357, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 570.0));
}

// The words "pearlitic microstructure" stand in every note of a set, or in
// the material note and in none of its sets' notes.
TEST(CastIronsP12, MicrostructureNamedOnce) {
  const CastIrons& r = flakeGraphite();
  for (long uid = 352; uid <= 361; ++uid) {
    SCOPED_TRACE(uid);
    const bool inMaterialNote = uid == 358 || uid == 360 || uid == 361;
    EXPECT_EQ(inMaterialNote ? "pearlitic microstructure" : "", str(r.byId(uid).getMaterialNote()));
    for (int p : SERIES_PROPERTIES) {
      const bool named = str(r.at(uid, p, 0).getNote()).find("pearlitic microstructure") != std::string::npos;
      EXPECT_NE(inMaterialNote, named) << p;
    }
  }
}

// The thermo-mechanical fatigue curves of the 3 C Mo-Cr iron, measured on a
// lot of its own, give no test temperature, R ratio or strain rate.
TEST(CastIronsP12, ThermoMechanicalFatigueCurves) {
  const CastIrons& r = flakeGraphite();
  for (int p : {P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = r.at(TMF_IRON, p, 0, 0);
    EXPECT_EQ(1e10, d.getRefTemperatureK());
    FeAlloysTest::expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 3.09 C"));
    EXPECT_EQ(40.0, d.getTemperature(0));
    EXPECT_EQ("thermo-mechanical fatigue", r.phaseLabel(TMF_IRON, p, 0));
    const std::string note = str(d.getNote());
    EXPECT_EQ(note.size() - 13, note.rfind(" at half-life"));
  }
  EXPECT_NEAR(223.5, valueAt(r.at(TMF_IRON, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 40), 0.1);
  EXPECT_NEAR(0.0027, valueAt(r.at(TMF_IRON, P::FATIGUE_E_N_CURVE, 0, 0), P::FATIGUE_E_N_CURVE, 5500), 0.0001);
}

TEST(CastIronsP12, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = flakeGraphite();
  for (int i = 0; i < 10; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
