// zDefineThermoelectricsP36 as far as it has come: its opening separator
// and Bi-doped Mg2Si0.55Sn0.4Ge0.05 at four Bi contents.  What could slip:
// the separator's empty tag, each sample's Bi in its label's formula and
// its composition, the one density the study gives for all, the source
// having given conductivities, the signs, and the version.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p36() { return classRun(36, 2); }

const Material& record(int i) { return p36().record(i); }

const int MG = 11, SI = 13, GE = 31, SN = 49;
const int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP36, SeparatorThenTheBismuthDopedSolidSolution) {
  EXPECT_EQ(p36().start() + 2, p36().end());
  const Material& s = record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, s.getFullName());
  EXPECT_TRUE(str(s.getElementFamily()).empty());
  EXPECT_EQ(0, DataTest::countDataSets(s));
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

// The study gave conductivities; all four samples are n-type.
TEST(ThermoelectricsP36, PairsAndSigns) {
  EXPECT_EQ(4, expectResistivityPairs(record(1), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(4, expectRecordCarrierSigns(record(1)));
}

}  // namespace
