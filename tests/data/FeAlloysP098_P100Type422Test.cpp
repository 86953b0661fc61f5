// zDefineFeAlloysP098: 422 and 422M.  The records, sets per property and
// the orientation gaps of the creep families, 422M's curves taken from 422,
// converted test temperatures, extra values, master curves and measured
// points.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP098_P100Support.h"

using namespace FeAlloysP098Test;

namespace {

// The tests below share this one const record set: types422() keeps it in a function-local static,
// so the class is loaded at the first call and later calls return the same object. A test must
// therefore not rely on having a fresh load to itself.
const Steels& s() { return types422(); }

// The result is not rounded: 1000 F gives 968 / 1.8 + 273.15 = 810.93 K. Compare it with
// EXPECT_DOUBLE_EQ, which tolerates a difference in the last bits between this arithmetic and the
// loader's.
double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

// The first two numbers after each composition are the record's curve and single-point counts. The
// 78 of 422 and the 18 of 422M are the sums of the curve counts in SetsPerProperty, so a set added
// to the class changes both tests as well as the total of 96.
TEST(FeAlloysP098, AppendsItsRecordsInOrder) {
  expectRows(s(), 98,
             {{T422, "422",
               {{0, "S42200"}, {3, "SUH 616"}, {5, "422"}, {4, "A276 / A314 / A473 / A580"}, {6, "J405"},
                {7, "5506 / 5621 / 7207"}},
               "636",
               "bal. Fe, (11.5-12.5) Cr, (0.2-0.25) C, (0.9-1.25) Mo, (0.5-1) Ni, (0.9-1.25) W, (0.2-0.3) V, "
               "(0.5-1) Mn, 0.5 Si max, 0.025 P max, 0.025 S max (wt %)",
               78, 0, 1698.15, 1753.15},
              {T422M, "422M", {}, "ferritic precipitation hardening",
               "bal. Fe, 11.8 Cr, 0.28 C, 2.24 Mo, 1.76 W, 0.49 V, 0.84 Mn, 0.24 Si, 0.2 Ni (wt %)", 18, 0, 0, 0}});
  for (int i = 0; i < 2; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  s().expectVersionCounts(96, {{"994", 14}});
  // no property, phase and orientation twice: no set replaced another
  const std::set<std::string> ids = identifiers(s());
  // A std::set drops repeats, so 96 identifiers from 96 sets leave no room for a shared one. In
  // the samples below, 1004|30|4|3 is property 30 of 422 on phase 4, orientation 3, and a last
  // field of -1 marks a set held by the phase itself.
  EXPECT_EQ(96u, ids.size());
  for (const char* id : {"1004|30|4|3", "1004|39|0|5", "1004|0|0|-1", "8981|51|0|2", "1004|9|0|-1", "1004|51|3|1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
}

// Rows with 0 curves pin properties that 422M must not have, such as its missing creep-strength
// sets (30). The larger counts are the orientations of the next test added over the phases:
// property 22 has 4 + 4 + 3 + 3 = 14.
TEST(FeAlloysP098, SetsPerProperty) {
  const struct {
    long uid;
    int property, curves;
  } rows[] = {
      {T422, 0, 1},  {T422, 24, 1},  {T422, 8, 1},   {T422, 16, 1},  {T422, 1, 1},   {T422, 9, 1},
      {T422, 25, 1}, {T422, 3, 1},   {T422, 11, 1},  {T422, 19, 1},  {T422, 27, 1},  {T422, 5, 3},
      {T422, 13, 3}, {T422, 29, 3},  {T422, 30, 18}, {T422, 39, 18}, {T422, 22, 14}, {T422, 51, 8},
      {T422M, 0, 1}, {T422M, 24, 1}, {T422M, 8, 1},  {T422M, 16, 1}, {T422M, 3, 1},  {T422M, 11, 1},
      {T422M, 19, 1}, {T422M, 27, 1}, {T422M, 5, 2}, {T422M, 13, 2}, {T422M, 22, 4}, {T422M, 51, 2},
      {T422M, 1, 0}, {T422M, 9, 0},  {T422M, 25, 0}, {T422M, 29, 0}, {T422M, 30, 0}, {T422M, 39, 0},
  };
  for (const auto& r : rows) EXPECT_EQ(r.curves, countSets(s().byId(r.uid), r.property).curves) << r.uid << " " << r.property;
}

// The creep families leave orientation indices out where a batch has no
// test at that temperature or time.
TEST(FeAlloysP098, OrientationsOfTheCreepFamilies) {
  const struct {
    long uid;
    int property, phase;
    // The whole set is compared, so a surplus index fails as well as a missing one. An index keeps
    // its meaning where its neighbours are absent: phase 8 of property 30 holds orientation 1 and
    // no orientation 0, and code that walks the orientations must not assume they start at 0 or
    // are contiguous.
    std::set<int> orientations;
  } rows[] = {
      {T422, 30, 0, {0, 1, 2}},  {T422, 30, 1, {0, 1}},    {T422, 30, 2, {1, 2}},       {T422, 30, 3, {1, 2}},
      {T422, 30, 4, {2, 3}},     {T422, 30, 5, {0, 1}},    {T422, 30, 6, {0, 1}},       {T422, 30, 7, {0, 1}},
      {T422, 30, 8, {1}},        {T422, 39, 0, {1, 2, 3, 4, 5}}, {T422, 39, 1, {0, 1, 2, 3, 4}},
      {T422, 39, 2, {0, 1, 2, 3, 4}}, {T422, 39, 3, {1, 2, 3}}, {T422, 22, 0, {0, 1, 2, 3}},
      {T422, 22, 1, {0, 1, 2, 3}}, {T422, 22, 2, {0, 1, 2}}, {T422, 22, 3, {0, 1, 2}},  {T422, 51, 0, {0}},
      {T422, 51, 1, {0, 1, 2}},  {T422, 51, 2, {0, 1}},    {T422, 51, 3, {0, 1}},       {T422M, 22, 0, {0, 1, 2, 3}},
      {T422M, 51, 0, {0, 2}},    {T422M, 5, 0, {0, 1}},    {T422M, 13, 0, {0, 1}},
  };
  for (const auto& r : rows)
    EXPECT_EQ(r.orientations, orientations(s(), r.uid, r.property, r.phase)) << r.uid << " " << r.property << " " << r.phase;
}

// 422M shows 422's expansion, density and elastic curves value for value,
// under notes of its own.
TEST(FeAlloysP098, SharedCurvesOf422M) {
  const struct {
    int property;
    bool sameNote;
  } rows[] = {{0, false}, {24, true}, {8, false}, {16, false}, {3, false}, {11, false}, {19, false}, {27, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& a = s().at(T422, r.property, 0);
    const BlockOfData& b = s().at(T422M, r.property, 0);
    expectSameCurve(a, b);
    // Properties 24 and 27 must carry the very same note in both records. For the others the notes
    // must differ, and rfind with start position 0 makes the check below a prefix test: it returns
    // 0 only if the 422M note begins with that phrase.
    EXPECT_EQ(r.sameNote, a.note == b.note);
    if (!r.sameNote) {
      EXPECT_EQ(0u, str(b.note).rfind("same data as 422", 0));
    }
  }
  EXPECT_EQ("", str(s().at(T422, 8, 0).note));
  EXPECT_EQ("", str(s().at(T422, 3, 0).note));
  // The note of property 27 must be the tail of the note of property 19: substr skips the extra
  // leading characters, and what remains has to match exactly.
  EXPECT_EQ(str(s().at(T422, 27, 0).note), str(s().at(T422, 19, 0).note).substr(str(s().at(T422, 19, 0).note).size() - str(s().at(T422, 27, 0).note).size()));
  for (int p : {0, 8}) EXPECT_EQ(293, s().at(T422M, p, 0).getRefTemperatureK()) << p;
}

// Test temperatures in Fahrenheit become kelvin at load; master curves and
// curves over temperature keep 0.
TEST(FeAlloysP098, ConvertedTestTemperatures) {
  const struct {
    long uid;
    int property, phase, orientation;
    double f;  // <= 0: the kelvin value itself
  } rows[] = {
      {T422, 30, 0, 0, 1000}, {T422, 30, 0, 1, 1100}, {T422, 30, 1, 0, 600},  {T422, 30, 8, 1, 900},
      {T422, 39, 1, 0, 900},  {T422, 39, 0, 5, 800},  {T422, 22, 0, 2, 1200}, {T422, 22, 2, 1, 900},
      {T422, 51, 2, 1, 1100}, {T422M, 22, 0, 1, 1050}, {T422M, 51, 0, 2, 1100}, {T422, 30, 0, 2, -0},
      {T422, 22, 3, 2, -0},   {T422M, 22, 0, 3, -0},  {T422, 5, 1, 0, -0},    {T422, 0, 0, -1, -293},
  };
  // A positive f is converted from Fahrenheit; otherwise its negated value is the expected kelvin,
  // so -293 stands for 293 K. The -0 rows expect zero, and the negative zero that the negation
  // yields still compares equal to it.
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.f > 0 ? fahrenheit(r.f) : -r.f, s().at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.uid << "|" << r.property << "|" << r.phase << "|" << r.orientation;
}

// One getter serves several kinds of extra value, and the property decides which: for property 30
// it is a creep strain in percent, chosen by the phase, and for property 39 a time in hours,
// chosen by the orientation. Phases 1 to 4 and 5 to 8 run through the same four strains, 0.1, 0.3,
// 0.5 and 1.
TEST(FeAlloysP098, ExtraValuesAreStrainsAndTimes) {
  const double strain[] = {1, 0.1, 0.3, 0.5, 1, 0.1, 0.3, 0.5, 1};
  for (int q = 0; q <= 8; ++q)
    for (int o : orientations(s(), T422, 30, q))
      EXPECT_EQ(strain[q], s().at(T422, 30, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << q << " " << o;
  const double hours[] = {3, 10, 30, 100, 300, 1000};
  for (int q = 0; q <= 3; ++q)
    for (int o : orientations(s(), T422, 39, q)) {
      EXPECT_EQ(hours[o], s().at(T422, 39, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // For these curves the breakpoints are strains, although the getter speaks of temperature,
      // so this says that the curve begins at zero strain.
      EXPECT_EQ(0, s().at(T422, 39, q, o).getTemperature(0));
    }
  // the 1000 h curve shows its time with a thousands comma
  EXPECT_EQ("1,000 h", s().orientationLabel(T422, 39, 0, 5));
  EXPECT_NE(std::string::npos, str(s().at(T422, 39, 0, 5).note).find("data for 1,000 h"));
  EXPECT_EQ("300 h", s().orientationLabel(T422, 39, 1, 4));
  // one segment to 0.005 while the note names the 0.3% minimum strain
  EXPECT_EQ(1, s().at(T422, 39, 1, 4).getNumOfEqu());
  // The note writes powers of ten in its own markup: 3^-3 stands for 3 x 10^-3, or 0.003, which is
  // the 0.3% strain.
  EXPECT_NE(std::string::npos, str(s().at(T422, 39, 1, 4).note).find("EE(3^-3)EE"));
}

// Each Lmp starts with the Larson-Miller constant and the temperature range in whole kelvin: 700
// to 755 is 800 F to 900 F. The two numbers after it are the ends of the curve on the parameter
// axis. The curve takes the last orientation of its phase, behind the tests at fixed temperatures.
TEST(FeAlloysP098, MasterCurves) {
  const struct {
    long uid;
    int property, phase, orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } rows[] = {
      {T422, 30, 0, 2, {17, 810, 867, 5}, 16.21, 18.2},    {T422, 30, 4, 3, {17.5, 700, 755, 12}, 13.398, 15.015},
      {T422, 22, 0, 3, {26, 810, 923, 10}, 21.89, 26.74},  {T422, 22, 1, 3, {24, 810, 923, 5}, 20.26, 24.9},
      {T422, 22, 2, 2, {22, 700, 755, 8}, 16.628, 17.723}, {T422, 22, 3, 2, {19, 700, 755, 10}, 15.09, 16.031},
      {T422M, 22, 0, 3, {27, 811, 866, 5}, 22.772, 26.358},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.property << "|" << r.phase << "|" << r.orientation);
    expectMasterCurve(s().find(r.uid, r.property, r.phase, r.orientation),
                      s().orientation(r.uid, r.property, r.phase, r.orientation), r.lmp, r.first, r.last);
  }
  // the master curves of the sheet batches carry the batch text alone
  EXPECT_EQ(str(s().at(T422, 22, 2, 2).getComposition()), str(s().at(T422, 22, 2, 0).getComposition()));
  // The note of the 800 F test must begin with the complete master-curve note followed by a comma,
  // so an edit to the batch text has to reach both.
  EXPECT_EQ(0u, str(s().at(T422, 22, 2, 0).note).rfind(str(s().at(T422, 22, 2, 2).note) + ", ", 0));
  EXPECT_TRUE(s().at(T422, 30, 4, 3).getComposition().empty());
}

TEST(FeAlloysP098, MeasuredPoints) {
  const struct {
    long uid;
    int property, phase, orientation, points;
  } rows[] = {
      {T422, 22, 2, 0, 5}, {T422, 22, 2, 1, 3}, {T422, 22, 3, 0, 3}, {T422, 22, 3, 1, 7}, {T422, 51, 0, 0, 4},
      {T422, 51, 1, 0, 2}, {T422, 51, 1, 1, 2}, {T422, 51, 1, 2, 6}, {T422, 51, 2, 0, 4}, {T422, 51, 2, 1, 2},
      {T422, 51, 3, 0, 8}, {T422, 51, 3, 1, 5}, {T422M, 22, 0, 0, 5}, {T422M, 22, 0, 1, 5}, {T422M, 22, 0, 2, 9},
      {T422M, 51, 0, 0, 2}, {T422M, 51, 0, 2, 4}, {T422, 22, 0, 0, 0}, {T422, 30, 1, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.property << "|" << r.phase << "|" << r.orientation);
    const Orientation* o = s().orientation(r.uid, r.property, r.phase, r.orientation);
    // This has to be an ASSERT, since the pointer is dereferenced next. Rows with 0 points still
    // need their orientation to exist; they say that it holds a curve without measured points.
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(r.points, o->getRawData().getNumDataPoints());
    const std::vector<FXString> lines = o->getRawData().getDataPoints();
    EXPECT_EQ((size_t)r.points, lines.size());
    for (const FXString& l : lines) {
      double x = 0, y = 0;
      // Each stored line is text that must yield two numbers. A line that does not ends the test
      // here, before the zeros left in x and y could be taken for a measurement.
      ASSERT_EQ(2, std::sscanf(l.text(), "%lf %lf", &x, &y)) << l.text();
      EXPECT_GT(y, 0);
      // every point lies within the curve's own breakpoints, give or take 5 %
      const BlockOfData& d = s().at(r.uid, r.property, r.phase, r.orientation);
      EXPECT_GE(x, 0.95 * d.getTemperature(0)) << l.text();
      // A curve of n segments has breakpoints 0 to n, so the segment count is also the index of
      // the last one. With the margin, a curve from 100 to 1000 would accept points from 95 to
      // 1050.
      EXPECT_LE(x, 1.05 * d.getTemperature(d.getNumOfEqu())) << l.text();
    }
  }
  // the points of the 600 F creep-rate test are kept in the source's order
  const std::vector<FXString> p = s().orientation(T422, 51, 0, 0)->getRawData().getDataPoints();
  ASSERT_EQ(4u, p.size());
  EXPECT_GT(std::atof(p[1].text()), std::atof(p[2].text()));
}

// The sheet batches' sets carry their batch composition, from one text;
// two creep-strength sets of batch A carry none.
TEST(FeAlloysP098, CompositionsOfTheTestedBatches) {
  // The tensile sets of phases 1 and 2 supply the reference texts for batches A and B. The checks
  // below compare against them and not against literals, so a reworded composition passes as long
  // as it changes everywhere.
  const std::string a = str(s().at(T422, 5, 1, 0).getComposition()), b = str(s().at(T422, 5, 2, 0).getComposition());
  EXPECT_NE(a, b);
  EXPECT_TRUE(s().at(T422, 5, 0, 0).getComposition().empty());
  for (int o : {0, 1}) EXPECT_EQ(a, str(s().at(T422, 30, 1, o).getComposition()));
  for (int o : {1, 2, 3, 4}) EXPECT_EQ(a, str(s().at(T422, 39, 1, o).getComposition())) << o;
  for (int o : {0, 1, 2, 3, 4}) EXPECT_EQ(b, str(s().at(T422, 39, 2, o).getComposition())) << o;
  for (int q = 5; q <= 8; ++q)
    for (int o : orientations(s(), T422, 30, q)) EXPECT_EQ(b, str(s().at(T422, 30, q, o).getComposition())) << q;
  EXPECT_TRUE(s().at(T422, 30, 2, 1).getComposition().empty());
  EXPECT_TRUE(s().at(T422, 30, 3, 1).getComposition().empty());
  EXPECT_EQ(a, str(s().at(T422, 30, 2, 2).getComposition()));
  EXPECT_EQ(a, str(s().at(T422, 51, 0, 0).getComposition()));
  EXPECT_EQ(b, str(s().at(T422, 51, 1, 2).getComposition()));
  EXPECT_NE(str(s().at(T422, 51, 2, 0).getComposition()), str(s().at(T422, 51, 3, 0).getComposition()));
  EXPECT_EQ(str(s().at(T422M, 22, 0, 3).getComposition()), str(s().at(T422M, 51, 0, 2).getComposition()));
  EXPECT_FALSE(s().at(T422, 9, 0).getComposition().empty());
  // the 900 F rupture set of batch A quotes the batch's 800 F tensile values, as its 800 F set does
  EXPECT_EQ(str(s().at(T422, 22, 2, 0).note), str(s().at(T422, 22, 2, 1).note));
  // At 800 F and 900 F the notes of phase 3 differ, unlike those of phase 2 just above, so the two
  // phases must not be made alike.
  EXPECT_NE(str(s().at(T422, 22, 3, 0).note), str(s().at(T422, 22, 3, 1).note));
}

// Isochronous curves start at zero stress and rise with strain; at one
// strain a longer test needs less stress.
TEST(FeAlloysP098, IsochronousCurvesRiseWithStrainAndFallWithTime) {
  for (int q = 0; q <= 3; ++q) {
    // The bound starts over for each phase, high enough for the first curve to pass. The
    // orientations come out of a std::set in ascending order, which is also the order of rising
    // test time, so gaps in the indices do no harm: phase 0 is compared at 10, 30, 100, 300 and
    // 1000 h.
    double last = 1e9;
    for (int o : orientations(s(), T422, 39, q)) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T422, 39, q, o);
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      EXPECT_LT(valueAt(d, 39, 0.5 * d.getTemperature(1)), valueAt(d, 39, d.getTemperature(1)));
      // The stress is read at the same strain, 0.001, on each curve, because stresses at different
      // strains would say nothing about the effect of time.
      const double v = valueAt(d, 39, 0.001);
      EXPECT_LT(v, last);
      last = v;
    }
  }
}
