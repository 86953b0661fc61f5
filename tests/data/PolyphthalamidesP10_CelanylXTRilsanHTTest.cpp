// Celanyl XT1 GF50, XT1 HH GF35 and XT4 HH GF35 and Rilsan HT CESV
// (zDefinePolyphthalamidesP10): the records behind their separators and
// their counts, the dry and conditioned states as orientations or phases,
// the resistivity stored alike as conductivity, the elastic constants from
// E and v, the expansion by flow direction with its density, and the
// tensile curves with their test temperatures converted at load.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long GF50 = 13221, XT1 = 13222, XT4 = 13223, RILSAN = 11795;

const Polyphthalamides& run() { return classRun(10, 6); }

const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0},
                          {GF50, "Celanyl XT1 GF50 BK 9005/W/FA", 0, 595.15, 50, 2, 11},
                          {XT1, "Celanyl XT1 HH GF35 BK 9005/C", 0, 595.15, 35, 23, 9},
                          {XT4, "Celanyl XT4 HH GF35 BK 9005/C", 0, 598.15, 35, 16, 10},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {RILSAN, "Rilsan HT CESV Black P010 TL", 0, 533.15, 0, 4, 3}};

TEST(PolyphthalamidesP10_CelanylXTRilsanHT, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {GF50, XT1, XT4}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("UL 94: HB (")) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6")), str(run().byId(XT1).getMaterialNote()));
  for (int i = 0; i < 6; ++i) PolyarylamidesTest::expectVersions(run(), i, [](int) { return false; });
}

// Room-temperature values and the tensile strength put the states into
// orientations 0 (dry) and 1 (conditioned) of one phase; the elongation
// curves and the tensile curves into phases 0 and 1.
TEST(PolyphthalamidesP10_CelanylXTRilsanHT, StatesAsOrientationsOrPhases) {
  for (long uid : {XT1, XT4}) {
    SCOPED_TRACE(uid);
    EXPECT_FALSE(run().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).isSinglePointData());
    EXPECT_EQ("conditioned", run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
    EXPECT_NE(nullptr, run().find(uid, P::PERCENT_ELONGATION, 1, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 1));
    for (int phase = 0; phase < 2; ++phase)
      for (int o = 0; o < 6; ++o) EXPECT_NE(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, phase, o));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(243.0, d.getTemperature(0));
      EXPECT_EQ(453.16, d.getTemperature(d.getNumOfEqu()));
    }
  }
  EXPECT_TRUE(run().at(GF50, P::PERCENT_ELONGATION, 0, 1).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(GF50, P::ENG_STRESS_ENG_STRAIN, 0, 1));
  EXPECT_NE(nullptr, run().find(GF50, P::ENG_STRESS_ENG_STRAIN, 1, 0));
  // The repeated values of the source.
  for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS})
    EXPECT_EQ(run().value(GF50, p, 0, 0, 293.15), run().value(GF50, p, 0, 1, 293.15)) << p;
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_EQ(str(run().at(XT1, p, 0, 0).getEquation(0)), str(run().at(XT1, p, 0, 1).getEquation(0))) << p;
}

TEST(PolyphthalamidesP10_CelanylXTRilsanHT, ResistivityOfGF50StoredAlikeAsConductivity) {
  expectResistivityPair(run(), GF50, 1e13, 0);
  EXPECT_EQ(1e13, run().value(GF50, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(GF50, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(XT1, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// G = E / (2 (1 + v)) and K = E / (3 (1 - 2 v)) of each state, E the
// modulus of that state.
TEST(PolyphthalamidesP10_CelanylXTRilsanHT, ShearAndBulkModuliFromEAndVOfEachState) {
  for (long uid : {XT1, XT4})
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << o);
      const double e = run().value(uid, P::ELASTIC_MODULUS, 0, o, 293.15),
                   v = run().value(uid, P::POISSONS_RATIO, 0, o, 293.15), g = e / (2 * (1 + v)),
                   k = e / (3 * (1 - 2 * v));
      EXPECT_NEAR(g, run().value(uid, P::SHEAR_MODULUS, 0, o, 293.15), 1e-6 * g);
      EXPECT_NEAR(k, run().value(uid, P::BULK_MODULUS, 0, o, 293.15), 1e-6 * k);
      EXPECT_EQ(str(run().at(uid, P::SHEAR_MODULUS, 0, o).note), str(run().at(uid, P::BULK_MODULUS, 0, o).note));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::POISSONS_RATIO, 0));
    }
  EXPECT_EQ(nullptr, run().find(GF50, P::SHEAR_MODULUS, 0, 0));
}

// XT1 HH GF35 along, across and weighted: a constant mean coefficient to
// 130 C and a fit above it, dL/L meeting at 403 K, the weighted sets
// (parallel + 2 transverse) / 3, and the density curve; the other grades
// give one density.
TEST(PolyphthalamidesP10_CelanylXTRilsanHT, ExpansionOfXT1AndTheDensities) {
  auto at = [](int p, int o, double t) { return run().value(XT1, p, 0, o, t); };
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(0.0, at(P::DL_L, o, 293), 1e-9);
    EXPECT_NEAR(at(P::MTE, o, 350) * (350 - 293), at(P::DL_L, o, 350), 1e-9);
    EXPECT_NEAR(at(P::DL_L, o, 403 - 1e-6), at(P::DL_L, o, 403 + 1e-6), 1e-9);
    EXPECT_NEAR(at(P::DL_L, o, 450) / (450 - 293), at(P::MTE, o, 450), 0.02 * at(P::MTE, o, 450));
    EXPECT_EQ(293.0, run().at(XT1, P::MTE, 0, o).getRefTemperatureK());
    EXPECT_EQ(nullptr, run().find(XT1, P::CTE, 0, o));
  }
  for (double t : {280.0, 350.0, 420.0, 470.0}) {
    EXPECT_NEAR((at(P::DL_L, 0, t) + 2 * at(P::DL_L, 1, t)) / 3, at(P::DL_L, 2, t), 1e-9) << t;
    EXPECT_NEAR((at(P::MTE, 0, t) + 2 * at(P::MTE, 1, t)) / 3, at(P::MTE, 2, t), 1e-9) << t;
  }
  const BlockOfData& rho = run().at(XT1, P::DENSITY, 0);
  EXPECT_EQ(2, rho.getNumOfEqu());
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_NEAR(run().value(XT1, P::DENSITY, 0, -1, 403 - 1e-6), run().value(XT1, P::DENSITY, 0, -1, 403 + 1e-6), 1e-5);
  EXPECT_EQ(1.64, run().value(GF50, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(1.47, run().value(XT4, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(1.05, run().value(RILSAN, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(RILSAN, P::DENSITY, 0).note));
}

// Every tensile curve starts at zero stress at zero strain and rises at
// first; the reference temperature is the test temperature converted at
// load, the strain rate its extra value: the ISO 527 rate at 5 mm/min for
// the Celanyl grades, tested to fracture, and the rate for an unstated
// speed for the Rilsan grade, stopped before fracture.
TEST(PolyphthalamidesP10_CelanylXTRilsanHT, TensileCurvesByTestTemperature) {
  const double celsius[] = {-30, 0, 23, 120, 150, 180}, rilsan[] = {23, 120, 150, 170};
  auto expectCurve = [](long uid, int phase, int o, double c, double rate, const std::string& end) {
    SCOPED_TRACE(testing::Message() << uid << " " << phase << " " << o);
    const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, phase, o);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, run().value(uid, P::ENG_STRESS_ENG_STRAIN, phase, o, 0));
    EXPECT_GT(run().value(uid, P::ENG_STRESS_ENG_STRAIN, phase, o, 0.005), 0.0);
    EXPECT_EQ(c + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string label = run().orientationLabel(uid, P::ENG_STRESS_ENG_STRAIN, phase, o);
    EXPECT_EQ(label.size() - end.size(), label.rfind(end));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), y = run().value(uid, P::ENG_STRESS_ENG_STRAIN, phase, o, x - 1e-9);
      EXPECT_NEAR(y, run().value(uid, P::ENG_STRESS_ENG_STRAIN, phase, o, x + 1e-9), 0.02 * y);
    }
  };
  const std::string broke = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  for (long uid : {XT1, XT4})
    for (int phase = 0; phase < 2; ++phase)
      for (int o = 0; o < 6; ++o)
        expectCurve(uid, phase, o, celsius[o], ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                    broke);
  for (int phase = 0; phase < 2; ++phase)
    expectCurve(GF50, phase, 0, 23, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, broke);
  for (int o = 0; o < 4; ++o)
    expectCurve(RILSAN, 0, o, rilsan[o], ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
                str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK));
  EXPECT_EQ(nullptr, run().find(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, 4));
  EXPECT_NE(str(run().at(GF50, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
            str(run().at(XT1, P::ENG_STRESS_ENG_STRAIN, 0, 2).note));
  EXPECT_EQ(str(run().at(GF50, P::ENG_STRESS_ENG_STRAIN, 1, 0).note),
            str(run().at(XT1, P::ENG_STRESS_ENG_STRAIN, 1, 2).note));
}

}  // namespace
