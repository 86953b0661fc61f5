// Oxygen-free coppers C10300 and C10400 (zDefineCuAlloysP02): the two
// records, their tables of counts, the C10300 temper table, the resistivity
// pairs, the reference data both carry, the labels that differ between
// properties, converted test temperatures and version histories.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// Unique ids are the key for nearly every lookup below; only record(1) in the append test goes by
// position.
const long C10300 = 736;
const long C10400 = 737;

// The static is built on the first call and then shared by all the tests here. It is const and
// outlives them, so references into its records stay valid for as long as a test needs them.
const Coppers& coppers() {
  static const Coppers c(2, 2);
  return c;
}

// Counts the sets of a record under each property, over all phases and orientations. A property
// without sets gets no entry, so comparing the whole map with an expected one catches an
// unexpected property as well as a missing one or a wrong count.
std::map<int, int> setsPerProperty(long uid) {
  std::map<int, int> perProperty;
  DataTest::forEachDataSet(coppers().byId(uid), [&](int p, int, int, const BlockOfData&) { ++perProperty[p]; });
  return perProperty;
}

}  // namespace

TEST(CuAlloysP02, AppendsTwoRecordsAndTouchesNothingElse) {
  expectAppends({2, 2, 0, C10300}, 17);
  // The call above is given only the first id, so the second record's id and its place right after
  // the first are checked here.
  EXPECT_EQ(C10400, coppers().record(1).getUniqueID());
}

TEST(CuAlloysP02, RecordIdentities) {
  const Material& a = coppers().byId(C10300);
  expectIdentity(a, C10300, "UNS C10300", "Oxygen-Free OFXLP K14 CW020A",
                 "bal. Cu, (0.001-0.006) P (wt %) small amount of Ag");
  expectDesignations(a, {{0, "C10300"}, {2, "Cu-PHC / CW021A"}});
  EXPECT_DOUBLE_EQ(1356.15, a.getTmp());
  const Material& b = coppers().byId(C10400);
  expectIdentity(b, C10400, "UNS C10400", "Oxygen-Free OFS", "bal. Cu, 0.027 Ag (wt %)");
  expectDesignations(b, {{0, "C10400"}, {1, "2.0040"}, {2, "CuAg0.05(OF) / OF-Cu"}});
  EXPECT_DOUBLE_EQ(1356.15, b.getTmp());
}

// C10300: 26 single values and 17 curves; C10400: 42 curves.
TEST(CuAlloysP02, TablesOfCounts) {
  const Material& a = coppers().byId(C10300);
  EXPECT_EQ(43, DataTest::countDataSets(a));
  // The single values are 3 tensile properties times 8 tempers, plus one resistivity and one
  // conductivity: 24 + 2 = 26. The 17 curves are exactly the sets in the shared table below.
  EXPECT_EQ(26, countSets(a).singles);
  EXPECT_EQ(17, countSets(a).curves);
  // Counts that both records have in common, 17 in all. A change to the reference data of only one
  // record means taking that property out of this table and listing it per record.
  const std::map<int, int> shared = {
      {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2},
      {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELASTIC_MODULUS, 1},
      {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1}};
  std::map<int, int> expected = shared;
  // insert leaves an existing key alone, so a property listed here must not be in the shared table
  // too, or its count here would be silently ignored. The sum is 17 + 24 + 2 = 43.
  expected.insert({{DP::ULTIMATE_TENSILE_STRENGTH, 8}, {DP::YIELD_STRENGTH, 8}, {DP::PERCENT_ELONGATION, 8},
                   {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1}});
  EXPECT_EQ(expected, setsPerProperty(C10300));

  const Material& b = coppers().byId(C10400);
  EXPECT_EQ(42, DataTest::countDataSets(b));
  EXPECT_EQ(0, countSets(b).singles);
  // Starting again from the shared table drops the C10300 counts; without this, insert would keep
  // the 8 sets per strength property instead of taking the 4 of C10400.
  expected = shared;
  // 17 shared sets, 12 tensile, 2 electrical, 8 stress-strain and 3 rupture sets make the 42.
  expected.insert({{DP::ULTIMATE_TENSILE_STRENGTH, 4}, {DP::YIELD_STRENGTH, 4}, {DP::PERCENT_ELONGATION, 4},
                   {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1},
                   {DP::TRUE_STRESS_TRUE_STRAIN, 8}, {DP::STRESS_RUPTURE, 3}});
  EXPECT_EQ(expected, setsPerProperty(C10400));
}

// The kind of value is typical but for the H08 elongation (minimum), the
// H10 strengths (minimum) and the H10 elongation (maximum); every note
// starts with the temper and the kind.
TEST(CuAlloysP02, TemperTableKindsOfValue) {
  const char* tempers[] = {"annealed",   "H01 temper", "H02 temper", "H03 temper",
                           "H04 temper", "H06 temper", "H08 temper", "H10 temper"};
  // Keyed by property and phase, where the phase is the index into tempers: 6 is H08 and 7 is H10.
  // Any pair not listed must be typical, so 20 of the 24 sets fall to the default.
  const std::map<std::pair<int, int>, std::string> unusual = {
      {{DP::PERCENT_ELONGATION, 6}, "minimum value"}, {{DP::PERCENT_ELONGATION, 7}, "maximum value"},
      {{DP::ULTIMATE_TENSILE_STRENGTH, 7}, "minimum value"}, {{DP::YIELD_STRENGTH, 7}, "minimum value"}};
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    for (int q = 0; q < 8; ++q) {
      SCOPED_TRACE(testing::Message() << "property " << p << " phase " << q);
      const BlockOfData& d = coppers().at(C10300, p, q, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(tempers[q], coppers().phaseLabel(C10300, p, q));
      auto u = unusual.find({p, q});
      const std::string kind = u == unusual.end() ? "typical value" : u->second;
      EXPECT_EQ(kind, coppers().orientationLabel(C10300, p, q, 0));
      // Position 0 asks for a prefix, not just a match somewhere, and leaves room for a tolerance
      // after the kind. A missing text gives npos and fails as well.
      EXPECT_EQ(0u, str(d.note).find(std::string(tempers[q]) + ", " + kind));
    }
  }
  // the H10 strength has no tolerance, the others one
  EXPECT_EQ("H10 temper, minimum value", str(coppers().at(C10300, DP::ULTIMATE_TENSILE_STRENGTH, 7, 0).note));
  EXPECT_NE(std::string::npos, str(coppers().at(C10300, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find("+/- 20%"));
  EXPECT_DOUBLE_EQ(262.5, valueAt(coppers().at(C10300, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0),
                                  DP::ULTIMATE_TENSILE_STRENGTH, 293.15));
}

// One stored resistivity under both properties; only the notes differ.
TEST(CuAlloysP02, ResistivityPairs) {
  const BlockOfData& rho = coppers().at(C10300, DP::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = coppers().at(C10300, DP::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  // The equation text is the same, yet the values below differ: the property passed to valueAt
  // decides whether the resistivity or its reciprocal comes back, 1 / 1.74e-8 = 5.747e7.
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_EQ("", str(rho.note));
  EXPECT_NE("", str(sigma.note));
  EXPECT_NEAR(1.74e-8, valueAt(rho, DP::ELECTRICAL_RESISTIVITY, 293.15), 1e-14);
  EXPECT_NEAR(5.747e7, valueAt(sigma, DP::ELECTRICAL_CONDUCTIVITY, 293.15), 0.001e7);
  EXPECT_EQ("annealed", coppers().phaseLabel(C10300, DP::ELECTRICAL_RESISTIVITY, 0));

  const BlockOfData& rho4 = coppers().at(C10400, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho4, coppers().at(C10400, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho4.note));
  EXPECT_EQ("solid", coppers().phaseLabel(C10400, DP::ELECTRICAL_RESISTIVITY, 0));
  for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ("bal. Cu, (0.02-0.12) Ag (wt %)", str(coppers().at(C10400, p, 0, 0).getComposition()));
  EXPECT_NEAR(1.7231e-8, valueAt(rho4, DP::ELECTRICAL_RESISTIVITY, 293), 0.0001e-8);
}

// C10400 repeats 15 of the curves of C10300 with the same texts; the solid
// conductivity and diffusivity are its own.
TEST(CuAlloysP02, ReferenceDataAreTheSameInBothRecords) {
  // Counts the comparisons really made, so that the test cannot pass because the filters skipped
  // too much: 17 curves less the 2 that are the record's own leaves 15.
  int same = 0;
  DataTest::forEachDataSet(coppers().byId(C10300), [&](int p, int q, int o, const BlockOfData& a) {
    if (a.isSinglePointData() || p == DP::ELECTRICAL_RESISTIVITY || p == DP::ELECTRICAL_CONDUCTIVITY) return;
    // Only phase 0 is exempt. The diffusivity also has a set in phase 1, which must still match in
    // both records.
    const bool own = q == 0 && (p == DP::THERMAL_CONDUCTIVITY || p == DP::THERMAL_DIFFUSIVITY);
    const BlockOfData& b = coppers().at(C10400, p, q, o);
    if (own) {
      // Requires the texts to differ, so giving both records the same solid curve fails here
      // instead of passing unnoticed.
      EXPECT_NE(str(a.getEquation(0)), str(b.getEquation(0))) << p;
      return;
    }
    SCOPED_TRACE(testing::Message() << "property " << p << " phase " << q);
    expectSameSegments(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.reference), str(b.reference));
    ++same;
  });
  EXPECT_EQ(15, same);
  // A constant true expansion coefficient equals its own mean, so one text can serve both
  // properties of the liquid.
  EXPECT_EQ(str(coppers().at(C10300, DP::MTE, 1).getEquation(0)), str(coppers().at(C10300, DP::CTE, 1).getEquation(0)));
}

// The diffusivity of the solid is k / (4.184 cp rho) of its record's sets,
// over the range of its conductivity.
TEST(CuAlloysP02, DiffusivityFollowsTheConductivity) {
  for (long uid : {C10300, C10400}) {
    // The factor 4.184 below turns a specific heat in calories into joules, so that it fits the
    // conductivity.
    const BlockOfData& k = coppers().at(uid, DP::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& a = coppers().at(uid, DP::THERMAL_DIFFUSIVITY, 0);
    // A curve of n equations has n + 1 breakpoints, so index n is its upper end. Equal ends also
    // keep the loop below from evaluating the conductivity beyond its range.
    EXPECT_EQ(k.getTemperature(k.getNumOfEqu()), a.getTemperature(a.getNumOfEqu())) << uid;
    for (double T = 293; T <= a.getTemperature(a.getNumOfEqu()); T += 20) {
      const double expected = valueAt(k, DP::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * valueAt(coppers().at(uid, DP::SPECIFIC_HEAT, 0), DP::SPECIFIC_HEAT, T) *
                               valueAt(coppers().at(uid, DP::DENSITY, 0), DP::DENSITY, T));
      EXPECT_NEAR(expected, valueAt(a, DP::THERMAL_DIFFUSIVITY, T), 0.005 * expected) << uid << " at " << T;
    }
  }
}

// Property 4 lists hard before half hard, properties 5, 13, 29 the other
// way round; each phase has its own grain-size label.
TEST(CuAlloysP02, ConditionLabelsDifferBetweenProperties) {
  EXPECT_EQ("hard", coppers().phaseLabel(C10400, DP::TRUE_STRESS_TRUE_STRAIN, 1));
  EXPECT_EQ("half hard", coppers().phaseLabel(C10400, DP::TRUE_STRESS_TRUE_STRAIN, 2));
  // Hard has no third test temperature. With 3 annealed, 2 hard and 3 half hard curves this gives
  // the 8 in the table of counts.
  EXPECT_EQ(nullptr, coppers().find(C10400, DP::TRUE_STRESS_TRUE_STRAIN, 1, 2));
  const char* grains[] = {"80 micron grain size", "77 micron grain size", "unknown grain size"};
  const char* conditions[] = {"annealed", "half hard", "hard"};
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(conditions[q], coppers().phaseLabel(C10400, p, q)) << p;
      EXPECT_EQ(grains[q], coppers().orientationLabel(C10400, p, q, 0)) << p;
    }
    // Only the annealed condition has a second orientation, which brings the strength and
    // elongation sets to 4 per property. It alone states a composition among the annealed pair.
    EXPECT_EQ("30 micron grain size", coppers().orientationLabel(C10400, p, 0, 1));
    EXPECT_EQ("bal. Cu, (0.02-0.12) Ag (wt %)", str(coppers().at(C10400, p, 0, 1).getComposition()));
    EXPECT_EQ("", str(coppers().at(C10400, p, 0, 0).getComposition()));
  }
  // colder and harder plate is stronger
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& uts = coppers().at(C10400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0);
    EXPECT_GT(valueAt(uts, DP::ULTIMATE_TENSILE_STRENGTH, 4), valueAt(uts, DP::ULTIMATE_TENSILE_STRENGTH, 295)) << q;
    // Comparing with phase q - 1 relies on the order annealed, half hard, hard checked above;
    // phase 0 has nothing before it.
    if (q > 0) {
      EXPECT_GT(valueAt(uts, DP::ULTIMATE_TENSILE_STRENGTH, 295),
                valueAt(coppers().at(C10400, DP::ULTIMATE_TENSILE_STRENGTH, q - 1, 0), DP::ULTIMATE_TENSILE_STRENGTH, 295));
    }
  }
}

// Test temperatures: kelvin kept, 550 F and 250 C converted at load; the
// strain rate of the stress-strain curves is not given.
TEST(CuAlloysP02, TestTemperaturesAndStrainRates) {
  const struct {
    int phase, orientation;
    double kelvin;
  } ss[] = {{1, 1, 76}, {1, 0, 4}, {2, 2, 295}, {2, 1, 76}, {2, 0, 4}, {0, 2, 295}, {0, 1, 76}, {0, 0, 4}};
  for (const auto& s : ss) {
    const BlockOfData& d = coppers().at(C10400, DP::TRUE_STRESS_TRUE_STRAIN, s.phase, s.orientation);
    EXPECT_DOUBLE_EQ(s.kelvin, d.getRefTemperatureK()) << s.phase << "|" << s.orientation;
    // The first extra value is where a strain rate would be; 1e10 marks it as not given.
    expectExtras(d, 1e10, 1e10, 1.0);
    // getTemperature returns breakpoints of the curve's own variable, here strain and in the
    // rupture sets below time in hours. The test temperature comes from getRefTemperatureK.
    EXPECT_EQ(0, d.getTemperature(0));
    // a true stress-strain curve rises with strain
    const double hi = d.getTemperature(1);
    // Starts at 1 because each point is compared with the one before it, in 20 equal steps up to
    // the second breakpoint.
    for (int k = 1; k <= 20; ++k)
      EXPECT_GT(valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, hi * k / 20), valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, hi * (k - 1) / 20))
          << s.phase << "|" << s.orientation << " at " << hi * k / 20;
  }
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(550), coppers().at(C10400, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  // The literal checks the conversion itself, since the line above uses convertFtoK on its
  // expected side: (550 + 459.67) / 1.8 = 560.9278.
  EXPECT_NEAR(560.9278, coppers().at(C10400, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 1e-4);
  for (int o : {0, 1}) {
    const BlockOfData& d = coppers().at(C10400, DP::STRESS_RUPTURE, 1, o);
    // 250 C + 273.15 = 523.15 K, written out so that the check does not lean on the converter.
    EXPECT_DOUBLE_EQ(523.15, d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0.1, d.getTemperature(0));
    // a longer life at a lower stress
    EXPECT_LT(valueAt(d, DP::STRESS_RUPTURE, d.getTemperature(1)), valueAt(d, DP::STRESS_RUPTURE, 0.1));
  }
  EXPECT_EQ("cold-rolled strip", coppers().phaseLabel(C10400, DP::STRESS_RUPTURE, 0));
  EXPECT_EQ("annealed rod", coppers().phaseLabel(C10400, DP::STRESS_RUPTURE, 1));
}

// The solid conductivity and diffusivity of C10400 carry two version
// numbers, every other set the default.
TEST(CuAlloysP02, VersionHistories) {
  for (long uid : {C10300, C10400}) {
    DataTest::forEachDataSet(coppers().byId(uid), [&](int p, int q, int, const BlockOfData& d) {
      // All three conditions are needed: C10300 has the same two properties with the default
      // history, and so does the phase 1 diffusivity of C10400.
      const bool twice = uid == C10400 && q == 0 && (p == DP::THERMAL_CONDUCTIVITY || p == DP::THERMAL_DIFFUSIVITY);
      EXPECT_EQ(twice ? "948 978" : "948", str(d.getAddEditHistoryVersionStr())) << uid << "|" << p << "|" << q;
    });
  }
}
