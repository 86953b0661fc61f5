// Aluminium-copper-magnesium alloy 2024: the record, the sets per property
// and version, the physical data (the melt and the elastic constants it
// shares with 2017, the resistivity stored twice, the diffusivities from
// conductivity, specific heat and density), the strengths after the hold,
// the stress-strain curves in tension and compression and the fatigue
// curves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/AlAlloysP06_Support.h"
#include "data/AlAlloysP10_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2024;
using AlAlloysTest::valueAt;

TEST(AlAlloysP10, AppendsTheAlloyAlone) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("2024", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  AlAlloysTest::expectDesignations(
      m, {{0, "A92024"}, {2, "AlCu4Mg1 / AlCu4Mg1.5 / AlCuMg2"}, {8, "A-U4G1"}, {1, "3.1355"}, {3, "A2024"}});
  EXPECT_EQ("24S L97 L98", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.8-4.9) Cu, (1.2-1.8) Mg"));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(773.15, m.getTsol());
  EXPECT_EQ(911.15, m.getTliq());
}

// 24 properties, 471 sets; the thermal-transport sets of the T8xx temper and
// the specific heat carry the later version codes, the creep-rate curves 994.
TEST(AlAlloysP10, SetsPerPropertyAndVersions) {
  using namespace AlAlloysTest;
  const PropertySets rows[] = {{DLL, 2},  {MTE, 2},   {RHO, 2}, {CTE, 1}, {K, 3},   {CP, 1},   {DIF, 3},  {NE, 1},
                               {E, 1},    {G, 1},     {NU, 1},  {B, 1},   {RES, 4}, {SIG, 4},  {UTS, 6},  {YS, 6},
                               {SSC, 24}, {SSCC, 14}, {FSN, 9}, {FEN, 2}, {SR, 37}, {CS, 158}, {IC, 182}, {CRR, 6}};
  const int total = expectSetsPerProperty(alloy(), rows);
  EXPECT_EQ(471, total);
  EXPECT_EQ(total, DataTest::countDataSets(alloy()));
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(alloy(), [&](int p, int q, int o, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    ++versions[v];
    if (v == "976") {
      EXPECT_EQ(2, o) << p;
    }
    if (v == "948 976") {
      EXPECT_TRUE(p == CP || (p == DIF && o < 2)) << p << "|" << o;
    }
    EXPECT_EQ(v == "994", p == CRR) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ((std::map<std::string, int>{{"948", 460}, {"948 976", 3}, {"976", 2}, {"994", 6}}), versions);
}

// The melt and the elastic constants are the sets 2017 carries; the solid's
// expansion and density start at 0 K, the melt's expansion at 922 K.
TEST(AlAlloysP10, MeltAndElasticConstantsAreThoseOf2017) {
  using namespace AlAlloysTest;
  for (int p : {RHO, DLL, MTE, CTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = set(p, 1);
    expectSameCurve(AlAlloy2017::set(p, 1), d);
    EXPECT_EQ(str(AlAlloy2017::set(p, 1).note), str(d.note));
    EXPECT_EQ("bal. Al, 4 Cu (wt %)", str(d.getComposition()));
    EXPECT_EQ(p == DLL || p == MTE ? 922.0 : 0.0, d.getRefTemperatureK());
  }
  for (int p : {E, G, NU, B}) {
    SCOPED_TRACE(p);
    expectSameCurve(AlAlloy2017::set(p, 0), set(p, 0));
    EXPECT_EQ(773.16, set(p, 0).getTemperature(1));
  }
  for (int p : {DLL, MTE, RHO}) EXPECT_EQ(0.0, set(p, 0).getTemperature(0)) << p;
  EXPECT_EQ(0u, str(set(E, 0).getReference()).find("room temperature value from"));
}

// The four resistivity curves are stored again as the conductivity, O temper
// at orientation 0 although it comes last.
TEST(AlAlloysP10, ResistivityStoredTwice) {
  using namespace AlAlloysTest;
  const char* tempers[] = {"O temper", "T4 temper", "T6 temper", "T86 temper"};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = set(RES, 0, o);
    const BlockOfData& sigma = set(SIG, 0, o);
    expectTwin(rho, sigma, str(rho.note));
    EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", str(sigma.note));
    EXPECT_EQ(0u, str(rho.note).find(tempers[o]));
    EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(alloy(), SIG, 0, o)));
    EXPECT_EQ("33|10|0|" + std::to_string(o), str(sigma.getDatasetUniqueIdentifierStr()));
    EXPECT_NEAR(1.0, valueAt(sigma, SIG, 293.16) * valueAt(rho, RES, 293.16), 1e-9);
  }
}

// The diffusivities are the conductivity of their temper over 4.184 times
// the specific heat and the density, which the checker cannot pair at the
// orientation level; the T8xx conductivity rises with temperature, as an
// alloy's does.
TEST(AlAlloysP10, DiffusivityFromConductivitySpecificHeatAndDensity) {
  using namespace AlAlloysTest;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(DIF, 0, o);
    EXPECT_EQ(str(DataTest::orientationLabel(alloy(), K, 0, o)), str(DataTest::orientationLabel(alloy(), DIF, 0, o)));
    const double lo = d.getTemperature(0), hi = std::fmin(700.0, d.getTemperature(d.getNumOfEqu()));
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      const double expected =
          valueAt(set(K, 0, o), K, T) / (4.184 * valueAt(set(CP, 0), CP, T) * valueAt(set(RHO, 0), RHO, T));
      EXPECT_NEAR(1.0, valueAt(d, DIF, T) / expected, 0.025) << o << " at " << T;
    }
  }
  const BlockOfData& k8 = set(K, 0, 2);
  for (double T = 100; T < 580; T += 40) EXPECT_LT(valueAt(k8, K, T), valueAt(k8, K, T + 40)) << T;
}

// One phase, the 10,000 h hold, with the tempers as orientations; the T86
// sets carry their strain rate; the T4 yield strength is flat from 298 K to
// 373 K; the O temper starts at room temperature, T3 and T86 at 20 K.
TEST(AlAlloysP10, StrengthsAfterTheHold) {
  const char* tempers[] = {"O temper, extrusions", "T3 temper", "T4 temper", "T6 temper", "T36 temper", "T86 temper"};
  for (int p : {UTS, YS})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(alloy(), p, 0)));
      EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(alloy(), p, 0, o)));
      const BlockOfData& d = set(p, 0, o);
      const std::string note = str(d.note);
      EXPECT_EQ(0u, note.find(std::string(tempers[o]) + ", value after hold of 10,000 h"));
      EXPECT_EQ(o == 5, note.find("Rockwell hardness B83") != std::string::npos);
      EXPECT_EQ(p == YS, AlAlloysTest::endsWith(note, ", 0.2% offset"));
      EXPECT_EQ(o == 5 ? 3.33e-4 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      EXPECT_EQ(o == 0 ? 293 : (o == 1 || o == 5 ? 20 : 77), d.getTemperature(0));
    }
  const BlockOfData& t4 = set(YS, 0, 2);
  EXPECT_EQ("4.144459655E+02", str(t4.getEquation(1)));
  EXPECT_NEAR(414.446, valueAt(t4, YS, 298.0), 0.01);
  EXPECT_NEAR(414.446, valueAt(t4, YS, 373.0), 0.01);
}

// Tension curves: a label that ends with the unknown strain rate goes with
// the rate 1e10, the others carry theirs; compression curves: the fourteen
// keys only, each with its phase's rate and its test temperature, and their
// peak stresses (sinh law) rise with the rate and fall with the temperature.
TEST(AlAlloysP10, StressStrainCurves) {
  int tension = 0;
  for (int q = 0; q < 8; ++q)
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = find(SSC, q, o);
      if (!d) continue;
      ++tension;
      const std::string label = str(DataTest::orientationLabel(alloy(), SSC, q, o));
      const bool unknown = AlAlloysTest::endsWith(label, "unknown strain rate");
      EXPECT_EQ(unknown, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() == 1e10) << q << "|" << o;
      EXPECT_EQ(0.0, d->getTemperature(0));
      if (label.find("$$") != std::string::npos && label.find("K$$") == std::string::npos) {
        EXPECT_NEAR(labelTemperature(label), d->getRefTemperatureK(), 1e-9) << q << "|" << o;
      }
    }
  EXPECT_EQ(24, tension);
  EXPECT_EQ(20.0, set(SSC, 2, 3).getRefTemperatureK());
  const double rates[] = {0.001, 0.01, 0.1, 1, 12.5};
  const double celsius[] = {145, 250, 365, 425};
  const bool present[5][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 1, 0}};
  double peak[5][4] = {};
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = find(SSCC, q, o);
      ASSERT_EQ(present[q][o], d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(rates[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d->getRefTemperatureK());
      EXPECT_EQ(0.6, d->getTemperature(2));
      for (int k = 0; k <= 60; ++k) peak[q][o] = std::fmax(peak[q][o], valueAt(*d, SSCC, 0.01 * k));
    }
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o + 1 < 4; ++o)
      if (present[q][o] && present[q][o + 1]) {
        EXPECT_GT(peak[q][o], peak[q][o + 1]) << q << "|" << o;
      }
  for (int o = 0; o < 4; ++o)
    for (int q = 0; q + 1 < 5; ++q)
      if (present[q][o] && present[q + 1][o]) {
        EXPECT_LT(peak[q][o], peak[q + 1][o]) << q << "|" << o;
      }
}

// S-N curves fully reversed with Kt 1; the extrusions' curves at 300 F to
// 600 F stand to the 20 C curve as their endurance limits to its 140 MPa;
// the cryogenic curves keep their kelvin test temperatures.
TEST(AlAlloysP10, FatigueCurves) {
  using AlAlloysTest::FSN;
  DataTest::forEachDataSet(alloy(), [](int p, int, int, const BlockOfData& d) {
    if (p == FSN || p == FEN) {
      AlAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    }
  });
  const double limits[] = {115, 85, 59, 52};
  for (int o = 3; o < 7; ++o)
    for (double n : {1e5, 1e6, 1e7, 1e8})
      EXPECT_NEAR(limits[o - 3] / 140, valueAt(set(FSN, 0, o), FSN, n) / valueAt(set(FSN, 0, 2), FSN, n), 0.02)
          << o << " at " << n;
  EXPECT_EQ(20.0, set(FSN, 0, 0).getRefTemperatureK());
  EXPECT_EQ(77.0, set(FSN, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, set(FSN, 0, 2).getRefTemperatureK());
  EXPECT_EQ(2e9, set(FSN, 1, 0).getTemperature(1));
  EXPECT_EQ(10.0, set(FEN, 1, 0).getTemperature(0));
  // corrosion fatigue in water lies below the curve in air
  for (double n : {1e5, 1e6, 1e7, 1e8})
    EXPECT_LT(valueAt(set(FSN, 1, 1), FSN, n), valueAt(set(FSN, 1, 0), FSN, n)) << n;
}
