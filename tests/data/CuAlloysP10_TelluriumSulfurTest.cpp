// Tellurium and sulfur coppers C14520 to C14720 (zDefineCuAlloysP10): the
// four records it appends, their tables of counts, the resistivity pairs,
// the labels phase 0 carries per property, the ksi rod tempers, the data
// the sulfur coppers share and C14520 shares with C14500, and the tested
// cold-worked rod.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// Compares the loaded records of four coppers with figures written out here, so that a changed
// number, label, note or data version shows up as a failed expectation. The tests go through one
// shared set of records, coppers(), where a data set is found by unique id, property, phase and
// orientation. Counts catch sets gained or lost, comparisons between alloys tie the common sets
// together, and values are sampled through rt() and valueAt(). No test changes the shared records,
// so the order of the tests does not matter.
const long C14500 = 755, C14520 = 757, C14700 = 758, C14710 = 759, C14720 = 760;

// With the class before it: C14520 shares tellurium copper's data with C14500.
const Coppers& coppers() {
  // Built on the first call and then kept, so the records are loaded once for all tests of this
  // file.
  static const Coppers c(9, 10);
  return c;
}

}  // namespace

TEST(CuAlloysP10, AppendsFourRecordsAndNoSeparator) {
  expectAppends({10, 4, 0, C14520}, 49);
  const long ids[] = {C14520, C14700, C14710, C14720};
  // The records of class 9 take positions 0 to 4, so i = 0 reads position 5 and expects 757, and i
  // = 3 reads position 8 and expects 760. A record added to class 9 would move these positions.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ids[i], coppers().record(5 + i).getUniqueID()) << i;
}

TEST(CuAlloysP10, RecordIdentity) {
  // Each designation is a number with its text. The numbers have gaps, so a record lists just the
  // ones it has: C14710 has number 0 alone, C14700 has 0, 1, 2, 4 and 6.
  const struct {
    long uid;
    const char *name, *other, *composition;
    std::vector<Designation> designations;
    double tsol, tliq;
  } rows[] = {
      {C14520, "UNS C14520", "Phosphorus Deoxidized Tellurium DPTE",
       "bal. Cu, (0.012-0.02) P, (0.5-0.7) Te, small amount of Ag (wt %)", {{0, "C14520"}, {2, "CuTeP / CW118C"}},
       1324.15, 1348.15},
      {C14700, "UNS C14700", "Sulfur Bearing Copper", "bal. Cu, (0.35-0.5) S, small amount of Ag (wt %)",
       {{0, "C14700"}, {1, "2.1498"}, {2, "CuS(P0.03) / CW114C"}, {4, "B124 / B224 / B283 / B301"}, {6, "J461 / J463"}},
       1340.15, 1349.15},
      {C14710, "UNS C14710", "sulfur bearing",
       "bal. Cu, (0.1-0.15) S, (0.02-0.03) P, 0.05 Pb max, small amount of Ag (wt %)", {{0, "C14710"}}, 1340.15,
       1349.15},
      {C14720, "UNS C14720", "sulfur bearing",
       "bal. Cu, (0.35-0.5) S, (0.02-0.03) P, 0.1 Pb max, small amount of Ag (wt %)", {{0, "C14720"}}, 1340.15,
       1349.15},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    expectIdentity(m, r.uid, r.name, r.other, r.composition);
    expectDesignations(m, r.designations);
    // Compared without a tolerance: the stored kelvin value has to be the same double as the
    // literal.
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

// 96 sets: C14520 19 (11 curves), C14700 27 (11), C14710 and C14720 25 (7).
TEST(CuAlloysP10, TableOfCounts) {
  // C14700 has two sets more than C14710, the strength and elongation of its cold-worked rod on
  // phase 4. Its four extra curves are those two and its resistivity pair, which is a single value
  // each in C14710: 7 + 2 + 2 = 11.
  const struct {
    long uid;
    int sets, curves;
  } rows[] = {{C14520, 19, 11}, {C14700, 27, 11}, {C14710, 25, 7}, {C14720, 25, 7}};
  int total = 0;
  // Counts the sets by version text over all four records. The maps are compared whole, so an
  // unexpected version text fails the test as well as a wrong count.
  std::map<std::string, int> versions;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    EXPECT_EQ(r.sets, DataTest::countDataSets(m));
    EXPECT_EQ(r.curves, countSets(m).curves);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
    total += r.sets;
  }
  // The version counts must add up to the same total, 57 + 38 + 1 = 96. The 38 are three temper
  // tables of 4 tempers by 3 properties, 36, and two sets of C14520's annealed rod.
  EXPECT_EQ(96, total);
  // the three temper tables and C14520's annealed rod carry 978, its annealed yield 948 978
  EXPECT_EQ((std::map<std::string, int>{{"948", 57}, {"978", 38}, {"948 978", 1}}), versions);
  // The cold-worked rod on phase 4 has no yield strength, and find() reports an absent set as a
  // null pointer.
  EXPECT_EQ(nullptr, coppers().find(C14700, DP::YIELD_STRENGTH, 4, 0));
}

// C14710 and C14720 are one data set for one; the three sulfur coppers share
// the tempers and physical curves; C14520 shares tellurium copper's
// expansion and rod strengths with C14500.
TEST(CuAlloysP10, SharedDataGiveTheSameTexts) {
  const std::vector<Place> a = places(coppers().byId(C14710));
  // A fatal check, because the loop looks up C14720 at places taken from C14710 alone. Equal lists
  // also show that C14720 has no set beyond them.
  ASSERT_EQ(a, places(coppers().byId(C14720)));
  for (const Place& p : a) {
    SCOPED_TRACE(testing::Message() << std::get<0>(p) << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    expectSameSet(coppers().at(C14710, std::get<0>(p), std::get<1>(p), std::get<2>(p)),
                  coppers().at(C14720, std::get<0>(p), std::get<1>(p), std::get<2>(p)), std::get<0>(p));
    // The resistivity pair is left out because C14700 holds it as a curve under an orientation,
    // while C14710 has a single value directly on the phase.
    if (std::get<0>(p) != DP::ELECTRICAL_RESISTIVITY && std::get<0>(p) != DP::ELECTRICAL_CONDUCTIVITY)
      expectSameSet(coppers().at(C14710, std::get<0>(p), std::get<1>(p), std::get<2>(p)),
                    coppers().at(C14700, std::get<0>(p), std::get<1>(p), std::get<2>(p)), std::get<0>(p));
  }
  for (const Place& p : places(coppers().byId(C14520))) {
    const int property = std::get<0>(p);
    // These four are C14520's own and not C14500's. The comparison runs one way: each other set of
    // C14520 must have its equal in C14500, which may hold more.
    if (property == DP::ELECTRICAL_RESISTIVITY || property == DP::ELECTRICAL_CONDUCTIVITY ||
        property == DP::THERMAL_CONDUCTIVITY || property == DP::THERMAL_DIFFUSIVITY)
      continue;
    SCOPED_TRACE(testing::Message() << property << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    expectSameSet(coppers().at(C14520, property, std::get<1>(p), std::get<2>(p)),
                  coppers().at(C14500, property, std::get<1>(p), std::get<2>(p)), property);
  }
  // the specific heat of all four starts at 223 K and breaks at 300 K
  for (long uid : {C14520, C14700, C14710}) {
    // C14720 is not in the list because its specific heat was compared with C14710's in the first
    // loop.
    EXPECT_EQ(223, coppers().at(uid, DP::SPECIFIC_HEAT, 0).getTemperature(0));
    EXPECT_EQ(300, coppers().at(uid, DP::SPECIFIC_HEAT, 0).getTemperature(1));
  }
  // Shows that leaving out the thermal conductivity above is needed: the two alloys do differ
  // there.
  EXPECT_NE(coppers().rt(C14520, DP::THERMAL_CONDUCTIVITY, 0), coppers().rt(C14500, DP::THERMAL_CONDUCTIVITY, 0));
}

// The pairs: single values on phase 0 "annealed" but for C14700's curve
// under "solid" / "annealed"; the conductivity holds the resistivity.
TEST(CuAlloysP10, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    double rho;
  } singles[] = {{C14520, 2.03e-8}, {C14710, 1.81e-8}, {C14720, 1.81e-8}};
  for (const auto& r : singles) {
    SCOPED_TRACE(r.uid);
    // Without an orientation argument the lookup addresses the set that sits directly on the
    // phase.
    const BlockOfData& rho = coppers().at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = coppers().at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sigma.isSinglePointData());
    expectTwin(rho, sigma, "");
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
    EXPECT_DOUBLE_EQ(r.rho, coppers().rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    // Although the conductivity set stores the resistivity, reading it must give the reciprocal.
    // The tolerance is one millionth of the result: for 2.03e-8 the value is about 4.93e7 and the
    // margin about 49.
    EXPECT_NEAR(1 / r.rho, coppers().rt(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e-6 / r.rho);
    // A phase label belongs to the property and not to the phase number: phase 0 is "annealed" for
    // these four and "solid" for the density of the same record.
    for (int p :
         {DP::ELECTRICAL_CONDUCTIVITY, DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
      EXPECT_EQ("annealed", coppers().phaseLabel(r.uid, p, 0)) << p;
    EXPECT_EQ("solid", coppers().phaseLabel(r.uid, DP::DENSITY, 0));
  }
  const BlockOfData& rho = coppers().at(C14700, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, coppers().at(C14700, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "annealed material");
  EXPECT_EQ("solid", coppers().phaseLabel(C14700, DP::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("annealed", coppers().phaseLabel(C14700, DP::YIELD_STRENGTH, 0));
  // For C14700 the word "annealed" stands on the orientation, since the phase label is already
  // "solid".
  EXPECT_EQ("annealed", coppers().orientationLabel(C14700, DP::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(473.16, rho.getTemperature(1));
}

// Rod tempers in ksi, stored as 6.895 times the figure.
TEST(CuAlloysP10, RodTempersInKsi) {
  const struct {
    const char* label;
    double uts, ys, el;
  } rows[] = {
      {"annealed", 32.5, 10.5, 51}, {"eighth hard", 38, 30, 26}, {"half hard", 43, 40, 20}, {"hard", 48, 44, 12}};
  for (long uid : {C14700, C14710, C14720})
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << uid << " phase " << q);
      // The expected value repeats the multiplication, so it agrees to within rounding. Elongation
      // is a percentage and is not scaled.
      EXPECT_DOUBLE_EQ(rows[q].uts * 6.895, coppers().rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
      EXPECT_DOUBLE_EQ(rows[q].ys * 6.895, coppers().rt(uid, DP::YIELD_STRENGTH, q, 0));
      EXPECT_DOUBLE_EQ(rows[q].el, coppers().rt(uid, DP::PERCENT_ELONGATION, q, 0));
      EXPECT_EQ(rows[q].label, coppers().phaseLabel(uid, DP::PERCENT_ELONGATION, q));
      EXPECT_EQ("LL(0.5 inch)LL rod", coppers().orientationLabel(uid, DP::YIELD_STRENGTH, q, 0));
      // The strength's note is the base: yield strength and elongation must carry the same text
      // with their own ending, so a change to one note has to be made in all three.
      const std::string n = str(coppers().at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
      EXPECT_EQ(n + ", 0.5% extension under load", str(coppers().at(uid, DP::YIELD_STRENGTH, q, 0).note));
      EXPECT_EQ(n + ", in LL(2 inch)LL", str(coppers().at(uid, DP::PERCENT_ELONGATION, q, 0).note));
    }
  // Worked by hand, 32.5 * 6.895 = 224.0875 and 10.5 * 6.895 = 72.3975, so these two do not depend
  // on the products formed in the loop.
  EXPECT_NEAR(224.0875, coppers().rt(C14700, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0), 1e-9);
  EXPECT_NEAR(72.3975, coppers().rt(C14700, DP::YIELD_STRENGTH, 0, 0), 1e-9);
  // C14520's annealed rod: the table's values, its elongation without the gauge length
  EXPECT_EQ(coppers().rt(C14700, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0),
            coppers().rt(C14520, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(str(coppers().at(C14700, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note),
            str(coppers().at(C14520, DP::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ("25 micron grain size", coppers().orientationLabel(C14520, DP::YIELD_STRENGTH, 0, 0));
  // Phase 1, orientation 0 is 37% cold work for the yield strength but 21% for the elongation, so
  // equal indexes do not mean the same rod across properties.
  EXPECT_EQ("cold worked 37%", coppers().orientationLabel(C14520, DP::YIELD_STRENGTH, 1, 0));
  EXPECT_EQ("cold worked 21%", coppers().orientationLabel(C14520, DP::PERCENT_ELONGATION, 1, 0));
  EXPECT_EQ("948 978", str(coppers().at(C14520, DP::YIELD_STRENGTH, 0, 0).getAddEditHistoryVersionStr()));
}

// The cold-worked rod of C14700 on phase 4: its tested composition, two
// segments meeting at 573 K, strength falling and elongation recovering.
TEST(CuAlloysP10, ColdWorkedRod) {
  // Yield strength is missing from the list because this rod has none.
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = coppers().at(C14700, p, 4, 0);
    EXPECT_EQ("cold worked", coppers().phaseLabel(C14700, p, 4));
    EXPECT_EQ("LL(1 inch)LL rod", coppers().orientationLabel(C14700, p, 4, 0));
    // The set names its own composition, with a wider sulfur range than the (0.35-0.5) S of the
    // record.
    EXPECT_EQ("bal. Cu, (0.2-0.5) S (wt %)", str(d.getComposition()));
    EXPECT_EQ(573, d.getTemperature(1));
    EXPECT_EQ(773.16, d.getTemperature(2));
    // The two temperatures fall on either side of the joint and so use different segments. A wrong
    // coefficient in one of them would show up as a step.
    EXPECT_NEAR(valueAt(d, p, 572.999), valueAt(d, p, 573.001), 0.01);
    // The curve runs over temperature, so there is no single test temperature to store and the
    // field stays 0.
    EXPECT_EQ(0, d.getRefTemperatureK());
  }
  // The last step compares 753 K with 773 K, still inside the curve's end at 773.16 K.
  for (double T = 293; T < 773; T += 20) {
    EXPECT_GT(
        valueAt(coppers().at(C14700, DP::ULTIMATE_TENSILE_STRENGTH, 4, 0), DP::ULTIMATE_TENSILE_STRENGTH, T),
        valueAt(coppers().at(C14700, DP::ULTIMATE_TENSILE_STRENGTH, 4, 0), DP::ULTIMATE_TENSILE_STRENGTH, T + 20));
    EXPECT_GT(valueAt(coppers().at(C14700, DP::PERCENT_ELONGATION, 4, 0), DP::PERCENT_ELONGATION, T), 10);
  }
  // The floor of 10 in the loop would also pass a flat curve; this check demands the rise at the
  // hot end.
  EXPECT_GT(valueAt(coppers().at(C14700, DP::PERCENT_ELONGATION, 4, 0), DP::PERCENT_ELONGATION, 773),
            3 * valueAt(coppers().at(C14700, DP::PERCENT_ELONGATION, 4, 0), DP::PERCENT_ELONGATION, 400));
}
