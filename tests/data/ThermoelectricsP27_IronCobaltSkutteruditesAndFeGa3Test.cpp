// zDefineThermoelectricsP27: Fe-Co antimonide skutterudites unfilled, with
// Tl and with Ce, and FeGa3 undoped and with Sn, after two untagged
// separators.  What could slip: the records' order and IDs, the fillers
// left out of the material compositions but held by the tested samples,
// which studies gave conductivities, the stated carriers, the labels one
// phase carries under different properties, the shared FeGa3 texts, the
// quoted values and the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p27() { return classRun(27, 10); }

const Material& record(int i) { return p27().record(i); }

constexpr int Tl = 80, Ce = 57, Fe = 25, Co = 26, Sb = 50, Ga = 30, Sn = 49;
constexpr int DENSITY = DefinePropNames::DENSITY;

TEST(ThermoelectricsP27, EightMaterialsAndTwoSeparators) {
  const long ids[] = {-1, 1627, 1628, 15472, 15473, 15536, 15579, -1, 15516, 15517};
  const int sets[] = {0, 4, 4, 5, 25, 12, 20, 0, 5, 16};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(ids[i] < 0, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(i == 8, record(i).getMolecularWeight() > 0) << i;
  }
  EXPECT_EQ(p27().start() + 10, p27().end());
  EXPECT_EQ(std::string::npos, str(record(4).getComposition()).find("Tl"));
  EXPECT_EQ(std::string::npos, str(record(6).getComposition()).find("Ce"));
  EXPECT_NE(std::string::npos, str(record(5).getComposition()).find("Ce"));
  EXPECT_EQ("Tl Fe Co Sb", str(record(4).getElementFamily()));
}

// Records 1 to 4 gave resistivities, the Ce-filled and FeGa3 studies
// conductivities; the quoted curves of the Fe0.51 sample.
TEST(ThermoelectricsP27, PairsAndQuotedValues) {
  const int pairs[] = {0, 1, 1, 1, 5, 3, 5, 0, 1, 4};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i <= 4; })) << i;
  const Material& m = record(1);
  EXPECT_NEAR(31.34, valueAt(set(m, SEEBECK, 0, 0), SEEBECK, 293), 0.01);
  EXPECT_NEAR(0.041682, valueAt(set(m, K, 0, 0), K, 550), 1e-6);
  EXPECT_NEAR(1.0225e-5, valueAt(set(m, RES, 0, 0), RES, 293), 1e-9);
  EXPECT_NEAR(1 / 1.0225e-5, valueAt(set(m, COND, 0, 0), COND, 293), 5);
}

// Tested samples: Tl x, Fe 1.5, Co 2.5, Sb 12 on every set of a Tl phase,
// its density included; Ce x, Fe 3, Co 1, Sb 12 on every Fe3Co phase; the
// Ce-filled Fe2Co2 and Sn-doped samples on every set of their
// orientations; the stated carriers give the unfilled and Tl-filled
// resistivities at 293 K (the x = 0.2 sample's own curve aside).
TEST(ThermoelectricsP27, TestedSamplesAndStatedCarriers) {
  for (int q = 0; q < 5; ++q) {
    const double x = amountIn(str(DataTest::phaseLabel(record(4), SEEBECK, q)), "x = ");
    for (int p : {DENSITY, SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{Tl, x}, {Fe, 1.5}, {Co, 2.5}, {Sb, 12}}),
                str(set(record(4), p, q, 0).getComposition()));
    const double y = amountIn(str(DataTest::phaseLabel(record(6), SEEBECK, q)), "x = ");
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{Ce, y}, {Fe, 3}, {Co, 1}, {Sb, 12}}), str(set(record(6), p, q).getComposition()));
  }
  for (int o = 0; o < 3; ++o)
    for (int p : {SEEBECK, K, RES, COND}) {
      EXPECT_NE("", str(set(record(5), p, 0, o).getComposition()));
      EXPECT_EQ(str(set(record(9), SEEBECK, 1, o).getComposition()), str(set(record(9), p, 1, o).getComposition()));
    }
  EXPECT_EQ(compositionOf({{Fe, 25.5}, {Ga, 73.7}, {Sn, 0.8}}), str(set(record(9), K, 1, 2).getComposition()));
  for (int i : {1, 2, 3, 8})
    DataTest::forEachDataSet(record(i),
                             [&](int, int, int, const BlockOfData& d) { EXPECT_EQ("", str(d.getComposition())); });
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(3), 0.01));
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(4), 0.01, [](int q, int) { return q == 0; }));
}

// One phase index, several names: the unfilled Fe1.5 sample's density in
// "solid", its curves in the carrier label; the first Ce route's Seebeck
// orientation a powder, its other sets not; undoped FeGa3 repeated; the
// extrapolation only on that route's thermal conductivity.
TEST(ThermoelectricsP27, PlacesAndSharedTexts) {
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(3), DENSITY, 0)));
  EXPECT_EQ(0u, str(DataTest::phaseLabel(record(3), SEEBECK, 0)).find("carrier concentration = "));
  const Material& ce = record(5);
  EXPECT_EQ("skutterudite powder prepared by melting elemental powders",
            str(DataTest::orientationLabel(ce, SEEBECK, 0, 0)));
  for (int p : {K, RES, COND})
    EXPECT_EQ("skutterudite prepared by melting elemental powders", str(DataTest::orientationLabel(ce, p, 0, 0)));
  const std::string e50 = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  DataTest::forEachDataSet(ce, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(p == K && o == 0, str(d.getNote()).find(e50) != std::string::npos) << p << " " << o;
  });
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &a = set(record(8), p, 0), &b = set(record(9), p, 0);
    EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0))) << p;
    EXPECT_EQ(a.getTemperature(1), b.getTemperature(1)) << p;
  }
  EXPECT_EQ(623.16, set(record(9), K, 1, 2).getTemperature(1));
  EXPECT_EQ("", str(set(record(8), DENSITY, 0).getReference()));
  EXPECT_NEAR(7.8989898989899, valueAt(set(record(4), DENSITY, 2, 0), DENSITY, 293.15), 2e-6);
}

// The skutterudites are p-type, FeGa3 n-type; versions by study.
TEST(ThermoelectricsP27, SignsAndVersions) {
  int signs = 0;
  for (int i = 0; i < 10; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(21, signs);
  for (int i = 1; i < 10; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int, const BlockOfData& d) {
      int version = 964;
      if (i <= 2) version = p == K ? 948 : 962;
      if (i == 4 && p == DENSITY && q >= 3) version = 958;
      if (i == 6) version = 966;
      if (i >= 8) version = p == DENSITY ? 982 : 968;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q;
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
}

}  // namespace
