// The chromium-bearing coppers C18070 to C18135 (zDefineCuAlloysP17): the
// separator and five records it appends, their tables of counts, the
// resistivity pairs, the data sheet's tempers with their typical and
// minimum labels, C18090's tempers in ksi, the derived single values and
// the curves that follow the mean expansion coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// The order in RECORDS matters: the first test matches it index by index against the order in
// which the records are appended.
const long C18070 = 12443, C18080 = 12447, C18090 = 9669, C18100 = 768, C18135 = 9670;
const long RECORDS[] = {C18070, C18080, C18090, C18100, C18135};
// Only part 17 is run, so the separator sits at index 0 and the alloys at 1 to 5. Widening the
// range would shift these indices, as in a run of parts 15 and 16, where the second part starts at
// index 3.
const Coppers run(17, 17);

}  // namespace

TEST(CuAlloysP17, AppendsASeparatorAndFiveRecords) {
  // Six records, one of them a separator. The 78 is a running position: part 16 starts at 73 and
  // appends five, so a record added to an earlier part moves it.
  expectAppends({17, 6, 1, -1}, 78);
  ASSERT_EQ(6, run.end());
  EXPECT_EQ(Material::BREAK_STRING.text(), str(run.record(0).getFullName()));
  EXPECT_EQ(0, DataTest::countDataSets(run.record(0)));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RECORDS[i], run.record(i + 1).getUniqueID()) << i;
  expectIdentity(run.byId(C18070), C18070, "UNS C18070", "K75", "bal. Cu, 0.3 Cr, 0.1 Ti, 0.02 Si (wt %)");
  expectDesignations(run.byId(C18100), {{0, "C18100"}, {1, "2.1293"}, {2, "CuCrZr"}, {4, "B624"}});
  EXPECT_EQ("chromium zirconium copper", str(run.byId(C18100).getOtherNames()));
  for (long uid : {C18070, C18080, C18090}) {
    EXPECT_EQ(1298.15, run.byId(uid).getTsol());
    EXPECT_EQ(1347.15, run.byId(uid).getTliq());
  }
  // C18100 is expected to hold a liquidus but a solidus of zero, so a melting range must not be
  // computed from this pair.
  EXPECT_EQ(0, run.byId(C18100).getTsol());
  EXPECT_EQ(1348.15, run.byId(C18100).getTliq());
  EXPECT_EQ(1353.15, run.byId(C18135).getTliq());
}

TEST(CuAlloysP17, TableOfCounts) {
  const struct {
    long uid;
    // The temper count is a subset of curves plus singles, not an addition to them. C18070 has 5
    // tempers under 3 properties, hence 15; C18080 has 3 under 3, hence 9.
    int curves, singles, temper;
  } rows[] = {{C18070, 4, 24, 15}, {C18080, 4, 18, 9}, {C18090, 5, 17, 12}, {C18100, 5, 8, 0}, {C18135, 5, 8, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    int temper = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int o, const BlockOfData& d) {
      // An orientation index of -1 marks a set without orientations, so zero and above picks out
      // the temper tables.
      if (o >= 0) ++temper;
      EXPECT_EQ(r.uid == C18090 && o >= 0 ? "978" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    });
    EXPECT_EQ(r.temper, temper);
  }
  // With no shear modulus here, C18090 is left out of the elastic relations tested in
  // DerivedSingleValues.
  EXPECT_EQ(nullptr, run.find(C18090, DP::SHEAR_MODULUS, 0));
  EXPECT_TRUE(run.at(C18070, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_FALSE(run.at(C18090, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
}

TEST(CuAlloysP17, ResistivityPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (long uid : RECORDS) {
    SCOPED_TRACE(uid);
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(reciprocal, str(run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELECTRICAL_RESISTIVITY, 0));
  }
  // 1.7241e-8 ohm m is the resistivity of 100% IACS copper, so 0.83 means 83% IACS: 1.7241e-8 /
  // 0.83 = 2.0772e-8, whose reciprocal is the 4.8141e7 expected below.
  EXPECT_NEAR(1.7241e-8 / 0.83, run.rt(C18070, DP::ELECTRICAL_RESISTIVITY, 0), 1e-14);
  EXPECT_NEAR(1.7241e-8 / 0.80, run.rt(C18080, DP::ELECTRICAL_RESISTIVITY, 0), 1e-14);
  EXPECT_NEAR(4.8141e7, run.rt(C18070, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
  EXPECT_NEAR(5.3476e7, run.rt(C18135, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
}

// The data sheet's tempers: one phase a temper under all three properties,
// the orientation label typical under the tensile strength and minimum
// under the others; C18090's ksi tempers on flat products.
TEST(CuAlloysP17, TemperTables) {
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : {C18070, C18080})
    for (int q = 0; q < (uid == C18070 ? 5 : 3); ++q) {
      SCOPED_TRACE(testing::Message() << uid << "|" << q);
      // The phase index is what ties a temper's three properties together, so the same q must
      // carry the same label under each of them; inserting a temper under one property alone would
      // break the pairing.
      const std::string temper = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q);
      EXPECT_EQ(temper, run.phaseLabel(uid, DP::YIELD_STRENGTH, q));
      EXPECT_EQ(temper, run.phaseLabel(uid, DP::PERCENT_ELONGATION, q));
      EXPECT_EQ(typical, run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
      EXPECT_EQ(minimum, run.orientationLabel(uid, DP::YIELD_STRENGTH, q, 0));
      EXPECT_EQ(temper + ", " + minimum + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, q, 0).note));
      EXPECT_EQ(temper + ", " + minimum + ", 0.2% offset", str(run.at(uid, DP::YIELD_STRENGTH, q, 0).note));
      // Finding the text at position 0 makes this a prefix test; the spread that follows the +/-
      // sign is left unchecked.
      EXPECT_EQ(0u, str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note).find(temper + ", " + typical + " +/- "));
      EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, q, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    }
  EXPECT_EQ("R460 temper", run.phaseLabel(C18070, DP::YIELD_STRENGTH, 1));
  // The factor 6.895 turns ksi into MPa: 80 ksi becomes 551.6 MPa.
  EXPECT_DOUBLE_EQ(80 * 6.895, run.rt(C18090, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ("flat products", run.orientationLabel(C18090, DP::YIELD_STRENGTH, q, 0));
    EXPECT_EQ(run.phaseLabel(C18090, DP::YIELD_STRENGTH, q) + ", flat products, 0.2% offset", str(run.at(C18090, DP::YIELD_STRENGTH, q, 0).note));
    // Phases are stored in order of rising tensile strength; phase 0 has no predecessor to compare
    // with.
    if (q > 0) {
      EXPECT_GT(run.rt(C18090, DP::ULTIMATE_TENSILE_STRENGTH, q, 0), run.rt(C18090, DP::ULTIMATE_TENSILE_STRENGTH, q - 1, 0));
    }
  }
}

// The single values derived from others: shear and bulk modulus from E and
// v, v and bulk modulus from E and G, the diffusivity from conductivity,
// density and specific heat.
TEST(CuAlloysP17, DerivedSingleValues) {
  for (long uid : {C18070, C18080}) {
    const double E = run.rt(uid, DP::ELASTIC_MODULUS, 0), v = run.rt(uid, DP::POISSONS_RATIO, 0);
    // For an isotropic solid two elastic constants fix the others. These two alloys start from E
    // and v, C18100 below from E and G, so a change to either input must be carried into the
    // derived values.
    EXPECT_NEAR(E / (2 * (1 + v)), run.rt(uid, DP::SHEAR_MODULUS, 0), 1e-6);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
  }
  const double E = run.rt(C18100, DP::ELASTIC_MODULUS, 0), G = run.rt(C18100, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C18100, DP::POISSONS_RATIO, 0), 1e-8);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C18100, DP::BULK_MODULUS, 0), 1e-6);
  // Equal moduli are no slip: E / (3 (1 - 2v)) reduces to E when v is 1/3.
  EXPECT_EQ(run.rt(C18135, DP::ELASTIC_MODULUS, 0), run.rt(C18135, DP::BULK_MODULUS, 0));
  for (long uid : {C18090, C18100, C18135}) {
    // Conductivity and density are read from their curves at 293 K to match the room-temperature
    // single values of specific heat and diffusivity.
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-4) << uid;
  }
  // Specific heat is stored in calories: 0.385 J/(g K) / 4.184 gives about 0.092 cal/(g K), which
  // is why the diffusivity relation above multiplies by 4.184.
  EXPECT_NEAR(0.385 / 4.184, run.rt(C18070, DP::SPECIFIC_HEAT, 0), 1e-9);
}

// dL/L = MTE (T - 293 K) and CTE its derivative where the class derives
// them, the density d293 / (1 + dL/L)^3, the conductivity one relative
// slope; C18100's own mean coefficient is quoted apart from its dL/L.
TEST(CuAlloysP17, ExpansionDensityAndConductivity) {
  const struct {
    long uid;
    double lo, rho;
  } rows[] = {{C18070, 273, 8.88}, {C18080, 273, 8.92}, {C18090, 293, 8.87}, {C18100, 293, 8.880337}, {C18135, 293, 8.94}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.lo, run.at(r.uid, DP::DENSITY, 0).getTemperature(0));
    EXPECT_EQ(573.16, run.at(r.uid, DP::DL_L, 0).getTemperature(1));
    // Starting 5 K above the lower limit keeps the T - 0.5 lookup below inside the curve; starting
    // at 293 would ask for 292.5.
    for (double T = r.lo + 5; T <= 573; T += 20) {
      const double e = run.value(r.uid, DP::DL_L, 0, -1, T);
      if (r.uid != C18100) {
        EXPECT_NEAR(run.value(r.uid, DP::MTE, 0, -1, T) * (T - 293), e, 1e-9) << T;
      }
      // The two points lie 1 K apart, so their difference is already the slope per kelvin and
      // needs no division. A central difference is exact for a quadratic dL/L, which allows the
      // tight tolerance.
      EXPECT_NEAR(run.value(r.uid, DP::CTE, 0, -1, T), run.value(r.uid, DP::DL_L, 0, -1, T + 0.5) - run.value(r.uid, DP::DL_L, 0, -1, T - 0.5), 1e-10) << T;
      // Volume grows with the cube of length, and rho in the row is the density where dL/L is
      // zero, at 293 K.
      EXPECT_NEAR(r.rho / std::pow(1 + e, 3), run.value(r.uid, DP::DENSITY, 0, -1, T), 5e-4) << T;
    }
  }
  // Negative because 273 K lies below the 293 K reference: -3.365e-4 over -20 K is a mean
  // coefficient of 1.6825e-5 per K.
  EXPECT_NEAR(-3.365e-4, run.value(C18070, DP::DL_L, 0, -1, 273), 0.002e-4);
  for (long uid : {C18090, C18100, C18135}) {
    const BlockOfData& k = run.at(uid, DP::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(373.16, k.getTemperature(1));
    // Conductivity is proportional to 20853 - T, so the ratio is 20480 / 20560, or about 0.9961.
    // Taking a ratio cancels each alloy's own level, and one expected number serves all three.
    EXPECT_NEAR((20853 - 373.) / (20853 - 293.), valueAt(k, DP::THERMAL_CONDUCTIVITY, 373) / valueAt(k, DP::THERMAL_CONDUCTIVITY, 293), 1e-6) << uid;
  }
}
