// zDefineFeAlloysP093: P558, the 15-15Ti steels, Esshete 1250, Crucible HNM,
// a separator and type 403.  The records in order, sets per record and
// property, the shared 1.4970 expansion, the resistivity loops, converted
// test temperatures and the creep and fatigue metadata.
#include <gtest/gtest.h>

#include "data/FeAlloysP093_P097Support.h"

using namespace FeAlloysP093Test;

namespace {

const Steels& s() { return austeniticAnd403(); }

// Counts the sets of one property over the whole record, so a set filed under the wrong phase or
// orientation does not change the result. The tests that look up exact keys cover that.
int countOf(long uid, int property) { return countSets(s().byId(uid), property).all(); }

}  // namespace

TEST(FeAlloysP093, AppendsItsRecordsInOrder) {
  expectRows(s(), 93,
             {{P558, "P558", {{0, "S29225"}}, "austenitic",
               "bal. Fe, (16-18) Cr, (11.8-12.5) Mn, (3-4) Mo, 1 Si max, 0.3 C max, 0.05 Ni max (wt %)", 11, 7, 0, 0},
              {CR15NI15, "15Cr15Ni1MoTi", {{2, "15Cr15Ni1MoTi"}}, "austenitic",
               "bal. Fe, 15.4 Cr, 15 Ni, 1.38 Mo, 1.84 Mn, 0.38 Si, 0.31 Ti, 0.1 C (wt %)", 12, 0, 0, 0},
              {W14970, "X10NiCrMoTiB1515 (DIN 1.4970)", {{1, "1.4970"}, {2, "X10NiCrMoTiB15-15"}}, "austenitic",
               "bal. Fe, (14.5-15.5) Cr, (15-16) Ni, (1.05-1.25) Mo, (1.6-2) Mn, (0.35-0.55) Ti, (0.08-0.12) C, "
               "(0.25-0.45) Si, 0.03 P max, 0.015 S max (wt %)",
               10, 0, 0, 0},
              {ESSHETE, "Esshete 1250", {{0, "S21500"}, {1, "1.4982"}, {4, "A213"}, {8, "X10CrNiMoMnNbVB15-10-1"}},
               "austenitic",
               "bal. Fe, 15 Cr, 9.5 Ni, 6.3 Mn, 1 Mo, 1 Nb, 0.5 Si, 0.3 V, 0.1 C, 0.005 B, 0.035 P max, 0.015 S max (wt %)",
               25, 0, 0, 0},
              {HNM, "Crucible HNM", {}, "austenitic",
               "bal. Fe, 18.5 Cr, 9.5 Ni, 3.5 Mn, 0.05 Si, 0.3 C, 0.23 P, trace Mn, Al, W (wt %)", 6, 0, 0, 0},
              SEPARATOR,
              {T403, "403",
               {{0, "S40300"}, {1, "1.4004 / 1.4024"}, {2, "X10Cr12 / X15Cr13"}, {3, "SUS 403"}, {5, "403 / 614"},
                {4, "A176 / A276 / A314 / A473"}, {9, "1Cr12"}, {8, "Z12C13M"}},
               "martensitic",
               "bal. Fe, (11.5-13) Cr, 0.15 C max, 1 Mn max, 0.6 Ni max, 0.5 Si max, 0.04 P max, 0.03 S max (wt %)", 44, 0,
               1753.15, 1803.15}});
  // The separator is reached by position because it has no ID constant. Index 5 lies between
  // Crucible HNM and type 403, so inserting a record before it means changing this number.
  const Material& sep = s().record(5);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  for (int i = 0; i < 7; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  // 115 is the sum of the set counts in the rows above, 18 + 12 + 10 + 25 + 6 + 44, where P558
  // contributes 11 + 7. The two versions named do not cover every set:
  // ResistivityLoopsShareOneText finds one with 948.
  s().expectVersionCounts(115, {{"988", 18}, {"984", 3}});
}

// Sets per property of each record: a set dropped, doubled or filed under
// the wrong property shows here.
TEST(FeAlloysP093, SetsPerProperty) {
  // Unlike the tables for 347 and 348, this one lists a selection and has no closing sum. The rows
  // of W14970 give 6 of its 10 sets; the other four are properties 0, 16, 8 and 24, compared in
  // SharedExpansionIsIdentical.
  const struct {
    long uid;
    int property, sets;
  } rows[] = {{P558, 24, 2},     {P558, 5, 2},      {P558, 13, 2},     {P558, 29, 2},     {P558, 4, 2},
              {P558, 0, 1},      {P558, 16, 1},     {P558, 8, 1},      {P558, 1, 1},      {P558, 25, 1},
              {P558, 9, 1},      {P558, 2, 1},      {P558, 10, 1},     {CR15NI15, 0, 1},  {CR15NI15, 16, 1},
              {CR15NI15, 8, 1},  {CR15NI15, 24, 1}, {CR15NI15, 1, 1},  {CR15NI15, 22, 7}, {W14970, 1, 1},
              {W14970, 25, 1},   {W14970, 9, 1},    {W14970, 2, 1},    {W14970, 10, 1},   {W14970, 20, 1},
              {ESSHETE, 22, 17}, {ESSHETE, 3, 1},   {ESSHETE, 2, 1},   {HNM, 9, 1},       {HNM, 25, 1},
              {T403, 5, 3},      {T403, 13, 3},     {T403, 29, 3},     {T403, 12, 16},    {T403, 22, 6},
              {T403, 6, 2},      {T403, 27, 1},     {T403, 9, 1},      {T403, 25, 1}};
  for (const auto& r : rows) EXPECT_EQ(r.sets, countOf(r.uid, r.property)) << r.uid << " property " << r.property;
}

// The two 15-15Ti records carry the round-robin expansion of 1.4970 from one
// block: the same curves under each record's own note.
TEST(FeAlloysP093, SharedExpansionIsIdentical) {
  for (int p : {0, 16, 8, 24}) {
    SCOPED_TRACE(p);
    const BlockOfData& a = s().at(CR15NI15, p, 0);
    const BlockOfData& b = s().at(W14970, p, 0);
    expectSameCurve(a, b);
    EXPECT_NE(str(a.note), str(b.note));
  }
  // A find result of 0 means that the note begins with this text. Finding it further along would
  // fail, so nothing may be put in front of it.
  EXPECT_EQ(0, str(s().at(CR15NI15, 8, 0).note).find("data for X10NiCrMoTiB1515"));
  EXPECT_EQ(0, str(s().at(W14970, 8, 0).note).find("annealed in argon"));
  EXPECT_EQ(str(s().at(W14970, 0, 0).note), str(s().at(W14970, 16, 0).note));
  // Properties 0 and 16 share one note but not the reference temperature: only property 0 is tied
  // to 293 K, and 16 keeps 0.
  EXPECT_EQ(293, s().at(W14970, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0, s().at(W14970, 16, 0).getRefTemperatureK());
}

TEST(FeAlloysP093, ResistivityLoopsShareOneText) {
  // Both halves of a pair must sit at the same level. P558 and 403 keep theirs directly under the
  // phase, while W14970 and Esshete 1250 keep theirs under orientation 0. Moving only one half
  // would break the lookup of the other key.
  expectTwin(s().at(P558, 2, 1), s().at(P558, 10, 1), "corrected for thermal expansion");
  expectTwin(s().at(W14970, 2, 0, 0), s().at(W14970, 10, 0, 0), "annealed");
  expectTwin(s().at(ESSHETE, 2, 0, 0), s().at(ESSHETE, 10, 0, 0), "annealed");
  expectTwin(s().at(T403, 2, 0), s().at(T403, 10, 0), "limited data");
  EXPECT_EQ("984", str(s().at(W14970, 10, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("984", str(s().at(W14970, 20, 0).getAddEditHistoryVersionStr()));
  // The version belongs to the data set, not to the record: this conductivity keeps 948 while the
  // resistivity pair of the same steel has 984.
  EXPECT_EQ("948", str(s().at(W14970, 1, 0, 0).getAddEditHistoryVersionStr()));
  // the conductivity evaluates to the reciprocal of the stored resistivity
  EXPECT_NEAR(1 / valueAt(s().at(T403, 2, 0), 2, 600), valueAt(s().at(T403, 10, 0), 10, 600), 1);
  EXPECT_FALSE(s().at(P558, 10, 1).getComposition().empty());
}

TEST(FeAlloysP093, DataSetIdentifiers) {
  const std::set<std::string> ids = identifiers(s());
  for (const char* id : {"17459|24|0|-1", "17459|24|1|-1", "17459|5|0|1", "1273|2|0|0", "1273|10|0|0", "996|2|0|-1",
                         "996|10|0|-1", "10293|22|0|16", "996|6|0|1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // A std::set drops duplicates, so its size reaches 115, the number of loaded sets, only if no
  // two sets share an identifier. In the identifiers above, -1 as the last part marks a set stored
  // without an orientation.
  EXPECT_EQ(115u, ids.size());
  EXPECT_EQ("solid", s().phaseLabel(P558, 24, 0));
  EXPECT_EQ("liquid", s().phaseLabel(P558, 24, 1));
  // The solid's density is a single value while the liquid's is a curve, although both are
  // property 24 of the same record.
  EXPECT_TRUE(s().at(P558, 24, 0).isSinglePointData());
  EXPECT_FALSE(s().at(P558, 24, 1).isSinglePointData());
  EXPECT_EQ("metal injection molded", s().phaseLabel(P558, 5, 0));
}

TEST(FeAlloysP093, TestTemperaturesAreConverted) {
  // Expected values are in kelvin whatever the source unit. For 403, 810.9278 is 1000 F, from 968
  // * 5/9 + 273.15, and 755.3722 is 900 F. The zeros for property 22 belong to the master curves,
  // which span several temperatures.
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {{P558, 4, 0, 0, 293.15},     {P558, 0, 1, -1, 1723},      {P558, 8, 1, -1, 1723},
              {CR15NI15, 22, 0, 0, 823.15}, {CR15NI15, 22, 0, 5, 1073.15}, {CR15NI15, 22, 0, 6, 0},
              {ESSHETE, 22, 0, 15, 1023.15}, {ESSHETE, 22, 0, 16, 0},     {T403, 12, 0, 0, 1073.15},
              {T403, 12, 1, 7, 1473.15},   {T403, 22, 0, 0, 810.92777777777775}, {T403, 22, 0, 4, 1033.15},
              {T403, 6, 0, 1, 755.37222222222226}, {T403, 0, 0, -1, 293}, {T403, 8, 0, -1, 293},
              {T403, 16, 0, -1, 0}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, s().at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.uid << " " << r.property << " " << r.phase << " " << r.orientation;
}

TEST(FeAlloysP093, MetadataCarryTheirValues) {
  expectMasterCurve(s().find(CR15NI15, 22, 0, 6), s().orientation(CR15NI15, 22, 0, 6), {19.5, 823, 974, 10}, 18.512,
                    23.828);
  // With the constant 16, the upper end follows from the hottest curve, orientation 15 at 1023.15
  // K, and its last time of 100,000 h: 1023.15 * (16 + 5) / 1000 = 21.486, where 5 is log10 of the
  // hours. Changing that curve's range would also move this end.
  expectMasterCurve(s().find(ESSHETE, 22, 0, 16), s().orientation(ESSHETE, 22, 0, 16), {16, 873, 1024, 12}, 17.463,
                    21.486);
  expectMasterCurve(s().find(T403, 22, 0, 5), s().orientation(T403, 22, 0, 5), {20, 810, 1034, 5}, 17.02, 23.05);
  // the single values of P558 are orientation-level with the strain rate, its density has none
  EXPECT_EQ(0.00025, s().at(P558, 5, 0, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.00025, s().at(P558, 29, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.00025, s().at(P558, 4, 0, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // A set without a strain rate reads 1e10 here, not 0, so code that shows or compares rates has
  // to treat this value separately.
  EXPECT_EQ(1e10, s().at(P558, 24, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectExtras(s().at(T403, 6, 0, 0), -1, 1e10, 1.0);
  expectExtras(s().at(T403, 6, 0, 1), -1, 1e10, 1.0);
  // The two sets share property and orientation and differ only in phase, yet their rates are
  // 0.001 and 0.1. Swapping the phases would leave the set counts right but fail here.
  EXPECT_EQ(0.001, s().at(T403, 12, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.1, s().at(T403, 12, 1, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(3, s().at(T403, 12, 0, 5).getNumOfEqu());
  // the rupture ranges the table gives
  EXPECT_EQ(4000, s().at(CR15NI15, 22, 0, 5).getTemperature(0));
  EXPECT_EQ(150000, s().at(ESSHETE, 22, 0, 14).getTemperature(1));
  EXPECT_EQ(100000, s().at(ESSHETE, 22, 0, 15).getTemperature(1));
  // Breakpoint 1 is the longest time of the rupture curve. Orientations 0 to 13 all reach 250,000,
  // while 14 and 15 stop earlier, as checked above. Orientation 16 is the master curve and is left
  // out because its axis is not time.
  for (int o = 0; o < 14; ++o) EXPECT_EQ(250000, s().at(ESSHETE, 22, 0, o).getTemperature(1)) << o;
  EXPECT_EQ(100, s().at(T403, 22, 0, 4).getTemperature(1));
  // 403 starts its specific heat at 100 K, its expansion at 273 K
  EXPECT_EQ(100, s().at(T403, 9, 0).getTemperature(0));
  EXPECT_EQ(273, s().at(T403, 0, 0).getTemperature(0));
  // The two expansion properties of this steel end at different temperatures, 1240 and 1253, so
  // the limit of one cannot be used for the other.
  EXPECT_EQ(1240, s().at(HNM, 0, 0).getTemperature(1));
  EXPECT_EQ(1253, s().at(HNM, 8, 0).getTemperature(1));
}

// Within each tensile property of 403 the orientations are set 1, 2, 0 and
// all three end up in phase 0 with their own tempering temperature.
TEST(FeAlloysP093, TemperingOrientationsOf403) {
  // Both arrays are indexed by the final orientation number, not by the order in which the sets
  // are added. Orientation 0 is therefore the 1000 F temper with its range ending at 700, even
  // though it is set last.
  const double top[] = {700, 755.41, 811};
  const char* temper[] = {"$$1000F$$", "$$1125F$$", "$$1200F$$"};
  for (int p : {5, 13, 29})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      EXPECT_EQ(top[o], s().at(T403, p, 0, o).getTemperature(1));
      EXPECT_EQ(std::string("tempered at ") + temper[o], s().orientationLabel(T403, p, 0, o));
      // The label must match in full, while the note only has to contain the temperature. Both
      // keep the $$ marks around it, so the text is compared before any unit conversion for
      // display.
      EXPECT_NE(std::string::npos, str(s().at(T403, p, 0, o).note).find(temper[o]));
    }
  // The three properties share their tempering temperatures, but each note adds its own test
  // detail: the offset for property 13 and the gauge length for 29.
  EXPECT_NE(std::string::npos, str(s().at(T403, 13, 0, 1).note).find(", 0.2% offset"));
  EXPECT_NE(std::string::npos, str(s().at(T403, 29, 0, 2).note).find(", in 4D"));
}
