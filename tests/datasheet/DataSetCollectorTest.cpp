// Collecting the selected data set for output: the error texts of missing
// data, the fall-back to the phase's set, the zone test, the Poisson's
// ratio that goes with an elastic-modulus table and the remembered ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSetCollector.h"

namespace {

using E = EquationTypeEnums;
using O = UserOptionsEnums;
using C = DataSetCollector;

// These are the property numbers under which the sets are stored in the material; they also appear
// as digits in the error texts.
constexpr int ELASTIC_MODULUS = 3;
constexpr int POISSONS_RATIO = 19;
constexpr int DENSITY = 24;

// Elastic modulus: phase 0 at the phase level (300-900 K) and in
// orientation 2 (300-600 K); Poisson's ratio of phase 0 at the phase level.
Material sample() {
  Material m;
  m.setFullName("Alloy 7");
  // A set of n zones needs n + 1 bounds: the three values here go with two equations, the two
  // below with one.
  const double wide[3] = {300.0, 600.0, 900.0};
  const double narrow[2] = {300.0, 600.0};
  const FXString two[2] = {"2.0E+11", "1.9E+11"};
  const FXString one[1] = {"2.1E+11"};
  m.setData(ELASTIC_MODULUS, 0, "solid", "", "", 293.15, 2, E::POLYNOMINAL, wide, two, "");
  // The extra index after the phase stores this set under orientation 2, beside the phase's own
  // set and not in place of it.
  m.setData(ELASTIC_MODULUS, 0, 2, "solid", "L", "", "", 293.15, 1, E::POLYNOMINAL, narrow, one, "");
  // This range lies inside the modulus range at both ends, so a test can tell from either bound
  // whose range was used.
  const double nuRange[2] = {350.0, 700.0};
  const FXString nu[1] = {"1.0E-04x + 2.6E-01"};
  m.setData(POISSONS_RATIO, 0, "solid", "", "", 293.15, 1, E::POLYNOMINAL, nuRange, nu, "");
  return m;
}

// An orientation of -1 asks for the set stored at the phase level.
MaterialDataFormOptions select(int property, int phase, int orientation, int format = O::DATA_FORMAT) {
  MaterialDataFormOptions o;
  o.iMaterialProperty = property;
  o.iPhaseToGetDataFor = phase;
  o.iOrientationToGetDataFor = orientation;
  o.equationOutputFormat = format;
  return o;
}

}  // namespace

TEST(DataSetCollector, ErrorTextsNameTheSupportAddressMaterialAndSelection) {
  const Material m = sample();
  C c(&m, "help@example.org");
  // The eight numbers share one layout; number 4 alone has a colon after "to".
  for (int n = 0; n <= 7; ++n) {
    const FXString text = c.errorText(n, n >= 4 ? POISSONS_RATIO : DENSITY, 1, 2);
    FXString start;
    start.format("Error - expected data (%d), copy and e-mail the following to%s help@example.org",
                 n, n == 4 ? ":" : "");
    EXPECT_EQ(text.find(start), 0) << text.text();
    FXString end;
    // The property number follows the name without a blank, so density at phase 1, orientation 2
    // ends in "Alloy 724 1 2": "Alloy 7", then 24, 1 and 2.
    end.format("\n\nAlloy 7%d 1 2", n >= 4 ? POISSONS_RATIO : DENSITY);
    EXPECT_EQ(text.right(end.length()), end) << text.text();
  }
}

TEST(DataSetCollector, MissingPropertyOrPhaseGivesTheirErrorText) {
  const Material m = sample();
  C c(&m, "a@b");
  C::Collected out;
  // The sample holds no density at all, which is error 0. The next selection names a property it
  // does hold but a phase it lacks, which is error 3.
  EXPECT_FALSE(c.collect(select(DENSITY, 0, -1), false, &out));
  EXPECT_EQ(out.errorText.find("Error - expected data (0)"), 0);
  EXPECT_FALSE(c.collect(select(ELASTIC_MODULUS, 5, -1), false, &out));
  // The same result object is used twice, so the second failure must replace the first text: the
  // new one has to start at position 0.
  EXPECT_EQ(out.errorText.find("Error - expected data (3)"), 0);
}

TEST(DataSetCollector, AMissingOrientationFallsBackToThePhaseSet) {
  const Material m = sample();
  C c(&m, "a@b");
  C::Collected out;
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, 2), false, &out));
  // The zone count and upper bound show which set was taken: one zone to 600 K is orientation 2,
  // two zones to 900 K is the phase's set.
  EXPECT_EQ(out.zones.count, 1);
  EXPECT_DOUBLE_EQ(c.getRangeHigh(), 600.0);
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, 7), false, &out));  // no orientation 7
  EXPECT_EQ(out.zones.count, 2);
  EXPECT_DOUBLE_EQ(c.getRangeHigh(), 900.0);
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, -1), false, &out));
  EXPECT_EQ(out.zones.count, 2);
  // The collector remembers the equation type of the set it collected last, besides the range.
  EXPECT_EQ(c.getLastType(), E::POLYNOMINAL);
}

// An endless top bound (a user file's 1e999) fails too: no routine could
// write it as a number.
TEST(DataSetCollector, ZonesThatTouchOrStartBelowZeroFailTheTest) {
  const FXString eq[2] = {"1.0E+00", "2.0E+00"};
  // The first zone runs from 300 K to 300 K and so has no width, although the bounds do not
  // decrease.
  const double touching[3] = {300.0, 300.0, 500.0};
  const double negative[2] = {-1.0, 500.0};
  const double endless[2] = {300.0, HUGE_VAL};
  for (const double* bounds : {touching, negative, endless}) {
    Material m;
    // Comparing the pointers picks the zone count: touching has three bounds and so two zones, the
    // other arrays have two bounds and one zone.
    m.setData(DENSITY, 0, "solid", "", "", 293.15, bounds == touching ? 2 : 1, E::POLYNOMINAL,
              bounds, eq, "");
    C c(&m, "a@b");
    C::Collected out;
    EXPECT_FALSE(c.collect(select(DENSITY, 0, -1), false, &out));
    // A bad zone is reported through problem, with a number and a title, while errorText stays
    // empty. Callers have to look at both after a failed collect.
    EXPECT_EQ(out.problem.errorNumber, 2);
    EXPECT_STREQ(out.problem.title.text(), "Temperature zone error");
    EXPECT_TRUE(out.errorText.empty());
  }
  Material single;
  // A single room-temperature value passes the zone test and is marked as such, so later steps can
  // write one value and no table.
  single.setSinglePointRTData(DENSITY, 0, "solid", "", "", 7800.0, "");
  C c(&single, "a@b");
  C::Collected out;
  EXPECT_TRUE(c.collect(select(DENSITY, 0, -1), false, &out));
  EXPECT_TRUE(out.zones.singlePoint);
}

TEST(DataSetCollector, AbaqusModulusGathersItsFullPoissonsRatioSet) {
  const Material m = sample();
  C c(&m, "a@b");
  C::Collected out;
  // The second argument asks for the multi-column table, in which the ratio stands beside the
  // modulus. That is what makes collect look up a second property.
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, -1, O::ABAQUS_FORMAT), true, &out));
  EXPECT_TRUE(c.fullPoissonsRatioSet());
  EXPECT_EQ(out.poisson.count, 1);
  // The ratio keeps its own lower bound of 350 K here; it is not widened to the 300 K at which the
  // modulus starts.
  EXPECT_DOUBLE_EQ(out.poisson.low(), 350.0);
  // Without the multi-column table none is gathered.
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, -1, O::DATA_FORMAT), false, &out));
  // The result object still held a ratio from the call before, so collect has to reset the count
  // and the type and not merely skip the lookup.
  EXPECT_EQ(out.poisson.count, 0);
  EXPECT_EQ(out.poisson.type, E::NO_DATA_SET);
}

TEST(DataSetCollector, RoomTemperaturePoissonsRatioIsRememberedAsOneValue) {
  Material m = sample();
  // This puts one value in place of the sample's ratio set over 350-700 K, so the same selection
  // now takes the other branch.
  m.setSinglePointRTData(POISSONS_RATIO, 0, "solid", "", "", 0.29, "");
  C c(&m, "a@b");
  C::Collected out;
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, -1, O::ABAQUS_FORMAT), true, &out));
  // False tells callers to use singlePoissonsRatio() and not a set with zones.
  EXPECT_FALSE(c.fullPoissonsRatioSet());
  EXPECT_NEAR(c.singlePoissonsRatio(), 0.29, 1e-12);
}

TEST(DataSetCollector, ZadarPoissonsRatioAfterTheModulusTakesTheModulusRange) {
  const Material m = sample();
  C c(&m, "a@b");
  C::Collected out;
  ASSERT_TRUE(c.collect(select(ELASTIC_MODULUS, 0, -1, O::ZADAR_FORMAT), false, &out));
  // The stretch depends on the property shown last, so this call must come between the two
  // collects, with the modulus range already remembered from the first.
  c.setLastDisplayedProperty(ELASTIC_MODULUS);
  ASSERT_TRUE(c.collect(select(POISSONS_RATIO, 0, -1, O::ZADAR_FORMAT), false, &out));
  EXPECT_TRUE(c.stretchedPoissonsRatio());
  // The zones handed out cover the modulus range of 300-900 K, while the collector keeps the
  // ratio's real limits of 350-700 K for callers that need to state them.
  EXPECT_DOUBLE_EQ(out.zones.low(), 300.0);
  EXPECT_DOUBLE_EQ(out.zones.high(), 900.0);
  EXPECT_DOUBLE_EQ(c.getPoissonsRangeLow(), 350.0);
  EXPECT_DOUBLE_EQ(c.getPoissonsRangeHigh(), 700.0);
  // After any other property it keeps its own range.
  c.setLastDisplayedProperty(DENSITY);
  ASSERT_TRUE(c.collect(select(POISSONS_RATIO, 0, -1, O::ZADAR_FORMAT), false, &out));
  // The flag must go back to false on this collect; left set, it would describe the ratio's own
  // range as a stretched one.
  EXPECT_FALSE(c.stretchedPoissonsRatio());
  EXPECT_DOUBLE_EQ(out.zones.low(), 350.0);
}
