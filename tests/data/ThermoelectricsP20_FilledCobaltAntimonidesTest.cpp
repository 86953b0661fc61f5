// zDefineThermoelectricsP20: CoSb3 skutterudites filled with In, with Yb and
// In, with Ba, Yb and Eu and with Tl (and Sn for Sb), and with Rh for Co.
// What could slip: the records' order and IDs, a tested sample that does
// not match its label, which studies gave conductivities, the Yb phase
// whose thermal conductivity has one orientation more than its other
// properties, the low-temperature ranges, the carriers the notes state and
// the study texts taken from the catalogue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p20() {
  static const Thermoelectrics run(20, 20, 25, 6);
  return run;
}

const Material& record(int i) { return p20().record(i); }

// The number after "<name> = " in a label.
double labelNumber(const std::string& label, const std::string& name) {
  const size_t at = label.find(name + " = ");
  EXPECT_NE(std::string::npos, at) << label;
  return std::atof(label.c_str() + at + name.size() + 3);
}

TEST(ThermoelectricsP20, SixMaterialsInLoadOrder) {
  const long ids[] = {15622, 15601, 15612, 16089, 16127, 16128};
  const int sets[] = {20, 25, 12, 20, 10, 15};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(i >= 2, record(i).getMolecularWeight() > 0) << i;
    EXPECT_NE("", str(record(i).getComposition())) << i;
  }
  EXPECT_EQ(p20().start() + 6, p20().end());
  EXPECT_NEAR(58.933 + 3 * 121.76, record(3).getMolecularWeight(), 0.05);
  EXPECT_NEAR(4 * (58.933 + 3 * 121.76), record(4).getMolecularWeight(), 0.2);
}

// The Yb/In and Rh studies gave conductivities; everyone else resistivities.
TEST(ThermoelectricsP20, PairsNameTheReciprocalOnTheDerivedSet) {
  const std::string kestrum = str(ReferencesThermoelectrics::YB_COSB3_MELT_SPUN_JEM_2009);
  int pairs = 0;
  for (int i = 0; i < 6; ++i)
    pairs += expectResistivityPairs(
        record(i), [&](int, const BlockOfData& r) { return i != 3 && str(r.getReference()) != kestrum; });
  EXPECT_EQ(23, pairs);
}

// Every set of a place carries that place's tested sample; the samples
// follow the labels: In x in the In series, Yb 0.2 and In x in the double
// filled one, 20 x Rh atoms in 24 Co + Rh per 76 Sb (the source's amounts),
// Tl m, Sn n and Sb 12 - n.
TEST(ThermoelectricsP20, TestedSamplesFollowTheLabels) {
  const int Co = 26, Sb = 50, In = 48, Yb = 69, Rh = 44, Tl = 80, Sn = 49;
  for (int q = 0; q < 5; ++q) {
    const std::string label = str(DataTest::phaseLabel(record(0), SEEBECK, q));
    const double x = std::atof(label.c_str() + label.find("In") + 2);
    EXPECT_EQ(compositionOf({{Co, 4}, {Sb, 12}, {In, x}}), str(set(record(0), K, q).getComposition())) << label;
  }
  for (int o = 0; o < 3; ++o) {
    const double x = labelNumber(str(DataTest::orientationLabel(record(1), K, 1, o)), "x");
    EXPECT_EQ(compositionOf({{Co, 4}, {Sb, 12}, {Yb, 0.2}, {In, x}}), str(set(record(1), RES, 1, o).getComposition()));
  }
  for (int o = 0; o < 3; ++o) {
    const double x = labelNumber(str(DataTest::orientationLabel(record(3), K, 1, o)), "x");
    EXPECT_EQ(compositionOf({{Co, 24 - 20 * x}, {Rh, 20 * x}, {Sb, 76}}),
              str(set(record(3), SEEBECK, 1, o).getComposition()));
  }
  for (int o = 0; o < 3; ++o) {
    const std::string label = str(DataTest::orientationLabel(record(5), K, 0, o));
    const double m = labelNumber(label, "m"), n = labelNumber(label, "n");
    EXPECT_EQ(compositionOf({{Tl, m}, {Co, 4}, {Sn, n}, {Sb, 12 - n}}),
              str(set(record(5), COND, 0, o).getComposition()));
  }
  // One text per place, a different one at every place.
  for (int i = 0; i < 6; ++i) {
    std::set<std::string> samples;
    std::map<std::string, std::string> byPlace;
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string place = str(DataTest::phaseLabel(record(i), p, q)) + "|" +
                                (o < 0 ? "" : str(DataTest::orientationLabel(record(i), p, q, o)));
      const std::string sample = str(d.getComposition());
      EXPECT_NE("", sample) << i << " " << place;
      if (!byPlace.count(place)) byPlace[place] = sample;
      EXPECT_EQ(byPlace[place], sample) << i << " " << place;
    });
    for (const auto& entry : byPlace) samples.insert(entry.second);
    // The Yb phase's four orientations are one sample.
    EXPECT_EQ(i == 1 ? byPlace.size() - 3 : byPlace.size(), samples.size()) << i;
  }
}

// The Yb phase: four thermal conductivity orientations, three of the
// others; the first from one study, the rest from the rapid solidification
// study, whose labels, notes and reference come from the catalogue.
TEST(ThermoelectricsP20, YtterbiumPhaseByStudy) {
  const Material& m = record(1);
  EXPECT_EQ(4, countSetsOf(m, K) - 3);
  for (int p : {SEEBECK, RES, COND}) EXPECT_EQ(3, countSetsOf(m, p) - 3) << p;
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 0, 3));
  EXPECT_EQ(847.16, set(m, K, 0, 0).getTemperature(1));
  for (int p : {SEEBECK, RES, COND}) EXPECT_EQ(863.16, set(m, p, 0, 0).getTemperature(1)) << p;
  const std::string base = str(ReferencesThermoelectrics::YB_COSB3_MELT_SPUN_JEM_2009_BASE_NOTE);
  const std::string sps = str(PhaseOrientationNames::SPARK_PLASMA_SINTERED());
  for (int o = 1; o < 4; ++o) {
    const BlockOfData& k = set(m, K, 0, o);
    const std::string label = str(DataTest::orientationLabel(m, K, 0, o));
    EXPECT_EQ(str(ReferencesThermoelectrics::YB_COSB3_MELT_SPUN_JEM_2009), str(k.getReference())) << o;
    EXPECT_EQ(0u, str(k.getNote()).find(base)) << o;
    EXPECT_NE(std::string::npos, base.find(sps));
    EXPECT_EQ(label.size() - sps.size(), label.rfind(sps)) << label;
    // The label's author tag opens the study's citation.
    EXPECT_EQ(0u, str(k.getReference()).find(label.substr(0, label.find(',')))) << label;
  }
  const std::string first = str(DataTest::orientationLabel(m, K, 0, 0));
  EXPECT_EQ(0u, str(set(m, K, 0, 0).getReference()).find(first));
  EXPECT_EQ(0u, str(set(m, K, 1, 0).getReference()).find(first));
  EXPECT_NE(std::string::npos, str(DataTest::phaseLabel(m, K, 1)).find(first));
}

// The Ba/Yb/Eu samples from 5 K (thermal conductivity from 293 K), the Tl
// samples from 10 or 14 K to 293.16 K; the rest from 293 K.
TEST(ThermoelectricsP20, LowTemperatureRanges) {
  DataTest::forEachDataSet(
      record(2), [](int p, int, int, const BlockOfData& d) { EXPECT_EQ(p == K ? 293 : 5, d.getTemperature(0)) << p; });
  for (int i : {4, 5})
    DataTest::forEachDataSet(record(i), [&](int, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      EXPECT_TRUE(d.getTemperature(0) == 10 || d.getTemperature(0) == 14) << i;
      EXPECT_EQ(293.16, d.getTemperature(d.getNumOfEqu())) << i;
    });
  for (int i : {0, 1, 3})
    DataTest::forEachDataSet(record(i), [&](int, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      EXPECT_EQ(293, d.getTemperature(0)) << i;
    });
}

// Densities: single values with no note of their own (read back as the
// room-temperature value note), phase by phase, rising with Rh and
// with the Tl and Sn content; versions by record.
TEST(ThermoelectricsP20, DensitiesAndVersions) {
  const int D = DefinePropNames::DENSITY;
  EXPECT_EQ(4, countSetsOf(record(3), D));
  EXPECT_EQ(2, countSetsOf(record(4), D));
  EXPECT_EQ(3, countSetsOf(record(5), D));
  for (int i : {3, 4, 5}) {
    double last = 0;
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      if (p != D) return;
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(d.getNote()));
      EXPECT_EQ(293.15, d.getTemperature(0));
      const double rho = valueAt(d, D, 293.15);
      EXPECT_GT(rho, last) << i;
      last = rho;
    });
  }
  for (int i = 0; i < 6; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(i < 3 ? 968 : 970, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      if (!d.isSinglePointData()) {
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      }
    });
}

// n-type but for the mixed x = 0.3 Rh sample and the p-type m = 0.8 sample;
// the Tl samples' resistivities are 1 / (n e mu) of their stated carriers.
TEST(ThermoelectricsP20, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0;
  for (int i = 0; i < 6; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(22, signs);
  EXPECT_GT(valueAt(set(record(5), SEEBECK, 0, 2), SEEBECK, 293), 0);
  const BlockOfData& mixed = set(record(3), SEEBECK, 1, 2);
  EXPECT_LT(valueAt(mixed, SEEBECK, 293), 0);
  EXPECT_GT(valueAt(mixed, SEEBECK, 755), 0);
  EXPECT_EQ(2, expectStatedCarrierResistivities(record(4), 0.01));
}

}  // namespace
