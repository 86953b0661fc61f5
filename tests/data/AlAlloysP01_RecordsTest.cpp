// Aluminium alloy 1100: the two records the class appends, its sets by
// property and phase, the element data it shares, the resistivity and
// conductivity pair, the temperatures converted when the data are loaded and
// the metadata of the stress-strain, fatigue and stress-rupture curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/AlAlloysP01_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy1100;
using AlAlloysTest::expectExtras;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

namespace {

int setsOf(int property, int phase = -2) {
  int n = 0;
  DataTest::forEachDataSet(records().byId(UID), [&](int p, int q, int, const BlockOfData&) {
    n += p == property && (phase == -2 || q == phase);
  });
  return n;
}

}  // namespace

TEST(AlAlloysP01, AppendsASeparatorAndTheAlloy) {
  const AlAlloysTest::Grades& g = records();
  EXPECT_EQ(g.start() + 2, g.end());
  const Material& sep = g.record(0);
  EXPECT_EQ(Material::BREAK_STRING, sep.getFullName());
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("Al", str(sep.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  AlAlloysTest::expectRecord(g.record(1), {UID, "1100", {{0, "A91100"}, {2, "Al99.0Cu"}, {8, "A45"}}, "",
                                           "bal. Al, 0.95 (Fe+Si) max, 0.2 Cu, 0.1 Zn, 0.05 Mn (wt %)", 916.15,
                                           928.15, 252});
  EXPECT_EQ("", str(g.record(1).getMaterialNote()));
  EXPECT_EQ(-1, g.materials()[(FXint)g.end()].getUniqueID());
}

// The sets of each property, and of each phase where a property has several.
TEST(AlAlloysP01, SetsPerPropertyAndPhase) {
  const struct {
    int property, phase, sets;
  } rows[] = {
      {DLL, -2, 1}, {CTE, -2, 1}, {MTE, -2, 1}, {RHO, -2, 1}, {K, -2, 1},   {CP, -2, 3},  {DIF, -2, 1},
      {E, -2, 1},   {G, -2, 1},   {NU, -2, 1},  {B, -2, 1},   {RES, -2, 1}, {SIG, -2, 1}, {UTS, -2, 4},
      {YS, -2, 4},  {SSC, -2, 11}, {SSC, 0, 7}, {SSC, 1, 1},  {SSC, 4, 1},  {FSN, -2, 18}, {FSN, 0, 4},
      {FSN, 1, 6},  {FSN, 2, 4},  {FSN, 3, 4},  {SR, -2, 27}, {SR, 0, 9},   {SR, 1, 5},   {SR, 2, 5},
      {SR, 3, 8},   {CS, -2, 50}, {IC, -2, 123},
  };
  int total = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.sets, setsOf(r.property, r.phase)) << "property " << r.property << ", phase " << r.phase;
    if (r.phase == -2) total += r.sets;
  }
  EXPECT_EQ(252, total);
  // the specific heat is phase-level in the solid, liquid and gas
  for (int ph = 0; ph < 3; ++ph) EXPECT_NE(nullptr, records().find(UID, CP, ph));
  EXPECT_EQ(nullptr, records().find(UID, CP, 0, 0));
}

// 1100 takes elemental aluminium's specific heat and elastic constants: the
// same texts as the pure grades of the family.
TEST(AlAlloysP01, ElementDataAreThoseOfThePureGrades) {
  const AlAlloysTest::Grades& pure = AlAlloysTest::pureGrades();
  const struct {
    int property, phase;
  } shared[] = {{CP, 0}, {CP, 1}, {CP, 2}, {E, 0}, {G, 0}, {NU, 0}, {B, 0}};
  for (const auto& s : shared) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData& mine = set(s.property, s.phase);
    const BlockOfData& theirs = pure.at(22, s.property, s.phase);
    AlAlloysTest::expectSameCurve(mine, theirs);
    EXPECT_EQ(str(theirs.note), str(mine.note));
  }
  EXPECT_EQ(933.16, set(CP, 0).getTemperature(4));
  EXPECT_EQ(933, set(CP, 1).getTemperature(0));
  EXPECT_EQ(1, set(CP, 1).getNumOfEqu());
}

TEST(AlAlloysP01, ResistivityAndConductivityArePairs) {
  const BlockOfData& rho = set(RES, 0, 0);
  const BlockOfData& sigma = set(SIG, 0, 0);
  AlAlloysTest::expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(2, rho.getNumOfEqu());
  EXPECT_EQ(4, rho.getTemperature(0));
  EXPECT_EQ(19, rho.getTemperature(1));
  EXPECT_DOUBLE_EQ(1 / valueAt(rho, RES, 100), valueAt(sigma, SIG, 100));
  const std::string note = str(sigma.note);
  EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", note);
}

// The set ranges the data start from and the O-temper strengths appended
// after the H tempers at orientation 0.
TEST(AlAlloysP01, RangesAndOrientationsOfThePhysicalData) {
  for (int p : {E, G, NU, B}) EXPECT_EQ(0, set(p, 0).getTemperature(0)) << p;
  EXPECT_EQ(4, set(K, 0, 0).getTemperature(0));
  EXPECT_EQ(366, set(K, 0, 0).getTemperature(4));
  EXPECT_EQ("F temper", AlAlloysTest::str(DataTest::orientationLabel(records().byId(UID), K, 0, 0)));
  EXPECT_EQ("F temper", AlAlloysTest::str(DataTest::orientationLabel(records().byId(UID), DIF, 0, 0)));
  EXPECT_EQ("948 976", str(set(DIF, 0, 0).getAddEditHistoryVersionStr()));
  for (int p : {UTS, YS}) {
    EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(records().byId(UID), p, 0)));
    const char* tempers[] = {"O temper", "H12 temper", "H14 temper", "H18 temper"};
    for (int o = 0; o < 4; ++o) EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(records().byId(UID), p, 0, o)));
  }
  // the yield strengths' second segments are constants
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(YS, 0, o);
    const double a = d.getTemperature(1), b = d.getTemperature(2);
    EXPECT_DOUBLE_EQ(valueAt(d, YS, a + 0.01 * (b - a)), valueAt(d, YS, b - 0.01 * (b - a))) << o;
  }
}

// Celsius and Fahrenheit test temperatures are converted at load; the
// cryogenic ones are stored in kelvin as written.
TEST(AlAlloysP01, TestTemperaturesAreConvertedAtLoad) {
  const double rt = TempConversion::convertCtoK(20);
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {SSC, 0, 0, 20},   {SSC, 0, 1, 76},   {SSC, 0, 2, 195},  {SSC, 0, 3, rt},
      {SSC, 0, 4, TempConversion::convertFtoK(200)},           {SSC, 0, 5, TempConversion::convertFtoK(350)},
      {SSC, 0, 6, TempConversion::convertFtoK(550)},           {SSC, 1, 0, rt}, {SSC, 4, 0, rt},
      {FSN, 0, 0, rt},   {FSN, 1, 0, 77},   {FSN, 1, 1, TempConversion::convertFtoK(-110)},
      {FSN, 3, 3, TempConversion::convertFtoK(500)},           {SR, 0, 0, TempConversion::convertFtoK(75)},
      {SR, 0, 1, TempConversion::convertCtoK(100)},            {SR, 0, 7, TempConversion::convertFtoK(550)},
      {SR, 0, 8, 0},     {SR, 3, 7, 0},     {DLL, 0, 0, 293},  {MTE, 0, 0, 293}, {CTE, 0, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, set(r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.property << " " << r.phase << " " << r.orientation;
  EXPECT_NEAR(366.4833, set(SSC, 0, 4).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(194.2611, set(FSN, 1, 1).getRefTemperatureK(), 1e-4);
}

TEST(AlAlloysP01, StressStrainMetadata) {
  for (int o = 0; o < 4; ++o) expectExtras(set(SSC, 0, o), 0.00033, 1e10, 1.0);
  for (int o = 4; o < 7; ++o) expectExtras(set(SSC, 0, o), 1e10, 1e10, 1.0);
  for (int ph = 1; ph < 5; ++ph) expectExtras(set(SSC, ph, 0), 1e10, 1e10, 1.0);
  EXPECT_EQ(1, set(SSC, 0, 0).getNumOfEqu());
  EXPECT_EQ(0.3715, set(SSC, 0, 0).getTemperature(1));
  // each note's strength label: the curve starts at the yield it names and
  // ends near the true stress of its tensile strength (the quoted H16 curve
  // ends 3 % above it)
  const struct {
    int phase;
    double uts, ys, end;
  } rt[] = {{1, 132.0, 122.7, 0.015}, {2, 171.0, 157.0, 0.015}, {3, 111.0, 99.3, 0.025}, {4, 125.0, 119.0, 0.035}};
  for (const auto& r : rt) {
    const BlockOfData& d = set(SSC, r.phase, 0);
    EXPECT_EQ(r.end, d.getTemperature(d.getNumOfEqu())) << r.phase;
    EXPECT_NEAR(r.ys, valueAt(d, SSC, 0), 0.01 * r.ys) << r.phase;
    EXPECT_NEAR(r.uts * std::exp(r.end), valueAt(d, SSC, r.end), (r.phase == 1 ? 0.04 : 0.02) * r.uts) << r.phase;
  }
}

TEST(AlAlloysP01, FatigueMetadataAndStressKind) {
  int n = 0;
  DataTest::forEachDataSet(records().byId(UID), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != FSN) return;
    ++n;
    SCOPED_TRACE(testing::Message() << q << " " << o);
    expectExtras(d, -1.0, 1e10, 1.0);
    EXPECT_EQ(7, d.getEquationType());
    const std::string label = str(DataTest::orientationLabel(records().byId(UID), p, q, o));
    const std::string note = str(d.note);
    const std::string kind = "maximum stress";
    EXPECT_EQ(kind, label.substr(label.size() - kind.size()));
    EXPECT_EQ(kind, note.substr(note.size() - kind.size()));
  });
  EXPECT_EQ(18, n);
  // the quoted room-temperature O-temper curve: 55 MPa at 1e5 cycles, the
  // 34 MPa of its note at 1e8
  EXPECT_NEAR(55.0, valueAt(set(FSN, 0, 0), FSN, 1e5), 0.1);
  EXPECT_NEAR(34.0, valueAt(set(FSN, 0, 0), FSN, 1e8), 0.1);
}

// The three plate curves share their note, citation and tested batch; they
// alone carry a composition and the version "976".
TEST(AlAlloysP01, PlateRuptureCurvesShareTheirTexts) {
  const BlockOfData& first = set(SR, 0, 5);
  EXPECT_FALSE(str(first.getComposition()).empty());
  EXPECT_EQ("976", str(first.getAddEditHistoryVersionStr()));
  for (int o : {6, 7}) {
    const BlockOfData& d = set(SR, 0, o);
    EXPECT_EQ(str(first.note), str(d.note));
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
  }
  int withComposition = 0;
  DataTest::forEachDataSet(records().byId(UID), [&](int, int, int, const BlockOfData& d) {
    withComposition += !str(d.getComposition()).empty();
  });
  EXPECT_EQ(3, withComposition);
  EXPECT_EQ("948 976", str(set(SR, 0, 8).getAddEditHistoryVersionStr()));
}

TEST(AlAlloysP01, RuptureMasterCurves) {
  const Material& m = records().byId(UID);
  const struct {
    int phase, orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } rows[] = {{0, 8, {15.6, 297, 589, 12}, 4.336, 10.213},
              {1, 4, {19.0, 297, 478, 5}, 5.34, 10.51},
              {2, 4, {16.0, 297, 478, 10}, 4.45, 9.08}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.phase);
    const Orientation* o = DataTest::orientation(m, SR, r.phase, r.orientation);
    FeAlloysTest::expectMasterCurve(DataTest::dataSet(m, SR, r.phase, r.orientation), o, r.lmp, r.first, r.last);
  }
  const BlockOfData* h18 = DataTest::dataSet(m, SR, 3, 7);
  ElementTest::expectLmp(h18, DataTest::orientation(m, SR, 3, 7), {14.0, 297, 534, 12});
  ASSERT_NE(nullptr, h18);
  ASSERT_EQ(2, h18->getNumOfEqu());
  // the two segments meet at 7.54 with one stress
  EXPECT_NEAR(29.04, valueAt(*h18, SR, 7.54), 0.01);
  EXPECT_NEAR(97.4, valueAt(set(SR, 0, 8), SR, 4.336), 0.1);
  EXPECT_NEAR(90.1, valueAt(set(SR, 0, 0), SR, 0.1), 0.1);
  EXPECT_NEAR(74.0, valueAt(set(SR, 0, 0), SR, 1000), 0.1);
  // the H18 curves at 100 C and 300 F run to 100,000 h and 10,000 h
  EXPECT_EQ(100000, set(SR, 3, 1).getTemperature(1));
  EXPECT_EQ(10000, set(SR, 3, 2).getTemperature(1));
}

// A rupture curve at one temperature is its temper's master curve at that
// temperature (the H18 curves that cross the master's breakpoint within
// 2 %; the plate curves have their own line).
TEST(AlAlloysP01, RuptureCurvesFollowTheirMasterCurve) {
  const Material& m = records().byId(UID);
  const int masters[] = {8, 4, 4, 7};
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(SR, ph, masters[ph]);
    for (int o = 0; o < masters[ph]; ++o) {
      if (ph == 0 && o >= 5) continue;
      const BlockOfData& d = set(SR, ph, o);
      const double T = d.getRefTemperatureK(), C = master.getLMP_Constant();
      const double tolerance = (ph == 0 && o == 0) ? 0.08 : 0.02;  // the quoted 75 F curve lies within the spread
      for (double t = d.getTemperature(0); t <= d.getTemperature(1) * 1.0001; t *= 10) {
        const double x = T * (C + std::log10(t)) / 1000;
        EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(master, SR, x), tolerance)
            << str(DataTest::orientationLabel(m, SR, ph, o)) << ", phase " << ph << " at " << t << " h";
      }
    }
  }
}
