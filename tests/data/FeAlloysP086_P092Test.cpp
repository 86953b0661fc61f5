// The 316LN and 316LS / 316LVM stainless steels of zDefineFeAlloysP086: the
// records the class appends, the data the two grades share from one place,
// the resistivity pairs, converted test temperatures and metadata.
#include <gtest/gtest.h>

#include <map>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

// Loads class 86 alone and checks its two records, 316LN and 316LVM, side by side. Totals come
// first, then counts per property, then the curves the two grades must hold in common, and last
// the values that are easy to slip: reciprocal pairs, kelvin temperatures, metadata and phase
// labels. only() keeps the loaded catalogue in a static map, so the tests all read one const
// instance, whichever runs first.
const Steels& types316LN() { return only(86); }

// Counts curves and single points together, which is why the 316LVM total below is 26 while its
// record lists 24 curves and 2 singles.
int countOf(long uid, int property) { return countSets(types316LN().byId(uid), property).all(); }

}  // namespace

TEST(FeAlloysP086, AppendsItsRecordsInOrder) {
  const char* const w = "X2CrNiMoN17-11-2 / X2CrNiMoN17-13-3";
  // The last four numbers of each record are its curves, its single points, and the solidus and
  // liquidus in kelvin. The two counts must agree with the totals in SetsPerProperty.
  expectRows(types316LN(), 86,
             {{S316LN, "316LN",
               {{0, "S31653"}, {1, "1.4406 / 1.4429"}, {2, w}, {4, "A240"}, {3, "SUS 316LN"},
                {8, "Z2CND17-13 / Z3CND 17-11 Az / Z3CND 17-12 Az"}, {9, "00Cr17Ni12Mo2N / 00Cr17Ni13Mo2N"}},
               "austenitic 4406 4429 BS 316S61 BS 316S63 SS 2375 17-10-2LN 17-12-2.5LN 751",
               "bal. Fe, (16-18) Cr, (10-14) Ni, (2-3) Mo, 2 Mn, 0.045 P, 0.03 S, 0.75 Si, 0.03 C, (0.10-0.16) N (wt %)",
               68, 0, 1648.15, 1673.15},
              {S316LVM, "316LS / 316LVM",
               {{0, "S31653"}, {1, "1.4406 / 1.4429"}, {2, w}, {4, "A240 / F138"},
                {8, "Z2CND17-13 / Z3CND 17-11 Az"}, {9, "00Cr17Ni12Mo2N / 00Cr17Ni13Mo2N"}},
               "austenitic ASTM F138 SINOXX 4441 Ravne PK332 BS 316S61 17-10-2LN 751",
               "bal. Fe, (17-19) Cr, (13-15) Ni, (2.25-3) Mo, 2 Mn max, 0.025 P max, 0.01 S max, 0.75 Si max, "
               "0.03 C max, 0.10 N max, 0.5 Cu max, 0.1 Co max (wt %)",
               24, 2, 1648.15, 1673.15}});
}

// Sets per property: a set dropped, doubled or filed under the wrong
// property shows here.
TEST(FeAlloysP086, SetsPerProperty) {
  const struct {
    int property, ln, lvm;
  } rows[] = {{0, 2, 2},  {1, 2, 2},  {2, 1, 1},  {3, 1, 1},  {4, 7, 0},  {5, 4, 0},  {6, 2, 2},
              {8, 2, 2},  {9, 2, 2},  {10, 1, 1}, {11, 1, 1}, {13, 4, 0}, {14, 14, 0}, {16, 2, 2},
              {19, 1, 1}, {22, 10, 0}, {24, 2, 2}, {25, 2, 2}, {26, 1, 1}, {27, 1, 1}, {28, 4, 3},
              {29, 2, 0}};
  int ln = 0, lvm = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.ln, countOf(S316LN, r.property)) << "property " << r.property;
    EXPECT_EQ(r.lvm, countOf(S316LVM, r.property)) << "property " << r.property;
    ln += r.ln;
    lvm += r.lvm;
  }
  // The sums run over the table, not over the loaded records. They must equal the 68 + 0 and 24 +
  // 2 sets expected by AppendsItsRecordsInOrder. With each row matched as well, no set can sit
  // under a property the table lacks. Adding a set therefore changes its row, this total and the
  // record's counts.
  EXPECT_EQ(68, ln);
  EXPECT_EQ(26, lvm);
}

// 21 curves of 316LS / 316LVM are 316LN's: one text, note, reference and
// version each.
TEST(FeAlloysP086, SharedSetsAreIdentical) {
  const Steels& s = types316LN();
  const struct {
    int property, phase, orientation;
  } shared[] = {{0, 0, -1},  {8, 0, -1},  {24, 0, -1}, {16, 0, -1}, {0, 1, -1}, {16, 1, -1}, {8, 1, -1},
                {24, 1, -1}, {1, 0, -1},  {9, 0, -1},  {9, 1, -1},  {25, 0, -1}, {25, 1, -1}, {26, 1, -1},
                {28, 0, 0},  {28, 0, 1},  {28, 0, 2},  {3, 0, -1},  {11, 0, -1}, {19, 0, -1}, {27, 0, -1}};
  // The rows cover 21 of the 26 sets of 316LVM. Left out are its liquid conductivity, its two sets
  // of property 6 and its single-point pair in properties 2 and 10.
  for (const auto& k : shared) {
    SCOPED_TRACE(testing::Message() << k.property << " " << k.phase << " " << k.orientation);
    const BlockOfData& a = s.at(S316LN, k.property, k.phase, k.orientation);
    const BlockOfData& b = s.at(S316LVM, k.property, k.phase, k.orientation);
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
  }
  // the liquid conductivity is each record's own
  const BlockOfData& kLN = s.at(S316LN, 1, 1);
  const BlockOfData& kLVM = s.at(S316LVM, 1, 1);
  // Different breakpoints and versions show that the two conductivities are separate sets, so
  // below they need only agree within 2 % at 1800 K.
  EXPECT_EQ(2900, kLN.getTemperature(1));
  EXPECT_EQ(3000, kLVM.getTemperature(1));
  EXPECT_EQ("976 988", str(kLN.getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(kLVM.getAddEditHistoryVersionStr()));
  // the shared liquid diffusivity stays k / (rho c) of either record's conductivity
  EXPECT_NEAR(valueAt(kLN, 1, 1800), valueAt(kLVM, 1, 1800), 0.02 * valueAt(kLVM, 1, 1800));
}

TEST(FeAlloysP086, ResistivityPairsShareOneText) {
  const Steels& s = types316LN();
  expectTwin(s.at(S316LN, 2, 0), s.at(S316LN, 10, 0), "same data as for 316");
  EXPECT_EQ(4, s.at(S316LN, 10, 0).getTemperature(0));
  EXPECT_EQ(873.16, s.at(S316LN, 10, 0).getTemperature(1));
  // Property 10 is the reciprocal of the resistivity in property 2, so evaluating both at 500 K
  // catches a pair in which only one side is inverted.
  EXPECT_NEAR(1 / valueAt(s.at(S316LN, 2, 0), 2, 500), valueAt(s.at(S316LN, 10, 0), 10, 500), 1e-3);
  expectTwin(s.at(S316LVM, 2, 0), s.at(S316LVM, 10, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(s.at(S316LVM, 10, 0).note));
  // Both sets hold one value at 293.15 K, and they are the two single points counted for this
  // record.
  for (int p : {2, 10}) {
    const BlockOfData& d = s.at(S316LVM, p, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(293.15, d.getTemperature(0));
  }
  // The tolerance has to be far below the value itself: with 1e-6, even a resistivity of zero
  // would pass.
  EXPECT_NEAR(6.5e-7, valueAt(s.at(S316LVM, 2, 0), 2, 293.15), 1e-15);
}

TEST(FeAlloysP086, CelsiusTestTemperaturesAreConverted) {
  const Steels& s = types316LN();
  // Celsius plus 273.15, so -150 C gives 123.15 and 525 C gives 798.15; a temperature stored
  // unconverted fails. A 0 stands for a set without a single reference temperature, such as the
  // master curve at 22|0|5, which spans several.
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {{S316LN, 4, 0, 0, 123.15},   {S316LN, 4, 0, 6, 673.15},   {S316LN, 22, 0, 0, 798.15},
              {S316LN, 22, 0, 4, 973.15},  {S316LN, 22, 0, 5, 0},       {S316LN, 22, 1, 3, 923.15},
              {S316LN, 6, 1, 0, 293.15},   {S316LN, 14, 0, 0, 773.15},  {S316LN, 14, 3, 2, 873.15},
              {S316LN, 14, 4, 1, 293.15},  {S316LN, 0, 1, -1, 1707},    {S316LN, 24, 1, -1, 0},
              {S316LVM, 6, 1, 0, 293.15}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, s.at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.uid << " " << r.property << " " << r.phase << " " << r.orientation;
}

TEST(FeAlloysP086, MetadataCarryTheirValues) {
  const Steels& s = types316LN();
  expectMasterCurve(s.find(S316LN, 22, 0, 5), s.orientation(S316LN, 22, 0, 5), {20, 798, 974, 12}, 17.55, 25.07);
  for (int o = 0; o < 5; ++o) EXPECT_EQ(600000, s.at(S316LN, 22, 0, o).getTemperature(2));
  // For fatigue sets the first extra is the stress ratio and the second the strain rate, where
  // 1e10 means that none is given.
  expectExtras(s.at(S316LN, 14, 1, 0), -1, 0.003, 1.0);
  expectExtras(s.at(S316LN, 14, 4, 1), -1, 0.004, 1.0);
  expectExtras(s.at(S316LN, 6, 0, 0), -1, 1e10, 1.0);
  expectExtras(s.at(S316LVM, 6, 0, 0), -1, 1e10, 1.0);
  // The getter that returns the stress ratio for fatigue sets returns the strain rate for tensile
  // data, so its meaning depends on the property.
  EXPECT_EQ(0.001, s.at(S316LN, 4, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.001, s.at(S316LN, 5, 2, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, s.at(S316LN, 5, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // only the base-material weld curve names its batch
  EXPECT_FALSE(s.at(S316LN, 22, 1, 0).getComposition().empty());
  for (int o = 1; o < 4; ++o) EXPECT_TRUE(s.at(S316LN, 22, 1, o).getComposition().empty());
  // two segments where the table gives a knee, one elsewhere
  const std::map<std::pair<int, int>, int> segments = {{{0, 0}, 1}, {{1, 0}, 2}, {{1, 1}, 2}, {{1, 2}, 1},
                                                       {{2, 0}, 2}, {{2, 1}, 2}, {{3, 0}, 1}, {{4, 0}, 1}};
  // Keys are phase and orientation within property 14. They name 8 of its 14 sets, so the segment
  // counts of the others are not checked here.
  for (const auto& e : segments)
    EXPECT_EQ(e.second, s.at(S316LN, 14, e.first.first, e.first.second).getNumOfEqu());
}

TEST(FeAlloysP086, PhaseLabelsCountPerProperty) {
  const Steels& s = types316LN();
  // Phase 0 is "solid" for property 24 but "annealed" for 4 and 5, so a phase index must not be
  // carried from one property to another.
  EXPECT_EQ("solid", s.phaseLabel(S316LN, 24, 0));
  EXPECT_EQ("annealed", s.phaseLabel(S316LN, 5, 0));
  EXPECT_EQ("annealed", s.phaseLabel(S316LN, 4, 0));
  EXPECT_EQ("solution treated & water quenched", s.phaseLabel(S316LN, 22, 0));
  EXPECT_EQ("mill annealed, in air", s.phaseLabel(S316LN, 6, 0));
  EXPECT_EQ("solution annealed, 0.07 wt% N", s.phaseLabel(S316LN, 14, 0));
  EXPECT_EQ("laser powder bed fusion", s.phaseLabel(S316LN, 14, 4));
  EXPECT_EQ("blasted surface", s.phaseLabel(S316LVM, 6, 1));
}
