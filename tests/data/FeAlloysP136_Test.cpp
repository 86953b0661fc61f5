// zDefineFeAlloysP136: Incoloy 904 (904L), 25-6Mo, 25-6HN and 27-7MO.  The
// records and their sets, the resistivity and conductivity pairs, the
// expansion, diffusivity and elastic relations, 904L's plate and cryogenic
// tensile data and its true stress-strain curves by test temperature, and
// the tensile curves of the other three.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloy904To27_7(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

double single(long uid, int p, int q, int o = -1) { return at(uid, p, q, o, 293.15); }

}  // namespace

TEST(FeAlloysP136, AppendsItsRecords) {
  expectRows(
      s(), 136,
      {{INCOLOY904,
        "Incoloy 904 (904L)",
        {{0, "N08904"},
         {1, "1.4539"},
         {2, "X1NiCrMoCu25-20-5"},
         {3, "SUS 890L"},
         {4, "B625 / B673 / B674 / B677 / B649"},
         {5, "904L"},
         {8, "Z1NCDU25-20.04 / Z2NCDU 25-20"}},
        "super austenitic 2RK65 904L BS 904S13 SS 2562 774 NAS 255",
        "bal. Fe, (23-28) Ni, (19-23) Cr, (4-5) Mo, 2 Mn max, (1-2) Cu, 1 Si max, 0.02 C max, 0.045 P max, 0.035 "
        "S max (wt %)",
        21,
        0,
        0,
        0,
        "Fe Ni"},
       {INCOLOY25_6MO,
        "Incoloy 25-6Mo",
        {{0, "N08925 / N08926"}, {1, "1.4529"}, {2, "X1NiCrMoCuN25-20-7"}, {4, "A240 / A472 / A480 / B625 / B649"}},
        "25Ni-20Cr-6Mo 4529",
        "bal. Fe, (25-26) Ni, (19-21) Cr, (6-7) Mo, (0.8-1.5) Cu, 1 Mn max, 0.02 C max (wt %)",
        13,
        4,
        1593.15,
        1673.15},
       {INCOLOY25_6HN,
        "Incoloy 25-6HN",
        {{0, "N08367"}},
        "SA240 SB688 SA240 SB691 B564 B472 B676 B804 SB675 SB462 SB366 superaustenitic",
        "bal. Fe, 24.3 Ni, 20.6 Cr, 6.3 Mo, 0.3 Si, 0.25 Cu, 0.4 Mn, 0.21 N, 0.01 C, 0.02 P, 0.001 S (wt %)",
        7,
        0,
        0,
        0},
       {INCOLOY27_7MO,
        "Incoloy 27-7MO",
        {{0, "S31277"}},
        "",
        "bal. Fe, (26-28) Ni, (20.5-23) Cr, (6.5-8) Mo, (0.5-1.5) Cu, (0.3-0.4) N, 3 max Mn, 0.03 max P, 0.01 max S, "
        "0.5 max Si, 0.02 max C (wt %)",
        12,
        4,
        0,
        0}});
  s().expectVersionCounts(61, {{"956", 1}, {"994", 7}});
  EXPECT_EQ("956", str(set(INCOLOY904, 4, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(61u, identifiers(s()).size());
}

// Resistivity and conductivity: one curve (904L) or one value (25-6Mo,
// 27-7MO) for both; the single specific heats converted from J/(g-K).
TEST(FeAlloysP136, PairsAndSingleValues) {
  expectTwin(set(INCOLOY904, 2, 0), set(INCOLOY904, 10, 0), "Sandvik 2RK65");
  expectTwin(set(INCOLOY25_6MO, 2, 0), set(INCOLOY25_6MO, 10, 0), "");
  expectTwin(set(INCOLOY27_7MO, 2, 0), set(INCOLOY27_7MO, 10, 0), "");
  EXPECT_NEAR(8e-7, single(INCOLOY25_6MO, 2, 0), 1e-16);
  EXPECT_NEAR(1e-6, single(INCOLOY27_7MO, 2, 0), 1e-16);
  EXPECT_NEAR(0.5 * ConstantsForSinglePointData::JOULES_TO_CALS, single(INCOLOY25_6MO, 9, 0), 1e-9);
  EXPECT_NEAR(0.454 * ConstantsForSinglePointData::JOULES_TO_CALS, single(INCOLOY27_7MO, 9, 0), 1e-9);
}

// dL/L gives each record's mean coefficient, slope and density (27-7MO's
// from 83 K); the diffusivities follow from conductivity, specific heat and
// density, the single ones of 25-6Mo and 27-7MO at room temperature.
TEST(FeAlloysP136, ExpansionAndDiffusivity) {
  expectExpansionRelations(s(), INCOLOY904, 8.0, {320, 700, 1073}, 1e-5);
  expectExpansionRelations(s(), INCOLOY25_6MO, 8.1, {320, 600, 973}, 1e-5);
  expectExpansionRelations(s(), INCOLOY25_6HN, 8.06, {320, 700, 1073}, 1e-5);
  expectExpansionRelations(s(), INCOLOY27_7MO, 8.01, {100, 200, 320, 700, 973}, 1e-5);
  EXPECT_EQ(1075, set(INCOLOY904, 16, 0).getTemperature(1));
  EXPECT_EQ(1073.16, set(INCOLOY904, 0, 0).getTemperature(1));
  expectDiffusivityRelation(s(), INCOLOY904, {300, 600, 973}, 0.005);
  for (long uid : {INCOLOY25_6MO, INCOLOY27_7MO}) {
    const double expected = at(uid, 1, 0, 0, 293.15) / (4.184 * single(uid, 9, 0) * at(uid, 24, 0, -1, 293.15));
    EXPECT_NEAR(expected, single(uid, 25, 0), 0.01 * expected) << uid;
  }
}

// Poisson's ratio and the bulk modulus follow from E and G.
TEST(FeAlloysP136, ElasticConstants) {
  for (long uid : {INCOLOY25_6MO, INCOLOY27_7MO})
    for (double t : {293.0, 700.0, 1073.0}) {
      SCOPED_TRACE(testing::Message() << uid << " at " << t);
      const double e = at(uid, 3, 0, -1, t), g = at(uid, 11, 0, -1, t);
      EXPECT_NEAR(e / (2 * g) - 1, at(uid, 19, 0, -1, t), 0.003);
      const double b = e * g / (3 * (3 * g - e));
      EXPECT_NEAR(b, at(uid, 27, 0, -1, t), 0.01 * b);
    }
}

// 904L's 5 mm plate from 77 K: the quoted strengths and the true
// stress-strain curve of each test start at the test's yield strength and
// reach UTS (1 + e_u) near the uniform strain; colder tests are stronger.
TEST(FeAlloysP136, CryogenicPlateOf904L) {
  for (int p : {5, 13, 29}) {
    s().expectExtras({INCOLOY904, p, 1, 0, 0.00067, 1e10, 1});
    EXPECT_EQ(77, set(INCOLOY904, p, 1, 0).getTemperature(0)) << p;
  }
  const struct {
    int o;
    double kelvin, uts, ys, el, uniform;
  } tests[] = {{0, 77, 1313, 730, 84, 79},
               {1, 193.15, 1028, 521, 75, 68},
               {2, 233.15, 884, 441, 71, 62},
               {3, 298.15, 794, 353, 69, 56}};
  double before = 1e9;
  for (const auto& t : tests) {
    SCOPED_TRACE(t.o);
    const BlockOfData& d = set(INCOLOY904, 4, 1, t.o);
    s().expectReferenceTemperature({INCOLOY904, 4, 1, t.o, t.kelvin});
    s().expectExtras({INCOLOY904, 4, 1, t.o, 0.00067, 1e10, 1});
    EXPECT_NEAR(t.ys, valueAt(d, 4, 0), 0.02 * t.ys);
    const double eu = std::log(1 + t.uniform / 100), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(t.uts * (1 + t.uniform / 100), valueAt(d, 4, std::fmin(eu, end)), 0.03 * t.uts * (1 + t.uniform / 100));
    HandbookCheck::Family::expectMonotone(s().record(0), 4, 1, t.o, d, false, 1e-4);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, 4, x * (1 - 1e-9)), valueAt(d, 4, x * (1 + 1e-9)), 0.5) << x;
    }
    EXPECT_LT(valueAt(d, 4, 0.3), before);
    before = valueAt(d, 4, 0.3);
    // the quoted strengths of the plate agree with the test's at its temperature
    EXPECT_NEAR(t.uts, at(INCOLOY904, 5, 1, 0, t.kelvin), 0.05 * t.uts);
  }
  EXPECT_NE(nullptr, s().find(INCOLOY904, 4, 0, 0));
}

// Tensile curves meet at their inner breakpoints; 25-6HN's quoted yield
// strength stays under its tensile strength; 27-7MO's curves start at 77 K.
TEST(FeAlloysP136, TensileCurves) {
  const struct {
    long uid;
    int p;
  } curves[] = {{INCOLOY904, 5},     {INCOLOY904, 13},   {INCOLOY904, 29},    {INCOLOY25_6MO, 5},
                {INCOLOY25_6MO, 13}, {INCOLOY25_6HN, 5}, {INCOLOY25_6HN, 13}, {INCOLOY25_6HN, 29}};
  for (const auto& c : curves) {
    const BlockOfData& d = set(c.uid, c.p, 0);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, c.p, x - 1e-9), valueAt(d, c.p, x + 1e-9), 0.02) << c.uid << "|" << c.p << " at " << x;
    }
  }
  for (int p : {5, 13, 29}) s().expectExtras({INCOLOY25_6HN, p, 0, -1, 1e10, 1e10, 1e10});
  for (int p : {5, 13, 29}) EXPECT_EQ(77, set(INCOLOY27_7MO, p, 0).getTemperature(0)) << p;
  EXPECT_EQ(477.6, set(INCOLOY25_6HN, 13, 0).getTemperature(1));
}
