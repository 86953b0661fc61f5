// The nickel-bearing coppers C19000 to C19020 (zDefineCuAlloysP20): the
// separator and four records it appends, their tables of counts, the
// resistivity pairs, C19000's ksi tempers and the data sheet's tempers with
// their typical and minimum labels, the constants derived from others and
// the curves that follow the expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The four new uids and C18700, which P20 does not append; it is needed only as the reference for
// C19000's expansion curves in the last test.
const long C18700 = 9671, C19000 = 9672, C19005 = 12442, C19010 = 12444, C19020 = 12436;
// The order is that of appending, not of uid: the first test matches entry i with record 5 + i, so
// sorting this list would fail it.
const long RECORDS[] = {C19000, C19005, C19010, C19020};
const long DATA_SHEET[] = {C19005, C19010, C19020};
// Loads parts 19 and 20 together. Part 19 supplies C18700 and takes indices 0 to 3, which puts the
// separator at 4 and the new records at 5 to 8.
const Coppers run(19, 20);

}  // namespace

TEST(CuAlloysP20, AppendsASeparatorAndFourRecords) {
  // Five records counting the separator, whose uid -1 comes first. The P21 test passes 94 here,
  // which is 89 plus these five, so a change in their number moves that figure too.
  expectAppends({20, 5, 1, -1}, 89);
  // Fatal on purpose, since the fixed indices below mean nothing if the total is not 4 + 1 + 4.
  ASSERT_EQ(9, run.end());
  const Material& separator = run.record(4);
  EXPECT_EQ(Material::BREAK_STRING.text(), str(separator.getFullName()));
  EXPECT_EQ("Cu", str(separator.getElementFamily()));
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RECORDS[i], run.record(5 + i).getUniqueID()) << i;
  expectIdentity(run.byId(C19000), C19000, "UNS C19000", "",
                 "bal. Cu, (0.9-1.3) Ni, (0.15-0.35) P, 0.08 Zn max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C19000), {{0, "C19000"}});
  // 1038 and 1082 degrees C, each plus 273.15.
  EXPECT_EQ(1311.15, run.byId(C19000).getTsol());
  EXPECT_EQ(1355.15, run.byId(C19000).getTliq());
  expectIdentity(run.byId(C19005), C19005, "UNS C19005", "K73", "bal. Cu, 1.5 Ni, 0.4 Zn, 0.3 Si (wt %)");
  expectIdentity(run.byId(C19010), C19010, "UNS C19010", "K76", "bal. Cu, 1.3 Ni, 0.25 Si, 0.03 P (wt %)");
  expectIdentity(run.byId(C19020), C19020, "UNS C19020", "", "bal. Cu, 2 Ni, 0.6 Sn, 0.1 P (wt %)");
  expectDesignations(run.byId(C19010), {{0, "C19010"}, {2, "CuNiSiP"}});
  expectDesignations(run.byId(C19020), {{0, "C19020"}, {2, "CuNi2SnP"}});
  // The data sheet's records carry no melting range: both temperatures are expected as 0, not as a
  // missing record.
  for (long uid : DATA_SHEET) {
    EXPECT_EQ(0, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(0, run.byId(uid).getTliq()) << uid;
  }
}

// The totals can be traced by property. Each data sheet record has 4 tempers of 3 values, 12, plus
// 9 constants (resistivity, conductivity, specific heat, four elastic, thermal conductivity,
// diffusivity), 21 in all. C19000 has 2 tempers, 6 values, plus 8 constants, 14, because its
// thermal conductivity is a curve and makes its fifth.
TEST(CuAlloysP20, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978;
  } rows[] = {{C19000, 5, 14, 6}, {C19005, 4, 21, 0}, {C19010, 4, 21, 0}, {C19020, 4, 21, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    int v978 = 0;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int o, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      EXPECT_TRUE(v == "948" || v == "978") << p;
      if (v == "978") {
        ++v978;
        // Version 978 may appear only on sets stored under an orientation, never at phase level
        // (-1).
        EXPECT_GE(o, 0) << p;
      }
      if (!d.isSinglePointData()) {
        EXPECT_EQ(1, d.getNumOfEqu()) << p;
      }
    });
    EXPECT_EQ(r.v978, v978);
    // One yield strength per temper, which also ties the record to the phases that the Tempers
    // test walks: a fifth temper would pass unseen there but fails here.
    EXPECT_EQ(r.uid == C19000 ? 2 : 4, countSets(run.byId(r.uid), DP::YIELD_STRENGTH).singles);
  }
  EXPECT_TRUE(run.at(C19005, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_FALSE(run.at(C19000, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
}

TEST(CuAlloysP20, ResistivityPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    // Conductivity as a fraction of the IACS standard, 1.7241e-8 ohm-m at 100 %: 0.50 gives
    // 3.448e-8 ohm-m.
    double iacs;
  } rows[] = {{C19000, 0.599}, {C19005, 0.50}, {C19010, 0.54}, {C19020, 0.50}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectTwin(run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(reciprocal, str(run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("annealed", run.phaseLabel(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_NEAR(1.7241e-8 / r.iacs, run.rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), 2e-11);
  }
  // Shows that the value read back is the reciprocal and not the resistivity: 1.7241e-8 / 0.599 =
  // 2.878e-8, and 1 / 2.878e-8 = 3.47e7.
  EXPECT_NEAR(3.47e7, run.rt(C19000, DP::ELECTRICAL_CONDUCTIVITY, 0), 0.01e7);
}

// C19000's tempers in ksi on rod; the data sheet's tempers with the kind of
// each value as the orientation's label, the typical tensile strength with
// its spread, the hardest C19020 temper in minimum values only.
TEST(CuAlloysP20, Tempers) {
  // Phase, tensile, yield, elongation; 38 ksi is expected as 38 * 6.895 = 262.01 MPa.
  const KsiTemper ksi[] = {{0, 38, 20, 50}, {1, 65, 45, 30}};
  for (const KsiTemper& t : ksi) expectKsiTemper(run, C19000, t, "LL(1 inch)LL rod", ", 0.2% offset");
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : DATA_SHEET)
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << uid << "|" << q);
      const std::string temper = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q);
      EXPECT_EQ(temper, run.phaseLabel(uid, DP::YIELD_STRENGTH, q));
      EXPECT_EQ(temper, run.phaseLabel(uid, DP::PERCENT_ELONGATION, q));
      const std::string utsKind = run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0);
      const std::string ysKind = run.orientationLabel(uid, DP::YIELD_STRENGTH, q, 0);
      // This one temper has a minimum tensile strength, so its note has no "+/- 10%" either.
      const bool hardest = uid == C19020 && q == 3;
      EXPECT_EQ(hardest ? minimum : typical, utsKind);
      // The condition groups as (C19020 and not hardest): its first three yields are typical,
      // while all the others, its hardest included, are minimum values.
      EXPECT_EQ(uid == C19020 && !hardest ? typical : minimum, ysKind);
      EXPECT_EQ(minimum, run.orientationLabel(uid, DP::PERCENT_ELONGATION, q, 0));
      EXPECT_EQ(temper + ", " + utsKind + (hardest ? "" : " +/- 10%"), str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note));
      EXPECT_EQ(temper + ", " + ysKind + ", 0.2% offset", str(run.at(uid, DP::YIELD_STRENGTH, q, 0).note));
      EXPECT_EQ(temper + ", " + minimum + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, q, 0).note));
      EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, q, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
      // Phases run from soft to hard, so the tensile strength may stay level but not fall; phase 0
      // has no predecessor.
      if (q > 0) {
        EXPECT_GE(run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q - 1, 0));
      }
    }
  // C19010 holds C19005's values under other temper names
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
    for (int q = 0; q < 4; ++q) EXPECT_EQ(run.rt(C19005, p, q, 0), run.rt(C19010, p, q, 0)) << p << "|" << q;
  // The equal values above say nothing of the labels, so one differing pair is pinned here.
  EXPECT_EQ("R490/TM04 temper", run.phaseLabel(C19010, DP::YIELD_STRENGTH, 1));
  EXPECT_EQ("R490 temper", run.phaseLabel(C19005, DP::YIELD_STRENGTH, 1));
}

// C19000's Poisson's ratio and bulk modulus from E and G, the data sheet's
// shear and bulk moduli from E and v; every diffusivity from conductivity,
// specific heat and density at 293 K.
TEST(CuAlloysP20, DerivedConstants) {
  const double E = run.rt(C19000, DP::ELASTIC_MODULUS, 0), G = run.rt(C19000, DP::SHEAR_MODULUS, 0);
  // From E = 2 G (1 + v). The bulk modulus below needs 3 G > E, or its divisor is zero or
  // negative.
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C19000, DP::POISSONS_RATIO, 0), 1e-8);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C19000, DP::BULK_MODULUS, 0), 1e-6);
  for (long uid : DATA_SHEET) {
    SCOPED_TRACE(uid);
    const double e = run.rt(uid, DP::ELASTIC_MODULUS, 0), v = run.rt(uid, DP::POISSONS_RATIO, 0);
    // With E = 129 GPa and v = 0.34, G = 129 / 2.68 = 48.1 and K = 129 / 0.96 = 134.4.
    EXPECT_NEAR(e / (2 * (1 + v)), run.rt(uid, DP::SHEAR_MODULUS, 0), 1e-6);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), run.rt(uid, DP::BULK_MODULUS, 0), 1e-6);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run.at(uid, DP::BULK_MODULUS, 0).note));
    EXPECT_EQ("", str(run.at(uid, DP::THERMAL_DIFFUSIVITY, 0).note));
  }
  // 377 J/(kg-K) over 4184 J/kcal gives 0.0901 cal/(g-K).
  EXPECT_NEAR(377 / 4184.0, run.rt(C19005, DP::SPECIFIC_HEAT, 0), 1e-9);
  for (long uid : RECORDS) {
    // Read at 293 K through value() because density is a curve in each record and conductivity is
    // one in C19000.
    const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), rho = run.value(uid, DP::DENSITY, 0, -1, 293);
    // 4.184 turns calories into joules, so W/(cm-K) over g/cm^3 and J/(g-K) leaves cm^2/s.
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-5) << uid;
  }
}

// dL/L = MTE (T - 293 K) and CTE its derivative, the density d293 / (1 +
// dL/L)^3; the data sheet's curves start at 273 K, below 293 K, and C19010
// and C19000 share their expansion with C19005 and the leaded copper C18700.
TEST(CuAlloysP20, CurvesThatFollowTheExpansion) {
  const struct {
    long uid;
    double lo, rho;
  } rows[] = {{C19000, 293, 8.94}, {C19005, 273, 8.89}, {C19010, 273, 8.89}, {C19020, 273, 8.91}};
  // The tolerance is relative to rho, about 2.2e-5 g/cm^3 at 8.94.
  for (const auto& r : rows) expectExpansionChain(run, r.uid, r.lo, 573.16, r.rho, 2.5e-6);
  // The chain's samples run from lo + 1 to 554 K, so the ends of the range are checked separately
  // here. Below 293 K dL/L is negative: -20 K times about 1.57e-5/K.
  EXPECT_NEAR(-3.14e-4, run.value(C19005, DP::DL_L, 0, -1, 273), 0.01e-4);
  EXPECT_NEAR(1.763859e-05, run.value(C19000, DP::MTE, 0, -1, 573.16), 1e-11);
  EXPECT_NEAR(2.046260e-05, run.value(C19000, DP::CTE, 0, -1, 573.16), 1e-11);
  // The conductivity curve stops 200 K before the expansion curves do.
  EXPECT_EQ(373.16, run.at(C19000, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  // C19005 and C18700 are the references, so a change to either one's expansion must be made in
  // its partner as well.
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    expectSameSet(run.at(C19005, p, 0), run.at(C19010, p, 0), p);
    expectSameSegments(run.at(C18700, p, 0), run.at(C19000, p, 0));
  }
}
