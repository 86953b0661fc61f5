// zDefineFeAlloysP099: type 430.  The record, sets per property, the
// resistivity loop, the cold-work series, converted test temperatures, the
// creep-strength lines and their master curves, the isochronous curves made
// from them and the creep-rate points.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP098_P100Support.h"

using namespace FeAlloysP098Test;

namespace {

// As with the 422 tests, a single load is shared: type430() builds its record set at the first
// call, and the tests here only read it.
const Steels& s() { return type430(); }

double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

// The counts 141 and 42 are curves and single points, and together they make the 183 sets expected
// below. Of the 92 sets under version 974, 56 are the isochronous curves, whose version is checked
// one by one in IsochronousCurvesFollowTheCreepStrength.
TEST(FeAlloysP099, AppendsItsRecord) {
  expectRows(s(), 99,
             {{T430, "430",
               {{0, "S43000"}, {1, "1.4016"}, {2, "X6Cr17"}, {3, "SUS 430"}, {5, "430"},
                {4, "A176 / A182 / A240 / A276 / A314 / A473 / A479 / A493 / A580"}, {6, "J405"}, {7, "5503 / 5627"},
                {8, "Z8C17"}, {9, "1Cr15 / 1Cr17"}},
               "ferritic SINOXX 4016 Ravne PK336 SA182 SA240 SA479 QQ-S-763 SS 2320 430S17",
               "bal. Fe, (16-18) Cr, 0.12 C max, 1 Mn max, 1 Si max, 0.04 P max, 0.03 S max (wt %)", 141, 42, 1698.15,
               1783.15}});
  EXPECT_EQ("", str(s().record(0).getMaterialNote()));
  s().expectVersionCounts(183, {{"978", 4}, {"976", 1}, {"974", 92}, {"994", 4}});
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(183u, ids.size());
  for (const char* id : {"1005|0|0|-1", "1005|2|0|-1", "1005|10|0|-1", "1005|29|1|13", "1005|22|0|9", "1005|30|3|8",
                         "1005|39|0|0", "1005|39|7|6", "1005|51|0|3", "1005|1|0|0", "1005|38|1|-1", "1005|28|1|-1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
}

// The large counts are products of the series: 36 creep-strength sets are 4 strains times 8
// temperatures plus a master curve each, and 56 isochronous sets are 8 temperatures times 7 times.
// The 42 single points are 14 cold-work values for each of three properties.
TEST(FeAlloysP099, SetsPerProperty) {
  const struct {
    int property, curves, singles;
  } rows[] = {
      {0, 2, 0},  {24, 2, 0}, {8, 2, 0},  {16, 2, 0},  {1, 1, 0},   {25, 1, 0},   {9, 1, 0},  {38, 1, 0},
      {3, 1, 0},  {11, 1, 0}, {19, 1, 0}, {27, 1, 0},  {2, 1, 0},   {10, 1, 0},   {28, 1, 0}, {5, 2, 14},
      {13, 2, 14}, {29, 2, 14}, {4, 10, 0}, {22, 10, 0}, {30, 36, 0}, {39, 56, 0}, {51, 4, 0},
  };
  int curves = 0, singles = 0;
  for (const auto& r : rows) {
    const SetCounts n = countSets(s().byId(T430), r.property);
    EXPECT_EQ(r.curves, n.curves) << r.property;
    EXPECT_EQ(r.singles, n.singles) << r.property;
    curves += r.curves;
    singles += r.singles;
  }
  // These totals equal the record's own counts in AppendsItsRecord. That ties the table to the
  // whole record: a property left out of the rows would make the sums fall short.
  EXPECT_EQ(141, curves);
  EXPECT_EQ(42, singles);
}

TEST(FeAlloysP099, ResistivityLoopAndPhases) {
  expectTwin(s().at(T430, 2, 0), s().at(T430, 10, 0), "");
  EXPECT_EQ(4, s().at(T430, 2, 0).getNumOfEqu());
  EXPECT_NEAR(6.04e-7, valueAt(s().at(T430, 2, 0), 2, 293), 1e-9);
  // no property carries both a phase-level and an orientation-level set on one phase
  for (int p : {1, 25}) {
    EXPECT_EQ(nullptr, s().find(T430, p, 0, -1)) << p;
    EXPECT_NE(nullptr, s().find(T430, p, 0, 0)) << p;
  }
  EXPECT_EQ("annealed", s().orientationLabel(T430, 1, 0, 0));
  EXPECT_EQ("liquid", s().phaseLabel(T430, 0, 1));
  EXPECT_EQ("liquid", s().phaseLabel(T430, 38, 1));
  // the liquid expansion starts at its reference temperature, the solid one below it
  EXPECT_EQ(1774, s().at(T430, 0, 1).getRefTemperatureK());
  EXPECT_EQ(1774, s().at(T430, 0, 1).getTemperature(0));
  EXPECT_EQ(1774, s().at(T430, 8, 1).getRefTemperatureK());
  EXPECT_EQ(293, s().at(T430, 0, 0).getRefTemperatureK());
  EXPECT_EQ(273, s().at(T430, 0, 0).getTemperature(0));
  // The breakpoint is 1500 F rounded to two decimals. The exact comparison expects that rounded
  // figure and would reject the unrounded 1088.7056 that fahrenheit(1500) gives.
  EXPECT_EQ(1088.71, s().at(T430, 0, 0).getTemperature(1));
  // one liquid composition for the expansion, density and surface tension
  const std::string liquid = str(s().at(T430, 24, 1).getComposition());
  // Without this check the comparisons below would also pass if the compositions were all empty.
  EXPECT_FALSE(liquid.empty());
  for (int p : {0, 8, 16, 38}) EXPECT_EQ(liquid, str(s().at(T430, p, 1).getComposition())) << p;
  EXPECT_NE(liquid, str(s().at(T430, 28, 1).getComposition()));
  EXPECT_EQ("948", str(s().at(T430, 38, 1).getAddEditHistoryVersionStr()));
}

// Seven cold-work levels, longitudinal at even and transverse at odd
// orientations, three values each, without gaps; the curves of the same
// properties sit on phase 0.
TEST(FeAlloysP099, ColdWorkSeries) {
  for (int p : {5, 13, 29}) {
    EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), T430, p, 0)) << p;
    std::set<int> all;
    for (int o = 0; o < 14; ++o) all.insert(o);
    EXPECT_EQ(all, orientations(s(), T430, p, 1)) << p;
    EXPECT_EQ("effect of cold work on room temperature value", s().phaseLabel(T430, p, 1));
    for (int o = 0; o < 14; ++o) {
      const BlockOfData& d = s().at(T430, p, 1, o);
      EXPECT_TRUE(d.isSinglePointData());
      // Integer division pairs the orientations: 6 and 7 both give 30%, the even one longitudinal
      // and the odd one transverse. Orientations 0 and 1 are the 0% level, and 12 and 13 reach
      // 60%.
      const int percent = 10 * (o / 2);
      const std::string label = s().orientationLabel(T430, p, 1, o);
      EXPECT_EQ(0u, label.rfind(std::to_string(percent) + "% cold worked, ", 0)) << label;
      EXPECT_NE(std::string::npos, label.find(o % 2 ? "transverse" : "longitudinal")) << label;
      // Both sides are conditions, so this checks two directions at once: the note must begin with
      // "annealed then " at 10% and above, and must not begin with it at 0%.
      EXPECT_EQ(percent == 0, str(d.note).rfind("annealed then ", 0) != 0) << str(d.note);
    }
  }
  // cold work raises the strength and the yield approaches the tensile strength
  for (int o = 2; o < 14; ++o) {
    // The loop starts at 2 to skip the two 0% values. Transverse values are also measured against
    // the longitudinal 0% value of orientation 0, not against their own direction.
    EXPECT_GT(valueAt(s().at(T430, 5, 1, o), 5, 293.15), valueAt(s().at(T430, 5, 1, 0), 5, 293.15)) << o;
    EXPECT_LT(valueAt(s().at(T430, 13, 1, o), 13, 293.15), valueAt(s().at(T430, 5, 1, o), 5, 293.15)) << o;
  }
}

TEST(FeAlloysP099, ConvertedTestTemperatures) {
  const double celsius[] = {25, 100, 200, 250, 300, 350, 400, 450, 500, 600};
  for (int o = 0; o < 10; ++o) {
    const BlockOfData& d = s().at(T430, 4, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
  }
  for (int o = 0; o < 9; ++o) EXPECT_DOUBLE_EQ(fahrenheit(1000 + 50 * o), s().at(T430, 22, 0, o).getRefTemperatureK()) << o;
  // The tenth orientation is the master curve, which covers a range of temperatures and so has no
  // test temperature of its own.
  EXPECT_EQ(0, s().at(T430, 22, 0, 9).getRefTemperatureK());
  // The two families are indexed the other way round. Creep strength (30) has the strain as phase
  // and the temperature as orientation, while the isochronous curves (39) have the temperature as
  // phase and the time as orientation. Index 6 means 1400 F in both.
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 8; ++o) EXPECT_DOUBLE_EQ(fahrenheit(800 + 100 * o), s().at(T430, 30, q, o).getRefTemperatureK());
  for (int q = 0; q < 8; ++q)
    for (int o = 0; o < 7; ++o) EXPECT_DOUBLE_EQ(fahrenheit(800 + 100 * q), s().at(T430, 39, q, o).getRefTemperatureK());
  EXPECT_EQ(1033.15, s().at(T430, 39, 6, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(fahrenheit(1350), s().at(T430, 51, 0, 3).getRefTemperatureK());
}

// The creep-strength lines of one temperature share their slope and span
// the same stresses; the 0.1% and 1% master curves share their text.
TEST(FeAlloysP099, CreepStrengthLinesAndMasterCurves) {
  const double strain[] = {0.1, 0.2, 0.5, 1};
  const double C[] = {15.7, 15.4, 15.0, 14.7};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& first = s().at(T430, 30, 0, o);
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T430, 30, q, o);
      EXPECT_EQ(strain[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The time span moves with the strain: 0.1% runs from 1,000 to 10,000 h and 1% from 10,000
      // to 100,000 h. Strain divided by time is thus the same at corresponding ends, 0.0001% per
      // hour at the start, which is why the end stresses below must agree for the four strains.
      EXPECT_EQ(10000 * strain[q], d.getTemperature(0));
      EXPECT_EQ(100000 * strain[q], d.getTemperature(1));
      EXPECT_NEAR(valueAt(first, 30, first.getTemperature(0)), valueAt(d, 30, d.getTemperature(0)), 1e-6);
      EXPECT_NEAR(valueAt(first, 30, first.getTemperature(1)), valueAt(d, 30, d.getTemperature(1)), 1e-6);
    }
  }
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    expectMasterCurve(s().find(T430, 30, q, 8), s().orientation(T430, 30, q, 8), {C[q], 699, 1089, 18},
                      s().at(T430, 30, q, 8).getTemperature(0), s().at(T430, 30, q, 8).getTemperature(1));
    EXPECT_EQ(strain[q], s().at(T430, 30, q, 8).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // The constants make up for the shifted times. At the start of the lines, 15.7 + log 1,000 and
  // 14.7 + log 10,000 both give 18.7, so 0.1% and 1% fall on one curve over the Larson-Miller
  // parameter. Changing a constant alone would break that match.
  expectSameSegments(s().at(T430, 30, 0, 8), s().at(T430, 30, 3, 8));
  EXPECT_NE(s().at(T430, 30, 0, 8).getLMP_Constant(), s().at(T430, 30, 3, 8).getLMP_Constant());
  // The ends follow from T (17 + log t) / 1000: 1000 F (810.93 K) at 10,000 h gives 17.029, and
  // 1400 F (1033.15 K) at 100,000 h gives 22.729.
  expectMasterCurve(s().find(T430, 22, 0, 9), s().orientation(T430, 22, 0, 9), {17, 810, 1034, 13}, 17.029, 22.729);
  EXPECT_EQ(str(s().at(T430, 22, 0, 0).note), str(s().at(T430, 22, 0, 9).note));
  EXPECT_EQ(str(s().at(T430, 22, 0, 0).getComposition()), str(s().at(T430, 22, 0, 9).getComposition()));
  EXPECT_NE(std::string::npos, str(s().at(T430, 22, 0, 0).note).find("50;deg;F/h (30;deg;C/h)"));
}

// The isochronous curves are the creep-strength lines read at one time:
// zero at zero strain, continuous, and through the 0.1% stress at 0.001.
TEST(FeAlloysP099, IsochronousCurvesFollowTheCreepStrength) {
  const double hours[] = {5000, 6000, 7000, 8000, 9000, 10000, 20000};
  for (int q = 0; q < 8; ++q)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T430, 39, q, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 5 ? 3 : 2, d.getNumOfEqu());
      // A curve reaches only the strains whose creep-strength line covers its time. The 1% line
      // begins at 10,000 h, so the five shorter times stop at 0.005.
      EXPECT_EQ(o < 5 ? 0.005 : 0.01, d.getTemperature(d.getNumOfEqu()));
      // The 0.1% line ends at 10,000 h, so the 20,000 h curve has its first breakpoint at 0.002
      // instead.
      EXPECT_EQ(o == 6 ? 0.002 : 0.001, d.getTemperature(1));
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      // Phase 1 is the 0.2% line, used for 20,000 h, and phase 0 the 0.1% line. The temperature
      // index q becomes the orientation here because property 30 keeps its temperatures there. The
      // comparison below allows 0.2% of the stress.
      const double creepStrength = valueAt(s().at(T430, 30, o == 6 ? 1 : 0, q), 30, hours[o]);
      EXPECT_NEAR(creepStrength, valueAt(d, 39, d.getTemperature(1)), 0.002 * creepStrength + 1e-6);
      EXPECT_NE(std::string::npos, str(d.note).find(o == 6 ? "EE(2^-3)EE" : "EE(1^-3)EE"));
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    }
  EXPECT_EQ("20,000 h", s().orientationLabel(T430, 39, 0, 6));
  EXPECT_EQ("5,000 h", s().orientationLabel(T430, 39, 7, 0));
  EXPECT_NE(std::string::npos, str(s().at(T430, 39, 0, 6).note).find("data for 20,000 h"));
}

TEST(FeAlloysP099, CreepRatePoints) {
  const int points[] = {4, 4, 4, 2};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const Orientation* r = s().orientation(T430, 51, 0, o);
    ASSERT_NE(nullptr, r);
    const std::vector<FXString> lines = r->getRawData().getDataPoints();
    EXPECT_EQ(points[o], r->getRawData().getNumDataPoints());
    ASSERT_EQ((size_t)points[o], lines.size());
    const BlockOfData& d = s().at(T430, 51, 0, o);
    double lastX = 0, lastY = 0;
    for (const FXString& l : lines) {
      double x = 0, y = 0;
      ASSERT_EQ(2, std::sscanf(l.text(), "%lf %lf", &x, &y));
      // Starting from zero, this requires positive values and a strict rise in both columns, so a
      // repeated point fails. Unlike the points of 422, these must lie between the first two
      // breakpoints without any margin.
      EXPECT_GT(x, lastX);
      EXPECT_GT(y, lastY);
      EXPECT_GE(x, d.getTemperature(0));
      EXPECT_LE(x, d.getTemperature(1));
      lastX = x;
      lastY = y;
    }
    EXPECT_EQ(str(s().at(T430, 51, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_EQ(3, (int)d.getEquationType());
  }
}
