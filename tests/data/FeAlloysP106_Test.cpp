// zDefineFeAlloysP106: 13-8 Mo PH.  The record and its sets, the expansion of
// the aged conditions, the liquid phase, the resistivity and B-H loops with
// the H-B curve read the other way, the tensile layout by condition, the
// rupture and creep lines on their master curves and the fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP104_Support.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP104Test;

namespace {

const Steels& s() { return ph13_8(); }

}  // namespace

TEST(FeAlloysP106, AppendsItsRecord) {
  expectRows(s(), 106,
             {{PH138, "13-8 Mo PH",
               {{0, "S13800"}, {1, "1.4534"}, {2, "X3CrNiMoAl13-8-2"}, {4, "A564 / A693 / A705 / XM-13"},
                {7, "5629 / 5840 / 5864 / 5934"}},
               "precipitation hardening supertough 13-8 PH",
               "bal. Fe, 12.25 Cr, 7.5 Ni, 2 Mo, 0.9 Al, 0.05 C max, 0.1 Mn max, 0.1 Si max, 0.01 P max, 0.002 S max, "
               "0.002 N max, 0.04 Ti max (wt %)",
               56, 15, 1673.15, 1743.15}});
  s().expectVersionCounts(71, {{"988", 12}, {"948 988", 1}});
  EXPECT_EQ(71u, identifiers(s()).size());
  int most = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { most = std::max(most, d.getNumOfEqu()); });
  EXPECT_EQ(3, most);
  EXPECT_EQ(3, s().at(PH138, 31, 0, 0).getNumOfEqu());
  EXPECT_EQ(3, s().at(PH138, 5, 0, 4).getNumOfEqu());
  const BlockOfData& g = s().at(PH138, 11, 0);
  EXPECT_TRUE(g.isSinglePointData());
  EXPECT_EQ(293.15, g.getTemperature(0));
  EXPECT_EQ(293.15, g.getTemperature(1));
  EXPECT_EQ(75.8, valueAt(g, 11, 293.15));
}

// Five expansion curves (four conditions and their average), each zero at
// 293 K with its instantaneous coefficient as its slope; the melt's from
// 1814 K.
TEST(FeAlloysP106, ExpansionOfTheConditionsAndTheMelt) {
  const char* labels[] = {"H950", "H1000", "H1050", "H1100", "average"};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dl = s().at(PH138, 0, 0, o);
    EXPECT_EQ(labels[o], s().orientationLabel(PH138, 0, 0, o));
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
    for (double t : {300.0, 500.0, 750.0}) {
      const double slope = (valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5));
      EXPECT_NEAR(slope, valueAt(s().at(PH138, 16, 0, o), 16, t), 1e-9) << t;
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(PH138, 8, 0, o), 8, t), 0.005e-6) << t;
    }
    EXPECT_EQ(o == 4 ? "988" : "948", str(dl.getAddEditHistoryVersionStr()));
  }
  // the average lies between the extreme conditions
  EXPECT_GT(valueAt(s().at(PH138, 8, 0, 4), 8, 600), valueAt(s().at(PH138, 8, 0, 1), 8, 600));
  EXPECT_LT(valueAt(s().at(PH138, 8, 0, 4), 8, 600), valueAt(s().at(PH138, 8, 0, 3), 8, 600));
  const BlockOfData& melt = s().at(PH138, 0, 1);
  EXPECT_EQ(1814, melt.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(melt, 0, 1814), 1e-9);
  EXPECT_NEAR(0.197, valueAt(s().at(PH138, 9, 1), 9, 2000), 1e-12);
  EXPECT_EQ("948 988", str(s().at(PH138, 24, 0).getAddEditHistoryVersionStr()));
  // the melt expands from the solid's density downwards
  EXPECT_LT(valueAt(s().at(PH138, 24, 1), 24, 1814), valueAt(s().at(PH138, 24, 0), 24, 533));
  for (int p : {9, 25}) EXPECT_EQ(nullptr, s().find(PH138, p, 0)) << p;
}

TEST(FeAlloysP106, ResistivityAndMagneticLoops) {
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    const BlockOfData& rho = s().at(PH138, 2, q);
    expectTwin(rho, s().at(PH138, 10, q), str(rho.note));
  }
  EXPECT_EQ("corrected for thermal expansion", str(s().at(PH138, 2, 1).note));
  EXPECT_NEAR(1.0005e6, valueAt(s().at(PH138, 10, 0), 10, 293), 50);
  // one B-H curve stored three times; the permeabilities are B / H of it
  const BlockOfData& b = s().at(PH138, 23, 0, 0);
  for (int p : {15, 7}) {
    SCOPED_TRACE(p);
    expectSameSegments(b, s().at(PH138, p, 0, 0));
    EXPECT_EQ(str(s().at(PH138, 15, 0, 0).note), str(s().at(PH138, p, 0, 0).note));
  }
  EXPECT_EQ("H950 condition", str(b.note));
  EXPECT_NE(str(b.note), str(s().at(PH138, 15, 0, 0).note));
  EXPECT_NEAR(valueAt(b, 23, 5000) / 5000, valueAt(s().at(PH138, 7, 0, 0), 7, 5000), 1e-9);
  EXPECT_NEAR(1.0692, valueAt(b, 23, 13090), 1e-4);
  EXPECT_DOUBLE_EQ(293.15, b.getRefTemperatureK());
  const std::set<std::string> ids = identifiers(s());
  for (const char* id : {"1023|23|0|0", "1023|15|0|0", "1023|7|0|0", "1023|2|0|-1", "1023|10|0|-1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // the H-B curve reads the B-H curve back
  const BlockOfData& h = s().at(PH138, 31, 0, 0);
  EXPECT_EQ(0.0544, h.getTemperature(0));
  EXPECT_EQ(1.214, h.getTemperature(3));
  for (double field : {835.0, 3000.0, 10000.0, 21000.0})
    EXPECT_NEAR(field, valueAt(h, 31, valueAt(b, 23, field)), 0.02 * field) << field;
}

// Properties 5, 13 and 29: single room-temperature values for H950, H1025,
// H1050 and H1150, curves for H1000 and H1100; phase 0 keeps a label of its
// own in each group of properties.
TEST(FeAlloysP106, TensileLayoutAndPhaseLabels) {
  for (int p : {5, 13, 29})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s().at(PH138, p, 0, o);
      EXPECT_EQ(o != 1 && o != 4, d.isSinglePointData());
      EXPECT_EQ(s().orientationLabel(PH138, 5, 0, o), s().orientationLabel(PH138, p, 0, o));
      if (d.isSinglePointData()) {
        EXPECT_EQ(s().orientationLabel(PH138, p, 0, o), str(d.note));
      }
    }
  EXPECT_EQ(77, s().at(PH138, 5, 0, 1).getTemperature(0));
  const std::map<std::string, std::vector<int>> labels = {
      {str(PhaseOrientationNames::SOLID_PHASE), {0, 1, 2, 3, 5, 8, 10, 11, 13, 16, 19, 24, 27, 29}},
      {"H950 condition", {7, 15, 23, 31}},
      {"H1100", {4}},
      {"H1000 forged bar", {22}},
      {"H1000", {6, 14}}};
  for (const auto& l : labels)
    for (int p : l.second) EXPECT_EQ(l.first, s().phaseLabel(PH138, p, 0)) << p;
  EXPECT_EQ("0.2% plastic strain, H1000 forged bar", s().phaseLabel(PH138, 30, 0));
  // the stronger the condition, the higher its room-temperature strength
  double last = 1e9;
  for (int o = 0; o < 6; ++o) {
    const double u = valueAt(s().at(PH138, 5, 0, o), 5, 293.15);
    EXPECT_LT(u, last) << o;
    last = u;
  }
}

// Rupture and creep lines at 500, 700 and 1000 F lie on their master curves
// (C = 20, orientation 3); the creep strength stays below the rupture
// strength.
TEST(FeAlloysP106, RuptureAndCreepOnTheirMasterCurves) {
  const double f[] = {500, 700, 1000};
  for (int p : {22, 30}) {
    SCOPED_TRACE(p);
    const BlockOfData* master = s().find(PH138, p, 0, 3);
    expectMasterCurve(master, s().orientation(PH138, p, 0, 3), {20, 533, 811, 5}, p == 22 ? 11.19 : 11.34,
                      p == 22 ? 18.66 : 18.65);
    if (!master) continue;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& line = s().at(PH138, p, 0, o);
      EXPECT_EQ(3, (int)line.getEquationType());
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), line.getRefTemperatureK());
      for (double t : {10.0, 100.0, 1000.0}) {
        const double lmp = line.getRefTemperatureK() * (20 + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(*master, p, lmp), valueAt(line, p, t), 0.02 * valueAt(line, p, t)) << o << " " << t;
      }
      if (p == 30) {
        EXPECT_EQ(0.2, line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_LT(valueAt(line, 30, 100), valueAt(s().at(PH138, 22, 0, o), 22, 100)) << o;
      }
    }
  }
  EXPECT_EQ(0.2, s().at(PH138, 30, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, s().at(PH138, 22, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(FeAlloysP106, FatigueMetadata) {
  const struct {
    int property, orientation;
    double r, kt;
    int segments;
  } rows[] = {{6, 0, -1, 1, 1}, {6, 1, 0.1, 1, 1}, {6, 2, 0.5, 1, 1}, {6, 3, -1, 1, 2},
              {6, 4, -1, 2.8, 2}, {6, 5, -1, 3.8, 2}, {14, 0, 0, 1, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << " " << r.orientation);
    const BlockOfData& d = s().at(PH138, r.property, 0, r.orientation);
    expectExtras(d, r.r, 1e10, r.kt);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(valueAt(d, r.property, d.getTemperature(0)), valueAt(d, r.property, end));
    if (r.segments == 2) {
      EXPECT_EQ(1e8, end);
      const double knee = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, 6, knee * 0.999), valueAt(d, 6, knee * 1.001), 0.002 * valueAt(d, 6, knee));
    }
  }
  // the notches lower the rotating-beam endurance limit
  EXPECT_GT(valueAt(s().at(PH138, 6, 0, 3), 6, 1e8), valueAt(s().at(PH138, 6, 0, 4), 6, 1e8));
  EXPECT_GT(valueAt(s().at(PH138, 6, 0, 4), 6, 1e8), valueAt(s().at(PH138, 6, 0, 5), 6, 1e8));
}
