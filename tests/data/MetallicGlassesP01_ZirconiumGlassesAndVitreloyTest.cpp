// The zirconium-copper-aluminium glasses and Vitreloy 1
// (zDefineMetallicGlassesP01): the five records, the elastic moduli that
// hang together and share their citation with the first class's glasses,
// Vitreloy 1's constants and its fatigue curves meeting their endurance
// limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/MetallicGlassesTestSupport.h"

namespace {

using namespace MetallicGlassesTest;
using P = DefinePropNames;

// Both classes in load order, the first from 40: this class's records
// follow at 62.
const Glasses& g() {
  static const Glasses run(0, 1, 40, 27);
  return run;
}

constexpr long VIT1 = 15117;

const std::vector<Row> ROWS = {
    {9391, "CC(Zr50Cu31Al10Pd9)CC", "Zr", 4, 1},          {9392, "CC(Cu47.5Zr47.5Al5)CC", "Zr", 4, 1},
    {9393, "CC(Cu47.5Zr38Hf9.5Al5)CC", "Zr", 4, 1},       {-1, "-----", "", 0, 0},
    {VIT1, "CC(Zr41Ti14Cu12.5Ni10Be22.5)CC", "Zr", 4, 6},
};

TEST(MetallicGlassesP01_ZirconiumGlassesAndVitreloy, AppendsFiveRecordsAfterTheFirstClass) {
  static const Glasses own(1, 1, 62, 5);
  expectRecords(own, ROWS, 16, 9);
  EXPECT_EQ(9391, g().record(22).getUniqueID());
  EXPECT_EQ(600.0, g().byId(VIT1).getTg());
  EXPECT_EQ("Vitreloy 1", str(g().byId(VIT1).getOtherNames()));
}

TEST(MetallicGlassesP01_ZirconiumGlassesAndVitreloy, ElasticModuliHangTogetherAndCiteTheModel) {
  const std::string model = str(g().at(9394, P::ELASTIC_MODULUS, 0).getReference());
  for (long uid : {9391L, 9392L, 9393L}) {
    expectModuliFromEAndNu(g(), uid, 1e-5);
    DataTest::forEachDataSet(g().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(model, str(d.getReference())) << uid << " " << p;
    });
  }
}

// Vitreloy 1: six single values at phase 0, G and K the rounded values of
// E / 2(1 + v) and E / 3(1 - 2v).
TEST(MetallicGlassesP01_ZirconiumGlassesAndVitreloy, VitreloyConstantsFollowFromEAndV) {
  const auto single = [](int p) {
    const BlockOfData& d = g().at(VIT1, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    return DataTest::curveValue(d, 293.15);
  };
  const double E = single(P::ELASTIC_MODULUS), nu = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + nu)), single(P::SHEAR_MODULUS), 0.05);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), single(P::BULK_MODULUS), 0.05);
  EXPECT_GT(single(P::YIELD_STRENGTH), 0.0);
  EXPECT_GT(single(P::DENSITY), 0.0);
}

// Each fatigue curve at 293.15 K, R = -1, its falling segment reaching the
// endurance limit at the inner breakpoint, the label naming the stress kind.
TEST(MetallicGlassesP01_ZirconiumGlassesAndVitreloy, FatigueCurvesMeetTheirEnduranceLimits) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = g().at(VIT1, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double knee = d.getTemperature(1);
    const double falling = DataChecker::value(d, P::FATIGUE_S_N_CURVE, knee);
    const double limit = DataChecker::value(d, P::FATIGUE_S_N_CURVE, 0.5 * (knee + d.getTemperature(2)));
    EXPECT_NEAR(limit, falling, 0.01);
    EXPECT_GT(DataChecker::value(d, P::FATIGUE_S_N_CURVE, d.getTemperature(0)), 1.2 * limit);
    EXPECT_EQ("as-cast", g().phaseLabel(VIT1, P::FATIGUE_S_N_CURVE, 0));
    const std::string label = g().orientationLabel(VIT1, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(0u, label.find("tested at $$20C$$, R = -1, "));
    EXPECT_EQ(label.size() - 16, label.rfind(", maximum stress"));
  }
  EXPECT_EQ("tested at $$20C$$, R = -1, axial at 30 Hz, maximum stress",
            g().orientationLabel(VIT1, P::FATIGUE_S_N_CURVE, 0, 0));
}

}  // namespace
