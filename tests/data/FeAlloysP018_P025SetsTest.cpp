// The data sets of the low-alloy steels from 4142 to A201 Grade B that catch
// transcription faults: texts the definitions quote, sets that several
// records share, resistivity and conductivity pairs, test temperatures
// converted at load, fatigue, stress-strain and Larson-Miller metadata,
// version codes and the notes the label builders complete.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/CommonData.h"

using namespace FeAlloysTest;

namespace {

// Checks selected data sets of one shared, read-only catalogue against expected texts, limits and
// metadata. A set is addressed by unique ID, property, phase and orientation, either as four
// numbers or as one string joined by bars, with -1 as the orientation of sets that are not
// numbered by orientation. Most tests walk a local table and look each set up, while others
// compare two sets with each other, so that a literal checked on one also speaks for its partner.
// Curves are checked as stored text where digits matter and by evaluation where segments or
// related curves have to agree.
const Steels& steels = lowAlloySteels();

const Quoted QUOTED[] = {
#include "data/FeAlloysP018_P025Quoted.inc"
};

// Builds the string form of an address: key(1108, 6, 1, 15) gives "1108|6|1|15". The sets report
// their own identifier in the same form, so the order of the four parts must not change.
std::string key(long uid, int property, int phase, int orientation) {
  return std::to_string(uid) + "|" + std::to_string(property) + "|" + std::to_string(phase) + "|" +
         std::to_string(orientation);
}

// The same curve and reference (expectSameCurve), version history and, where
// asked, note.
void expectSharedSet(const BlockOfData& a, const BlockOfData& b, bool sameNotes = true) {
  expectSameCurve(a, b);
  // Notes are left out for pairs in which the borrowing steel names its source, as 1159 does with
  // "same data as for 6150" where 1157 has an empty note. The version history is still compared
  // for such pairs.
  if (sameNotes) {
    EXPECT_EQ(str(a.note), str(b.note));
  }
  EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
}
// The note common to the elastic block. Property 27 carries it with a further clause appended, so
// an edit here changes the expected note of all four properties.
const char* EGVK = "approximate values for plain carbon and low alloy steels, values below $$0C$$ were average of Voigt and Reuss bounds";

}  // namespace

TEST(FeAlloysP018_P025Sets, QuotedTextsStoredExactly) {
  for (const Quoted& q : QUOTED) {
    // Ends the test at the first missing set, with its ID and property in the message, before the
    // texts are compared.
    ASSERT_NE(nullptr, steels.find(q.uid, q.property, q.phase, q.orientation)) << q.uid << "|" << q.property;
    steels.expectQuoted(q);
  }
}

// Each carrier must hold the same four curves, with the equation texts taken from the CommonData
// constants instead of being repeated here. A steel that gets an elastic curve of its own has to
// leave the carrier list.
TEST(FeAlloysP018_P025Sets, TheCommonElasticBlockOfItsTwentyThreeCarriers) {
  const long carriers[] = {3271, 3389, 10288, 1104, 1105, 1108, 1109, 1110, 3290, 1153, 1154, 6249,
                           6250, 1157, 11633, 12761, 1159, 6251, 1162, 1163, 1164, 11630, 1165};
  const struct {
    int property;
    TextConstant eq[3];
  } block[] = {{3, {CommonData::EQN_E_0, CommonData::EQN_E_1, CommonData::EQN_E_2}},
               {11, {CommonData::EQN_G_0, CommonData::EQN_G_1, CommonData::EQN_G_2}},
               {19, {CommonData::EQN_v_0, CommonData::EQN_v_1, CommonData::EQN_v_2}},
               {27, {CommonData::EQN_B_0, CommonData::EQN_B_1, CommonData::EQN_B_2}}};
  for (long uid : carriers) {
    for (const auto& b : block) {
      SCOPED_TRACE(key(uid, b.property, 0, -1));
      const BlockOfData& d = steels.at(key(uid, b.property, 0, -1));
      // The reads below need three equations and therefore four limits, so any other count stops
      // the test.
      ASSERT_EQ(3, d.getNumOfEqu());
      for (int k = 0; k < 3; ++k) EXPECT_EQ(FXString(b.eq[k]), d.getEquation(k));
      // Neighbouring segments share a limit: the three equations cover 4 to 300, 300 to 1050 and
      // 1050 to 1500 K.
      const double x[] = {4, 300, 1050, 1500};
      for (int k = 0; k < 4; ++k) EXPECT_EQ(x[k], d.getTemperature(k));
      EXPECT_EQ(b.property == 27 ? std::string(EGVK) + " and were increased by 6% to match the high temperature values"
                                 : std::string(EGVK),
                str(d.note));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    }
  }
  // the steels with an elastic curve of their own carry no block
  EXPECT_EQ(nullptr, steels.find("1106|11|0|-1"));
  EXPECT_EQ(nullptr, steels.find("1107|27|0|-1"));
  EXPECT_EQ(nullptr, steels.find("11572|11|0|-1"));
  EXPECT_EQ(nullptr, steels.find("11657|19|0|-1"));
  // Only the place without an orientation is empty here. Steel 1155 keeps its property 3 curves
  // under orientations 0 and 1, which the version code test reads.
  EXPECT_EQ(nullptr, steels.find("1155|3|0|-1"));
}

TEST(FeAlloysP018_P025Sets, SharedSetsAreIdenticalInEveryRecord) {
  // Each row names two records and the properties they have in common, all in phase 0 without an
  // orientation. Rows can chain: 1104 is matched with 1105 and with 1109, so a change to one of
  // these sets has to be made in all three.
  const struct {
    long a, b;
    std::vector<int> properties;
    bool sameNotes;
  } cases[] = {
      {1104, 1105, {0, 16, 24, 8}, true},   {1104, 1109, {0, 16, 24, 8}, true},
      {1106, 1107, {0, 24, 8, 16, 3}, true}, {1162, 1163, {0, 1, 3, 8, 9, 11, 16, 19, 24, 25, 27}, true},
      {1164, 11630, {0, 16, 8, 24, 9, 3, 11, 19, 27}, true}, {1164, 1165, {0, 16, 8, 24}, true},
      {1162, 1165, {1, 9, 25}, true}, {1157, 1159, {0, 16, 24, 8}, false},
  };
  for (const auto& c : cases)
    for (int p : c.properties) {
      SCOPED_TRACE(key(c.a, p, 0, -1) + " / " + key(c.b, p, 0, -1));
      expectSharedSet(steels.at(key(c.a, p, 0, -1)), steels.at(key(c.b, p, 0, -1)), c.sameNotes);
    }
  // 4340 and the steels that take its expansion: the same texts on a range that ends at 1144 K, not 1144.3 K
  for (int p : {0, 24}) {
    // These pairs cannot go through expectSharedSet, because their last limits differ. The three
    // texts are compared one by one, and index 3, the upper end of the third segment, is checked
    // for each steel.
    const BlockOfData &d4340 = steels.at(key(1108, p, 0, -1)), &d4310 = steels.at(key(1104, p, 0, -1));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(str(d4340.getEquation(k)), str(d4310.getEquation(k)));
    EXPECT_EQ(1144.3, d4340.getTemperature(3));
    EXPECT_EQ(1144, d4310.getTemperature(3));
  }
  // Property 8 keeps the 1144.3 K limit even in a steel that borrows it, unlike properties 0 and
  // 24 above.
  EXPECT_EQ(1144.3, steels.at("1109|8|0|-1").getTemperature(3));
  EXPECT_EQ("", str(steels.at("1108|8|0|-1").note));
  // The source steel has an empty note and the borrower names the source, which is how a reader of
  // the data can tell the two apart.
  EXPECT_EQ("same data as for 4340", str(steels.at("1104|8|0|-1").note));
  EXPECT_EQ("same data as for 6150", str(steels.at("1159|8|0|-1").note));
  EXPECT_EQ("", str(steels.at("1157|8|0|-1").note));
  EXPECT_EQ("same data as for 6150, calculated from the mean coefficient of thermal expansion", str(steels.at("1159|0|0|-1").note));
  // A36 and A201 carry the one specific-heat text under other notes than the A182 grades
  EXPECT_EQ(str(steels.at("1164|9|0|-1").getEquation(0)), str(steels.at("1165|9|0|-1").getEquation(0)));
  EXPECT_EQ("approximate values, annealed", str(steels.at("1164|9|0|-1").note));
  EXPECT_EQ("same data as 1030 steel", str(steels.at("1165|9|0|-1").note));
}

TEST(FeAlloysP018_P025Sets, TwentySevenMnCr5TakesTheDataOf20MnCr5) {
  // Each row gives the note expected in 11572 and then the one in 12456. The second usually puts
  // "data for 20MnCr5" in front, but for property 24 both notes are the same, so the prefix cannot
  // be derived by rule and each text is written out.
  const struct {
    int property, orientation;
    const char* note20;
    const char* note27;
  } cases[] = {
      {1, -1, "", "data for 20MnCr5"},
      {9, -1, "", "data for 20MnCr5"},
      {25, -1, "calculated from the thermal conductivity, specific heat, and density",
       "data for 20MnCr5, calculated from the thermal conductivity, specific heat, and density"},
      {2, -1, "", "data for 20MnCr5"},
      {0, -1, "interpolated between $$20C$$ and $$100C$$, calculated from the mean coefficient of thermal expansion",
       "data for 20MnCr5, interpolated between $$20C$$ and $$100C$$, calculated from the mean coefficient of thermal expansion"},
      {24, -1, "calculated from the linear expansion and the room temperature density",
       "calculated from the linear expansion and the room temperature density"},
      {8, -1, "interpolated between $$20C$$ and $$100C$$", "data for 20MnCr5, interpolated between $$20C$$ and $$100C$$"},
      {3, 0, "LL(8 mm)LL diameter test samples prepared from hot-rolled LL(18 mm)LL diameter round bar, annealed, 5 to 25 microns ferrite and cementite",
       "data for 20MnCr5, LL(8 mm)LL diameter test samples prepared from hot-rolled LL(18 mm)LL diameter round bar, annealed, 5 to 25 microns ferrite and cementite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    const BlockOfData &a = steels.at(key(11572, c.property, 0, c.orientation)), &b = steels.at(key(12456, c.property, 0, c.orientation));
    // Notes are excluded from the shared comparison, since they differ on purpose, and are checked
    // against the table below.
    expectSharedSet(a, b, false);
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
    EXPECT_EQ(std::string(c.note20), str(a.note));
    EXPECT_EQ(std::string(c.note27), str(b.note));
  }
  // Literal digits are needed on one side, as the loop only proves that the two steels agree.
  // Having matched 12456 to 11572, it lets these two values stand for both.
  EXPECT_EQ("1.16846626E-01", str(steels.at("11572|25|0|-1").getEquation(0)));
  EXPECT_EQ("4.20000000E-01", str(steels.at("11572|1|0|-1").getEquation(0)));
}

TEST(FeAlloysP018_P025Sets, ResistivityAndConductivityPairsShareTheirTexts) {
  const struct {
    long uid;
    int phase, orientation;
    const char* note;
  } cases[] = {
      {1108, 0, 0, "cold-drawn, annealed, Rockwell hardness C19, 22 micron average grain size, 1% error, interpolated between $$0C$$ and $$20C$$"},
      {1110, 0, -1, ""}, {1153, 0, -1, "UNI 34Cr4KB"}, {1154, 0, 0, "hardened and tempered"}, {1160, 0, -1, ""},
      {1160, 1, -1, ""}, {11572, 0, -1, ""}, {12456, 0, -1, "data for 20MnCr5"}, {11657, 0, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(key(c.uid, 2, c.phase, c.orientation));
    // Properties 2 and 10 are compared at the same phase and orientation, with a single expected
    // note for the pair. Changing the text of one property alone breaks the pair.
    expectTwin(steels.at(key(c.uid, 2, c.phase, c.orientation)), steels.at(key(c.uid, 10, c.phase, c.orientation)), c.note);
  }
  // The equations are compared as text, so the number of digits and the spacing count too. This
  // one evaluates at x = 300 to 3.6E-08 + 1.031E-06 = 1.067E-06.
  EXPECT_EQ(str(steels.at("1160|2|0|-1").getEquation(0)), "1.200000000E-10x + 1.031000000E-06");
  EXPECT_EQ(str(steels.at("1160|10|1|-1").getEquation(0)), "3.600000000E-17x3 - 2.330000000E-13x2 + 5.210000000E-10x + 8.790000000E-07");
  EXPECT_EQ("1.20000000E-07", str(steels.at("11657|10|0|-1").getEquation(0)));
}

TEST(FeAlloysP018_P025Sets, TestTemperaturesAreConvertedAtLoad) {
  // 20 C becomes 293.15 K. It differs from the plain 293 expected for the expansion sets further
  // down, and the two must not be merged.
  const double c20 = TempConversion::convertCtoK(20);
  const ReferenceTemperature cases[] = {
      {3271, 14, 0, 0, c20}, {1106, 4, 4, 0, c20}, {1108, 4, 0, 0, c20}, {1108, 4, 5, 4, 500}, {1108, 4, 5, 5, 735},
      {1108, 12, 4, 0, c20}, {1108, 6, 1, 4, TempConversion::convertFtoK(600)}, {1108, 6, 1, 8, TempConversion::convertFtoK(800)},
      {1108, 6, 1, 13, TempConversion::convertFtoK(1000)}, {1108, 6, 4, 3, 77},
      {1108, 22, 0, 0, TempConversion::convertFtoK(1000)}, {1108, 22, 0, 1, TempConversion::convertFtoK(1100)},
      {1108, 30, 2, 0, TempConversion::convertFtoK(1000)}, {1108, 39, 3, 0, TempConversion::convertFtoK(1100)},
      {1109, 4, 2, 0, c20}, {11572, 4, 0, 1, 473.15}, {11572, 4, 0, 2, 673.15}, {11572, 4, 0, 3, 873.15},
      {1154, 4, 2, 2, 1473.15}, {1154, 4, 0, 1, 1273.15}, {1155, 12, 3, 4, 1423.15}, {1155, 6, 5, 0, 295.15},
      {1155, 6, 6, 2, 573.15}, {1158, 14, 0, 0, c20}, {1158, 14, 0, 1, TempConversion::convertFtoK(-50)},
      {12761, 4, 0, 1, 523.15}, {12761, 4, 0, 2, 623.15}, {12761, 4, 0, 3, 723.15}, {12761, 4, 0, 4, 773.15},
      {12761, 4, 0, 5, 823.15}, {1160, 12, 0, 3, TempConversion::convertFtoK(450)}, {1160, 12, 1, 0, 503.15},
      {1160, 12, 3, 4, TempConversion::convertFtoK(1400)}, {11657, 4, 0, 1, 673.15}, {15079, 12, 3, 2, 1323.15},
      {1162, 22, 0, 0, TempConversion::convertFtoK(800)}, {1162, 4, 3, 2, 812.1}, {1162, 4, 0, 0, c20},
      {1163, 14, 0, 1, TempConversion::convertFtoK(550)}, {1164, 14, 0, 0, c20}, {1164, 22, 0, 5, 813.15},
      {11630, 30, 0, 5, 813.15}, {1164, 30, 0, 4, 793.15},
      // master curves, expansion and all other sets
      {1108, 22, 0, 2, 0}, {1162, 30, 0, 3, 0}, {11630, 22, 0, 7, 0}, {1108, 0, 0, -1, 293}, {1108, 8, 0, -1, 293},
      {1108, 16, 0, -1, 0}, {1164, 16, 0, -1, 0}, {1155, 3, 0, 0, 0},
  };
  for (const ReferenceTemperature& c : cases) steels.expectReferenceTemperature(c);
  // The table takes many expected values from TempConversion itself, so an error there could
  // appear on both sides. These literals are independent of it: -50 F is -82 * 5/9 + 273.15 =
  // 227.594 K, and 1400 F is 760 C, or 1033.15 K.
  EXPECT_NEAR(227.594, steels.at("1158|14|0|1").getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(1033.15, steels.at("1160|12|3|4").getRefTemperatureK(), 1e-9);
}

TEST(FeAlloysP018_P025Sets, StressStrainAndFatigueMetadata) {
  // The three trailing columns change meaning with the property. For 1108 the first one is a
  // strain rate of 0.0003 in property 4, an R of -1 in property 6, a creep strain of 0.5 in
  // property 30 and a time of 100 in property 39, the set named "100 h".
  const Extras cases[] = {
      // stress-strain: strain rate, necking strain (negative: a typical value)
      {1108, 4, 0, 0, 0.0003, -0.1, 1e10}, {1108, 4, 1, 0, 0.0003, -0.11, 1e10}, {1108, 4, 2, 0, 0.0003, -0.13, 1e10},
      {1108, 4, 3, 0, 0.0003, -0.16, 1e10}, {1108, 4, 5, 4, 604, 1e10, 1.0}, {1108, 12, 4, 0, 0.001, 1e10, 1.0},
      {1106, 4, 4, 0, 0.0033, 1e10, 1.0}, {11572, 4, 0, 2, 1e10, 1e10, 1.0}, {1157, 4, 4, 0, 1e10, 1e10, 1.0},
      {6251, 4, 0, 0, 0.000556, 1e10, 1.0}, {15079, 12, 3, 2, 10, 1e10, 1.0}, {1162, 4, 3, 2, 4.37e-5, 1e10, 1.0},
      // fatigue: R, strain-life strain rate, Kt
      {1108, 6, 0, 0, -1, 1e10, 1.0}, {1108, 6, 1, 2, -1, 1e10, 3.3}, {1108, 6, 4, 3, -1, 1e10, 2.75},
      {1108, 6, 3, 7, 0, 1e10, 3}, {1108, 6, 2, 7, 0.74, 1e10, 3.3}, {12761, 6, 0, 1, -1, 0, 1.15},
      {12761, 6, 0, 2, -1, 0, 1.33}, {11633, 6, 0, 0, 0.1, 1e10, 1.0}, {10288, 6, 0, 1, 0.05, 1e10, 1.0},
      {1155, 6, 4, 0, 0.1, 1e10, 1.0}, {1155, 6, 7, 1, 1e10, 1e10, 1.0}, {1155, 6, 7, 2, 1e10, 1e10, 1.0},
      {10211, 14, 0, 2, -1, 0.008, 1.0}, {10210, 6, 2, 0, 0, 1e10, 1.0}, {1159, 6, 1, 1, 0, 1e10, 1.0},
      // creep strain and isochronous time
      {1108, 30, 0, 0, 0.5, 1e10, 1.0}, {1108, 30, 2, 0, 1, 1e10, 1.0}, {1108, 30, 0, 2, 0.5, 1e10, 1.0},
      {1162, 30, 0, 3, 1, 1e10, 1.0}, {11630, 30, 0, 7, 1, 1e10, 1.0}, {1108, 39, 0, 3, 100, 1e10, 1.0},
      {1108, 39, 3, 0, 3, 1e10, 1.0},
  };
  for (const Extras& c : cases) steels.expectExtras(c);
  // the orientation reports the magnitude of a typical necking strain
  const Orientation* o = steels.byId(1108).getProperty(4)->getPhase(0)->getOrientation(0);
  // This is the set that the table expects to hold -0.1. The sign only marks the value as typical,
  // so a caller going through the orientation gets 0.1 and cannot see the mark.
  EXPECT_DOUBLE_EQ(0.1, o->getTrueStrainAtOnsetOfNecking_eNStrainRate());
}

TEST(FeAlloysP018_P025Sets, LarsonMillerMasterCurves) {
  // The temperature range is stated in whole kelvins. For 1108 the isotherms lie at 1000 F and
  // 1100 F, which are 810.93 K and 866.48 K and appear here as 811 and 866.
  const struct {
    long uid;
    int property, phase, orientation;
    double c;
    int minT, maxT, spread;
    double x0, x1;
  } cases[] = {
      {1108, 22, 0, 2, 19.5, 811, 866, 5, 17.191, 18.945}, {1108, 30, 0, 2, 26.5, 811, 866, 10, 23.024, 24.198},
      {1108, 30, 2, 2, 17.5, 811, 866, 20, 15.76, 17.026}, {1162, 22, 0, 3, 20, 699, 811, 5, 16.1, 20.28},
      {1162, 30, 0, 3, 17, 699, 811, 5, 14.69, 17.85}, {1164, 30, 0, 5, 22, 723, 794, 6, 18.79, 21.65},
      {1164, 22, 0, 7, 17, 723, 834, 5, 15.18, 18.58}, {11630, 30, 0, 7, 18, 723, 833, 2, 15.906, 19.159},
      {11630, 22, 0, 7, 19, 723, 833, 5, 16.629, 20.243},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(key(c.uid, c.property, c.phase, c.orientation));
    // The curve and its orientation are passed separately, because the fit's constant,
    // temperatures and spread are checked along with the curve itself.
    expectMasterCurve(steels.find(c.uid, c.property, c.phase, c.orientation),
                      steels.orientation(c.uid, c.property, c.phase, c.orientation), {c.c, c.minT, c.maxT, c.spread}, c.x0,
                      c.x1);
  }
  EXPECT_EQ(nullptr, steels.find("1108|22|1|2"));
  // Orientation 5 holds this steel's master curve, and the place right after it has to stay empty.
  EXPECT_EQ(nullptr, steels.find("1164|30|0|6"));
  const Orientation* o = steels.byId(1108).getProperty(22)->getPhase(0)->getOrientation(2);
  EXPECT_EQ("Master curve (LMP)", str(o->getName()));
  // A master curve is derived, not measured, so its reference names the data it came from:
  // stress-rupture data for property 22 and creep strength data for property 30.
  EXPECT_EQ("calculated from the stress-rupture data", str(steels.at("1108|22|0|2").getReference()));
  EXPECT_EQ("calculated from the creep strength data", str(steels.at("1162|30|0|3").getReference()));
}

TEST(FeAlloysP018_P025Sets, IsothermsFollowTheirMasterCurve) {
  // T (C + log10 t) / 1000 carries an isotherm onto its master curve
  const struct {
    // Each row pairs an isotherm, whose x is time, with the master curve of the same steel,
    // property and phase, whose x is the Larson-Miller parameter. The constant c must equal the
    // one listed for that master curve in LarsonMillerMasterCurves.
    const char* isotherm;
    const char* master;
    double T, c, t;
  } cases[] = {
      {"1108|22|0|1", "1108|22|0|2", TempConversion::convertFtoK(1100), 19.5, 100},
      {"1108|30|2|1", "1108|30|2|2", TempConversion::convertFtoK(1100), 17.5, 50},
      {"1162|22|0|1", "1162|22|0|3", TempConversion::convertFtoK(900), 20, 10000},
      {"1162|30|0|2", "1162|30|0|3", TempConversion::convertFtoK(1000), 17, 30000},
      {"1164|30|0|3", "1164|30|0|5", 773.15, 22, 50000}, {"1164|22|0|6", "1164|22|0|7", 833.15, 17, 50000},
      {"11630|30|0|4", "11630|30|0|7", 793.15, 18, 30000}, {"11630|22|0|2", "11630|22|0|7", 753.15, 19, 50000},
  };
  for (const auto& c : cases) {
    // For the first row, 1100 F is 866.48 K, and with C = 19.5 and t = 100 the parameter is 866.48
    // * 21.5 / 1000 = 18.63, inside that curve's range of 17.191 to 18.945. Leaving out the
    // division by 1000 would put it far outside.
    const double p = c.T * (c.c + std::log10(c.t)) / 1000;
    // The tolerance is 1% of the master curve's value, so it scales with the stress level. The two
    // curves are stored as separate equations and need not agree exactly.
    EXPECT_NEAR(curveValue(steels.at(c.master), p), curveValue(steels.at(c.isotherm), c.t), 0.01 * curveValue(steels.at(c.master), p)) << c.isotherm;
  }
}

TEST(FeAlloysP018_P025Sets, IsochronousCurvesAndTheirTimes) {
  // An orientation number stands for the same time in each phase listed: 0 is 3 h, 1 is 10 h, 2 is
  // 30 h, 3 is 100 h and 4 is 300 h. A phase without a given time leaves that place empty instead
  // of moving the later ones down.
  const struct {
    int phase, orientation;
    const char* hours;
  } cases[] = {{0, 3, "100"}, {0, 4, "300"}, {1, 1, "10"}, {1, 2, "30"}, {2, 2, "30"}, {3, 0, "3"}, {3, 1, "10"}, {3, 2, "30"}};
  const Property* p = steels.byId(1108).getProperty(39);
  ASSERT_NE(nullptr, p);
  for (const auto& c : cases) {
    const Orientation* o = p->getPhase(c.phase)->getOrientation(c.orientation);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(std::string(c.hours) + " h", str(o->getName()));
    // The time is stated twice, in the orientation's name and inside the note, and both must
    // follow the same table entry.
    EXPECT_NE(std::string::npos, str(o->getDataSet()->note).find(std::string("data for ") + c.hours + " h"));
    // A stress-strain curve should start at the origin, but a fitted one may miss it slightly,
    // hence the allowance of 2 at x = 0.
    EXPECT_NEAR(0, curveValue(*o->getDataSet(), 0), 2.0);
  }
  // Phase 0 starts at 100 h, so its places for 3, 10 and 30 h are empty.
  for (int r : {0, 1, 2}) EXPECT_EQ(nullptr, steels.find(key(1108, 39, 0, r)));
  EXPECT_EQ("tested at $$1100F$$, plastic strain, oil quenched", str(p->getPhase(3)->getName()));
}

TEST(FeAlloysP018_P025Sets, VersionCodes) {
  // The whole string is compared, so "948 994" fixes both the codes and their order. Codes belong
  // to a set and not to a record: within property 6 of 1155, phase 7 has 958 while phases 5 and 6
  // have 994.
  const struct {
    const char* id;
    const char* version;
  } cases[] = {
      {"1155|3|0|0", "948 994"}, {"1155|3|0|1", "948 994"}, {"1155|4|0|0", "958"}, {"1155|12|4|0", "958"},
      {"1155|6|7|0", "958"}, {"1155|6|7|2", "958"}, {"1155|6|5|1", "994"}, {"1155|6|6|0", "994"},
      {"1155|12|0|0", "948"}, {"11633|6|0|0", "994"}, {"12761|6|0|0", "994"}, {"12761|6|0|2", "994"},
      {"6251|1|0|-1", "970"}, {"6251|25|0|-1", "970"}, {"1160|25|1|-1", "984"}, {"1160|10|0|-1", "984"},
      {"10211|5|0|0", "958"}, {"10211|6|0|4", "958"}, {"10211|6|0|0", "948"}, {"15079|24|0|-1", "956"},
      {"15079|12|2|1", "956"}, {"1108|51|0|0", "994"}, {"1108|51|1|1", "994"}, {"1108|22|0|2", "948"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(c.version), str(steels.at(c.id).getAddEditHistoryVersionStr())) << c.id;
}

TEST(FeAlloysP018_P025Sets, NotesCompletedByTheLabelBuilders) {
  // One note is checked in full, to fix the order and punctuation of the assembled parts. The
  // table below looks only for fragments.
  EXPECT_EQ("heat A, axial fatigue of LL(1 inch)LL diameter bar, at room temperature: UTS = SS(1106.00 MPa)SS, "
            "YS = SS(983.00 MPa)SS, RA = 43%, HRc = 35, true total strain amplitude",
            str(steels.at("3271|14|0|0").note));
  // Values stay in the unit of their source, so 1107 reads in ksi and 1155 in MPa. The label of
  // 1158 likewise says -50F, although the same set stores its reference temperature as 227.594 K.
  const struct {
    const char* id;
    const char* part;
  } cases[] = {
      {"1107|6|0|0", "at room temperature: UTS = SS(263.00 ksi)SS, YS = SS(177.00 ksi)SS, 17% elongation"},
      {"1155|6|1|0", "at room temperature: UTS = SS(2300.00 MPa)SS, 1.4% elongation"},
      {"12456|4|0|0", "at room temperature: UTS = SS(590.00 MPa)SS, 30% elongation, hardness 164 HV"},
      {"1158|14|0|1", "at $$-50F$$: UTS = SS(1211.00 MPa)SS, YS = SS(1031.00 MPa)SS, Brinell hardness 305"},
      {"1160|1|0|-1", "cooled at a rate of 80;deg;C/s"},
      {"15079|12|0|0", "heated in vacuum at 10;deg;C/s to $$1100C$$, held 60 s, cooled at 5;deg;C/s"},
      {"1108|39|0|3", "hardness ranged from 306 BHN to 333 BHN, the data between 0 and"},
      {"1108|51|0|0", "hardness ranged from 306 to 333 BHN, minimum creep rate"},
      {"1108|51|1|0", "302 BHN to 307 BHN, minimum creep rate"},
      {"1108|30|1|0", "total (plastic + elastic) strain, LL(1 inch)LL rounds"},
      {"1164|14|0|0", "axial fatigue, total strain amplitude"},
  };
  // The complete note is added to the message, because a failed search alone would not show what
  // the builder produced.
  for (const auto& c : cases) EXPECT_NE(std::string::npos, str(steels.at(c.id).note).find(c.part)) << c.id << ": " << str(steels.at(c.id).note);
  // The 20C in this name belongs to the set whose reference temperature is expected to be 293.15
  // K, so the label and the stored number have to be changed together.
  EXPECT_EQ("tested at $$20C$$, R = -1, total strain amplitude",
            str(steels.byId(1164).getProperty(14)->getPhase(0)->getOrientation(0)->getName()));
  EXPECT_EQ("1% plastic strain, hardened & tempered", str(steels.byId(1164).getProperty(30)->getPhase(0)->getName()));
  EXPECT_EQ("0.5% total strain, oil quenched", str(steels.byId(1108).getProperty(30)->getPhase(1)->getName()));
}

TEST(FeAlloysP018_P025Sets, SingleValuesAndTheirPlaces) {
  // A single value is stored as an equation text without an x. The comparison is on that text, so
  // 8.270000E+01 and 8.27000000E+01 would count as different although the number is the same.
  const struct {
    const char* id;
    const char* text;
    const char* note;
  } cases[] = {
      {"3271|24|0|-1", "7.85000000E+00", "estimated value"}, {"6249|24|0|-1", "7.86000000E+00", "estimated value"},
      {"3388|24|0|-1", "7.76000000E+00", "estimated value"}, {"1155|11|0|0", "8.270000E+01", ""},
      {"1155|19|0|0", "2.102981E-01", "calculated from E and G, errors may be large"},
      {"11657|9|0|-1", "1.02533461E-01", ""}, {"15079|24|0|-1", "7.85000000E+00", "estimated value"},
      {"10211|29|0|1", "1.220000E+01", "oil quenched & tempered, austenitized at $$900C$$, oil quenched, tempered at $$570C$$, tempered martensite, ASTM grain size of 8, hardness HRC 38"},
  };
  for (const auto& c : cases) {
    const BlockOfData& d = steels.at(c.id);
    EXPECT_TRUE(d.isSinglePointData()) << c.id;
    EXPECT_EQ(std::string(c.text), str(d.getEquation(0))) << c.id;
    EXPECT_EQ(std::string(c.note), str(d.note)) << c.id;
  }
  EXPECT_EQ("", str(steels.at("3271|24|0|-1").getReference()));
  EXPECT_EQ(nullptr, steels.find("3271|38|0|-1"));
  // The data sit in phase 1 while phase 0 is empty, so code that reads property 38 must not assume
  // that the first phase is filled.
  EXPECT_NE(nullptr, steels.find("3271|38|1|-1"));
}

TEST(FeAlloysP018_P025Sets, PhasesAndOrientationsInTheirSlots) {
  EXPECT_EQ(nullptr, steels.find("10210|6|0|0"));
  // Phase numbers are kept even when earlier phases hold nothing at this place, as here, where
  // phase 2 is filled and phase 0 is not.
  EXPECT_NE(nullptr, steels.find("10210|6|2|0"));
  EXPECT_EQ("bainitic condition", str(steels.byId(1155).getProperty(12)->getPhase(4)->getName()));
  EXPECT_EQ("plate", str(steels.byId(1165).getProperty(5)->getPhase(0)->getName()));
  EXPECT_EQ("tempered at $$175C$$", str(steels.byId(1106).getProperty(4)->getPhase(4)->getName()));
  // Orientations 0 to 15 make the 16 sets counted for phase 1 further down, so 16 is the first
  // empty place.
  EXPECT_NE(nullptr, steels.find("1108|6|1|15"));
  EXPECT_EQ(nullptr, steels.find("1108|6|1|16"));
  EXPECT_EQ(nullptr, steels.find("1108|12|5|0"));
  EXPECT_NE(nullptr, steels.find("3388|6|1|2"));
  EXPECT_EQ(nullptr, steels.find("3388|6|1|3"));
  EXPECT_NE(nullptr, steels.find("3388|6|0|4"));
  EXPECT_EQ(nullptr, steels.find("11630|14|0|0"));
  EXPECT_EQ(3, steels.at("15079|12|0|2").getNumOfEqu());
  EXPECT_EQ(3, steels.at("1162|4|3|2").getNumOfEqu());
  // Expected number of fatigue sets in phases 0 to 4 of 1108, 41 in all. Adding a set to one of
  // these phases means raising its entry.
  const int fatigueOrientations[] = {4, 16, 8, 9, 4};
  for (int ph = 0; ph < 5; ++ph) {
    int n = 0;
    // Counts by probing each address, so a gap in the numbering does not end the count early. The
    // bound of 64 leaves ample room above the largest count, 16, but a set numbered 64 or higher
    // would go unnoticed.
    for (int r = 0; r < 64; ++r) n += steels.find(key(1108, 6, ph, r)) != nullptr;
    EXPECT_EQ(fatigueOrientations[ph], n) << ph;
  }
  // the conductivity of the normalized 4340 is orientation 1, of the oil-quenched orientation 0
  EXPECT_EQ("normalized", str(steels.byId(1108).getProperty(1)->getPhase(0)->getOrientation(1)->getName()));
  EXPECT_EQ("oil quenched", str(steels.byId(1108).getProperty(1)->getPhase(0)->getOrientation(0)->getName()));
  // A set reports the same identifier it is looked up by, including the -1 of a set without an
  // orientation.
  EXPECT_EQ("1108|4|5|4", str(steels.at("1108|4|5|4").getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3271|38|1|-1", str(steels.at("3271|38|1|-1").getDatasetUniqueIdentifierStr()));
}

TEST(FeAlloysP018_P025Sets, RunOutCurvesMeetTheirEndurancePlateau) {
  // the knee where the first segment reaches the endurance stress, to the last stated digit
  const struct {
    // The knee is the limit shared by the two segments, in cycles. It has to be stated precisely,
    // because a shifted knee makes the curve jump where the sloping part meets the plateau.
    const char* id;
    double knee;
  } cases[] = {
      {"3271|6|1|0", 1016238}, {"3389|6|1|1", 580000}, {"10288|6|0|1", 18600000}, {"1107|6|3|0", 333770},
      {"1157|6|0|0", 129200}, {"1158|6|0|0", 1100000}, {"12761|6|0|0", 21436991.97913},
      {"12761|6|0|1", 18696068.82228}, {"12761|6|0|2", 49186320.88693}, {"8924|6|1|0", 840000},
      {"10211|6|0|2", 269668.305}, {"11657|6|0|0", 10000000}, {"1155|6|5|2", 3049647226.295},
      {"1155|6|6|1", 8701467185.244},
  };
  for (const auto& c : cases) {
    const BlockOfData& d = steels.at(c.id);
    // Two equations mean three limits: index 1 is the knee and index 2 the upper end, and both are
    // read below.
    ASSERT_EQ(2, d.getNumOfEqu()) << c.id;
    const double knee = d.getTemperature(1);
    EXPECT_DOUBLE_EQ(c.knee, knee) << c.id;
    // The two points lie one millionth to either side of the knee, so each segment supplies one
    // value. For a knee of 580000 they are 579999.42 and 580000.58, close enough that the slope
    // itself adds next to nothing to the difference.
    EXPECT_NEAR(curveValue(d, knee * 0.999999), curveValue(d, knee * 1.000001), 0.1) << c.id;
    EXPECT_NEAR(curveValue(d, knee * 1.5), curveValue(d, d.getTemperature(2)), 1e-6) << c.id;  // constant after the knee
  }
}
