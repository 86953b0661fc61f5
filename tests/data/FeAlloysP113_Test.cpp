// zDefineFeAlloysP113: Custom 450 and Custom 455.  The records and their
// sets, the identifiers, the two resistivity loops, the order of single
// values and curves, the room-temperature moduli of Custom 455 against its
// modulus curve, the test temperatures, the fatigue and Larson-Miller
// metadata, and the moduli of strip that follow the longitudinal curve.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

// The tests in this file all read the data through this const reference, so they can check the
// sets but not change them.
const Steels& s() { return custom450And455(); }

}  // namespace

TEST(FeAlloysP113, AppendsItsRecords) {
  expectRows(s(), 113,
             {{CUSTOM450, "Custom 450",
               {{0, "S45000"}, {4, "A564 / A693 / A705 / A959 / XM-25"}, {7, "5763 / 5773 / 5863"}}, "",
               "bal. Fe, (14-16) Cr, (5-7) Ni, (1.25-1.75) Cu, (0.5-1) Mo, 0.05 C max, 1 Si max, 0.03 P max, 0.03 S max "
               "(wt %)",
               41, 4, 0, 0},
              {CUSTOM455, "Custom 455",
               {{0, "S45500"}, {4, "A313 / A564 / A693 / A705 / XM-16"}, {7, "5578 / 5647 / 5860"}},
               "martensitic SA564 XM-16",
               "bal. Fe, (11-12.5) Cr, (7.5-9.5) Ni, (1.5-2.5) Cu, 0.5 Mo max, 0.05 C max, (0.1-0.5) Nb, (0.8-1.4) Ti, 0.5 "
               "Mn max, 0.5 Si max, 0.04 P max, 0.03 S max (wt %)",
               26, 3, 0, 0}});
  // Each set adds one to its material and property. A property without sets gets no entry, so the
  // comparison below fails on a property too many as well as on one missing.
  std::map<long, std::map<int, int>> perProperty;
  s().forEachSet([&](const Material& m, int p, int, int, const BlockOfData&) { ++perProperty[m.getUniqueID()][p]; });
  const std::map<long, std::map<int, int>> expected = {
      {CUSTOM450, {{0, 2}, {1, 1}, {2, 2}, {3, 6}, {5, 6}, {6, 9}, {8, 2}, {10, 2}, {13, 6}, {22, 1}, {24, 1}, {29, 6},
                   {30, 1}}},
      {CUSTOM455, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {8, 1}, {10, 1}, {11, 1}, {13, 3}, {16, 1}, {19, 1},
                   {22, 4}, {24, 1}, {27, 1}, {29, 3}}}};
  // The inner counts add up to 45 for Custom 450 and 29 for Custom 455. These are the 41 + 4 and
  // 26 + 3 of the rows above, and together the 74 below, so adding or removing a set means
  // changing all three places.
  EXPECT_EQ(expected, perProperty);
  s().expectVersionCounts(74, {});
}

TEST(FeAlloysP113, IdentifiersAndLoops) {
  const std::set<std::string> ids = identifiers(s());
  // A std::set drops duplicates, so a size of 74 for 74 sets shows that no two share an
  // identifier. The texts below follow the argument order of at(): material, property, phase,
  // orientation.
  EXPECT_EQ(74u, ids.size());
  for (const char* id : {"1031|2|0|1", "1031|10|0|1", "1031|3|1|2", "1031|6|4|0", "1031|30|0|0", "1032|0|0|-1",
                         "1032|3|1|0", "1032|11|0|-1", "1032|22|1|2", "1032|6|3|0"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& rho = s().at(CUSTOM450, 2, 0, o);
    EXPECT_TRUE(rho.isSinglePointData());
    expectTwin(rho, s().at(CUSTOM450, 10, 0, o), str(rho.note));
  }
  // The block filed under 10 is read here as property 2, which returns the stored resistivity and
  // not its reciprocal. The property number passed to valueAt therefore decides which of the two
  // quantities comes back.
  EXPECT_EQ(8.5e-7, valueAt(s().at(CUSTOM450, 10, 0, 1), 2, 293.15));
  const BlockOfData& rho = s().at(CUSTOM455, 2, 0, 0);
  expectTwin(rho, s().at(CUSTOM455, 10, 0, 0), "annealed and aged at $$500C$$");
  // The label spells the temper with "&" where the note above has "and". Both are compared
  // character by character, so the two texts cannot be swapped.
  EXPECT_EQ("annealed & aged at $$500C$$", s().orientationLabel(CUSTOM455, 2, 0, 0));
  EXPECT_EQ("H900 strip, in compression", s().phaseLabel(CUSTOM450, 3, 1));
  EXPECT_EQ("0.2% plastic strain, H900 strip", s().phaseLabel(CUSTOM450, 30, 0));
}

// S6 and S7 are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the tension curve
// at 293 K with v = 0.3.
TEST(FeAlloysP113, RoomTemperatureModuliOfCustom455) {
  const double e = valueAt(s().at(CUSTOM455, 3, 0, 0), 3, 293);
  EXPECT_NEAR(195.1295, e, 1e-4);
  const double nu = valueAt(s().at(CUSTOM455, 19, 0, -1), 19, 293.15);
  EXPECT_EQ(0.3, nu);
  EXPECT_EQ("", str(s().at(CUSTOM455, 19, 0, -1).note));
  EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(s().at(CUSTOM455, 11, 0, -1), 11, 293.15), 1e-4);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(s().at(CUSTOM455, 27, 0, -1), 27, 293.15), 1e-4);
}

TEST(FeAlloysP113, TemperaturesAndMetadata) {
  const double unknown = 1e10;
  const ReferenceTemperature temperatures[] = {
      {CUSTOM450, 0, 0, 1, 293},           {CUSTOM450, 6, 0, 0, 293.15},
      {CUSTOM450, 6, 1, 1, fahrenheit(400)}, {CUSTOM450, 6, 0, 2, fahrenheit(800)},
      {CUSTOM450, 22, 0, 0, fahrenheit(800)}, {CUSTOM455, 22, 1, 1, fahrenheit(900)},
      {CUSTOM455, 22, 1, 2, 0},            {CUSTOM455, 24, 0, -1, 0},
  };
  for (const auto& t : temperatures) s().expectReferenceTemperature(t);
  // A literal keeps this check independent of the fahrenheit() helper used in the table: (400 -
  // 32) * 5 / 9 + 273.15 = 477.5944.
  EXPECT_NEAR(477.594444, s().at(CUSTOM450, 6, 1, 1).getRefTemperatureK(), 1e-6);
  for (int o = 0; o < 3; ++o) {
    s().expectExtras({CUSTOM450, 6, 0, o, 0.1, unknown, 1});
    s().expectExtras({CUSTOM450, 6, 1, o, 0.1, unknown, 3});
  }
  for (int q = 2; q <= 4; ++q) s().expectExtras({CUSTOM450, 6, q, 0, -1, unknown, 1});
  for (int q = 0; q <= 3; ++q) s().expectExtras({CUSTOM455, 6, q, 0, -1, unknown, 1});
  s().expectExtras({CUSTOM450, 30, 0, 0, 0.2, unknown, 1});
  expectMasterCurve(s().find(CUSTOM455, 22, 1, 2), s().orientation(CUSTOM455, 22, 1, 2), {15, 699, 756, 5}, 11.18, 13.6);
  // the curves that end flat
  EXPECT_EQ("7.98524507E+02", str(s().at(CUSTOM450, 6, 0, 2).getEquation(2)));
  // The expected piece is a bare number without a variable, which is what makes the curve flat
  // there. It is compared as text, so writing the same coefficient in another format fails.
  EXPECT_EQ("2.75001095E+02", str(s().at(CUSTOM450, 6, 1, 1).getEquation(3)));
  // For property 6 the independent variable is the number of cycles, so getTemperature returns a
  // break point in cycles here, not a temperature.
  EXPECT_EQ(4.8e7, s().at(CUSTOM455, 6, 2, 0).getTemperature(1));
}

// The transverse and compression moduli of H900 strip follow the quoted
// longitudinal tension curve by fixed factors; the averages lie between.
TEST(FeAlloysP113, StripModuliFollowTheLongitudinalCurve) {
  const BlockOfData& longitudinal = s().at(CUSTOM450, 3, 0, 0);
  for (double t : {293.0, 500.0, 700.0}) {
    const double e = valueAt(longitudinal, 3, t);
    EXPECT_NEAR(1.015 * e, valueAt(s().at(CUSTOM450, 3, 0, 1), 3, t), 1e-6 * e) << t;
    // The factor of an average is the mean of its two directions: (1 + 1.015) / 2 = 1.0075 in
    // tension and (1.03 + 1.045) / 2 = 1.0375 in compression. The tolerance is one millionth of e,
    // so an edit to the longitudinal coefficients has to be carried into all five dependent sets.
    EXPECT_NEAR(1.0075 * e, valueAt(s().at(CUSTOM450, 3, 0, 2), 3, t), 1e-6 * e) << t;
    EXPECT_NEAR(1.03 * e, valueAt(s().at(CUSTOM450, 3, 1, 0), 3, t), 1e-6 * e) << t;
    EXPECT_NEAR(1.045 * e, valueAt(s().at(CUSTOM450, 3, 1, 1), 3, t), 1e-6 * e) << t;
    EXPECT_NEAR(1.0375 * e, valueAt(s().at(CUSTOM450, 3, 1, 2), 3, t), 1e-6 * e) << t;
  }
}
