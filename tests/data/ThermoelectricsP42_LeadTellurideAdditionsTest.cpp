// zDefineThermoelectricsP42: sintered n-type lead telluride with InSe, with
// Sn on top of 0.4 at% InSe and with In4SnSe4.  What could slip: the
// records out of ID order, the undoped samples repeating other samples
// (lead telluride's sample sintered at 600 C, the 0.4 at% InSe sample with
// its composition), the values the source states, the compositions from
// the labels, the pairs and signs, and the one segment of every curve.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p42() { return classRun(42, 3); }
const Material& inSe() { return p42().record(0); }
const Material& sn() { return p42().record(1); }
const Material& in4SnSe4() { return p42().record(2); }

const int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
const int SE = 33, IN = 48, SN = 49, TE = 51, PB = 81;

TEST(ThermoelectricsP42, ThreeMaterialsWithoutSeparator) {
  EXPECT_EQ(p42().start() + 3, p42().end());
  const long ids[] = {15570, 15571, 15569};
  const int sets[] = {25, 25, 35};
  for (int i = 0; i < 3; ++i) {
    const Material& m = p42().record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m));
    EXPECT_EQ("Pb Te", str(m.getElementFamily()));
    EXPECT_EQ(compositionOf({{PB, 1}, {TE, 1}}), str(m.getComposition()));
    EXPECT_EQ("", str(m.getOtherNames()));
    // Every set one segment from 293 to 773.16 K.
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(1, d.getNumOfEqu()) << p << " " << q << " " << o;
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(773.16, d.getTemperature(1));
      EXPECT_EQ(966, d.getLastAddEditHistoryVersion());
      EXPECT_LE(0, o);
    });
  }
}

// The undoped InSe and In4SnSe4 samples are lead telluride's sample
// sintered at 600 C; the undoped start of the Sn series is the 0.4 at%
// InSe sample, labelled without its step.
TEST(ThermoelectricsP42, UndopedSamplesRepeatOthers) {
  const Material& pbte = classRun(39, 3).record(1);
  const int props[] = {SEEBECK, K, TD, RES, COND};
  const int pbtePhase[] = {2, 2, 1, 2, 2}, pbteOrientation[] = {4, 1, 0, 4, 4};
  for (int i = 0; i < 5; ++i) {
    const int p = props[i];
    const BlockOfData& its = set(pbte, p, pbtePhase[i], pbteOrientation[i]);
    for (const Material* m : {&inSe(), &in4SnSe4()}) {
      const BlockOfData& mine = set(*m, p, 0, 0);
      EXPECT_EQ(curveTexts(its), curveTexts(mine)) << p;
      EXPECT_EQ(str(its.getNote()), str(mine.getNote())) << p;
      EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << p;
      EXPECT_EQ("", str(mine.getComposition()));
    }
    const BlockOfData &start = set(sn(), p, 0, 0), &step = set(inSe(), p, 1, 2);
    EXPECT_EQ(curveTexts(step), curveTexts(start)) << p;
    EXPECT_EQ(str(step.getNote()), str(start.getNote())) << p;
    EXPECT_EQ(str(step.getComposition()), str(start.getComposition())) << p;
    EXPECT_FALSE(str(start.getComposition()).empty());
    const std::string label = str(DataTest::orientationLabel(inSe(), p, 1, 2));
    EXPECT_EQ(label.substr(label.find(", ") + 2), str(DataTest::orientationLabel(sn(), p, 0, 0))) << p;
  }
}

TEST(ThermoelectricsP42, StatedValues) {
  const BlockOfData& s = set(inSe(), SEEBECK, 0, 0);
  EXPECT_NEAR(-65.62, valueAt(s, SEEBECK, 293), 0.01);
  EXPECT_NEAR(-219.31, valueAt(s, SEEBECK, 773.16), 0.01);
  EXPECT_NEAR(1 / 4.117e-6, valueAt(set(inSe(), COND, 0, 0), COND, 293), 10);
  const BlockOfData& r = set(inSe(), RES, 1, 0);
  EXPECT_NEAR(4.096e-6, valueAt(r, RES, 293), 1e-9);
  EXPECT_NEAR(2.498e-5, valueAt(r, RES, 773.16), 1e-8);
  EXPECT_NEAR(0.02802, valueAt(set(inSe(), K, 1, 1), K, 293), 1e-5);
}

// Every set of a doped sample carries the composition its label's step
// gives: InSe as In and Se for Pb and Te, Sn on top of 0.4 at% InSe, and
// In4SnSe4 as four In, one Sn and four Se per formula.
TEST(ThermoelectricsP42, CompositionsFromTheLabels) {
  int samples = 0;
  for (int i = 0; i < 3; ++i) {
    const Material& m = p42().record(i);
    for (int o = 0; DataTest::dataSet(m, SEEBECK, 1, o); ++o) {
      ++samples;
      const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 1, o));
      const double a = std::atof(label.c_str()) / 100;
      std::string composition;
      if (i == 0) composition = compositionOf({{PB, 1 - a}, {TE, 1 - a}, {IN, a}, {SE, a}});
      if (i == 1) composition = compositionOf({{PB, 0.996 - a}, {TE, 0.996 - a}, {IN, 0.004}, {SE, 0.004}, {SN, a}});
      if (i == 2) composition = compositionOf({{PB, 1 - a}, {TE, 1 - a}, {IN, 4 * a}, {SN, a}, {SE, 4 * a}});
      for (int p : {SEEBECK, K, TD, RES, COND}) {
        EXPECT_EQ(composition, str(set(m, p, 1, o).getComposition())) << label << " " << p;
        EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, 1, o)));
      }
    }
  }
  EXPECT_EQ(14, samples);
}

// Every pair is a conductivity the source gave; every Seebeck coefficient
// is negative over its range; every resistivity but the undoped sample's
// (the source's own, 4% below) is 1 / (n e mu) of its stated carriers at
// 293 K.
TEST(ThermoelectricsP42, PairsSignsAndCarriers) {
  const int samples[] = {5, 5, 7};
  for (int i = 0; i < 3; ++i) {
    const Material& m = p42().record(i);
    EXPECT_EQ(samples[i], expectResistivityPairs(m, [](int, const BlockOfData&) { return false; }));
    EXPECT_EQ(samples[i], expectRecordCarrierSigns(m));
    EXPECT_EQ(i == 1 ? 5 : samples[i] - 1,
              expectStatedCarrierResistivities(m, 0.02, [i](int q, int) { return i != 1 && q == 0; }));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p != SEEBECK) return;
      for (double T = 293; T <= 773.16; T += 24) EXPECT_LT(valueAt(d, p, T), 0) << q << " " << o << " " << T;
    });
  }
  double rho = 0;
  ASSERT_TRUE(statedCarrierResistivity(str(set(inSe(), RES, 0, 0).getNote()), rho));
  EXPECT_NEAR(0.96, valueAt(set(inSe(), RES, 0, 0), RES, 293) / rho, 0.01);
}

}  // namespace
