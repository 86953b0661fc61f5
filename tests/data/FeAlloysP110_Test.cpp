// zDefineFeAlloysP110: 17-4 PH.  The record and its sets per property, the
// identifiers the program builds from them, the resistivity loop, the texts
// the cast, powder-bed and hot-compression sets share, the test
// temperatures converted at load, the strain rates, fatigue and
// Larson-Miller metadata, and the expansion by condition.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

// Checks the 17-4 PH record after loading: its row and set counts, the identifiers, shared texts,
// test temperatures and metadata, and relations between its curves. The accessor hands each test
// the same object, loaded once on first use and constant, so the tests only read it and may run in
// any order. A set is addressed by unique ID, property number, phase and orientation, in that
// order, with -1 where a set has no orientation. Counts are checked exactly, so adding or removing
// a set means updating the totals here along with the data.
const Steels& s() { return ph17_4(); }

}  // namespace

// The row's 152 and 22 add up to 174, the number that the counts per property, the version counts
// and the identifiers must also reach. A new set therefore shows up in several of these checks at
// once.
TEST(FeAlloysP110, AppendsItsRecord) {
  expectRows(s(), 110,
             {{PH174, "17-4 PH",
               {{0, "S17400"},
                {1, "1.4542 / 1.4548"},
                {2, "X5CrNiCuNb16-4"},
                {5, "630"},
                {3, "SUS 630"},
                {4, "A564 / A693 / A705"},
                {7, "5604 / 5622 / 5643 / 5825 / 5827 / 7474"},
                {9, "0Cr17Ni4Cu4Nb"},
                {8, "Z6CNU17.04"}},
               "630 precipitation hardening 17Cr-4Ni SA564 Custom 630 4542",
               "bal. Fe, (15-17) Cr, (3-5) Ni, (3-5) Cu, 0.07 C max, (5xC - 0.45 max) Nb, 0.6 Mo max, 1.5 Mn max, "
               "0.7 Si max (wt %)",
               152, 22, 1673.15, 1713.15}});
  // The map's counters start from zero on first use, so a property with no sets has no entry.
  std::map<int, int> perProperty;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData&) { ++perProperty[p]; });
  const std::map<int, int> expected = {{0, 5},   {1, 3},   {2, 4},   {3, 4},   {4, 19},  {5, 14},
                                       {6, 12},  {8, 5},   {9, 2},   {10, 4},  {11, 2},  {12, 18},
                                       {13, 14}, {14, 11}, {16, 5},  {19, 2},  {21, 2},  {22, 19},
                                       {24, 5},  {25, 2},  {27, 2},  {29, 14}, {30, 3},  {39, 3}};
  // Comparing whole maps catches a property that appears unexpectedly as well as a wrong count for
  // a listed one.
  EXPECT_EQ(expected, perProperty);
  // the selective-laser-melting study, the TiN powder-bed study, the cast
  // stress-strain curves
  s().expectVersionCounts(174, {{"956", 1 + 12 + 4 + 11}, {"994", 12}, {"976", 12}});
  // The identifiers form a set of strings, so two data sets with the same identifier would
  // collapse into one and bring the size below 174.
  EXPECT_EQ(174u, identifiers(s()).size());
  EXPECT_EQ(0.0, s().record(0).getMolecularWeight());
}

// An identifier joins the four address parts with bars: "1027|12|0|1" is property 12, phase 0,
// orientation 1 of material 1027, and a last part of -1 marks a set without an orientation.
TEST(FeAlloysP110, Identifiers) {
  const std::set<std::string> ids = identifiers(s());
  for (const char* id : {"1027|0|0|0", "1027|3|0|-1", "1027|3|2|-1", "1027|10|0|0", "1027|4|1|0", "1027|12|0|1",
                         "1027|5|2|2", "1027|22|0|4", "1027|6|1|1", "1027|39|2|0"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // the compressive curves at 0.001/s and 10/s were run at two temperatures only
  for (int q : {0, 3}) EXPECT_EQ((std::set<int>{1, 3}), orientations(s(), PH174, 12, q)) << q;
  for (int q : {1, 2}) EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), PH174, 12, q)) << q;
  // rupture: no 625 F line of H900, no 900 F line of H925 and H1075
  EXPECT_EQ((std::set<int>{1, 2, 3, 4}), orientations(s(), PH174, 22, 0));
  // Orientation numbers are not closed up where a line is missing. Phase 0 starts at 1 and phase 1
  // skips 3, so 4 stays the master curve in both; renumbering would break the lookups by number
  // further down.
  EXPECT_EQ((std::set<int>{0, 1, 2, 4}), orientations(s(), PH174, 22, 1));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), PH174, 22, 3));
  // Eleven sets numbered from 0 end at 10, which is why 11 must be absent. The lookup used for
  // this returns null for an absent set, so absence itself can be asserted. Eleven is also the
  // full count for property 14, so phase 0 holds all of them.
  EXPECT_EQ(11u, orientations(s(), PH174, 14, 0).size());
  EXPECT_EQ(nullptr, s().find(PH174, 14, 0, 11));
}

// Properties 2 and 10 are a reciprocal pair, and the property number passed to the evaluation
// decides which of the two is returned. The property 10 set of orientation 1 read as property 2
// gives 7.7e-7 ohm-m; its reciprocal is about 1.2987e6, hence the absolute tolerance of 1.
TEST(FeAlloysP110, ResistivityLoop) {
  const BlockOfData& rho = s().at(PH174, 2, 0, 0);
  const BlockOfData& sigma = s().at(PH174, 10, 0, 0);
  expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(19.7, rho.getTemperature(1));
  for (int o = 1; o <= 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& r = s().at(PH174, 2, 0, o);
    const BlockOfData& c = s().at(PH174, 10, 0, o);
    EXPECT_TRUE(r.isSinglePointData());
    expectTwin(r, c, str(r.note));
    EXPECT_NEAR(1 / valueAt(r, 2, 293.15), valueAt(c, 10, 293.15), 1);
  }
  EXPECT_EQ(7.7e-7, valueAt(s().at(PH174, 10, 0, 1), 2, 293.15));
}

TEST(FeAlloysP110, SingleValues) {
  const BlockOfData& lpbf = s().at(PH174, 3, 2, -1);
  EXPECT_TRUE(lpbf.isSinglePointData());
  EXPECT_EQ(187, valueAt(lpbf, 3, 293.15));
  EXPECT_EQ("956", str(lpbf.getAddEditHistoryVersionStr()));
  EXPECT_EQ("laser powder bed fusion", s().phaseLabel(PH174, 3, 2));
  const BlockOfData& nu = s().at(PH174, 19, 1, -1);
  EXPECT_EQ("", str(nu.note));
  EXPECT_EQ(0.27, valueAt(nu, 19, 293.15));
  EXPECT_EQ(str(s().at(PH174, 11, 1, -1).reference), str(s().at(PH174, 27, 1, -1).reference));
  // the selective-laser-melting values carry their strain rate
  for (int p : {5, 13, 29})
    for (int o = 2; o <= 5; ++o) {
      // One getter serves several quantities, such as a stress ratio, a strain rate or a creep
      // strain, and the property decides which is meant. For these twelve single-point sets it is
      // the strain rate.
      const BlockOfData& d = s().at(PH174, p, 2, o);
      EXPECT_TRUE(d.isSinglePointData()) << p << " " << o;
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << " " << o;
    }
}

// Every cast, overaged set holds one note and one tested batch; the powder-bed
// and hot-compression sets share theirs.
TEST(FeAlloysP110, SharedTexts) {
  // The reference texts are taken from one representative set of each group, and the pass over the
  // record then counts how many sets carry the same text. Editing the text of one set alone lowers
  // its group's count.
  const std::string castNote = str(s().at(PH174, 1, 0, 1).note);
  const std::string castBatch = str(s().at(PH174, 1, 0, 1).getComposition());
  // The pass skips empty compositions, so an empty reference text could never be counted; the test
  // stops here instead of reporting a misleading zero.
  ASSERT_FALSE(castBatch.empty());
  const std::string hotBatch = str(s().at(PH174, 12, 1, 0).getComposition());
  const std::string hotNote = str(s().at(PH174, 12, 1, 0).note);
  const std::string lpbfBatch = str(s().at(PH174, 5, 2, 0).getComposition());
  const std::string torsionBatch = str(s().at(PH174, 6, 5, 0).getComposition());
  std::map<std::string, int> batches;
  int castNotes = 0, hotNotes = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    const std::string c = str(d.getComposition());
    if (!c.empty()) ++batches[c];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // notes that open with the cast text and then add their own words count too. The
    // hot-compression notes must match in full.
    if (str(d.note).rfind(castNote, 0) == 0) ++castNotes;
    if (str(d.note) == hotNote) ++hotNotes;
  });
  // thermal 3, elastic 4, tensile 6, compressive yield 2, stress-strain 12
  EXPECT_EQ(27, batches[castBatch]);
  EXPECT_EQ(27, castNotes);
  EXPECT_EQ(12, batches[hotBatch]);
  EXPECT_EQ(12, hotNotes);
  EXPECT_EQ(12, batches[lpbfBatch]);
  EXPECT_EQ(3, batches[torsionBatch]);
  // Looking up a missing key in the map would insert it with a zero count. Coming after the four
  // lookups, this size check also shows that none of them added an entry.
  EXPECT_EQ(4u, batches.size());
  // the two powder-bed notes differ only by the powder and the hatch
  const std::string plain = str(s().at(PH174, 5, 2, 0).note), tin = str(s().at(PH174, 5, 2, 1).note);
  EXPECT_NE(std::string::npos, plain.find("hatch spacing = 110 microns"));
  EXPECT_NE(std::string::npos, tin.find("with 20 nm TiN"));
  // Cuts out the stretch of the first powder-bed note between the two marks, which the second note
  // must repeat word for word. Both marks are asserted first, because a missing start would make
  // the substring call throw.
  const size_t from = plain.find(", in CC(N2)CC"), to = plain.find(", room temperature hardness");
  ASSERT_NE(std::string::npos, from);
  ASSERT_NE(std::string::npos, to);
  EXPECT_NE(std::string::npos, tin.find(plain.substr(from, to - from)));
  EXPECT_EQ(str(s().at(PH174, 3, 2, -1).reference), str(s().at(PH174, 14, 0, 0).reference));
  EXPECT_NE(std::string::npos, str(s().at(PH174, 3, 2, -1).reference).find("|||"));
}

TEST(FeAlloysP110, TestTemperaturesConvertedAtLoad) {
  // Where a temperature is converted at load, the expected value is built from the Celsius or
  // Fahrenheit figure. The literals must stay literals: -320 F would give 77.594 K, not 77.6, and
  // 293 K is not 20 C, which is 293.15 K. Zero stands for a curve without a single test
  // temperature.
  const ReferenceTemperature temperatures[] = {
      {PH174, 0, 0, 1, 293},                  // literal kelvin
      {PH174, 4, 0, 0, celsius(20)},          // tested at 20 C
      {PH174, 4, 0, 1, fahrenheit(-110)},     // -110 F
      {PH174, 4, 0, 2, 77.6},                 // -320 F, kept as the source's kelvin
      {PH174, 4, 2, 0, celsius(-40)},
      {PH174, 12, 0, 3, celsius(1150)},
      {PH174, 22, 0, 1, fahrenheit(700)},
      {PH174, 22, 0, 4, 0},                   // master curve
      {PH174, 22, 4, 1, fahrenheit(1100)},
      {PH174, 6, 0, 1, fahrenheit(400)},
      {PH174, 30, 0, 2, fahrenheit(1100)},
      {PH174, 39, 2, 0, fahrenheit(800)},
  };
  for (const auto& t : temperatures) s().expectReferenceTemperature(t);
  // Ties the conversion to a figure worked out independently of the helper: (-110 + 459.67) / 1.8
  // = 194.261 K.
  EXPECT_NEAR(194.261, s().at(PH174, 4, 0, 1).getRefTemperatureK(), 1e-3);
}

TEST(FeAlloysP110, StrainRatesAndMetadata) {
  // The value a set holds where a figure was not supplied, as for the strain rate of the first
  // property 4 set below.
  const double unknown = 1e10;
  // The first figure after the address changes meaning with the property: a strain rate for the
  // tensile and stress-strain sets, the stress ratio for property 6, the creep strain for 30 and
  // the time in hours for 39.
  const Extras extras[] = {
      {PH174, 5, 1, 4, 0.000333, unknown, 1},  // NBS H1100 bar
      {PH174, 5, 0, 0, 0.00014, unknown, 1},  {PH174, 29, 0, 1, 0.12, unknown, 1},
      {PH174, 21, 0, 0, 0.00013, unknown, 1}, {PH174, 21, 0, 1, 0.12, unknown, 1},
      {PH174, 4, 0, 0, unknown, unknown, 1},  {PH174, 4, 2, 0, 0.00016, unknown, 1},
      {PH174, 4, 2, 5, 1.2, unknown, 1},      {PH174, 12, 4, 0, 0.00013, unknown, 1},
      {PH174, 12, 4, 3, 1.2, unknown, 1},     {PH174, 12, 3, 1, 10, unknown, 1},
      {PH174, 5, 2, 1, 0.002, unknown, 1},    {PH174, 4, 1, 6, 0.001, unknown, 1},
      {PH174, 6, 0, 0, 0.1, unknown, 1},      {PH174, 6, 1, 2, 0.1, unknown, 3},
      {PH174, 6, 5, 2, -1, unknown, 1},       {PH174, 14, 0, 10, -1, unknown, 1},
      {PH174, 30, 0, 0, 0.2, unknown, 1},     {PH174, 39, 1, 0, 1000, unknown, 1},
  };
  for (const auto& e : extras) s().expectExtras(e);
  for (int q = 0; q < 3; ++q) EXPECT_EQ("1,000 h", s().orientationLabel(PH174, 39, q, 0)) << q;
  // The label is text separate from the stored number, so the two must be changed together: 1.4^-4
  // here goes with 0.00014 in the table above, and 1.3^-4 on the next line with 0.00013.
  EXPECT_EQ("EE(1.4^-4)EE/s strain rate", s().orientationLabel(PH174, 5, 0, 0));
  EXPECT_EQ("tested at $$-40C$$, EE(1.3^-4)EE/s", s().orientationLabel(PH174, 12, 4, 0));
  // The two temperatures of each entry follow the rupture lines present. Phase 0 has no 625 F line
  // and so starts at 644 K (700 F) instead of 602 K; phases 1 and 2 stop at 700 K (800 F) instead
  // of 756 K (900 F); phase 3 has every line and spans 602 to 756 K.
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{0, {20, 644, 756, 5}, 14.17, 17.37},
                 {1, {20, 602, 700, 5}, 13.25, 16.09},
                 {2, {20, 602, 700, 5}, 13.25, 16.09},
                 {3, {20, 602, 756, 5}, 13.25, 17.37}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    expectMasterCurve(s().find(PH174, 22, m.phase, 4), s().orientation(PH174, 22, m.phase, 4), m.lmp, m.first, m.last);
  }
}

// The curves that end flat, and the one-segment high-cycle curve.
TEST(FeAlloysP110, ConstantSegmentsAndRanges) {
  const BlockOfData& hot = s().at(PH174, 12, 0, 3);
  // Three segments need four break points, numbered 0 to 3, so the test stops here if the count is
  // wrong, before reading the last one. The third segment runs from 0.59 to 0.82, and equal values
  // at 0.6 and 0.8 show that it is constant.
  ASSERT_EQ(3, hot.getNumOfEqu());
  EXPECT_EQ(0.59, hot.getTemperature(2));
  EXPECT_EQ(0.82, hot.getTemperature(3));
  EXPECT_EQ(valueAt(hot, 12, 0.6), valueAt(hot, 12, 0.8));
  const BlockOfData& torsion = s().at(PH174, 6, 5, 0);
  EXPECT_EQ(1.13e8, torsion.getTemperature(1));
  EXPECT_EQ(1e9, torsion.getTemperature(2));
  // 5e8 cycles lies inside the second segment, from 1.13e8 to 1e9, where the curve holds its
  // constant level.
  EXPECT_NEAR(320.06, valueAt(torsion, 6, 5e8), 1e-9);
  EXPECT_EQ(5405500, s().at(PH174, 6, 5, 2).getTemperature(1));
  const BlockOfData& vhcf = s().at(PH174, 6, 4, 0);
  EXPECT_EQ(1, vhcf.getNumOfEqu());
  EXPECT_EQ(8e6, vhcf.getTemperature(0));
  EXPECT_EQ(6e9, vhcf.getTemperature(1));
}

// Three supplied conditions: zero at 293 K, the mean coefficient dL/L over
// (T - 293 K), the coefficient its slope, the density the room value over
// the cube of the expansion.
TEST(FeAlloysP110, ExpansionByCondition) {
  const struct {
    int orientation;
    double rho293, mean366, mean700;
  } conditions[] = {{1, 7.78, 10.8e-6, 11.9e-6}, {2, 7.81, 11.3e-6, 12.4e-6}, {4, 7.82, 11.9e-6, 13.1e-6}};
  for (const auto& c : conditions) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& dl = s().at(PH174, 0, 0, c.orientation);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-12);
    const BlockOfData& mte = s().at(PH174, 8, 0, c.orientation);
    EXPECT_NEAR(c.mean366, valueAt(mte, 8, 366.48), 1e-9);
    EXPECT_NEAR(c.mean700, valueAt(mte, 8, 699.82), 1e-9);
    // These temperatures keep clear of 293 K, where the mean coefficient would be zero divided by
    // zero.
    for (double t : {350.0, 450.0, 550.0, 690.0}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(mte, 8, t), 1e-12) << t;
      // The two points are 1 K apart, so their difference is already the slope per kelvin and
      // needs no division.
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(PH174, 16, 0, c.orientation), 16, t),
                  1e-11)
          << t;
      // Volume grows with the cube of length. For orientation 1 at 699.82 K the expansion is
      // 11.9e-6 x 406.82 = 0.00484, and 7.78 / 1.00484^3 gives about 7.668 g/cm^3.
      EXPECT_NEAR(c.rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s().at(PH174, 24, 0, c.orientation), 24, t),
                  2e-4)
          << t;
    }
  }
  // H1100 bar: the coefficient is the slope of the quoted expansion above 20 K
  const BlockOfData& dl = s().at(PH174, 0, 0, 3);
  for (double t : {30.0, 100.0, 250.0})
    EXPECT_NEAR((valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5)), valueAt(s().at(PH174, 16, 0, 3), 16, t), 1e-10)
        << t;
  // The expansion is taken from 293 K, so the density there is the room value itself.
  EXPECT_NEAR(7.81, valueAt(s().at(PH174, 24, 0, 3), 24, 293), 2e-4);
}
