// zDefineFeAlloysP121: SINOXX 4871, 4875 and 4913, the separator, SCF 260
// alloy, 21-6-9 and 18-18 Plus.  The records and their sets, the
// resistivity passes, the specific heats converted from joules at load, the
// rupture and creep test temperatures converted at load with their master
// curves, and the references that differ within one material.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// Checks six steels and the separator between the third and the fourth of them, reading the data
// through this accessor without changing it. The record test fixes names, compositions and set
// counts, which the other two rely on when they pick sets by material, property, phase and
// orientation. Those compare stored pairs and converted units, then follow rupture and creep
// curves to their master curves and compare the sources cited. Absence is checked as well: some
// lookups must return null, because a property is missing or is stored under another orientation.
const Steels& s() { return sinoxxValveSteelsTo18_18Plus(); }

}  // namespace

// The sets per steel are 12, 12, 20, 10, 31 and 4, which add up to the 89 expected below; the
// separator adds none.
TEST(FeAlloysP121, AppendsItsRecords) {
  expectRows(
      s(), 121,
      {{SINOXX4871, "SINOXX 4871",
        {{0, "S63008"}, {1, "1.4871"}, {2, "X53CrMnNiN21-9"}, {5, "EV8"}, {6, "EV8"}, {8, "Z52CMN21-09"}, {3, "SUH35"},
         {9, "5Cr21Mn9Ni4N"}},
        "EV12 Ravne 214N valve steel austenitic", "bal. Fe, 0.53 C, 21 Cr, 9 Mn, 3.87 Ni, 0.43 N, 0.25 Si max (wt %)", 6, 6,
        0, 0},
       {SINOXX4875, "SINOXX 4875", {{1, "1.4875"}, {2, "X55CrMnNiN20-8"}, {5, "EV12"}, {6, "EV12"}},
        "Ravne 212N valve steel austenitic", "bal. Fe, 0.55 C, 20.35 Cr, 8.5 Mn, 2.13 Ni, 0.25 Si max (wt %)", 6, 6, 0, 0},
       {SINOXX4913, "SINOXX 4913", {{1, "1.4913"}, {2, "X19CrMoNbVN11-1"}}, "Ravne PK323",
        "bal. Fe, 0.19 C, 10.75 Cr, 0.75 Mo, 0.55 Ni, 0.55 Mn, 0.33 Nb, 0.3 Si, 0.2 V, 0.08 N, 0.0015 B max (wt %)", 15, 5,
        0, 0},
       SEPARATOR,
       {SCF260, "SCF 260 alloy", {}, "austenitic",
        "bal. Fe, (18-21) Cr, (16-19) Mn, 3.5 Ni max, (1.5-3) Mo, (0.5-0.8) N, 1 Si max, 0.04 C max, 0.05 P max, 0.05 S "
        "max (wt %)",
        5, 5, 0, 0},
       {CR21NI6MN9, "21 Cr - 6 Ni - 9 Mn (wt %)",
        {{0, "S21904"},
         {7, "5595 / 5562 / 5561 / 5656"},
         {4, "A412 / A666 / A269 / A312 / A813 / A814 / A182 / A276 / A314 / A473 / A479 / A580 / A965"},
         {2, "X11CrNiMnN19-8-6"}},
        "austenitic ATI 219 21-6-9 21-9-6 XM-11 21Cr-9Mn-6Ni MIL-T-9821",
        "bal. Fe, (19-21.5) Cr, (8-10) Mn, (5.5-7.5) Ni, (0.15-0.4) N, 1 Si max, 0.03 C max, 0.04 P max, 0.03 S max (wt %)",
        11, 20, 0, 0},
       {PLUS18_18, "18-18 Plus", {{0, "S28200"}}, "",
        "bal. Fe, (17-19) Cr, (17-19) Mn, (0.75-1.25) Mo, (0.75-1.25) Cu, (0.4-0.6) N, 0.15 C max, 1 Si max, 0.045 P max, "
        "0.03 S max (wt %)",
        3, 1, 0, 0}});
  // Position 3 is the separator, so SCF 260 and the steels after it sit one place further on than
  // a count of steels alone would suggest.
  const Material& sep = s().record(3);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  // The empty list means that no particular version history is expected here, only the total.
  s().expectVersionCounts(89, {});
  EXPECT_EQ(89u, identifiers(s()).size());
}

TEST(FeAlloysP121, ResistivityPassesAndConvertedValues) {
  // 18-18 Plus is missing from this list because it has no resistivity; its two null lookups
  // follow below.
  for (long uid : {SINOXX4871, SINOXX4875, SINOXX4913, SCF260, CR21NI6MN9}) {
    SCOPED_TRACE(uid);
    expectTwin(s().at(uid, 2, 0, -1), s().at(uid, 10, 0, -1), "");
  }
  // The stored reciprocal of 7.9e-7 is about 1265823, so a tolerance of 1 still notices a change
  // in the sixth digit.
  EXPECT_NEAR(1 / 7.9e-7, valueAt(s().at(SINOXX4871, 10, 0, -1), 10, 293.15), 1);
  // find is used where a set may be absent, since the result can be compared with null.
  EXPECT_EQ(nullptr, s().find(PLUS18_18, 2, 0, -1));
  EXPECT_EQ(nullptr, s().find(PLUS18_18, 10, 0, -1));
  for (long uid : {SINOXX4871, SINOXX4875, CR21NI6MN9})
    EXPECT_NEAR(0.5 / 4.184, valueAt(s().at(uid, 9, 0, -1), 9, 293.15), 1e-9) << uid;
  EXPECT_NEAR(0.494 / 4.184, valueAt(s().at(SCF260, 9, 0, -1), 9, 293.15), 1e-9);
  // This specific heat is compared exactly as 0.11, unlike the converted ones above; 0.46 / 4.184
  // would give 0.10994 and fail.
  EXPECT_EQ(0.11, valueAt(s().at(SINOXX4913, 9, 0, -1), 9, 293.15));
  const BlockOfData& rho = s().at(PLUS18_18, 24, 0, -1);
  // An estimated density has no source to cite, so the note has to say what the empty reference
  // cannot.
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  // SCF 260: its conductivity only under the orientation of its condition
  EXPECT_EQ(nullptr, s().find(SCF260, 1, 0, -1));
  // Under orientation 0 the conductivity is a curve, so the null lookup above does not mean that
  // the steel lacks the property.
  EXPECT_FALSE(s().at(SCF260, 1, 0, 0).isSinglePointData());
  // SINOXX 4913: a conductivity value, a modulus curve, a yield but no tensile strength
  EXPECT_TRUE(s().at(SINOXX4913, 1, 0, -1).isSinglePointData());
  EXPECT_FALSE(s().at(SINOXX4913, 3, 0, -1).isSinglePointData());
  // Position 2 is SINOXX 4913, and the second argument limits the count to property 5.
  EXPECT_EQ(0, countSets(s().record(2), 5).all());
  EXPECT_EQ("limited data, data given at $$100C$$ and $$600C$$ and was interpolated between these values",
            str(s().at(SINOXX4913, 8, 0, -1).note));
}

TEST(FeAlloysP121, RuptureCreepAndReferences) {
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), SINOXX4913, 22, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), SINOXX4913, 30, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), CR21NI6MN9, 22, 0));
  // Test temperatures in order of orientation: 450 becomes 723.15 K at orientation 0. Rupture uses
  // all four, creep just the first three, so the loops below differ in length.
  const double celsius[] = {450, 500, 550, 600};
  for (int r = 0; r < 4; ++r) s().expectReferenceTemperature({SINOXX4913, 22, 0, r, celsius[r] + 273.15});
  for (int r = 0; r < 3; ++r) {
    s().expectReferenceTemperature({SINOXX4913, 30, 0, r, celsius[r] + 273.15});
    // The first extra, 1.0, agrees with the phase label "1% plastic strain" checked further down.
    s().expectExtras({SINOXX4913, 30, 0, r, 1.0, 1e10, 1});
  }
  // 922.04 K and 1088.71 K are 1200F and 1500F, so this steel was converted from Fahrenheit while
  // SINOXX 4913 came from Celsius.
  s().expectReferenceTemperature({CR21NI6MN9, 22, 0, 0, 922.0388888888889});
  s().expectReferenceTemperature({CR21NI6MN9, 22, 0, 1, 1088.7055555555555});
  EXPECT_EQ("calculated from the stress-rupture data", str(s().at(SINOXX4913, 22, 0, 4).reference));
  EXPECT_EQ("calculated from the creep strength data", str(s().at(SINOXX4913, 30, 0, 3).reference));
  // A master curve takes the orientation after the last test temperature: 4 after 0 to 3 for
  // rupture, 3 after 0 to 2 for creep. It belongs to no single temperature, hence the reference
  // temperature 0.
  for (const auto& m : {std::make_pair(22, 4), std::make_pair(30, 3)}) {
    s().expectReferenceTemperature({SINOXX4913, m.first, 0, m.second, 0});
    EXPECT_EQ("Master curve (LMP)", s().orientationLabel(SINOXX4913, m.first, 0, m.second));
  }
  EXPECT_EQ("1% plastic strain", s().phaseLabel(SINOXX4913, 30, 0));
  // 21-6-9: the specific heat and the cold-work values cite one sheet, the rest another
  const std::string allegheny = str(s().at(CR21NI6MN9, 9, 0, -1).reference);
  EXPECT_EQ(allegheny, str(s().at(CR21NI6MN9, 5, 1, 4).reference));
  // Phases 0 and 1 of one property may cite different sources, so a reference must be read from
  // the set itself and not carried over from its neighbour.
  EXPECT_NE(allegheny, str(s().at(CR21NI6MN9, 5, 0, -1).reference));
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(s().at(CR21NI6MN9, 25, 0, -1).reference));
  // Phase 1 has five cold-work steps, and orientation 4, whose reference is compared above, is the
  // last.
  for (int p : {5, 13, 29}) EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), CR21NI6MN9, p, 1)) << p;
  // The curve reaches down to 77 K, far below the 293 K at which the expansion sets are based.
  EXPECT_EQ(77, s().at(CR21NI6MN9, 5, 0, -1).getTemperature(0));
  for (long uid : {SINOXX4871, SINOXX4913, SCF260, CR21NI6MN9}) {
    s().expectReferenceTemperature({uid, 0, 0, -1, 293});
    s().expectReferenceTemperature({uid, 8, 0, -1, 293});
  }
}
