// zDefineFeAlloysP111: 17-7 PH.  The record and its sets per property, the
// identifiers, the resistivity loop, the orientations the tensile, stress-
// strain and rupture sets leave out, the test temperatures converted at
// load, the fatigue, creep and Larson-Miller metadata, the isochronous
// curves' times and the fatigue batch.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalog/FormattedEquation.h"
#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

// Checks the loaded 17-7 PH record the same way as the tests for 17-4 PH: counts and identifiers
// first, then curve values at break points, test temperatures, metadata and shared texts. All
// tests read one constant object that is loaded on first use, so they do not depend on each
// other's order. Several loops take their expected figure from an array indexed by phase or
// orientation, so the numbering of the sets is itself part of what is checked.
const Steels& s() { return ph17_7(); }

}  // namespace

// All 110 sets are curves and none is a single value, so 110 is also the sum of the counts per
// property and the number of distinct identifiers.
TEST(FeAlloysP111, AppendsItsRecord) {
  expectRows(s(), 111,
             {{PH177, "17-7 PH",
               {{0, "S17700"},
                {1, "1.4568"},
                {2, "X7CrNiAl17-7"},
                {3, "SUS 631"},
                {5, "631"},
                {4, "A313 / A564 / A579 / A693 / A705"},
                {7, "5528 / 5529 / 5568 / 5644 / 5678 / 5824"},
                {9, "0Cr17Ni7Al"},
                {8, "Z3CNU 18-09 FF"}},
               "precipitation hardening 17Cr-7Ni Custom 631 18-8Cu 4567",
               "bal. Fe, (16-18) Cr, (6.5-7.8) Ni, (0.7-1.5) Al, 1 Mn max, 0.7 Si max, 0.09 C max (wt %)", 110, 0,
               1673.15, 1713.15}});
  std::map<int, int> perProperty;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData&) { ++perProperty[p]; });
  const std::map<int, int> expected = {{0, 1},  {1, 1},  {2, 1},  {3, 2},   {4, 19},  {5, 5},   {6, 12},
                                       {8, 1},  {9, 1},  {10, 1}, {11, 1},  {13, 5},  {19, 1},  {22, 14},
                                       {24, 1}, {25, 1}, {27, 1}, {28, 2},  {29, 4},  {30, 18}, {39, 18}};
  EXPECT_EQ(expected, perProperty);
  s().expectVersionCounts(110, {{"976", 2}});
  EXPECT_EQ("976", str(s().at(PH177, 28, 0, 1).getAddEditHistoryVersionStr()));
}

TEST(FeAlloysP111, IdentifiersAndOrientations) {
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(110u, ids.size());
  for (const char* id : {"1028|0|0|-1", "1028|3|1|-1", "1028|2|0|0", "1028|10|0|0", "1028|28|0|1", "1028|5|0|4",
                         "1028|4|2|1", "1028|22|0|4", "1028|6|2|3", "1028|30|4|3", "1028|39|2|5"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  // Absence is checked as well as presence. Property 5 has an orientation 4 while property 29 has
  // none, and phase 2 of property 22 has no master curve, which is orientation 4 in phases 0 and
  // 1.
  for (const char* id : {"1028|29|0|4", "1028|4|1|1", "1028|4|1|4", "1028|22|2|4"}) EXPECT_EQ(0u, ids.count(id)) << id;
  // Numbers 1 and 4 are left open instead of moving the later sets down. Orientation 5 thus means
  // 400 F in phase 1 just as in phase 0, as the two labels that follow show.
  EXPECT_EQ((std::set<int>{0, 2, 3, 5, 6}), orientations(s(), PH177, 4, 1));
  EXPECT_EQ("tested at $$400F$$", s().orientationLabel(PH177, 4, 1, 5));
  EXPECT_EQ("tested at $$400F$$, held for 10 s", s().orientationLabel(PH177, 4, 0, 5));
  EXPECT_EQ("transformation hardened at $$1050F$$", s().orientationLabel(PH177, 5, 0, 0));
  // 5 + 5 + 4 makes the 14 sets counted for property 22; the shorter phase is the one without a
  // master curve.
  for (int q = 0; q < 3; ++q) EXPECT_EQ((q < 2 ? 5u : 4u), orientations(s(), PH177, 22, q).size()) << q;
  EXPECT_EQ("0.3% plastic strain, RH950", s().phaseLabel(PH177, 30, 2));
  EXPECT_EQ("Master curve (LMP)", s().orientationLabel(PH177, 30, 2, 3));
  EXPECT_EQ(nullptr, s().find(PH177, 30, 1, 3));
}

TEST(FeAlloysP111, ResistivityLoop) {
  const BlockOfData& rho = s().at(PH177, 2, 0, 0);
  expectTwin(rho, s().at(PH177, 10, 0, 0), str(rho.note));
  // The two expected figures are reciprocals: 1 / 9.0078e-7 is about 1.11015e6, within the
  // tolerance of 100 around 1.1102e6.
  EXPECT_NEAR(9.0078e-7, valueAt(rho, 2, 293), 1e-11);
  EXPECT_NEAR(1.1102e6, valueAt(s().at(PH177, 10, 0, 0), 10, 293), 100);
}

// The quoted rows meet at their break points as the Part's figures say.
TEST(FeAlloysP111, QuotedRowsAtTheirBreakPoints) {
  const BlockOfData& dl = s().at(PH177, 0, 0, -1);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  EXPECT_NEAR(-2.23994e-3, valueAt(dl, 0, 20), 1e-8);
  EXPECT_NEAR(7.8000, valueAt(s().at(PH177, 24, 0, -1), 24, 293), 1e-4);
  // Pins where each curve begins, since the ranges differ even between related properties: the
  // property 5 and 29 curves start at 20 K, the property 13 curve at 76 K.
  for (const auto& start : std::map<std::string, double>{{"1028|0|0|-1", 0},
                                                        {"1028|8|0|-1", 0},
                                                        {"1028|5|0|2", 20},
                                                        {"1028|29|0|2", 20},
                                                        {"1028|13|0|2", 76},
                                                        {"1028|28|0|0", 55},
                                                        {"1028|28|0|1", 55}})
    EXPECT_EQ(start.second, s().at(start.first).getTemperature(0)) << start.first;
  const BlockOfData& iso = s().at(PH177, 39, 0, 0);
  // Evaluates the first two segments directly at 0.0005, the break point they share. Reading the
  // whole curve there would give one value only, whereas this shows that both equations reach
  // 965.47 and the curve has no jump.
  FormattedEquation first, second;
  // The test stops if an equation cannot be set, because the values read from it below would then
  // mean nothing.
  ASSERT_TRUE(first.setEquation(1.0, 39, 0, iso.getEquationType(), iso.getEquation(0), false, 1.0));
  ASSERT_TRUE(second.setEquation(1.0, 39, 0, iso.getEquationType(), iso.getEquation(1), false, 1.0));
  EXPECT_NEAR(965.47, first.value(0.0005), 0.01);
  EXPECT_NEAR(965.47, second.value(0.0005), 0.01);
  const BlockOfData& sn = s().at(PH177, 6, 0, 0);
  EXPECT_EQ(4e6, sn.getTemperature(1));
  // From 4e6 cycles on, the equation is a bare number, 569.2759, so the curve is flat. The text is
  // compared as stored, which makes a change of number format fail too.
  EXPECT_EQ("5.692759E+02", str(sn.getEquation(1)));
}

TEST(FeAlloysP111, TestTemperaturesConvertedAtLoad) {
  // The same 800 F test temperature occurs in two forms: 699.82 K as the source's own figure and
  // 699.8167 K as converted at load. The two must not be merged.
  const ReferenceTemperature temperatures[] = {
      {PH177, 0, 0, -1, 293},
      {PH177, 4, 2, 1, 699.82},  // the source's kelvin
      {PH177, 4, 2, 4, fahrenheit(800)},
      {PH177, 4, 0, 1, fahrenheit(800)},
      {PH177, 4, 1, 0, fahrenheit(80)},
      {PH177, 22, 0, 4, 0},
      {PH177, 22, 2, 3, fahrenheit(900)},
      {PH177, 6, 0, 3, fahrenheit(-423)},
      {PH177, 6, 1, 3, fahrenheit(-423)},
      {PH177, 6, 2, 3, fahrenheit(-423)},
      {PH177, 30, 4, 3, 0},
      {PH177, 39, 1, 2, fahrenheit(800)},
  };
  for (const auto& t : temperatures) s().expectReferenceTemperature(t);
  // (800 + 459.67) / 1.8 = 699.8167 K. The tolerance of 1e-4 is tight enough to tell this from the
  // literal 699.82.
  EXPECT_NEAR(699.8167, s().at(PH177, 4, 2, 4).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(20.372, s().at(PH177, 6, 2, 3).getRefTemperatureK(), 1e-3);
}

TEST(FeAlloysP111, RatesFatigueCreepAndMasterCurves) {
  const double unknown = 1e10;
  // Indexed by phase: each phase of property 4 was tested at one strain rate.
  const double rates[] = {5e-5, 0.01, 1};
  // Walks the orientations that exist instead of a fixed range, because phase 1 has gaps and a
  // fixed loop would ask for absent sets.
  for (int q = 0; q < 3; ++q)
    for (int o : orientations(s(), PH177, 4, q)) s().expectExtras({PH177, 4, q, o, rates[q], unknown, 1});
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 4; ++o) s().expectExtras({PH177, 6, q, o, -1, unknown, q == 2 ? 3.0 : 1.0});
  // Indexed by phase, in percent: phase 2 is 0.3, as its label "0.3% plastic strain, RH950" says.
  const double strains[] = {0.05, 0.1, 0.3, 0.5, 1};
  for (int q = 0; q < 5; ++q)
    for (int o : orientations(s(), PH177, 30, q)) s().expectExtras({PH177, 30, q, o, strains[q], unknown, 1});
  // Indexed by orientation, so the last entry, 1000, belongs to orientation 5, labelled "1,000 h".
  // Three phases of six times account for all 18 sets of property 39.
  const double hours[] = {1, 10, 30, 100, 300, 1000};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 6; ++o) {
      s().expectExtras({PH177, 39, q, o, hours[o], unknown, 1});
      EXPECT_EQ(0.0005, s().at(PH177, 39, q, o).getTemperature(1));
    }
  EXPECT_EQ("1,000 h", s().orientationLabel(PH177, 39, 2, 5));
  EXPECT_EQ(2, s().at(PH177, 39, 0, 5).getNumOfEqu());
  // One segment more than in phase 0, which gives a break point 3; that is where the curve ends,
  // at 0.005.
  EXPECT_EQ(3, s().at(PH177, 39, 1, 5).getNumOfEqu());
  EXPECT_EQ(0.005, s().at(PH177, 39, 1, 5).getTemperature(3));
  // The first figure of each group is the Larson-Miller constant, and the parameter range shifts
  // with it, so curves with different constants cannot be compared directly. Going from 20 to 25
  // adds 5 x 588 / 1000 = 2.94 at the low end, 12.94 to 15.88, and 5 x 756 / 1000 = 3.78 at the
  // high end, 17.38 to 21.16.
  const struct {
    int property, phase, orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{22, 0, 4, {20, 588, 756, 5}, 12.94, 17.38},
                 {22, 1, 4, {25, 588, 756, 5}, 15.88, 21.16},
                 {30, 2, 3, {31, 588, 756, 10}, 18.01, 22.69},
                 {30, 3, 3, {32, 588, 756, 5}, 18.6, 23.6},
                 {30, 4, 3, {32, 588, 756, 5}, 18.25, 23.7}};
  for (const auto& m : masters) {
    SCOPED_TRACE(testing::Message() << m.property << " " << m.phase);
    expectMasterCurve(s().find(PH177, m.property, m.phase, m.orientation),
                      s().orientation(PH177, m.property, m.phase, m.orientation), m.lmp, m.first, m.last);
  }
  // the creep master curves run on to a third break point
  EXPECT_EQ(26.21, s().at(PH177, 30, 2, 3).getTemperature(2));
}

// One tested heat behind every fatigue curve; the isochronous notes name
// the curve's own time.
TEST(FeAlloysP111, SharedTexts) {
  std::set<std::string> batches;
  int withBatch = 0;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData& d) {
    const std::string c = str(d.getComposition());
    // Leaves the callback for this set only; the pass goes on. A set that gets past this point
    // must belong to property 6, and the total of 12 equals that property's full count, so every
    // fatigue curve has a batch.
    if (c.empty()) return;
    ++withBatch;
    batches.insert(c);
    EXPECT_EQ(6, p);
  });
  EXPECT_EQ(12, withBatch);
  EXPECT_EQ(1u, batches.size());
  EXPECT_EQ(str(s().at(PH177, 30, 0, 0).note), str(s().at(PH177, 30, 4, 3).note));
  // Orientation 2 is the 30 h curve and orientation 5 the 1,000 h curve, matching the order of
  // times used for the metadata.
  EXPECT_NE(std::string::npos, str(s().at(PH177, 39, 0, 2).note).find("data for 30 h"));
  EXPECT_NE(std::string::npos, str(s().at(PH177, 39, 0, 5).note).find("data for 1,000 h"));
  EXPECT_EQ(str(s().at(PH177, 5, 0, 1).reference), str(s().at(PH177, 29, 0, 0).reference));
}
