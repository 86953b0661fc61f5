// zDefineThermoelectricsP35 as far as it has come: Li-doped Mg2Si0.2Sn0.8
// and the separator tagged Si after it.  What could slip: the separator's
// tag, the source having given conductivities, each property's own label
// for the 1 at% sample beside the one carrier text of its notes, the
// samples' Li, and the version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p35() { return classRun(35, 2); }

const Material& record(int i) { return p35().record(i); }

const int MG = 11, SI = 13, SN = 49;

TEST(ThermoelectricsP35, LithiumDopedStannideThenTheSiliconSeparator) {
  EXPECT_EQ(p35().start() + 2, p35().end());
  const Material& m = record(0);
  EXPECT_EQ(15450, m.getUniqueID());
  EXPECT_EQ(6, DataTest::countDataSets(m));
  EXPECT_EQ("thermoelectric", str(m.getOtherNames()));
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.2}, {SN, 0.8}}), str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  const Material& s = record(1);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, s.getFullName());
  EXPECT_EQ("Si", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
}

// The study gave conductivities; the Seebeck coefficients are p-type.
TEST(ThermoelectricsP35, PairsAndSigns) {
  EXPECT_EQ(2, expectResistivityPairs(record(0), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(2, expectRecordCarrierSigns(record(0)));
}

// The 1 at% sample's pair is labelled by other carriers than its Seebeck
// coefficient, while all its notes name the Seebeck coefficient's; every
// set of a sample is composed with the label's Li.
TEST(ThermoelectricsP35, EachPropertyLabelsItsSample) {
  const Material& m = record(0);
  const std::string seebeck = str(DataTest::orientationLabel(m, SEEBECK, 0, 0));
  const std::string pair = str(DataTest::orientationLabel(m, RES, 0, 0));
  EXPECT_NE(seebeck, pair);
  EXPECT_EQ(seebeck.substr(0, 10), pair.substr(0, 10));
  EXPECT_EQ(pair, str(DataTest::orientationLabel(m, COND, 0, 0)));
  const std::string carriers = seebeck.substr(10);
  for (int p : {SEEBECK, RES, COND}) {
    EXPECT_NE(std::string::npos, str(set(m, p, 0, 0).getNote()).find(carriers)) << p;
    EXPECT_EQ(std::string::npos, str(set(m, p, 0, 0).getNote()).find(pair.substr(10))) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ("Li doped", str(DataTest::phaseLabel(m, p, q)));
    const double li = std::atof(label.c_str()) / 100;
    EXPECT_EQ(compositionOf({{MG, 2}, {2, li}, {SI, 0.2}, {SN, 0.8}}), str(d.getComposition())) << label;
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << o;
  });
}

}  // namespace
