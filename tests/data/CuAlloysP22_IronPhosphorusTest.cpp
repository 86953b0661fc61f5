// The iron-phosphorus high coppers C19220 to C19700 (zDefineCuAlloysP22):
// the five records it appends, their tables of counts, the resistivity
// pairs, the handbook's sheet tempers in ksi and the company data sheets'
// tempers with their labels, the derived constants and the expansion
// chains.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// These constants are the records' unique IDs. C19700's 12446 lies far from the others, so IDs
// cannot be used to infer order.
const long C19220 = 9675, C19280 = 9676, C19400 = 9677, C19500 = 9678, C19700 = 12446;
// Listed in the order the class appends them. The first test matches it index by index and rho[]
// in ResistivityPairs runs parallel to it, so reordering one means reordering the other.
const long RECORDS[] = {C19220, C19280, C19400, C19500, C19700};
const Coppers run(22, 22);

}  // namespace

TEST(CuAlloysP22, AppendsFiveRecordsAndNoSeparator) {
  // The 5 counts appended entries, separators included: the next class passes 5 and 2 for three
  // materials with two separators. With 0 separators here, all five are materials.
  expectAppends({22, 5, 0, C19220}, 98);
  // An ASSERT, so that a wrong count ends the test before the loop asks for records by index.
  ASSERT_EQ(5, run.end());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RECORDS[i], run.record(i).getUniqueID()) << i;
  expectIdentity(run.byId(C19400), C19400, "UNS C19400", "Alloy 194 CW107C K65",
                 "bal. Cu, (2.1-2.6) Fe, (0.05-0.2) Zn, (0.015-0.15) P (wt %)");
  // Each pair is a slot number and its text. C19700 below has entries for slots 0 and 2 but none
  // for 1, which is why the slot is spelled out.
  expectDesignations(run.byId(C19400), {{0, "C19400"}, {1, "2.1310 / 2.0205"}, {2, "CuFe2P / CuZn0.5 / CW119C / CW107C"}});
  expectIdentity(run.byId(C19700), C19700, "UNS C19700", "K85", "bal. Cu, 0.3 Fe, 0.1 Mg, 0.1 P (wt %)");
  expectDesignations(run.byId(C19700), {{0, "C19700"}, {2, "CuFe1MgP"}});
  expectDesignations(run.byId(C19220), {{0, "C19220"}});
  EXPECT_EQ("", str(run.byId(C19500).getOtherNames()));
  // Temperatures are in kelvin, whole Celsius degrees plus 273.15: 1356.15 is 1083 C. C19220 and
  // C19280 have 0 as the first of the two and only the second filled.
  expectMelting(run, {{C19220, 0, 1356.15},
                      {C19280, 0, 1343.15},
                      {C19400, 1353.15, 1363.15},
                      {C19500, 1358.15, 1363.15},
                      {C19700, 1342.15, 1359.15}});
}

TEST(CuAlloysP22, TableOfCounts) {
  // The singles include the temper tables: C19400 has 6 tempers of three properties, 18 sets, and
  // 8 others make 26; C19700 has 8 tempers, 24 sets, and 9 others make 33. Adding a temper
  // therefore changes these counts too.
  const struct {
    long uid;
    // v978 is a subset of the curves and singles, not a further group. The 10 and 6 equal two
    // sets, tensile strength and elongation, for the 5 and 3 sheet tempers tested below.
    int curves, singles, v978;
  } rows[] = {{C19220, 5, 15, 10}, {C19280, 5, 11, 6}, {C19400, 5, 26, 0}, {C19500, 5, 5, 0}, {C19700, 4, 33, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) {
      // The whole history string must match, so a set marked "948 978" would not be counted.
      if (str(d.getAddEditHistoryVersionStr()) == "978") ++v978;
    });
    EXPECT_EQ(r.v978, v978);
  }
  // the sheet tables have no yield strength; C19700 no conductivity curve
  EXPECT_EQ(0, countSets(run.byId(C19220), DP::YIELD_STRENGTH).all());
  EXPECT_EQ(0, countSets(run.byId(C19280), DP::YIELD_STRENGTH).all());
  EXPECT_TRUE(run.at(C19700, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
}

TEST(CuAlloysP22, ResistivityPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  // In ohm-m, in the order of RECORDS. C19700's value is 80 % IACS: 1.7241e-8 / 0.80 =
  // 2.155125e-8. C19400's 2.54e-8 is the annealed 68 % IACS, not the 2.65e-8 of the handbook
  // table.
  const double rho[] = {2.93e-8, 3.19e-8, 2.54e-8, 3.44e-8, 2.155125e-8};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(RECORDS[i]);
    expectTwin(run.at(RECORDS[i], DP::ELECTRICAL_RESISTIVITY, 0), run.at(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(reciprocal, str(run.at(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("annealed", run.phaseLabel(RECORDS[i], DP::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_EQ(rho[i], run.rt(RECORDS[i], DP::ELECTRICAL_RESISTIVITY, 0));
  }
}

// The handbook's sheet tempers: ksi times 6.895, the elongation a minimum
// with the tensile note's text; the hardest C19280 temper's tensile
// strength a minimum value.
TEST(CuAlloysP22, SheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const struct {
    long uid;
    int q;
    double ksi, el;
  } rows[] = {{C19220, 0, 45, 10}, {C19220, 1, 52, 15}, {C19220, 2, 59, 8}, {C19220, 3, 65, 6},  {C19220, 4, 76, 5},
              {C19280, 0, 78.3, 12}, {C19280, 1, 80, 8}, {C19280, 2, 82.5, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.q);
    // 45 ksi becomes 310.275 MPa. The product is compared within a few units of the last place,
    // while the elongation, which needs no conversion, must match exactly.
    EXPECT_DOUBLE_EQ(r.ksi * 6.895, run.rt(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q, 0));
    EXPECT_EQ(r.el, run.rt(r.uid, DP::PERCENT_ELONGATION, r.q, 0));
    EXPECT_EQ("LL(0.01 inch)LL sheet", run.orientationLabel(r.uid, DP::PERCENT_ELONGATION, r.q, 0));
    const std::string temper = run.phaseLabel(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q);
    EXPECT_EQ(temper, run.phaseLabel(r.uid, DP::PERCENT_ELONGATION, r.q));
    std::string stem = str(run.at(r.uid, DP::ULTIMATE_TENSILE_STRENGTH, r.q, 0).note);
    const bool minimumTensile = r.uid == C19280 && r.q == 2;
    // The note ends in the suffix when the last match starts at its length less the suffix's; the
    // 2 is the comma and space. Comparing two booleans also fails if another temper carries the
    // suffix.
    EXPECT_EQ(minimumTensile, stem.size() > minimum.size() && stem.rfind(", " + minimum) == stem.size() - minimum.size() - 2);
    // The elongation's note is built from the stem and adds its own minimum text, so the tensile
    // strength's suffix has to go first.
    if (minimumTensile) stem.resize(stem.size() - minimum.size() - 2);
    EXPECT_EQ(0u, stem.find(temper + ", LL(0.01 inch)LL sheet, Vickers hardness "));
    EXPECT_EQ(stem + ", in LL(2 inch)LL, " + minimum, str(run.at(r.uid, DP::PERCENT_ELONGATION, r.q, 0).note));
  }
}

// The company data sheets' tempers: C19400's all typical values (its
// hardest elongation a maximum), C19700's typical tensile and minimum
// yield and elongation with the annealed temper's own lead.
TEST(CuAlloysP22, DataSheetTempers) {
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (int q = 0; q < 6; ++q) {
    SCOPED_TRACE(q);
    const std::string temper = run.phaseLabel(C19400, DP::ULTIMATE_TENSILE_STRENGTH, q);
    EXPECT_EQ(typical, run.orientationLabel(C19400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    EXPECT_EQ(typical, run.orientationLabel(C19400, DP::YIELD_STRENGTH, q, 0));
    // Position 0 makes this a prefix test, leaving the size of the spread after "+/-" open.
    EXPECT_EQ(0u, str(run.at(C19400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note).find(temper + ", " + typical + " +/- "));
    EXPECT_EQ(temper + ", " + typical, str(run.at(C19400, DP::YIELD_STRENGTH, q, 0).note));
    const std::string kind = q == 5 ? "maximum value" : typical;
    EXPECT_EQ(kind, run.orientationLabel(C19400, DP::PERCENT_ELONGATION, q, 0));
    EXPECT_EQ(temper + ", " + kind, str(run.at(C19400, DP::PERCENT_ELONGATION, q, 0).note));
    EXPECT_EQ("Olin Brass datasheet", str(run.at(C19400, DP::YIELD_STRENGTH, q, 0).reference));
    // Yield must lie below tensile strength, which catches swapped columns.
    EXPECT_LT(run.rt(C19400, DP::YIELD_STRENGTH, q, 0), run.rt(C19400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  for (int q = 0; q < 8; ++q) {
    SCOPED_TRACE(q);
    const std::string temper = run.phaseLabel(C19700, DP::ULTIMATE_TENSILE_STRENGTH, q);
    // The annealed temper's notes are longer than its phase label, which is plain "annealed"
    // (checked at the end), so the label cannot serve as their lead.
    const std::string lead = q == 0 ? "annealed according to ASTM B888, " : temper + ", ";
    EXPECT_EQ(typical, run.orientationLabel(C19700, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    EXPECT_EQ(minimum, run.orientationLabel(C19700, DP::YIELD_STRENGTH, q, 0));
    EXPECT_EQ(0u, str(run.at(C19700, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note).find(lead + typical + " +/- "));
    EXPECT_EQ(lead + minimum + ", 0.2% offset", str(run.at(C19700, DP::YIELD_STRENGTH, q, 0).note));
    EXPECT_EQ(lead + minimum + ", in LL(2 inch)LL", str(run.at(C19700, DP::PERCENT_ELONGATION, q, 0).note));
    EXPECT_LT(run.rt(C19700, DP::YIELD_STRENGTH, q, 0), run.rt(C19700, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  EXPECT_EQ("annealed", run.phaseLabel(C19700, DP::YIELD_STRENGTH, 0));
}

// Elastic constants from E and G (C19400) and from E and v (C19700); the
// diffusivities from conductivity, specific heat and density at 293 K.
TEST(CuAlloysP22, DerivedConstants) {
  const double E = run.rt(C19400, DP::ELASTIC_MODULUS, 0), G = run.rt(C19400, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C19400, DP::POISSONS_RATIO, 0), 1e-8);
  // The bulk modulus written in E and G alone. Its denominator reaches zero at E = 3G, a Poisson's
  // ratio of 0.5.
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C19400, DP::BULK_MODULUS, 0), 1e-6);
  const double e = run.rt(C19700, DP::ELASTIC_MODULUS, 0), v = run.rt(C19700, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(e / (2 * (1 + v)), run.rt(C19700, DP::SHEAR_MODULUS, 0), 1e-6);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run.rt(C19700, DP::BULK_MODULUS, 0), 1e-6);
  for (long uid : RECORDS) {
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    // The factor 4.184 turns the specific heat from calories to joules, giving cm^2/s. For
    // example, 2.60 W/(cm-K), 8.91 g/cm^3 and 0.092 cal/(g-K) give 2.60 / (4.184 * 8.91 * 0.092) =
    // 0.758.
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3) << uid;
  }
}

// Each chain on one pair of breakpoints: dL/L = MTE (T - 293 K), CTE its
// derivative, the density from the room-temperature density; C19700's from
// 273 K with the two citations in one reference.
TEST(CuAlloysP22, ExpansionChains) {
  // Volume grows as the cube of length: for C19400, 17.6e-6 * 280 K = 0.00493, and 8.91 /
  // 1.00493^3 = 8.78, the handbook table's density at 573 K. The reference density is taken at 293
  // K even for C19700, since dL/L is zero there.
  for (long uid : RECORDS)
    expectExpansionChain(run, uid, uid == C19700 ? 273 : 293, 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
  EXPECT_EQ(std::string::npos, str(run.at(C19400, DP::DL_L, 0).note).find("limited data"));
  EXPECT_EQ("Olin Brass datasheet", str(run.at(C19400, DP::DENSITY, 0).reference));
  EXPECT_NE("Olin Brass datasheet", str(run.at(C19400, DP::THERMAL_CONDUCTIVITY, 0).reference));
  // The "|||" separates two citations held in one reference string.
  EXPECT_NE(std::string::npos, str(run.at(C19700, DP::DENSITY, 0).reference).find("|||"));
  EXPECT_EQ(str(run.at(C19500, DP::DL_L, 0).note), str(run.at(C19500, DP::DENSITY, 0).note));
  // Index 1 is the upper end of the first fitted piece. C19700 is left out because its
  // conductivity is a single point.
  for (long uid : {C19220, C19280, C19400, C19500}) EXPECT_EQ(373.16, run.at(uid, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1)) << uid;
}
