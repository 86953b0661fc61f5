// The LOCTITE SI silicones, Stycast potting compounds and TEROSON MS sealants
// of zDefineElastomersP07: the records behind their three separators, the
// resistivity pairs, the density layouts, the curves through Stycast 4350's
// glass transition and the sealants' permittivity in ln f.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 15;
constexpr int RES = P::ELECTRICAL_RESISTIVITY;

const Elastomers& run() { return classRun(7, 19, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {11067, 11394, -1,    11401, 11402, -1,    11447, 11448,
                               11449, -1,    11078, 11079, 11080, 11089, 11085};
const std::vector<long> TEROSON = {11078, 11079, 11080, 11089, 11085};

// Every record is tagged "C"; the TEROSON sealants are modified silane
// polymers, the rest silicones; Stycast 5954 alone gives a filler loading.
TEST(ElastomersP07_LoctiteStycastTeroson, AppendsFifteenRecordsInOrder) {
  int materials = 0;
  expectRecords(run(), IDS, [&](const Material& m) {
    ++materials;
    bool ms = false;
    for (long id : TEROSON) ms = ms || id == m.getUniqueID();
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(ms ? 24 : 91, (int)m.getGenericPolymerType());
    const bool foam = m.getUniqueID() == 11401 || m.getUniqueID() == 11402;
    EXPECT_EQ(foam ? 0 : 1, expectConductivityMirrorsResistivity(m));
  });
  EXPECT_EQ(12, materials);
  expectFillerAndTg(run(), IDS, {{11449, 70}},
                    {{11067, -54 + 273.15},
                     {11447, -55 + 273.15},
                     {11449, -120 + 273.15},
                     {11078, -71 + 273.15},
                     {11079, -74 + 273.15},
                     {11080, -70 + 273.15},
                     {11089, -69 + 273.15},
                     {11085, -64 + 273.15}});
}

// Stycast 5954's resistivity is a minimum, so its conductivity a maximum.
TEST(ElastomersP07_LoctiteStycastTeroson, MinimumResistivity) {
  EXPECT_EQ("minimum value", givenNote(run().at(11449, RES, 0)));
  EXPECT_EQ(0u, givenNote(run().at(11449, P::ELECTRICAL_CONDUCTIVITY, 0)).find("maximum value, "));
}

// Cured density as a curve and uncured as a value where the data sheet
// gives both; the sealants and SI 5620 only the uncured; the foams none.
TEST(ElastomersP07_LoctiteStycastTeroson, DensityLayouts) {
  for (long uid : IDS) {
    if (uid < 0) continue;
    const bool both = uid == 11067 || uid == 11447 || uid == 11448 || uid == 11449;
    const bool foam = uid == 11401 || uid == 11402;
    EXPECT_EQ(both, run().find(uid, P::DENSITY, 0) != nullptr) << uid;
    EXPECT_EQ(!foam, run().find(uid, P::DENSITY, 1) != nullptr) << uid;
  }
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::THERMAL_CONDUCTIVITY, (int)P::DL_L, (int)P::MTE})
    EXPECT_TRUE(sameCurve(run().at(11401, p, 0), run().at(11402, p, 0))) << p;
  EXPECT_EQ(6, countSets(run().byId(11402)).curves + countSets(run().byId(11402)).singles);
  EXPECT_EQ(nullptr, run().find(11085, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("", givenNote(run().at(11085, P::ULTIMATE_TENSILE_STRENGTH, 0)));
}

// Stycast 4350 passes its -55 C glass transition at 218 K: every curve meets
// there, dL/L is zero at 293 K, and there is no CTE set.
TEST(ElastomersP07_LoctiteStycastTeroson, CurvesThroughTheGlassTransition) {
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    const BlockOfData& d = run().at(11447, p, 0);
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_EQ(218.0, d.getTemperature(1)) << p;
    const double left = DataTest::polynomialValue(d.getEquation(0), 218);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), 218), 1e-6 * std::fabs(left) + 1e-9) << p;
  }
  EXPECT_NEAR(0.0, valueOf(run(), 11447, P::DL_L, 0, -1, 293), 1e-9);
  EXPECT_EQ(nullptr, run().find(11447, P::CTE, 0));
}

// The sealants' permittivity is a quadratic in ln f through the values at 1
// kHz, 100 kHz and 1 MHz; SI 5611 S and SI 5620 give straight lines.
TEST(ElastomersP07_LoctiteStycastTeroson, PermittivityOfTheSealants) {
  const struct {
    long uid;
    double at1k, at100k, at1M;
  } sealants[] = {{11078, 4.44, 4.38, 4.33},
                  {11079, 5.17, 5.03, 4.97},
                  {11080, 5.36, 5.23, 5.16},
                  {11089, 5.47, 5.25, 5.18},
                  {11085, 6.6, 6.4, 6.3}};
  for (const auto& s : sealants) {
    const BlockOfData& d = run().at(s.uid, DK, 0, 0);
    EXPECT_NEAR(s.at1k, valueAt(d, DK, 1e3), 1e-6) << s.uid;
    EXPECT_NEAR(s.at100k, valueAt(d, DK, 1e5), 1e-6) << s.uid;
    EXPECT_NEAR(s.at1M, valueAt(d, DK, 1e6), 1e-6) << s.uid;
    EXPECT_EQ(nullptr, run().find(s.uid, DF, 0, 0)) << s.uid;
    EXPECT_EQ("IEC 60250", run().phaseLabel(s.uid, DK, 0)) << s.uid;
  }
  EXPECT_EQ(1e5, run().at(11394, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(1e6, run().at(11067, DF, 0, 0).getTemperature(1));
  EXPECT_EQ(5, expectVersionOnlyOn(run(), "992", P::SURFACE_ELECTRICAL_RESISTIVITY));
}

}  // namespace
