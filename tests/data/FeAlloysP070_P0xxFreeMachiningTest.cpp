// Types 302HQ-FM, 303 and 303Al of zDefineFeAlloysP075: the records, the
// counts of their data sets, the resistivity pair, the sets that start at
// 0 K or 4 K, the melt emissivities and the relations of the derived sets.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

// Compares the loaded records of three steels with expected values, from whole rows down to single
// curve limits. The tests read one const set that freeMachiningSteels() builds on its first call,
// so they can run in any order. A data set is addressed by record ID, property number, phase and,
// where needed, orientation. The last test lists no expected values: it recomputes one property
// from another, so new source data passes as long as the derived sets are regenerated with it.
TEST(FeAlloysP075, AppendsItsRecordsInOrder) {
  expectRows(freeMachiningSteels(), 75,
             {{T302HQFM, "302HQ-FM", {{0, "S30431"}, {3, "SUS 304J3"}}, "",
               "bal. Fe, (16-19) Cr, (9-11) Ni, (1.3-2.4) Cu, 0.06 C max, 2 Mn max, 0.04 P max, 0.14 S max (wt %)", 5, 0,
               1673.15, 1693.15},
              {T303,
               "303",
               {{0, "S30300"},
                {1, "1.4305"},
                {2, "X8CrNiS18-9"},
                {3, "SUS 303"},
                {5, "303"},
                {4, "A194 / A314 / A320 / A473 / A473 / A581 / A582 / A895"},
                {6, "J405"},
                {7, "5640"},
                {8, "Z8CNF18-09 / Z10CNF18-09"},
                {9, "Y1Cr18Ni9 / Y1Cr18Ni9"}},
               "Project 70+ austenitic SINOXX 4305 Ravne PK11S MIL-S-52263 MIL-S-862 QQ-S-764 BS 303S31 SS 2346 18-8S",
               "bal. Fe, (17-19) Cr, (8-10) Ni, 0.15 C max, 2 Mn max (wt %)",
               13,
               2,
               1673.15,
               1693.15},
              {T303AL, "303Al", {{0, "S30345"}}, "",
               "bal. Fe, (17-19) Cr, (8-10) Ni, (0.4-0.6) Mo, (0.6-1) Al, 0.15 C max, 2 Mn max, 1 Si max, 0.05 P max, "
               "(0.11-0.16) S (wt %)",
               6, 0, 0, 0}});
  // The total is the sum of curves and single values in the rows above: 5 + (13 + 2) + 6 = 26.
  freeMachiningSteels().expectVersionCounts(26, {{"994", 1}, {"976", 2}});
  expectPropertyCounts(freeMachiningSteels().byId(T303),
                       {{9, 0, 1}, {25, 0, 1}, {0, 1, 0}, {8, 1, 0}, {24, 1, 0}, {1, 1, 0}, {3, 1, 0}, {2, 1, 0},
                        {10, 1, 0}, {20, 1, 0}, {28, 2, 0}, {5, 1, 0}, {13, 1, 0}, {29, 1, 0}},
                       15);
}

TEST(FeAlloysP075, Type303Sets) {
  const Steels& s = freeMachiningSteels();
  // 0.5 J/(g K) converted at load, stored with the single value's eight decimals
  EXPECT_EQ("1.19502868E-01", str(s.at(T303, 9, 0).getEquation(0)));
  EXPECT_EQ("", str(s.at(T303, 9, 0).note));
  EXPECT_TRUE(s.at(T303, 25, 0).isSinglePointData());
  const std::string n1 = str(s.at(T303, 2, 0).note);
  // Position 0 makes this a prefix test; the rest of the note is free, and the reciprocal set
  // below must repeat it whole.
  EXPECT_EQ(0u, n1.find("data below $$20C$$ is for annealed"));
  expectTwin(s.at(T303, 2, 0), s.at(T303, 10, 0), n1);
  EXPECT_EQ(n1 + ", calculated as the reciprocal of the resistivity", str(s.at(T303, 10, 0).note));
  // Equation i runs from temperature i to temperature i + 1, so index 1 is where the first
  // equation ends and the second begins.
  EXPECT_EQ(19.7, s.at(T303, 2, 0).getTemperature(1));
  EXPECT_EQ(4.0, s.at(T303, 1, 0).getTemperature(0));
  EXPECT_EQ(5, s.at(T303, 1, 0).getNumOfEqu());
  for (int p : {0, 8, 24}) {
    EXPECT_EQ(0.0, s.at(T303, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(20.0, s.at(T303, p, 0).getTemperature(1)) << p;
  }
  // emissivity: solid by orientation, liquid at phase level with the tested lot
  EXPECT_EQ("polished", s.orientationLabel(T303, 28, 0, 0));
  EXPECT_EQ("liquid", s.phaseLabel(T303, 28, 1));
  // With no solid data the liquid set of 303Al still sits in phase 1, so phase numbers keep their
  // meaning. find() is used because the set may be absent.
  EXPECT_EQ(nullptr, s.find(T303AL, 28, 0));
  EXPECT_EQ("bal. Fe, 17.98 Cr, 0.056 C, 9.01 Ni, 0.48 Mn, 0.38 Si, 0.016 P, 0.019 S (wt %)",
            str(s.at(T303, 28, 1).composition.getComposition()));
  EXPECT_EQ("bal. Fe, 18.54 Cr, 0.071 C, 9.59 Ni, 0.65 Mn, 0.38 Si, 0.016 P, 0.326 S, 0.38 Mo (wt %)",
            str(s.at(T303AL, 28, 1).composition.getComposition()));
  for (int p : {5, 13, 29})
    EXPECT_EQ(0.0167, s.at(T303, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  EXPECT_EQ(1366.51, s.at(T303, 20, 0, 0).getTemperature(1));
}

// The derived expansion, mean-coefficient and density sets follow their
// relations: MTE = dL/L / (T - 293), CTE = d(dL/L)/dT and
// rho = rho(293) / (1 + dL/L)^3.
TEST(FeAlloysP075, DerivedSetsFollowTheirRelations) {
  const Steels& s = freeMachiningSteels();
  for (long uid : {T302HQFM, T303, T303AL}) {
    SCOPED_TRACE(uid);
    const double rho293 = valueAt(s.at(uid, 24, 0), 24, 293);
    for (double T : {10.0, 100.0, 500.0, 900.0}) {
      // Skips temperatures below the start of this record's expansion curve; a curve starting at
      // 20 K would lose only the 10 K check.
      if (T < s.at(uid, 0, 0).getTemperature(0)) continue;
      const double dll = valueAt(s.at(uid, 0, 0), 0, T);
      // Multiplying by T - 293 avoids a division and keeps the sign: below 293 K both the factor
      // and dL/L are negative.
      EXPECT_NEAR(dll, valueAt(s.at(uid, 8, 0), 8, T) * (T - 293), 1e-7) << T;
      EXPECT_NEAR(rho293 / std::pow(1 + dll, 3), valueAt(s.at(uid, 24, 0), 24, T), 2e-3) << T;
      // Not each record has property 16; 303 has none among its counted sets. Where it exists,
      // only 500 and 900 K pass the second condition.
      if (s.find(uid, 16, 0) && T > 293) {
        // The two points lie 1 K apart, so the difference is already the slope per kelvin.
        const double d = (valueAt(s.at(uid, 0, 0), 0, T + 0.5) - valueAt(s.at(uid, 0, 0), 0, T - 0.5));
        EXPECT_NEAR(d, valueAt(s.at(uid, 16, 0), 16, T), 1e-9) << T;
      }
    }
  }
}
