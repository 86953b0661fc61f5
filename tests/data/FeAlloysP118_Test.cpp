// zDefineFeAlloysP118: Nitronic 40.  The record and its sets, the gaps the
// test conditions leave in the orientation indices, the resistivity pair
// and the B-H trio stored from one text, the isochronous-creep labels built
// from their times, the Larson-Miller and fatigue metadata, and the test
// temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// The reference is const, so the tests can look up sets but not alter what a later test reads.
const Steels& s() { return nitronic40(); }

}  // namespace

TEST(FeAlloysP118, AppendsItsRecord) {
  expectRows(s(), 118,
             {{NITRONIC40, "Nitronic 40",
               {{0, "S21900 / S21904"}, {4, "A276 / A314 / A412 / A429 / A473 / A580"}, {7, "5561"}}, "XM-10 21-6-9",
               "bal. Fe, (19-21.5) Cr, (8-10) Mn, (5.5-7.5) Ni, 0.08 C max, (0.15-0.4) N, 1 Si max, 0.06 P max, 0.03 S "
               "max (wt %)",
               95, 5, 0, 0}});
  // Visiting a set creates or raises its property's entry, so comparing whole maps also catches a
  // property that should not be there. The expected counts add up to 100, the same total as the 95
  // and 5 in the row above.
  std::map<int, int> perProperty;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData&) { ++perProperty[p]; });
  const std::map<int, int> expected = {{0, 1},  {1, 2},  {2, 1},  {3, 2},  {5, 9},  {6, 6},  {7, 5},  {8, 1},
                                       {10, 1}, {11, 1}, {13, 9}, {15, 5}, {16, 1}, {19, 1}, {21, 2}, {22, 7},
                                       {23, 5}, {24, 1}, {27, 1}, {29, 9}, {30, 8}, {31, 5}, {39, 17}};
  EXPECT_EQ(expected, perProperty);
  s().expectVersionCounts(100, {{"948 976", 1}});
  // Pins down which set carries the one differing history: property 5, phase 1, orientation 2.
  EXPECT_EQ("948 976", str(s().at(NITRONIC40, 5, 1, 2).getAddEditHistoryVersionStr()));
  // The identifiers form a std::set, so a size of 100 also proves that no two sets share property,
  // phase and orientation.
  EXPECT_EQ(100u, identifiers(s()).size());
}

// Each orientation index stands for one test condition in every phase of
// its property, so a phase without the condition leaves a gap.
TEST(FeAlloysP118, OrientationGaps) {
  // Closing a gap by renumbering would shift the conditions. Property 39 in phase 2 starts at
  // orientation 1, which keeps index 4 at 300 h there just as in phase 0.
  const struct {
    int property, phase;
    std::set<int> orientations;
  } gaps[] = {{22, 0, {0, 1, 2, 3}}, {22, 1, {0, 2, 3}}, {6, 0, {0, 1, 2}}, {6, 1, {0, 1, 2}},
              {30, 0, {0, 1, 2}},    {30, 2, {0, 1}},    {39, 0, {0, 1, 2, 3, 4, 5, 6}},
              {39, 1, {0, 1, 2, 3, 4, 5}}, {39, 2, {1, 2, 3, 4}}, {1, 0, {0, 1}}, {3, 0, {0, 1}}};
  for (const auto& g : gaps)
    EXPECT_EQ(g.orientations, orientations(s(), NITRONIC40, g.property, g.phase)) << g.property << " " << g.phase;
  EXPECT_EQ("in tension, sheet", s().orientationLabel(NITRONIC40, 3, 0, 0));
  EXPECT_EQ("in compression, sheet", s().orientationLabel(NITRONIC40, 3, 0, 1));
  // no conductivity curve between the cryogenic and the warm range
  EXPECT_EQ(118.16, s().at(NITRONIC40, 1, 0, 1).getTemperature(2));
  EXPECT_EQ(293, s().at(NITRONIC40, 1, 0, 0).getTemperature(0));
  // The cryogenic curve carries a composition of its own, while the warm one leaves the field
  // empty.
  EXPECT_EQ("", str(s().at(NITRONIC40, 1, 0, 0).getComposition()));
  EXPECT_NE("", str(s().at(NITRONIC40, 1, 0, 1).getComposition()));
}

TEST(FeAlloysP118, SetsStoredFromOneText) {
  expectTwin(s().at(NITRONIC40, 2, 0, -1), s().at(NITRONIC40, 10, 0, -1), "");
  // The conductivity is read as the reciprocal of the resistivity: 1 / 7.3e-7 is about 1,369,863,
  // so a tolerance of 1 is below one part in a million.
  EXPECT_NEAR(1.0 / 7.3e-7, valueAt(s().at(NITRONIC40, 10, 0, -1), 10, 293.15), 1);
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& b = s().at(NITRONIC40, 23, q, 0);
    const std::string condition = s().phaseLabel(NITRONIC40, 23, q);
    EXPECT_EQ(condition, str(b.note));
    // Phase 0 is measured up to a higher field than the other four phases.
    EXPECT_EQ(q == 0 ? 40800 : 15900, b.getTemperature(1));
    for (int p : {15, 7}) {
      expectSameCurve(b, s().at(NITRONIC40, p, q, 0));
      EXPECT_EQ(condition + ", calculated from the B v H curve", str(s().at(NITRONIC40, p, q, 0).note));
    }
    // Property 31 is the inverse curve with a text of its own, so its note is compared but not its
    // coefficients.
    EXPECT_EQ(condition, str(s().at(NITRONIC40, 31, q, 0).note));
    s().expectReferenceTemperature({NITRONIC40, 23, q, 0, 293.15});
  }
}

TEST(FeAlloysP118, IsochronousCreepLabels) {
  EXPECT_EQ("1,000 h", s().orientationLabel(NITRONIC40, 39, 0, 5));
  EXPECT_EQ("3,000 h", s().orientationLabel(NITRONIC40, 39, 0, 6));
  EXPECT_EQ("300 h", s().orientationLabel(NITRONIC40, 39, 2, 4));
  EXPECT_EQ("tested at $$700F$$, plastic strain, annealed", s().phaseLabel(NITRONIC40, 39, 1));
  // A result of 0 means the note begins with this text; the next check accepts its text at any
  // position.
  const std::string note = str(s().at(NITRONIC40, 39, 0, 5).note);
  EXPECT_EQ(0u, note.find("as-received annealed LL(0.072 inch)LL thick sheet, transverse, the data between 0 and EE(2^-3)EE "
                          "strain is interpolated"));
  EXPECT_NE(std::string::npos, note.find("data for 1,000 h, plastic strain, elastic strain is not included"));
  // Indexed by orientation, so hours[5] = 1000 belongs to the label "1,000 h". The extras hold the
  // time in the field that carries the stress ratio for fatigue sets.
  const double hours[] = {1, 10, 30, 100, 300, 1000, 3000};
  for (int r = 0; r < 7; ++r) {
    s().expectExtras({NITRONIC40, 39, 0, r, hours[r], 1e10, 1});
    s().expectReferenceTemperature({NITRONIC40, 39, 0, r, fahrenheit(500)});
  }
  s().expectExtras({NITRONIC40, 30, 1, 2, 0.5, 1e10, 1});
  EXPECT_EQ("1% plastic strain, annealed", s().phaseLabel(NITRONIC40, 30, 2));
}

TEST(FeAlloysP118, RuptureFatigueAndTestTemperatures) {
  for (int q : {0, 1}) {
    const BlockOfData& master = s().at(NITRONIC40, 22, q, 3);
    EXPECT_EQ("Master curve (LMP)", s().orientationLabel(NITRONIC40, 22, q, 3));
    EXPECT_EQ("calculated from the stress-rupture data", str(master.reference));
    // A master curve pools several test temperatures, so it stores 0 instead of a single one.
    EXPECT_EQ(0, master.getRefTemperatureK());
  }
  // The limits 922 and 1089 are 1200 F and 1500 F in kelvin, rounded. The two phases differ only
  // in the first value, 19.0 against 18.0.
  ElementTest::expectLmp(s().find(NITRONIC40, 22, 0, 3), s().orientation(NITRONIC40, 22, 0, 3), {19.0, 922, 1089, 5});
  ElementTest::expectLmp(s().find(NITRONIC40, 22, 1, 3), s().orientation(NITRONIC40, 22, 1, 3), {18.0, 922, 1089, 5});
  const double unknown = 1e10;
  // Both phases share the stress ratio 0.1; the last field is the stress concentration factor, 1
  // for smooth and 3 for notched specimens.
  for (int r = 0; r < 3; ++r) {
    s().expectExtras({NITRONIC40, 6, 0, r, 0.1, unknown, 1});
    s().expectExtras({NITRONIC40, 6, 1, r, 0.1, unknown, 3});
  }
  // the notched curves at 400 F and 700 F are one
  expectSameSegments(s().at(NITRONIC40, 6, 1, 1), s().at(NITRONIC40, 6, 1, 2));
  // Two room temperatures occur as stored: 293 for the expansion properties 0 and 8, 293.15 for
  // the fatigue test.
  const ReferenceTemperature temperatures[] = {
      {NITRONIC40, 22, 0, 0, fahrenheit(1200)}, {NITRONIC40, 22, 1, 2, fahrenheit(1500)},
      {NITRONIC40, 6, 0, 0, 293.15},            {NITRONIC40, 6, 1, 2, fahrenheit(700)},
      {NITRONIC40, 30, 2, 1, fahrenheit(700)},  {NITRONIC40, 0, 0, -1, 293},
      {NITRONIC40, 8, 0, -1, 293},              {NITRONIC40, 24, 0, -1, 0},
      {NITRONIC40, 16, 0, -1, 0},
  };
  for (const auto& t : temperatures) s().expectReferenceTemperature(t);
  // The expected temperatures come from fahrenheit() itself, so one result is held to a literal:
  // (1200 - 32) * 5 / 9 + 273.15 = 922.0389.
  EXPECT_NEAR(922.0388889, fahrenheit(1200), 1e-6);
  s().expectExtras({NITRONIC40, 21, 0, 1, 4.17e-05, unknown, 1});
  const BlockOfData& ys = s().at(NITRONIC40, 13, 3, 0);
  EXPECT_EQ(4, ys.getNumOfEqu());
  EXPECT_EQ(185.978874, valueAt(ys, 13, 650));
  EXPECT_EQ(20, s().at(NITRONIC40, 29, 0, 0).getTemperature(0));
}
