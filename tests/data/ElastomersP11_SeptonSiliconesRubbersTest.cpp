// The SEPTON styrenic block copolymers, the silicones, the Eccocoat records
// and the generic rubbers of zDefineElastomersP11: the records behind their
// four separators, the rubber compositions built from their repeat units,
// the generic silicone's elastic constants through E and G, and the rubbers'
// thermal data from 60 to 300 K.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 22;

const Elastomers& run() { return classRun(11, 7, RECORDS); }

const std::vector<long> IDS = {-1,   14897, 14895, 14896, -1,  822, 3141, 824, 825, 17244, -1,
                               1817, 1818,  1819,  -1,    826, 827, 828,  829, 830, 831,   1816};

TEST(ElastomersP11_SeptonSiliconesRubbers, AppendsTwentyTwoRecordsInOrder) {
  const std::map<long, int> types = {{14897, 0}, {14895, 17}, {14896, 17}, {826, 90}, {827, 25},
                                     {828, 0},   {829, 9},    {830, 26},   {831, 62}, {1816, 0}};
  expectRecords(run(), IDS, [&](const Material& m) {
    const auto t = types.find(m.getUniqueID());
    EXPECT_EQ(t != types.end() ? t->second : 91, (int)m.getGenericPolymerType()) << m.getUniqueID();
    EXPECT_EQ(0.0, m.getMolecularWeight());
  });
  expectFillerAndTg(run(), IDS, {}, {{14895, -59 + 273.15}, {14896, -57 + 273.15}, {827, 208}, {829, 224}});
  EXPECT_EQ(64, [] {
    int n = 0;
    for (int i = 0; i < RECORDS; ++i) n += countSets(run().record(i)).curves + countSets(run().record(i)).singles;
    return n;
  }());
}

// The rubbers' compositions are their repeat units in weight and atom per
// cent from the atomic weights: C9H16 (IIR), C4H5Cl (CR), C5H8 (NR), C4H8
// (PIB).
TEST(ElastomersP11_SeptonSiliconesRubbers, CompositionsFromRepeatUnits) {
  const double* w = ElementTest::atomicWeights();
  const struct {
    long uid;
    double c, h, cl;
  } units[] = {{828, 9, 16, 0}, {829, 4, 5, 1}, {830, 5, 8, 0}, {831, 4, 8, 0}};
  for (const auto& u : units) {
    const double mass = u.c * w[5] + u.h * w[0] + u.cl * w[16];
    char carbon[32];
    std::snprintf(carbon, sizeof carbon, "%.2f C, ", 100 * u.c * w[5] / mass);
    const std::string composition = str(run().byId(u.uid).getComposition());
    EXPECT_EQ(0u, composition.find(carbon)) << u.uid << ": " << composition;
    EXPECT_NE(std::string::npos, composition.find("(at %)")) << u.uid;
  }
}

// The generic silicone's Poisson's ratio follows from its E and G, nu = E /
// 2G - 1 (the source warns that the errors may be large: it gives 0.04 to
// 0.3 where a rubber has nearly 0.5).
TEST(ElastomersP11_SeptonSiliconesRubbers, ElasticConstantsThroughEAndG) {
  EXPECT_EQ(11, countSets(run().byId(822)).curves);
  for (double t = 300; t <= 440; t += 20) {
    const double e = valueOf(run(), 822, P::ELASTIC_MODULUS, 0, -1, t);
    const double g = valueOf(run(), 822, P::SHEAR_MODULUS, 0, -1, t);
    const double nu = valueOf(run(), 822, P::POISSONS_RATIO, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, nu, 0.02) << t;
  }
}

// The rubbers' curves from 60 or 80 K to 300 K: conductivity and specific
// heat positive and the specific heat rising, through the glass transition,
// from 80 to 300 K.
TEST(ElastomersP11_SeptonSiliconesRubbers, RubberThermalCurves) {
  for (long uid : {826L, 827L, 828L, 829L, 830L}) {
    SCOPED_TRACE(uid);
    for (double t = 80; t <= 300; t += 10) {
      EXPECT_GT(valueOf(run(), uid, P::THERMAL_CONDUCTIVITY, 0, -1, t), 0.0) << t;
      EXPECT_GT(valueOf(run(), uid, P::THERMAL_DIFFUSIVITY, 0, -1, t), 0.0) << t;
    }
    EXPECT_GT(valueOf(run(), uid, P::SPECIFIC_HEAT, 0, -1, 300), 2 * valueOf(run(), uid, P::SPECIFIC_HEAT, 0, -1, 80));
  }
}

// Emissivities between 0 and 1; the melt curves thin with shear rate; the
// red paste's conductivity is newer; ebonite's density cites nothing.
TEST(ElastomersP11_SeptonSiliconesRubbers, EmissivityMeltAndOddities) {
  for (long uid : {1817L, 1818L, 1819L}) {
    const BlockOfData& e = run().at(uid, P::HEMI_TOTAL_EMISSIVITY, 0);
    for (double t = e.getTemperature(0); t <= e.getTemperature(1); t += 25) {
      EXPECT_GT(valueAt(e, P::HEMI_TOTAL_EMISSIVITY, t), 0.0) << uid;
      EXPECT_LT(valueAt(e, P::HEMI_TOTAL_EMISSIVITY, t), 1.0) << uid;
    }
  }
  for (long uid : {14897L, 14895L, 14896L}) {
    const BlockOfData& d = run().at(uid, P::APPARENT_VISCOSITY, 1, 0);
    EXPECT_GT(valueAt(d, P::APPARENT_VISCOSITY, d.getTemperature(0)),
              valueAt(d, P::APPARENT_VISCOSITY, d.getTemperature(d.getNumOfEqu())))
        << uid;
    EXPECT_NEAR(473.15, d.getRefTemperatureK(), 1e-9) << uid;
  }
  EXPECT_EQ("982", str(run().at(17244, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(run().at(1816, P::DENSITY, 0).getReference()));
  EXPECT_EQ("LL(1 mm)LL thick compression molded sheet", run().phaseLabel(14895, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

}  // namespace
