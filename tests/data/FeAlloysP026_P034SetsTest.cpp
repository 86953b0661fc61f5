// The data sets of the plate, pipe, structural, reinforcing-bar and Cr-Mo
// steels: the sets many records share word for word, the resistivity and
// conductivity pair, temperatures converted when loaded, metadata, texts built
// from label operations, single values and equation texts stored as given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "notes/ConstantsForSinglePointData.h"
#include "data/FunctionsForDataInput.h"

using namespace FeAlloysTest;

namespace {

// Bound before a test body runs and read through a const reference. The tests address a set by
// record ID, property, phase and orientation, so they do not depend on the order in which the
// classes append their records; orientation -1 selects a set kept directly under its phase.
const Steels& steels = plateSteels();

// Stricter than sameCurve(): note, reference, version history and tested composition must agree as
// well. Two sets with identical equations but another version number count as different here,
// which is why the carrier counts below leave out sets that the later sameCurve() checks still
// find equal.
bool sameSet(const BlockOfData& a, const BlockOfData& b) {
  return sameCurve(a, b) && a.note == b.note && a.reference == b.reference &&
         a.getAddEditHistoryVersionStr() == b.getAddEditHistoryVersionStr() && a.getComposition() == b.getComposition();
}

}  // namespace

// A shared set is carried by exactly the materials that hold it word for
// word: same breakpoints, texts, note, reference and version history.
TEST(FeAlloysP026_P034, SharedSetsAreCarriedWordForWord) {
  const struct {
    // Unique ID of one material that holds the set. Any other carrier would serve equally well,
    // since the comparison is symmetric.
    long model;
    // Properties that the same number of materials share; each is counted on its own. The first
    // group, 3, 11, 19 and 27, is the elastic block, the second the expansion sets with the
    // density derived from them.
    std::vector<int> properties;
    int orientation;
    // Includes the model itself, because the loop below also visits its record: 3 means the model
    // and two others.
    int carriers;
  } shared[] = {{1166, {3, 11, 19, 27}, -1, 31}, {1166, {0, 16, 8, 24}, -1, 27}, {1166, {1}, -1, 12},
                {1166, {9}, -1, 13},             {1166, {25}, -1, 12},          {6118, {9}, -1, 6},
                {6100, {9}, -1, 4},              {1166, {14}, 0, 3},            {1166, {14}, 1, 3}};
  for (const auto& g : shared) {
    for (int p : g.properties) {
      const BlockOfData& model = steels.at(g.model, p, 0, g.orientation);
      int carriers = 0;
      for (int i = 0; i < steels.records(); ++i) {
        // Null for a record without this set, separators among them, so the pointer is tested
        // before sameSet() dereferences it.
        const BlockOfData* d = DataTest::dataSet(steels.record(i), p, 0, g.orientation);
        if (d && sameSet(*d, model)) ++carriers;
      }
      // An exact count, not a minimum. It fails when a material loses the set or has one word of
      // it changed, and also when a further material takes it over; after such an intended change
      // the number in the table has to follow.
      EXPECT_EQ(carriers, g.carriers) << "property " << p << " orientation " << g.orientation;
    }
  }
  // the same equations under another version history or another note
  for (int p : {0, 16, 8, 24}) {
    // B500SP and Docol S355 have the curves of A302 Grade B, but their version histories are 974
    // and 956. They are checked with sameCurve() because sameSet() would reject them.
    EXPECT_TRUE(sameCurve(steels.at(16257, p, 0), steels.at(1166, p, 0))) << p;
    EXPECT_EQ(str(steels.at(16257, p, 0).getAddEditHistoryVersionStr()), "974");
    EXPECT_TRUE(sameCurve(steels.at(15088, p, 0), steels.at(1166, p, 0))) << p;
    EXPECT_EQ(str(steels.at(15088, p, 0).getAddEditHistoryVersionStr()), "956");
  }
  EXPECT_TRUE(sameCurve(steels.at(16257, 9, 0), steels.at(6100, 9, 0)));
  EXPECT_TRUE(sameCurve(steels.at(15088, 9, 0), steels.at(6118, 9, 0)));
  EXPECT_TRUE(sameCurve(steels.at(18890, 9, 0), steels.at(1166, 9, 0)));
  EXPECT_EQ(str(steels.at(18890, 9, 0).note), "approximate values, annealed");
  EXPECT_EQ(str(steels.at(16257, 3, 0).getAddEditHistoryVersionStr()), "948");  // B500SP's elastic block has the default
  // a material with the elastic block has shear data from 4 K to 1500 K
  const BlockOfData& g = steels.at(1173, 11, 0);
  // A set with n equations has n + 1 breakpoints, numbered 0 to n. Three equations therefore put
  // the upper end of the range at index 3, not 2.
  EXPECT_EQ(g.getNumOfEqu(), 3);
  EXPECT_EQ(g.getTemperature(0), 4.0);
  EXPECT_EQ(g.getTemperature(3), 1500.0);
  const std::string bulk = str(steels.at(1173, 27, 0).note), tail = " and were increased by 6% to match the high temperature values";
  // Compares the ending alone, so the wording before it can differ without failing this line.
  EXPECT_EQ(bulk.substr(bulk.size() - tail.size()), tail);
  // The expansion set and its companion, property 16, are opposite in two respects: property 0
  // starts at 0 and refers to 293, while property 16 starts at 293 and has no reference
  // temperature, stored as 0.
  EXPECT_EQ(steels.at(1166, 0, 0).getTemperature(0), 0.0);
  EXPECT_EQ(steels.at(1166, 0, 0).getRefTemperatureK(), 293.0);
  EXPECT_EQ(steels.at(1166, 16, 0).getTemperature(0), 293.0);
  EXPECT_EQ(steels.at(1166, 16, 0).getRefTemperatureK(), 0.0);
  EXPECT_EQ(steels.at(1166, 9, 0).getTemperature(1), 848.16);
  // find() and not at(), since the absence of the set is the expected result here.
  EXPECT_EQ(steels.find(1175, 1, 0), nullptr);  // ASTM A723 has no conductivity
  EXPECT_EQ(steels.find(1175, 25, 0), nullptr);
}

TEST(FeAlloysP026_P034, SetsSharedWithinAClass) {
  const struct {
    long a, b;
    int property, phase, orientation;
    // False demands that the notes differ; it does not mean that they are left unchecked. The
    // reference has to agree in both cases.
    bool sameNote;
  } cases[] = {
      {1173, 8975, 1, 0, 0, true},   // A572 conductivity, with the tested composition
      {8950, 8951, 0, 0, 0, true},  {8950, 8951, 16, 0, 1, true}, {8950, 8951, 8, 0, 2, true}, {8950, 8951, 24, 0, -1, true},
      {11631, 1181, 3, 0, -1, true}, {11631, 1181, 11, 0, -1, true}, {11631, 1181, 19, 0, -1, true}, {11631, 1181, 27, 0, -1, true},
      {1182, 1183, 24, 0, -1, true}, {1182, 1183, 0, 0, -1, false}, {1182, 1183, 16, 0, -1, false}, {1182, 1183, 8, 0, -1, false},
      {1182, 1183, 3, 0, -1, false}, {1182, 1183, 11, 0, -1, false}, {1182, 1183, 19, 0, -1, false}, {1182, 1183, 27, 0, -1, false},
      {1171, 1171, 29, 0, 0, false},  // the Class 1 plate thicknesses: one elongation curve
  };
  for (const auto& c : cases) {
    const BlockOfData& x = steels.at(c.a, c.property, c.phase, c.orientation);
    // A case that names the same material twice compares two orientations of it: for 1171 the
    // first set has orientation 0 and the second 1. Without this switch the set would be compared
    // with itself, and the expected difference between the notes could not be met.
    const BlockOfData& y = steels.at(c.b, c.property, c.phase, c.a == c.b ? 1 : c.orientation);
    EXPECT_TRUE(sameCurve(x, y)) << c.a << "|" << c.property;
    EXPECT_EQ(str(x.reference), str(y.reference));
    EXPECT_EQ(x.note == y.note, c.sameNote) << c.a << "|" << c.property;
  }
  EXPECT_EQ(str(steels.at(1173, 1, 0, 0).getComposition()), str(steels.at(8975, 1, 0, 0).getComposition()));
  // A537 elongation: one curve per class, the classes differ
  EXPECT_TRUE(sameCurve(steels.at(1171, 29, 1, 0), steels.at(1171, 29, 1, 1)));
  // Together with the line above this makes the three thicknesses of phase 1 one curve. The next
  // check, at 600, makes sure that this curve was not also given to phase 0, whose own two
  // thicknesses are compared in the table.
  EXPECT_TRUE(sameCurve(steels.at(1171, 29, 1, 0), steels.at(1171, 29, 1, 2)));
  EXPECT_NE(curveValue(steels.at(1171, 29, 0, 0), 600), curveValue(steels.at(1171, 29, 1, 0), 600));
  // Phase 0 has no third thickness for the tensile strength, although phase 1 does: "1171|5|1|2"
  // appears among the identifiers in the records test.
  EXPECT_EQ(steels.find(1171, 5, 0, 2), nullptr);
  EXPECT_EQ(str(steels.at(1183, 8, 0).note), "same data as for 1Cr-1Mo-0.1V, interpolated between $$20C$$ and $$100C$$");
  EXPECT_EQ(str(steels.at(1182, 19, 0).note), "calculated from E and G, errors may be large, AISI 604");
}

TEST(FeAlloysP026_P034, ConductivityIsTheResistivityCurveOfTheSameLoop) {
  // Property 2 is the resistivity and property 10 the conductivity of the same steel, E235. Both
  // are fetched so that they can be compared as a pair.
  const BlockOfData& rho = steels.at(18890, 2, 0);
  const BlockOfData& sigma = steels.at(18890, 10, 0);
  expectTwin(rho, sigma, "calculated from the weighted average of 1010 and 1023 steels");
  EXPECT_EQ(rho.getTemperature(2), 1255.41);
  // The text stored for the conductivity is a resistivity polynomial, not a reciprocal: at 1200 it
  // gives about 1.16E-06, against 1.66E-07 at 293 from the first resistivity equation quoted
  // further down. Its terms of about 1E-03 nearly cancel, so the trailing digits of the
  // coefficients matter and may not be shortened.
  EXPECT_EQ(str(sigma.getEquation(1)), "-1.426628000E-16x4 + 6.678085000E-13x3 - 1.172549000E-09x2 + 9.157673000E-07x - 2.674330039E-04");
}

TEST(FeAlloysP026_P034, TemperaturesAreConvertedWhenLoaded) {
  // Expected values are kelvin, whatever unit the class was written in: 153.15 is -120 C, and
  // 560.9277777777778 is 550 F, since (550 - 32) x 5/9 + 273.15 gives that number. 0 is expected
  // for sets that do not belong to one temperature, such as the strength curve 1173|5 and the
  // master curves 1173|30|0|2 and 1182|22|0|3.
  const ReferenceTemperature cases[] = {
      {1166, 4, 0, 0, TempConversion::convertFtoK(180)}, {1166, 14, 0, 1, TempConversion::convertFtoK(550)},
      {1166, 14, 0, 0, 293.15},   {16258, 34, 1, 0, 1758.15}, {16258, 26, 1, -1, 0},    {1167, 14, 0, 1, 560.9277777777778},
      {18890, 14, 0, 1, 293.15},  {18890, 4, 0, 0, 293.15},   {6115, 4, 0, 0, 153.15},  {6115, 4, 0, 1, 201.15},
      {6115, 4, 0, 3, 223.15},    {6115, 4, 0, 5, 293.15},    {12270, 4, 3, 1, 559.15}, {6101, 4, 0, 5, 773.15},
      {1171, 4, 0, 1, 293.15},    {1172, 22, 0, 5, 1373.15},  {1172, 22, 0, 0, 900},    {1172, 22, 0, 4, 1250},
      {1173, 4, 0, 8, 1073.15},   {1173, 30, 0, 0, 923.15},   {1173, 30, 0, 2, 0},      {1173, 39, 1, 1, 973.15},
      {1173, 14, 0, 1, 293.15},   {1173, 5, 0, -1, 0},        {16257, 34, 1, 0, 1729.15}, {16257, 34, 1, 4, 1741.15},
      {6118, 4, 0, 0, 77},        {6118, 4, 0, 2, 179},       {12778, 6, 0, 5, 153.15}, {12778, 6, 0, 3, 223.15},
      {10304, 12, 0, 6, 1173.15}, {10304, 12, 5, 0, 573.15},  {9469, 4, 0, 1, 233.15},  {1181, 14, 0, 0, 808.15},
      {1182, 22, 0, 0, TempConversion::convertFtoK(900)},     {1182, 22, 0, 2, TempConversion::convertFtoK(1100)},
      {1182, 22, 0, 3, 0},        {1185, 14, 0, 3, 873.15},   {1185, 22, 0, 0, 823.15}, {12795, 12, 3, 4, 1473.15},
  };
  for (const ReferenceTemperature& c : cases) steels.expectReferenceTemperature(c);
  // The table computes its Fahrenheit expectations with convertFtoK() itself, so an error in that
  // function could cancel out there. These two lines compare with plain numbers: 1100 F is 866.48
  // K and 180 F is 355.372 K.
  EXPECT_NEAR(steels.at(1182, 22, 0, 2).getRefTemperatureK(), 866.48, 0.01);
  EXPECT_NEAR(steels.at(1166, 4, 0, 0).getRefTemperatureK(), 355.372, 0.001);
}

TEST(FeAlloysP026_P034, MetadataCarryTheirValues) {
  // The meaning of the first of the three values depends on the property. It is -0.5 for
  // 1177|14|0|1, whose label reads R = -0.5, 10 for 1173|39|0|2, labelled "10 h", and 1 for
  // 1185|30, labelled "1% plastic strain". The tensile curves 1170, 8979 and 1183, labelled
  // "unknown strain rate", have 1e10 there.
  const Extras cases[] = {
      {1166, 4, 0, 0, 4e-5, 0.093, 1e10},  {1166, 14, 0, 0, -1, 1e10, 1},     {18890, 14, 0, 0, -1, 0.001, 1},
      {18890, 4, 0, 0, 0.00077, 1e10, 1},  {1168, 4, 0, 0, 1e10, 1e10, 1},    {1170, 4, 0, 0, 1e10, 1e10, 1},
      {12270, 4, 2, 1, 0.00052, 1e10, 1},  {6101, 4, 0, 3, 0.0025, 1e10, 1},  {6115, 5, 0, -1, 0.000833, 1e10, 1e10},
      {1171, 4, 0, 1, 0.00333, 1e10, 1},   {1171, 14, 0, 0, -1, 1e10, 1},     {1173, 4, 0, 2, 1e10, 1e10, 1},
      {1173, 5, 0, -1, 6.9e-05, 1e10, 1e10}, {1173, 30, 2, 2, 2.5, 1e10, 1},  {1173, 30, 5, 0, 5, 1e10, 1},
      {1173, 39, 0, 2, 10, 1e10, 1},       {1173, 39, 0, 0, 0.1, 1e10, 1},    {1173, 39, 1, 0, 0.1, 1e10, 1},
      {1173, 14, 0, 1, -1, 1e10, 1},       {1177, 14, 0, 1, -0.5, 1e10, 1},   {1178, 14, 0, 2, 0, 1e10, 1},
      {8979, 4, 0, 0, 1e10, 1e10, 1},      {8984, 4, 0, 0, 0.000417, 1e10, 1}, {1176, 6, 0, 1, 0, 1e10, 1},
      {10304, 12, 5, 6, 10, 1e10, 1},      {10304, 12, 3, 0, 0.1, 1e10, 1},   {9469, 4, 0, 1, 0.0005, -0.1, 1e10},
      {15088, 4, 0, 1, 0.001, 1e10, 1},    {1181, 14, 0, 0, -1, 0.003, 1},    {18893, 6, 1, 4, -1, 1e10, 1},
      {8951, 6, 0, 0, 0.1, 1e10, 1},       {1184, 6, 0, 1, 0, 1e10, 1},       {1185, 30, 0, 0, 1, 1e10, 1},
      {12795, 12, 3, 4, 10, 1e10, 1},      {12795, 12, 0, 1, 0.01, 1e10, 1},  {1183, 4, 1, 2, 1e10, 1e10, 1},
  };
  for (const Extras& c : cases) steels.expectExtras(c);
  const struct {
    long uid;
    int property, phase, orientation;
    // The C in the parameter T (C + log10 t) / 1000. It belongs to the single curve: 1173 uses 19
    // in phase 0 and 18 in phases 1 and 2.
    double constant;
    // The limits enclose the temperatures of the data in whole kelvin. For 1182 the isotherms lie
    // at 900 F and 1100 F, that is 755.37 and 866.48, which gives 755 and 867.
    int lowT, highT, spread;
    // Ends of the parameter range, not temperatures or times. For 1182, 10 h at 755.37 K gives
    // 755.37 x 21 / 1000 = 15.86, and 1000 h at 866.48 K gives 866.48 x 23 / 1000, about 19.93,
    // next to the 15.86 and 19.92 expected.
    double first, last;
  } lmp[] = {{1173, 30, 0, 2, 19, 923, 974, 10, 16.46, 18.45},
             {1173, 30, 1, 2, 18, 923, 974, 10, 15.85, 17.94},
             {1173, 30, 2, 2, 18, 923, 974, 10, 15.96, 18.25},
             {1182, 22, 0, 3, 20, 755, 867, 5, 15.86, 19.92}};
  for (const auto& l : lmp) {
    SCOPED_TRACE(testing::Message() << l.uid << "|" << l.property << "|" << l.phase << "|" << l.orientation);
    expectMasterCurve(steels.find(l.uid, l.property, l.phase, l.orientation),
                      steels.orientation(l.uid, l.property, l.phase, l.orientation), {l.constant, l.lowT, l.highT, l.spread},
                      l.first, l.last);
  }
  EXPECT_EQ(str(steels.at(1173, 30, 0, 2).reference), "calculated from the creep strength data");
  EXPECT_EQ(str(steels.at(1182, 22, 0, 3).reference), "calculated from the stress-rupture data");
  // compositions of the tested batches
  const struct {
    long uid;
    int property, phase, orientation;
    // Composition of the material actually tested, kept with the data set and separate from the
    // record's own. For 10304|12|3|0 it adds Mo and Nb to what the record states; an empty text is
    // expected where a set has none, as for 10304|12|2|0 of the same record.
    const char* composition;
  } batches[] = {
      {12270, 4, 3, 1, "bal. Fe, 0.15 C, 1.2 Mn, 0.25 Si, 0.4 Ni, 0.25 Cr, 0.1 Mo, 0.05 V, 0.05 Cu, 0.02 Al (wt %)"},
      {12270, 4, 4, 0, ""},
      {16258, 26, 1, -1, "bal. Fe, 0.083 C, 0.524 Mn, 0.032 Cu, 0.005 Si max, 0.014 S, 0.016 P (wt %)"},
      {1175, 14, 0, 0, "bal. Fe, 0.33 C, 2.2 Ni, 1.1 Cr, 0.64 Mo, 1.3 V, 0.63 Mn, 0.2 Si, 0.01 S, 0.009 P (wt %)"},
      {16257, 34, 1, 2, "bal. Fe, 0.253 C, 0.792 Mn, 0.235 Cu, 0.171 Si, 0.03 S, 0.019 P (wt %)"},
      {10304, 12, 2, 0, ""},
      {10304, 12, 3, 0, "bal. Fe, 2 Mn, 1.3 Si, 0.7 Cr, 0.4 C, 0.3 Mo, 0.03 Nb (wt %)"},
      {1185, 6, 0, 0, "bal. Fe, 0.28 C, 1.25 Cr, 0.8 Mo, (0.2-0.4) V (wt %)"},
      {1181, 14, 0, 0, "bal. Fe, 0.19 C, 0.99 Cr, 0.62 Mn, 0.42 Mo, 0.27 Si, 0.016 P, 0.011 S (wt %)"},
  };
  for (const auto& b : batches)
    EXPECT_EQ(str(steels.at(b.uid, b.property, b.phase, b.orientation).getComposition()), b.composition) << b.uid;
}

TEST(FeAlloysP026_P034, TextsBuiltFromLabelsAtLoad) {
  // Ending shared by notes of converted stress-strain curves; kept apart so that the long expected
  // text of 12270|4|0|1 can append it.
  const std::string converted =
      "values were converted from engineering stress-strain to true stress-strain using the relationship in the "
      "README.html file, initial yield calculated as 0.2% offset";
  // Whole notes, compared after the class has joined their parts, so separators and number formats
  // count too: 501 must appear as "SS(501.00 MPa)SS". The 1173|39|1|1 row builds its last part
  // with the same library function the data may use; its 0.015 is also the inner breakpoint listed
  // for that set further down.
  const Noted notes[] = {
      {1172, 0, 0, -1, "average of 3 tests, ferrite-to-austenite phase change near $$1000K$$"},
      {1172, 8, 0, -1, "average of 3 tests, ferrite-to-austenite phase change near $$1000K$$, calculated from the linear expansion"},
      {12794, 16, 0, -1, ", same data as elemental iron"},
      {1185, 30, 0, 0, "plastic strain, elastic strain is not included, unknown condition"},
      {1185, 1, 0, -1, ""},
      {1185, 8, 0, -1, ""},
      {6118, 1, 0, -1, ""},
      {18890, 4, 0, 0, ""},
      {1184, 6, 0, 1, "normalized at $$1600F$$ for 30 minutes, air cooled, oil quenched, tempered at $$600C$$ for 1 h, water cooled, "
                      "rotating beam tested at 120 Hz, at room temperature: UTS = SS(964.00 MPa)SS, YS = SS(846.00 MPa)SS, 306 HV, maximum stress"},
      {12795, 12, 2, 3, "samples were LL(12 mm x 8 mm)LL, austenitized by heated at 20;deg;C/s to $$1200C$$ and held 5 minutes, cooled at "
                        "10;deg;C/s to the test temperature, held 10 s then compressed, the value at 0 plastic strain was difficult to "
                        "determine and is an approximate value"},
      {18890, 14, 0, 0, "axial fatigue at 0.2 Hz to 2 Hz, failure defined as a 5% drop in axial force, normalized, tube sample, inner "
                        "diameter = LL(8 mm)LL, outer diameter = LL(11 mm)LL, at room temperature: UTS = SS(375.40 MPa)SS, YS = "
                        "SS(250.00 MPa)SS, 70% elongation, 25% uniform elongation, equivalent strain amplitude"},
      {12270, 4, 0, 1, "sample 1R in the reference, VIM ingot, homogenized at $$1200C$$ for 2 h, hot-rolled at T > $$900C$$, normalized at "
                       "$$940C$$ for 2 h, heat treated with a simulated MSL fabrication process, 40% tempered bainite, 40% ferrite, 20% "
                       "pearlite structure, at $$286C$$: UTS = SS(501.00 MPa)SS, YS = SS(283.00 MPa)SS, 30% elongation, " + converted},  // one decimal only below 20%
      {1173, 14, 0, 0, "S535 steel, axial fatigue, at room temperature: UTS = SS(541.00 MPa)SS, 32% elongation, LL(25 mm)LL gage length, "
                       "surface roughness of lass than 1 micron, total strain amplitude"},
      {1173, 39, 1, 1, "as-received, at room temperature: UTS = SS(535.00 MPa)SS, YS = SS(453.00 MPa)SS, 16% elongation, " +
                           std::string(FunctionsForDataInput::getPlasticStrain_IC_Note(0.015, "1").text())},
      {8951, 24, 0, -1, "average of annealed and heat treated, calculated from the linear expansion and the room temperature density"},
      // the rotating-beam strengths of 10GN2MFA are given in MPa (see the strength curves)
      {12778, 6, 0, 2, "rotating beam fatigue at 50 Hz, unknown condition, LL(15 mm)LL diameter test section, at room temperature: UTS = "
                       "SS(430.00 MPa)SS, YS = SS(340.00 MPa)SS, 25% elongation, maximum stress"},
      {12778, 6, 0, 5, "rotating beam fatigue at 50 Hz, unknown condition, LL(15 mm)LL diameter test section, at $$-120C$$: UTS = "
                       "SS(535.00 MPa)SS, YS = SS(445.00 MPa)SS, 25% elongation, maximum stress"},
  };
  for (const Noted& n : notes) steels.expectNote(n);
  EXPECT_NE(str(steels.at(1166, 4, 0, 0).note).find("at $$180F$$: UTS = SS(585.00 MPa)SS, YS = SS(455.00 MPa)SS, 19% elongation, 50% reduction"),
            std::string::npos);
  // The searched text runs from the yield strength straight into the conversion sentence. It
  // therefore also proves that nothing, not even a spare comma, is printed for an elongation that
  // was not given.
  EXPECT_NE(str(steels.at(6101, 4, 0, 1).note).find("at $$100C$$: UTS = SS(452.00 MPa)SS, YS = SS(323.00 MPa)SS, values were"), std::string::npos);
  const struct {
    long uid;
    int property, phase, orientation;
    // Labels keep the unit in which the test was reported: 1166|14|0|1 reads $$550F$$ although its
    // reference temperature is stored in kelvin.
    const char* label;
  } labels[] = {
      {1166, 14, 0, 1, "tested at $$550F$$, R = -1, total strain amplitude"},
      {1177, 14, 0, 1, "tested at $$20C$$, R = -0.5, axial, total strain amplitude"},
      {1170, 4, 0, 0, "tested at $$20C$$, unknown strain rate"},
      {1171, 14, 0, 0, "tested at $$20C$$, R = -1, total strain amplitude"},
      {1173, 14, 0, 0, "tested at $$20C$$, R = -1, axial, total strain amplitude"},
      {1173, 39, 0, 2, "10 h"},
      {18893, 6, 0, 0, "tested at $$20C$$, R = -1, axial, 5 Hz, stress amplitude"},
      {18893, 6, 1, 0, "tested at $$20C$$, R = -1, axial, 5 Hz, N3 ISO roughness, stress amplitude"},
      {12778, 14, 0, 0, "tested at $$20C$$, R = -1, 0.03 Hz, axial, total strain amplitude"},
      {12778, 6, 0, 0, "tested at $$20C$$, R = -1, 0.03 Hz, axial, maximum stress"},
      {8979, 4, 0, 0, "tested at $$20C$$, unknown strain rate"},
      {1181, 14, 0, 0, "tested at $$535C$$, R = -1, axial, plastic strain range"},
      {1183, 4, 1, 2, "tested at $$20C$$, unknown strain rate, aged 1820 h"},
      {8950, 8, 0, 2, "average"},
  };
  for (const auto& l : labels)
    EXPECT_EQ(steels.orientationLabel(l.uid, l.property, l.phase, l.orientation), l.label) << l.uid << "|" << l.property;
  // The phase index does not stand for a physical phase in these records. Depending on the
  // property it separates strain levels, test temperatures, grades, tempers or strain rates, so
  // the same index means different things under two properties of one steel.
  EXPECT_EQ(steels.phaseLabel(1173, 30, 0), "1.5% plastic strain");
  EXPECT_EQ(steels.phaseLabel(1173, 39, 1), "tested at $$700C$$, plastic strain, as-received");
  EXPECT_EQ(steels.phaseLabel(1185, 30, 0), "1% plastic strain");
  EXPECT_EQ(steels.phaseLabel(1172, 5, 0), "Grade B1");
  EXPECT_EQ(steels.phaseLabel(16258, 26, 1), "semi-solid state");
  EXPECT_EQ(steels.phaseLabel(18890, 4, 0), "T6 temper");
  EXPECT_EQ(steels.phaseLabel(1173, 4, 7), "high temperature hold, water quenched");
  EXPECT_EQ(steels.phaseLabel(12795, 12, 3), "10/s, forging stock");
}

TEST(FeAlloysP026_P034, SingleValues) {
  const struct {
    long uid;
    int property, phase, orientation;
    // Value after any conversion at load. The specific heat of 12778 is entered as 0.4129 and
    // expected as 0.0986855, its product with JOULES_TO_CALS.
    double value;
    const char* phaseName;
    const char* note;
    const char* version;
  } cases[] = {
      {18890, 5, 0, -1, 375.7, "normalized", "normalized, tube sample, inner diameter = LL(8 mm)LL, outer diameter = LL(11 mm)LL", "994"},
      {18890, 13, 0, -1, 250, "normalized", "normalized, tube sample, inner diameter = LL(8 mm)LL, outer diameter = LL(11 mm)LL", "994"},
      {18890, 29, 0, -1, 70, "normalized", "normalized, tube sample, inner diameter = LL(8 mm)LL, outer diameter = LL(11 mm)LL", "994"},
      {8982, 24, 0, -1, 7.86, "solid", "estimated value", "948"},
      {8985, 24, 0, -1, 7.86, "solid", "estimated value", "948"},
      {3144, 24, 0, -1, 7.85, "solid", "estimated value", "948"},
      {12778, 9, 0, 0, 0.09868546845124282, "solid", "as-received, grain size not specified, not affected by grain size", "948"},
      {12778, 9, 0, 3, 0.09868546845124282, "solid", "annealed at $$1100C$$, 90 micron grain size, not affected by grain size", "948"},
      {12778, 1, 0, 3, 0.6792, "solid", "annealed at $$1100C$$, 90 micron grain size", "948"},
      {12778, 25, 0, 0, 0.1057, "solid", "as-received, grain size not specified", "948"},
      {1185, 1, 0, -1, 0.46, "solid", "", "948"},
      {1185, 5, 1, -1, 950, "oil quenched from $$1000C$$, tempered at $$710C$$", "oil quenched from $$1000C$$, tempered at $$710C$$", "948"},
      {1185, 13, 1, -1, 800, "oil quenched from $$1000C$$, tempered at $$710C$$", "oil quenched from $$1000C$$, tempered at $$710C$$, 0.2% offset", "948"},
      {1185, 29, 1, -1, 17, "oil quenched from $$1000C$$, tempered at $$710C$$", "oil quenched from $$1000C$$, tempered at $$710C$$, in 5D", "948"},
  };
  for (const auto& c : cases) {
    const BlockOfData& d = steels.at(c.uid, c.property, c.phase, c.orientation);
    SCOPED_TRACE(c.note);
    EXPECT_TRUE(d.isSinglePointData());
    // The tolerance is relative, 1e-6 of the value, which allows 0.000376 for 375.7. Some slack is
    // needed because the value comes back from an equation text with a limited number of decimals.
    EXPECT_NEAR(curveValue(d, 293.15), c.value, 1e-6 * c.value);
    EXPECT_EQ(steels.phaseLabel(c.uid, c.property, c.phase), c.phaseName);
    EXPECT_EQ(str(d.note), c.note);
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), c.version);
  }
  // the specific heat is given per joule and converted when loaded
  char converted[64];
  // Rebuilds the stored text with the precision constant instead of quoting it, so a change of
  // VALUES_DECIMALS does not break the test. The format has to match the one used when loading
  // down to the capital E, since the next line compares text and not numbers.
  std::snprintf(converted, sizeof converted, "%.*lE", ConstantsForNumberDecimals::VALUES_DECIMALS,
                0.4129 * ConstantsForSinglePointData::JOULES_TO_CALS);
  // All four grain-size conditions must have the same text, in line with their notes, which say
  // that the specific heat is not affected by grain size.
  for (int o = 0; o < 4; ++o) EXPECT_EQ(str(steels.at(12778, 9, 0, o).getEquation(0)), converted) << o;
  EXPECT_EQ(str(steels.at(8983, 24, 0).reference), "");
}

TEST(FeAlloysP026_P034, QuotedEquationsAreStoredExactly) {
  // The number before the text is the zero-based index of the equation within the set. Digits and
  // trailing zeros are part of the comparison, so "3.700000E+02" may not become "370".
  // Neighbouring segments should still meet after an edit: both equations of 1173|39|0|0 give
  // 177.07 at 0.015.
  const Quoted cases[] = {
      {1166, 4, 0, 0, 3, "2.96285405E+02x + 6.18348439E+02"},
      {1166, 14, 0, 1, 1, "-6.06841963E-04x3 + 3.36597753E-02x2 - 6.26390162E-01x - 2.57783430E+00"},
      {1169, 14, 0, 0, 0, "1.438493E-05x5 - 9.617444E-04x4 + 2.347789E-02x3 - 2.353049E-01x2 + 5.262753E-01x - 2.863131E+00"},
      {16258, 34, 1, 0, 1, "3.340110899E-06x4 - 3.177154369E-04x3 + 1.448439919E-02x2 - 3.115956961E-01x + 3.630998547E+00"},
      {18890, 2, 0, -1, 0, "1.523567000E-16x3 + 6.045996000E-13x2 + 1.290581000E-10x + 7.216729000E-08"},
      {12270, 4, 0, 1, 0, "-7.80258100E+07x4 + 7.77414265E+06x3 - 3.15183044E+05x2 + 9.39492925E+03x + 2.84867445E+02"},
      {1170, 4, 0, 0, 0, "-7.075534E+03x2 + 2.549368E+03x + 6.991394E+02"},
      {6101, 5, 0, -1, 1, "6.58437780E-08x4 - 1.86794648E-04x3 + 1.97877570E-01x2 - 9.41479498E+01x + 1.75115042E+04"},
      {1171, 4, 0, 0, 1, "-3.79278850E+03x2 + 6.37459978E+02x + 3.54949934E+02"},
      {1171, 14, 0, 0, 0, "1.152360E-02x2 - 5.452502E-01x - 6.430486E+00"},
      {1172, 22, 0, 0, 0, "-2.62230948E-01x + 5.59769544E+00"},
      {1173, 30, 0, 0, 0, "-2.47851803E+01x + 1.15683255E+02"},
      {1173, 30, 0, 2, 0, "-2.58935048E-01x2 + 8.38541111E+00x - 6.26655565E+01"},
      {1173, 39, 0, 0, 0, "-5.10889333E+05x2 + 1.94677867E+04x"},
      {1173, 39, 0, 0, 1, "-2.89851020E+04x2 + 2.95608548E+03x + 1.39247066E+02"},
      {1175, 14, 0, 0, 0, "5.490198E-05x4 - 4.847782E-03x3 + 1.197829E-01x2 - 1.299938E+00x - 3.662103E-01"},
      {1177, 14, 0, 0, 0, "-2.388718E-02x + 1.250288E-01"},
      {16257, 26, 1, -1, 1, "-2.782383296E-03x3 + 1.458143191E+01x2 - 2.547195934E+04x + 1.483213089E+07"},
      {8982, 4, 0, 0, 0, "-3.91279004E+03x3 + 8.18167205E+02x2 + 1.38916906E+03x + 5.17644704E+02"},
      {12778, 14, 0, 0, 0, "-1.60622885E-03x + 1.58433521E-02"},
      {1176, 6, 0, 0, 1, "6.100278000E+00"},
      {1176, 6, 0, 1, 1, "5.891575000E+00"},
      {6116, 13, 0, 0, 0, "5.113458808E+02"},
      {6116, 13, 0, 0, 1, "-2.131362840E-03x2 + 2.246996540E+00x - 7.639490670E+01"},
      {18893, 6, 0, 0, 0, "-1.562151355942E+01x + 5.635814293621E+02"},
      {10304, 12, 0, 0, 1, "-7.54699571E+03x4 + 1.17376167E+04x3 - 6.36745736E+03x2 + 3.18325594E+03x + 2.22705877E+02"},
      {12794, 6, 0, 1, 1, "4.40000000E+02"},
      {1182, 22, 0, 1, 0, "-1.557520E-02x2 + 8.954777E-03x + 6.545632E+00"},
      {1182, 22, 0, 3, 0, "-4.432713E-03x3 + 1.363181E-01x2 - 1.013558E+00x + 6.110520E+00"},
      {8951, 6, 0, 0, 1, "1.21462562E+03"},
      {1185, 30, 0, 0, 0, "-2.171472E+01x + 3.700000E+02"},
      {12795, 12, 0, 0, 0, "-6.51837191E+05x4 + 2.21170337E+05x3 - 3.03392292E+04x2 + 2.35652442E+03x + 1.03409089E+02"},
  };
  for (const Quoted& c : cases) steels.expectQuoted(c);
  EXPECT_EQ(str(steels.at(1173, 3, 0).getEquation(2)), "-6.773809524E-02x + 2.023660714E+02");  // the catalogue's elastic texts
}

TEST(FeAlloysP026_P034, BreakpointsAndSegmentsAsGiven) {
  const struct {
    long uid;
    int property, phase, orientation;
    // Breakpoints on the x axis of the set, read with getTemperature() whatever the axis is:
    // kelvin for 6101|5, plastic strain for 1173|39, cycles for 12794|6 and hours for 1182|22.
    std::vector<double> x;
  } cases[] = {
      {16258, 34, 1, 0, {0.1, 2.86, 20}},         {1166, 14, 0, 1, {100, 2.42e6, 2e8}},  {1167, 14, 0, 1, {100, 2e8}},
      {18890, 4, 0, 0, {0, 0.01460665310001, 0.227}}, {6115, 4, 0, 0, {0, 0.015}},     {12270, 4, 4, 0, {0, 0.11}},
      {6101, 5, 0, -1, {293, 557, 875}},          {6101, 13, 0, -1, {293, 875}},         {1171, 5, 1, 2, {293, 644, 923.16}},
      {1171, 4, 0, 1, {0, 0.45, 1.2}},            {1172, 8, 0, -1, {293, 1005, 1085, 1463.16}}, {1172, 24, 0, -1, {293, 1005, 1095, 1463.16}},
      {1172, 22, 0, 4, {0.03, 70}},               {1173, 4, 4, 0, {0, 0.0214, 2}},       {1173, 4, 0, 7, {0, 0.013}},
      {1173, 39, 1, 1, {0, 0.015, 0.025}},        {6119, 4, 0, 1, {0, 0.111, 2}},        {1175, 14, 0, 0, {15, 200000}},
      {16257, 34, 1, 3, {0.15, 3.43, 20}},        {16257, 26, 1, -1, {1725, 1739, 1746.16}}, {12778, 13, 0, -1, {153, 223, 293.16}},
      {6118, 25, 0, -1, {293, 948.16}},           {10304, 12, 0, 6, {0, 0.08, 0.5}},     {12794, 6, 0, 1, {40000, 1.68e6, 1e7}},
      {1182, 22, 0, 2, {10, 1000}},               {1185, 14, 0, 2, {200, 100000}},       {1185, 6, 0, 0, {1, 300}},
      {12795, 12, 3, 1, {0, 0.0234, 0.5}},        {12795, 12, 2, 2, {0, 0.137, 0.5}},
  };
  for (const auto& c : cases) {
    const BlockOfData& d = steels.at(c.uid, c.property, c.phase, c.orientation);
    // Fatal because the loop below reads as many breakpoints as the table lists. {0.1, 2.86, 20}
    // stands for two equations that join at 2.86.
    ASSERT_EQ(d.getNumOfEqu() + 1, (int)c.x.size()) << c.uid << "|" << c.property;
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(d.getTemperature((int)i), c.x[i]) << c.uid << "|" << c.property << " " << i;
  }
}

TEST(FeAlloysP026_P034, VersionHistories) {
  // 665 is the 641 curves plus the 24 single values of the records test. The three listed
  // histories take 13 + 14 + 7 = 34 of them and leave 631. The 7 for Docol S355 are its 11 curves
  // less the 4 sets of the elastic block.
  steels.expectVersionCounts(665, {{"974", 2 + 11},      // A283C (S235)'s viscosities, B500SP's physical and viscosity sets
                                   {"994", 6 + 2 + 6},   // E235, the S535 strain-life pair, 20MnMoNi5-5
                                   {"956", 7}});         // Docol S355 but its elastic block
}

// Supplied curves keep to the values their notes state.
TEST(FeAlloysP026_P034, SuppliedCurvesFollowTheirStatedValues) {
  const struct {
    long uid;
    int property, phase, orientation;
    // The tolerance is a fraction of the expected value: 0.01 at 424 allows 4.24. Expected tensile
    // strengths at a strain are multiplied by exp(strain), which turns engineering into true
    // stress: 561 at 0.11 becomes about 626.
    double x, expected, tolerance;
  } cases[] = {
      {12270, 4, 1, 0, 0, 424, 0.01},                       // yield at the start of the curve
      {12270, 4, 1, 0, 0.11, 561 * std::exp(0.11), 0.01},   // tensile strength at the uniform strain
      {1173, 4, 0, 5, 0, 282, 0.01},
      {1173, 4, 0, 5, 0.0278, 311 * std::exp(0.0278), 0.01},
      {8985, 4, 0, 0, 0, 760, 0.01},
      {6101, 13, 0, -1, 573, 212, 0.04},                    // A529 yield strength as the 300 C curve states
      {1173, 5, 0, -1, 773.16, 311, 0.03},                  // A572 tensile strength as the 500 C curve states
      {1173, 30, 1, 2, 923.15 * (18 + std::log10(1.0)) / 1000, 1.055 * 115.683255, 0.05},  // master curve near its 650 C data
      {1172, 24, 0, -1, 293, 7.85, 0.001},
  };
  for (const auto& c : cases) {
    const double v = curveValue(steels.at(c.uid, c.property, c.phase, c.orientation), c.x);
    EXPECT_NEAR(v, c.expected, c.tolerance * c.expected) << c.uid << "|" << c.property << "|" << c.phase << "|" << c.orientation;
  }
  // the 900 F and 1100 F isotherms lie on the Larson-Miller master curve
  const BlockOfData& master = steels.at(1182, 22, 0, 3);
  // Orientations 0 and 2 are the 900 F and 1100 F curves of the temperature table; orientation 1
  // is not compared.
  for (int o : {0, 2}) {
    const BlockOfData& iso = steels.at(1182, 22, 0, o);
    // One time per decade, in hours, and no further than the 10 to 1000 for which the 1100 F curve
    // has breakpoints.
    for (double t : {10.0, 100.0, 1000.0}) {
      // Turns a temperature and a time into the x value of the master curve; the 20 has to be the
      // constant expected for 1182|22|0|3 in the metadata test. 100 h at 866.48 K gives 866.48 x
      // 22 / 1000 = 19.06.
      const double p = iso.getRefTemperatureK() * (20 + std::log10(t)) / 1000;
      EXPECT_NEAR(curveValue(iso, t), curveValue(master, p), 0.01 * curveValue(master, p)) << o << " " << t;
    }
  }
  // A533 Grade B contracts while ferrite turns to austenite
  const BlockOfData& dll = steels.at(1172, 0, 0);
  // 1005 and 1095 are the inner breakpoints of the density set 1172|24, so the comparison spans
  // the transformation. A smaller value at the higher temperature is right here and must not be
  // smoothed away.
  EXPECT_LT(curveValue(dll, 1095), curveValue(dll, 1005));
  // The length change is counted from 293 K and has to vanish there. The tolerance is absolute,
  // because a fraction of an expected 0 would leave no room for rounding.
  EXPECT_NEAR(curveValue(dll, 293), 0, 1e-6);
}
