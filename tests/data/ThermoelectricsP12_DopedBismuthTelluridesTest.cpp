// zDefineThermoelectricsP12: Bi2Te3 doped with CuI and Pb, with Cu and with
// Na, and after a separator Bi2Te3 with FeTe2 inclusions.  What could slip:
// the separator fourth, the undoped samples that must be the twelfth
// class's own sets, which set of each pair its source gave (it changes
// within the FeTe2 series), the one p-type sample, the copper-doped curves
// that start below room temperature, and the carriers the labels state.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// The twelfth and thirteenth classes: this class's records follow the twelfth's three.
const Thermoelectrics& run() {
  static const Thermoelectrics r(11, 12, 25, 8);
  return r;
}

const Material& p11Telluride() { return run().record(1); }
const Material& cuiPb() { return run().record(3); }
const Material& copper() { return run().record(4); }
const Material& sodium() { return run().record(5); }
const Material& feTe2() { return run().record(7); }

TEST(ThermoelectricsP12, FourSeriesAndASeparator) {
  const long ids[] = {15433, 15574, 15650, -1, 15424};
  const int sets[] = {28, 16, 23, 0, 16};
  for (int i = 0; i < 5; ++i) {
    const Material& m = run().record(3 + i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    if (i == 3) continue;
    // every record is Bi2Te3 with its formula weight; the samples carry the dopants
    EXPECT_EQ(str(p11Telluride().getComposition()), str(m.getComposition())) << i;
    EXPECT_DOUBLE_EQ(p11Telluride().getMolecularWeight(), m.getMolecularWeight()) << i;
    EXPECT_EQ(i == 4 ? "" : "thermoelectric", str(m.getOtherNames())) << i;
  }
  EXPECT_EQ("", str(run().record(6).getElementFamily()));
  EXPECT_EQ(run().start() + 8, run().end());
}

// Each series: phase 0 "undoped" with one sample and phase 1 with the doped
// ones; the FeTe2 series one phase per content.  No set is phase-level.
TEST(ThermoelectricsP12, SamplesByPhaseAndOrientation) {
  const struct {
    const Material* m;
    int doped;
  } series[] = {{&cuiPb(), 6}, {&copper(), 3}, {&sodium(), 5}};
  for (const auto& s : series) {
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(*s.m, SEEBECK, 0)));
    EXPECT_EQ(nullptr, DataTest::dataSet(*s.m, SEEBECK, 0, 1));
    EXPECT_NE(nullptr, DataTest::dataSet(*s.m, SEEBECK, 1, s.doped - 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(*s.m, SEEBECK, 1, s.doped));
  }
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ("x = 0.0" + std::to_string(q + 1), str(DataTest::phaseLabel(feTe2(), SEEBECK, q)));
    EXPECT_EQ(nullptr, DataTest::dataSet(feTe2(), SEEBECK, q, 1)) << q;
  }
  for (int i = 3; i < 8; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int o, const BlockOfData&) {
      EXPECT_GE(o, 0) << i << " " << p << " " << q;
    });
  // the 0.5 wt % Na sample has no thermal conductivity
  EXPECT_EQ(nullptr, DataTest::dataSet(sodium(), K, 1, 4));
  EXPECT_NE(nullptr, DataTest::dataSet(sodium(), RES, 1, 4));
}

// The undoped samples are the twelfth class's sets of the same studies: the
// same texts, notes, references and versions under other labels.
TEST(ThermoelectricsP12, UndopedSamplesAreTheTwelfthClasssSets) {
  const struct {
    const Material* m;
    int property, orientation;
  } shared[] = {{&cuiPb(), K, 2},   {&cuiPb(), RES, 2},   {&cuiPb(), COND, 2},   {&cuiPb(), SEEBECK, 2},
                {&copper(), K, 9},  {&copper(), RES, 9},  {&copper(), COND, 9},  {&copper(), SEEBECK, 9},
                {&sodium(), K, 10}, {&sodium(), RES, 11}, {&sodium(), COND, 11}, {&sodium(), SEEBECK, 11}};
  for (const auto& s : shared) {
    const BlockOfData& mine = set(*s.m, s.property, 0, 0);
    const BlockOfData& p11 = set(p11Telluride(), s.property, 0, s.orientation);
    ASSERT_EQ(p11.getNumOfEqu(), mine.getNumOfEqu());
    for (int i = 0; i < mine.getNumOfEqu(); ++i) EXPECT_EQ(str(p11.getEquation(i)), str(mine.getEquation(i)));
    for (int i = 0; i <= mine.getNumOfEqu(); ++i) EXPECT_EQ(p11.getTemperature(i), mine.getTemperature(i));
    EXPECT_EQ(str(p11.getNote()), str(mine.getNote())) << s.property;
    EXPECT_EQ(str(p11.getReference()), str(mine.getReference())) << s.property;
    EXPECT_EQ(str(p11.getAddEditHistoryVersionStr()), str(mine.getAddEditHistoryVersionStr())) << s.property;
  }
}

// Every source gave conductivities but the FeTe2 study for x = 0.03 and
// 0.04, which gave resistivities.
TEST(ThermoelectricsP12, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i : {3, 4, 5})
    pairs += expectResistivityPairs(run().record(i), [](int, const BlockOfData&) { return false; });
  pairs += expectResistivityPairs(feTe2(), [](int q, const BlockOfData&) { return q >= 2; });
  EXPECT_EQ(21, pairs);
}

// The copper-doped resistivities start at 283 K, every other curve at 293 K.
TEST(ThermoelectricsP12, OnlyTheCopperDopedResistivitiesStartBelowRoomTemperature) {
  for (int i : {3, 4, 5, 7})
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const bool early = i == 4 && q == 1 && (p == RES || p == COND);
      EXPECT_EQ(early ? 283 : 293, d.getTemperature(0)) << i << " " << p << " " << q << " " << o;
    });
}

// The 0.5 wt % Na sample is p-type, every other sample n-type; a label that
// ends with carriers ends with the carriers its notes state, and the
// resistivities are 1 / (n e mu) of them, but for the CuI study's undoped
// sample (the source's own, 2.2 times it) and the FeTe2 study's x = 0.02
// sample (its own, 4.6 % below).
TEST(ThermoelectricsP12, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(7, expectRecordCarrierSigns(cuiPb()));
  EXPECT_EQ(4, expectRecordCarrierSigns(copper()));
  EXPECT_EQ(6, expectRecordCarrierSigns(sodium()));
  EXPECT_EQ(4, expectRecordCarrierSigns(feTe2()));
  EXPECT_GT(valueAt(set(sodium(), SEEBECK, 1, 4), SEEBECK, 293), 0);
  int compared = 0;
  for (int i : {3, 4, 5, 7}) {
    const Material& m = run().record(i);
    compared +=
        expectStatedCarrierResistivities(m, 0.01, [&](int q, int) { return (i == 3 && q == 0) || (i == 7 && q == 1); });
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      const std::string label = str(DataTest::orientationLabel(m, p, q, o));
      const size_t c = label.find("carrier concentration");
      if (c != std::string::npos) {
        EXPECT_NE(std::string::npos, str(d.getNote()).find(label.substr(c))) << label;
      }
    });
  }
  EXPECT_EQ(13, compared);
}

// Each FeTe2 content carries its own sample (Te 3 + 2x, Fe x).
TEST(ThermoelectricsP12, FeTe2SamplesByContent) {
  std::string last;
  for (int q = 0; q < 4; ++q) {
    const std::string c = str(set(feTe2(), K, q, 0).getComposition());
    EXPECT_NE(std::string::npos, c.find(" Fe (at %)")) << c;
    EXPECT_NE(last, c);
    last = c;
    for (int p : {SEEBECK, RES, COND}) EXPECT_EQ(c, str(set(feTe2(), p, q, 0).getComposition())) << p;
  }
}

}  // namespace
