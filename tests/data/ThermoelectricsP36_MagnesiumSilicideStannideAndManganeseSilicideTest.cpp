// zDefineThermoelectricsP36 as far as it has come: its opening separator,
// Bi-doped Mg2Si0.55Sn0.4Ge0.05 at four Bi contents, a separator and
// Mn2.7Cr0.3Si4Al2 undoped and with In for Al.  What could slip: the
// separators' empty tags, each sample's Bi in its label's formula and its
// composition, the one density the study gives for all, the In taken from
// the Al, the phase-level undoped sample, the sources having given
// conductivities, the signs, and the versions.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p36() { return classRun(36, 4); }

const Material& record(int i) { return p36().record(i); }

const int AL = 12, MG = 11, SI = 13, CR = 23, MN = 24, GE = 31, IN = 48, SN = 49;
const int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP36, SeparatorsAndRecords) {
  EXPECT_EQ(p36().start() + 4, p36().end());
  for (int i : {0, 2}) {
    const Material& s = record(i);
    EXPECT_EQ(-1, s.getUniqueID()) << i;
    EXPECT_EQ(Material::BREAK_STRING, s.getFullName()) << i;
    EXPECT_TRUE(str(s.getElementFamily()).empty()) << i;
    EXPECT_EQ(0, DataTest::countDataSets(s)) << i;
  }
  const Material& mn = record(3);
  EXPECT_EQ(15487, mn.getUniqueID());
  EXPECT_EQ(36, DataTest::countDataSets(mn));
  EXPECT_EQ(compositionOf({{MN, 2.7}, {CR, 0.3}, {SI, 4}, {AL, 2}}), str(mn.getComposition()));
  EXPECT_FALSE(str(mn.getMaterialNote()).empty());
  const Material& m = record(1);
  EXPECT_EQ(18925, m.getUniqueID());
  EXPECT_EQ(20, DataTest::countDataSets(m));
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.55}, {SN, 0.4}, {GE, 0.05}}), str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(0, m.getTmp());
}

// Every set of a sample is composed with the formula of its label, the Bi
// taken from the silicon; the four densities are one value.
TEST(ThermoelectricsP36, SamplesByTheirFormulas) {
  const Material& m = record(1);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ(0, o) << p << " " << q;
    EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << label;
    EXPECT_NEAR(0.55, amountIn(label, "Si") + amountIn(label, "Bi"), 1e-12) << label;
    EXPECT_NEAR(amountIn(label, "Bi"), amountIn(str(DataTest::phaseLabel(m, p, q)), "x = "), 1e-12) << label;
    EXPECT_EQ(994, d.getLastAddEditHistoryVersion()) << p << " " << q;
  });
  const BlockOfData& first = set(m, RHO, 0, 0);
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = set(m, RHO, q, 0);
    EXPECT_TRUE(d.isSinglePointData()) << q;
    EXPECT_EQ(valueAt(first, RHO, 293.15), valueAt(d, RHO, 293.15)) << q;
    EXPECT_EQ(str(first.getNote()), str(d.getNote())) << q;
  }
}

// The studies gave conductivities; the Bi-doped samples, the undoped
// Mn-Cr-Si-Al and its In-substituted samples to x = 0.4 are n-type, the
// others hold both carriers: their Seebeck coefficients cross zero.
TEST(ThermoelectricsP36, PairsAndSigns) {
  for (int i : {1, 3}) {
    EXPECT_EQ(i == 1 ? 4 : 9, expectResistivityPairs(record(i), [](int, const BlockOfData&) { return false; })) << i;
  }
  EXPECT_EQ(4, expectRecordCarrierSigns(record(1)));
  EXPECT_EQ(6, expectRecordCarrierSigns(record(3)));
  const Material& m = record(3);
  for (int o = 5; o < 8; ++o) {
    const BlockOfData& s = set(m, SEEBECK, 1, o);
    EXPECT_LT(valueAt(s, SEEBECK, s.getTemperature(0)), 0) << o;
    EXPECT_GT(valueAt(s, SEEBECK, s.getTemperature(1)), 0) << o;
  }
}

// The undoped sample is written under its phase alone, without a
// composition, its pair's note without the extrapolation of its others;
// the In-substituted samples are composed with the In of their labels in
// place of Al, their pairs ending below their other curves.
TEST(ThermoelectricsP36, IndiumForAluminium) {
  const Material& m = record(3);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
    EXPECT_EQ(q == 0, o < 0) << p << " " << q << " " << o;
    EXPECT_EQ(p == RES || p == COND || q == 0 ? 858.16 : 898.16, d.getTemperature(1)) << p << " " << q << " " << o;
    if (q == 0) {
      EXPECT_TRUE(str(d.getComposition()).empty()) << p;
      return;
    }
    const double in = amountIn(str(DataTest::orientationLabel(m, p, q, o)), "x = ");
    EXPECT_EQ(compositionOf({{MN, 2.7}, {CR, 0.3}, {SI, 4}, {AL, 2 - in}, {IN, in}}), str(d.getComposition()))
        << p << " " << o;
  });
  const std::string pair = str(set(m, COND, 0).getNote()), seebeck = str(set(m, SEEBECK, 0).getNote());
  EXPECT_EQ(0u, seebeck.find(pair));
  EXPECT_LT(pair.size(), seebeck.size());
  EXPECT_EQ(seebeck, str(set(m, K, 0).getNote()));
}

}  // namespace
