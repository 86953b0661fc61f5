// zDefineFeAlloysP115: SCF 19 Max, NAS H840, NAS NM15M, NAS NM17 and
// Datalloy 2 ESR.  The records and their sets, the resistivity pass of each
// material, the cold-work series, the values converted from J/(g-K) and ksi
// at load, the S-N curve, and the derived room-temperature values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

const Steels& s() { return scf19ToDatalloy(); }

}  // namespace

TEST(FeAlloysP115, AppendsItsRecords) {
  expectRows(s(), 115,
             {{SCF19, "SCF 19 Max", {{0, "S21000"}}, "",
               "bal. Fe, (18-23) Cr, (4-7) Mn, (16-20) Ni, (4-6) Mo, 0.15 N min, 2 Cu max, 0.1 C max, 0.6 Si max, 0.03 P "
               "max, 0.03 S max (wt %)",
               5, 3, 0, 0},
              {NAS_H840, "NAS H840", {}, "",
               "bal. Fe, (18-22) Ni, (18-22) Cr, 0.08 C max, 1 Si max, 1 Mn max, 0.6 Al max, 0.6 Ti max (wt %)", 7, 6, 0, 0},
              {NAS_NM15M, "NAS NM15M", {}, "",
               "bal. Fe, (16.5-17.5) Cr, (14-15) Mn, (4-4.6) Ni, (0.04-0.9) C, 0.9 Si max, (0.3-0.35) N (wt %)", 7, 30, 0,
               0},
              {NAS_NM17, "NAS NM17", {}, "",
               "bal. Fe, (16-18) Cr, (16-17) Mn, (7-8) Ni, 0.1 C max, 1 Si max, 0.2 N max (wt %)", 4, 30, 0, 0},
              {DATALLOY2, "Datalloy 2 ESR", {}, "",
               "bal. Fe, 15.3 Cr, 15.1 Mn, 2.3 Ni, 2.1 Mo, 0.03 C, 0.3 Si, 0.4 N (wt %)", 1, 25, 0, 0}});
  // The total is the sum of both counts in each row above: 8 + 13 + 37 + 34 + 26 = 118. The
  // identifier check that follows needs the same number, since duplicates would collapse in the
  // set.
  s().expectVersionCounts(118, {});
  EXPECT_EQ(118u, identifiers(s()).size());
}

TEST(FeAlloysP115, ResistivityPassOfEachMaterial) {
  const std::map<long, double> rho = {{SCF19, 9.1e-7}, {NAS_H840, 9e-7}, {NAS_NM15M, 7.7e-7}, {NAS_NM17, 7.5e-7},
                                      {DATALLOY2, 6.8e-7}};
  for (const auto& r : rho) {
    SCOPED_TRACE(r.first);
    const BlockOfData& a = s().at(r.first, 2, 0, -1);
    const BlockOfData& b = s().at(r.first, 10, 0, -1);
    EXPECT_TRUE(a.isSinglePointData());
    EXPECT_EQ("", str(a.note));
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(b.note));
    // The block filed under 10 stores the resistivity itself, so reading it as property 2 returns
    // that number unchanged.
    EXPECT_EQ(r.second, valueAt(b, 2, 293.15));
    EXPECT_EQ(293.15, a.getTemperature(0));
  }
  // Reading the same block as property 10 inverts it: 1 / 9.1e-7 = 1.0989e6.
  EXPECT_NEAR(1.0989e6, valueAt(s().at(SCF19, 10, 0, -1), 10, 293.15), 100);
}

TEST(FeAlloysP115, ColdWorkSeries) {
  EXPECT_EQ("effect of cold work on room temperature value", s().phaseLabel(NAS_NM15M, 5, 1));
  EXPECT_EQ("annealed sheet", s().phaseLabel(NAS_NM15M, 5, 0));
  EXPECT_FALSE(s().at(NAS_NM15M, 5, 0, -1).isSinglePointData());
  // The cold-work series sits under phase 1 for NAS NM15M, whose phase 0 holds the annealed sheet,
  // but under phase 0 for NAS NM17. Both use orientations 0 to 7 for the degree of cold work,
  // where 2 is 20% and 3 is 30%.
  for (int p : {5, 13, 29}) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}), orientations(s(), NAS_NM15M, p, 1)) << p;
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}), orientations(s(), NAS_NM17, p, 0)) << p;
  }
  EXPECT_EQ("30% cold worked", s().orientationLabel(NAS_NM15M, 13, 1, 3));
  EXPECT_EQ(1278, valueAt(s().at(NAS_NM15M, 5, 1, 3), 5, 293.15));
  EXPECT_EQ(952, valueAt(s().at(NAS_NM17, 5, 0, 3), 5, 293.15));
  EXPECT_EQ(4, valueAt(s().at(NAS_NM17, 29, 0, 7), 29, 293.15));
  EXPECT_EQ("20% cold worked, 0.2% offset", str(s().at(NAS_NM17, 13, 0, 2).note));
  // Absence is the expected result here, so the lookup goes through find(), which reports it as a
  // null pointer.
  EXPECT_EQ(nullptr, s().find(NAS_NM17, 5, 1, 0));
}

TEST(FeAlloysP115, ValuesConvertedAtLoad) {
  // The divisor is 4.184 J per calorie: 0.45 / 4.184 = 0.1075526. The next two lines are 0.48 and
  // 0.5 J/(g-K) converted in the same way.
  EXPECT_NEAR(0.1075526, valueAt(s().at(NAS_H840, 9, 0, -1), 9, 293.15), 1e-7);
  EXPECT_NEAR(0.1147228, valueAt(s().at(NAS_NM15M, 9, 0, -1), 9, 293.15), 1e-7);
  EXPECT_NEAR(0.1195029, valueAt(s().at(NAS_NM17, 9, 0, -1), 9, 293.15), 1e-7);
  // The factor from ksi to MPa is 6.895, giving 145 * 6.895 = 999.775 here and 157 * 6.895 =
  // 1082.515 below. With a tolerance of 1e-6, a more exact factor such as 6.894757 would fail.
  EXPECT_NEAR(999.775, valueAt(s().at(DATALLOY2, 13, 1, 2), 13, 293.15), 1e-6);
  EXPECT_NEAR(1082.515, valueAt(s().at(DATALLOY2, 5, 0, 0), 5, 293.15), 1e-6);
  EXPECT_EQ(valueAt(s().at(DATALLOY2, 5, 0, 0), 5, 293.15), valueAt(s().at(DATALLOY2, 5, 0, 2), 5, 293.15));
  // the diffusivity is k / (density c_p) of the maker's values
  EXPECT_NEAR(0.13 / (7.9801 * 0.45), valueAt(s().at(NAS_H840, 25, 0, -1), 25, 293.15), 1e-7);
  // the moduli of Datalloy 2 ESR from E = 200 GPa and v = 0.4
  EXPECT_NEAR(200 / (2 * 1.4), valueAt(s().at(DATALLOY2, 11, 0, -1), 11, 293.15), 0.05);
  // A ratio of 0.4 leaves 1 - 0.8 = 0.2 in the denominator, so the result is 200 / 0.6 = 333.33.
  // It is very sensitive to the ratio, as the denominator reaches zero at 0.5.
  EXPECT_NEAR(200 / (3 * (1 - 0.8)), valueAt(s().at(DATALLOY2, 27, 0, -1), 27, 293.15), 0.05);
}

TEST(FeAlloysP115, CurvesAtTheirBreakPoints) {
  const BlockOfData& sn = s().at(DATALLOY2, 6, 0, 0);
  EXPECT_NEAR(699.2, valueAt(sn, 6, 40000), 0.1);
  EXPECT_NEAR(533.6, valueAt(sn, 6, 1.8e7), 0.1);
  // Past the break at 1.8e7 cycles the curve stays level, so 1e8 cycles gives 533.6 exactly and
  // needs no tolerance.
  EXPECT_EQ(533.6, valueAt(sn, 6, 1e8));
  s().expectReferenceTemperature({DATALLOY2, 6, 0, 0, 293.15});
  s().expectExtras({DATALLOY2, 6, 0, 0, -1, 1e10, 1});
  // This and the two lines below read the curves at 880, 512 and 780 K, where a poor join between
  // neighbouring pieces would show.
  EXPECT_NEAR(383.1, valueAt(s().at(NAS_H840, 5, 0, -1), 5, 880), 0.1);
  EXPECT_NEAR(247.7, valueAt(s().at(NAS_NM15M, 13, 0, -1), 13, 512), 0.1);
  EXPECT_NEAR(194.9, valueAt(s().at(NAS_NM15M, 13, 0, -1), 13, 780), 0.1);
  // Each material listed here also needs sets for properties 0 and 8, because the loop checks
  // their reference temperature too. Datalloy 2 ESR is not among them.
  const std::map<long, double> rho293 = {{SCF19, 7.96}, {NAS_H840, 7.98}, {NAS_NM15M, 8.00}, {NAS_NM17, 7.80}};
  for (const auto& r : rho293) {
    EXPECT_NEAR(r.second, valueAt(s().at(r.first, 24, 0, -1), 24, 293), 0.005) << r.first;
    // Expansion counts from 293 K, not from the 293.15 K of the single room-temperature values,
    // and the two are not interchangeable in these checks.
    s().expectReferenceTemperature({r.first, 0, 0, -1, 293});
    s().expectReferenceTemperature({r.first, 8, 0, -1, 293});
  }
}
