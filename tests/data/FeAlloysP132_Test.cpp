// zDefineFeAlloysP132: Incoloy 028, ASTM B625 and Incoloy 330 (RA 330).  The
// records and their sets, the resistivity and conductivity pairs, the
// expansion, diffusivity and elastic relations, the tensile curves from
// 77 K, the rupture and creep-strength lines against their master curves and
// the isochronous curves against the creep strengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP078_P085Support.h"
#include "data/FeAlloysP116_Support.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloy028To330(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

double single(long uid, int p, int q, int o = -1) { return at(uid, p, q, o, 293.15); }

constexpr int RUPTURE = 22, CREEP = 30, ISOCHRONOUS = 39;

/// Incoloy 330's rupture stress (the quoted master curve) at temperature T and time t.
double rupture330(double T, double t) { return at(INCOLOY330, RUPTURE, 0, 12, T * (14.2 + std::log10(t)) / 1000); }

/// Incoloy 330's creep strength for 1 % (phase 0) or 2 % (phase 1) total strain, from its master curve.
double creep330(int phase, double T, double t) {
  const double c = phase == 0 ? 13.4 : 15.5;
  return at(INCOLOY330, CREEP, phase, 4, T * (c + std::log10(t)) / 1000);
}

/// An isochronous curve of Incoloy 330: its phase (test temperature), orientation (time) and times.
struct Isochronous {
  int phase, orientation;
  double fahrenheit, hours;
  const char* shown;
};

const Isochronous ISOCHRONOUS_SETS[] = {
    {0, 2, 1200, 10, "10"},      {0, 3, 1200, 100, "100"},    {0, 4, 1200, 1000, "1,000"}, {0, 5, 1200, 1e4, "10,000"},
    {1, 0, 1400, 0.1, "0.1"},    {1, 1, 1400, 1, "1"},        {1, 2, 1400, 10, "10"},      {1, 3, 1400, 100, "100"},
    {1, 4, 1400, 1000, "1,000"}, {1, 5, 1400, 1e4, "10,000"}, {2, 0, 1600, 0.1, "0.1"},    {2, 1, 1600, 1, "1"},
    {2, 2, 1600, 10, "10"},      {2, 3, 1600, 100, "100"},    {2, 4, 1600, 1000, "1,000"}, {2, 5, 1600, 1e4, "10,000"},
};

}  // namespace

TEST(FeAlloysP132, AppendsItsRecords) {
  expectRows(s(), 132,
             {{INCOLOY028,
               "Incoloy 028",
               {{0, "N08028"},
                {1, "1.4563"},
                {2, "X1NiCrMoCu31-27-4 / FeNi31Cr27Mo4Cu1 / NW8028"},
                {4, "B668 / B709"},
                {8, "Z1NCDU31-27-03"}},
               "Sanicro 28 incoloy 28 incoloy alloy 28",
               "bal. Fe, 31 Ni, 27 Cr, 3.5 Mo, 2 Mn, 1 Cu (wt %)",
               15,
               6,
               0,
               0,
               "Fe Ni"},
              {ASTM_B625,
               "ASTM B625",
               {{0, "N08031"}, {1, "1.4562"}, {4, "B625"}},
               "super austenitic ATI 31 ISO 15156 NAS 325N alloy 31",
               "bal. Fe, (30-32) Ni, (26-28) Cr, (6-7) Mo, (1-1.4) Cu, (0.15-0.25) N, 0.015 C max, 0.3 Si max, 2 Mn "
               "max (wt %)",
               4,
               12,
               0,
               0,
               "Fe Ni Cr"},
              {INCOLOY330,
               "Incoloy 330 (RA 330)",
               {{0, "N08330"},
                {1, "1.4886 / 1.4864"},
                {2, "X12NiCrSi36-16"},
                {3, "SUH 330"},
                {4, "B511 / B512 / B535 / B536 / B546"},
                {5, "330"},
                {6, "J405 / J412"},
                {7, "5592 / 5716"},
                {8, "Z12NCS37-18 / Z12NCS35-16 / Z12NC37-18"},
                {9, "1Cr16Ni35"}},
               "SINOXX 4864 Ravne PK20",
               "(34-37) Ni, (18-20) Cr, (41-44) Fe, (1-1.5) Si, 2 max Mn, (0.04-0.08) C (wt %)",
               53,
               3,
               1673.15,
               1698.15,
               "Fe Ni"}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  s().expectVersionCounts(93, {});
  EXPECT_EQ(93u, identifiers(s()).size());
}

// Each record's resistivity set and its conductivity twin hold one curve (or
// value); the notes differ by the reciprocal remark alone.
TEST(FeAlloysP132, ResistivityAndConductivityPairs) {
  expectTwin(set(INCOLOY028, 2, 0), set(INCOLOY028, 10, 0), "Sandvik Sanicro 28");
  expectTwin(set(INCOLOY330, 2, 0, 0), set(INCOLOY330, 10, 0, 0),
             "annealed, values from these 2 references differ by approximately 5% to 10%");
  expectTwin(set(ASTM_B625, 2, 0), set(ASTM_B625, 10, 0), "");
  EXPECT_NEAR(1.04e-6, single(ASTM_B625, 2, 0), 1e-15);
  EXPECT_NEAR(1 / 1.04e-6, single(ASTM_B625, 10, 0), 1);
  EXPECT_EQ("annealed", s().orientationLabel(INCOLOY330, 10, 0, 0));
}

// dL/L of each record gives its mean coefficient, slope and density; the
// expansion sets start at the literal 293 K.
TEST(FeAlloysP132, ExpansionRelations) {
  expectExpansionRelations(s(), INCOLOY028, 8.03, {320, 400, 550, 700}, 1e-5);
  expectExpansionRelations(s(), ASTM_B625, 8.07, {320, 450, 673}, 1e-5);
  expectExpansionRelations(s(), INCOLOY330, 8.08, {320, 600, 1000, 1366}, 1e-4);
  for (long uid : {INCOLOY028, ASTM_B625, INCOLOY330})
    for (int p : {0, 8, 16, 24}) EXPECT_EQ(293, set(uid, p, 0).getTemperature(0)) << uid << "|" << p;
  EXPECT_EQ(293, set(INCOLOY330, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0, set(INCOLOY330, 16, 0).getRefTemperatureK());
}

// Diffusivity is conductivity over density and specific heat: Incoloy 330's
// from its annealed conductivity, ASTM B625's single value from the sheet's
// conductivity and specific heat with the density of its curve.
TEST(FeAlloysP132, DiffusivityRelations) {
  expectDiffusivityRelation(s(), INCOLOY028, {300, 450, 600, 700}, 0.002);
  for (double t : {300.0, 600.0, 900.0, 1250.0}) {
    const double expected =
        at(INCOLOY330, 1, 0, 0, t) / (4.184 * at(INCOLOY330, 9, 0, -1, t) * at(INCOLOY330, 24, 0, -1, t));
    EXPECT_NEAR(expected, at(INCOLOY330, 25, 0, -1, t), 0.002 * expected) << t;
  }
  // a phase-level single value keeps nine significant digits
  EXPECT_NEAR(0.448 * ConstantsForSinglePointData::JOULES_TO_CALS, single(ASTM_B625, 9, 0), 1e-9);
  const double cp = single(ASTM_B625, 9, 0), k = single(ASTM_B625, 1, 0);
  EXPECT_NEAR(k / (4.184 * cp * at(ASTM_B625, 24, 0, -1, 293)), single(ASTM_B625, 25, 0), 1e-4 * 0.0296);
}

// Incoloy 330's shear and bulk moduli follow from its room modulus and
// Poisson's ratio.
TEST(FeAlloysP132, ElasticConstantsOfIncoloy330) {
  const double nu = single(INCOLOY330, 19, 0), g = single(INCOLOY330, 11, 0), b = single(INCOLOY330, 27, 0);
  EXPECT_NEAR(2 * g * (1 + nu), 3 * b * (1 - 2 * nu), 1e-5);
  EXPECT_NEAR(2 * g * (1 + nu), at(INCOLOY330, 3, 0, -1, 293), 0.001 * 196.7);
}

// The tensile curves start at 77 K, meet at their inner breakpoints and,
// at room temperature, give the stated values of the stress-strain sheet.
// The hot-rolled plate's hardness, mistyped HRB 174, reads HV 174.
TEST(FeAlloysP132, TensileCurves) {
  const struct {
    int p;
    std::vector<double> breaks;
  } curves[] = {{5, {77, 567, 1073, 1433.16}}, {13, {77, 773, 1147, 1477}}, {29, {77, 1097, 1366.51}}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = set(INCOLOY330, c.p, 0);
    ASSERT_EQ((int)c.breaks.size() - 1, d.getNumOfEqu());
    for (size_t k = 0; k < c.breaks.size(); ++k) EXPECT_EQ(c.breaks[k], d.getTemperature((int)k));
    for (size_t k = 1; k + 1 < c.breaks.size(); ++k)
      EXPECT_NEAR(valueAt(d, c.p, c.breaks[k] - 1e-9), valueAt(d, c.p, c.breaks[k] + 1e-9), 1e-4) << c.breaks[k];
  }
  EXPECT_NEAR(587, at(INCOLOY330, 5, 0, -1, 293), 0.01 * 587);
  EXPECT_NEAR(247, at(INCOLOY330, 13, 0, -1, 293), 0.02 * 247);
  EXPECT_NEAR(43.5, at(INCOLOY330, 29, 0, -1, 293), 0.05 * 43.5);
  const BlockOfData& ss = set(INCOLOY330, 4, 0, 0);
  s().expectReferenceTemperature({INCOLOY330, 4, 0, 0, 293.15});
  s().expectExtras({INCOLOY330, 4, 0, 0, 1e10, 1e10, 1});
  EXPECT_NEAR(247, valueAt(ss, 4, 0), 0.01 * 247);
  double last = 0;
  for (int k = 0; k <= 44; ++k) {
    const double v = valueAt(ss, 4, 0.005 * k);
    EXPECT_GT(v, last) << 0.005 * k;
    last = v;
  }
  // before necking the true stress at true strain 0.22 stays under the
  // tensile strength times exp(0.22), and above the tensile strength
  EXPECT_LT(last, 587 * std::exp(0.22));
  EXPECT_GT(last, 587);
  for (int p : {5, 13, 29}) {
    const std::string note = str(set(ASTM_B625, p, 0, 1).note);
    EXPECT_NE(std::string::npos, note.find("hardness HV 174")) << p;
    EXPECT_EQ(std::string::npos, note.find("HRB")) << p;
  }
}

// Stress rupture: Incoloy 028's lines at 550 C to 700 C and Incoloy 330's at
// 1000 F to 2200 F lie on their master curves, at the converted test
// temperatures.
TEST(FeAlloysP132, RuptureOnTheMasterCurves) {
  expectMasterCurve(s().find(INCOLOY028, RUPTURE, 0, 4), s().orientation(INCOLOY028, RUPTURE, 0, 4),
                    {20.5, 823, 974, 5}, 20.167, 24.815);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY028, RUPTURE, 0, {0, 1, 2, 3}, 4, 20.5, 0.002);
  for (int o = 0; o < 4; ++o) s().expectReferenceTemperature({INCOLOY028, RUPTURE, 0, o, celsius(550 + 50 * o)});
  expectMasterCurve(s().find(INCOLOY330, RUPTURE, 0, 12), s().orientation(INCOLOY330, RUPTURE, 0, 12),
                    {14.2, 810, 1478, 15}, 13.14, 25.42);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY330, RUPTURE, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12,
                                            14.2, 1e-6);
  const double temps[] = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2200};
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(o);
    s().expectReferenceTemperature({INCOLOY330, RUPTURE, 0, o, fahrenheit(temps[o])});
    EXPECT_EQ(100, set(INCOLOY330, RUPTURE, 0, o).getTemperature(0));
    EXPECT_EQ(o < 9 ? 1e5 : o == 9 ? 1e4 : 1e3, set(INCOLOY330, RUPTURE, 0, o).getTemperature(1));
  }
  EXPECT_EQ("tested at $$2200F$$", s().orientationLabel(INCOLOY330, RUPTURE, 0, 11));
  EXPECT_EQ(nullptr, s().find(INCOLOY330, RUPTURE, 0, 13));
}

// Creep strength for 1 % and 2 % total strain: the lines at 1200 F to
// 1600 F on their master curves, 2 % taking more stress than 1 % and
// neither reaching the rupture stress; the 1800 F lines, beyond the master
// curves' data, keep the 1600 F lines' ratio to the rupture stress.
TEST(FeAlloysP132, CreepStrength) {
  expectMasterCurve(s().find(INCOLOY330, CREEP, 0, 4), s().orientation(INCOLOY330, CREEP, 0, 4), {13.4, 921, 1145, 9},
                    13.281, 19.897);
  expectMasterCurve(s().find(INCOLOY330, CREEP, 1, 4), s().orientation(INCOLOY330, CREEP, 1, 4), {15.5, 921, 1145, 10},
                    15.228, 22.3);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY330, CREEP, 0, {0, 1, 2}, 4, 13.4, 1e-6);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY330, CREEP, 1, {0, 1, 2}, 4, 15.5, 1e-6);
  const double temps[] = {1200, 1400, 1600, 1800};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      s().expectExtras({INCOLOY330, CREEP, q, o, q + 1.0, 1e10, 1});
      if (o == 4) continue;
      const double T = fahrenheit(temps[o]);
      s().expectReferenceTemperature({INCOLOY330, CREEP, q, o, T});
      for (double t : {10.0, 100.0, 1000.0, 1e4}) {
        EXPECT_LT(at(INCOLOY330, CREEP, q, o, t), 0.9 * rupture330(T, t)) << t;
        if (q == 1) {
          EXPECT_GT(at(INCOLOY330, CREEP, 1, o, t), at(INCOLOY330, CREEP, 0, o, t)) << t;
        }
      }
    }
  for (int q = 0; q < 2; ++q)
    for (double t : {10.0, 1000.0, 1e4}) {
      const double ratio1600 = at(INCOLOY330, CREEP, q, 2, t) / rupture330(fahrenheit(1600), t);
      EXPECT_NEAR(ratio1600, at(INCOLOY330, CREEP, q, 3, t) / rupture330(fahrenheit(1800), t), 1e-4) << t;
    }
}

// Isochronous curves: a line through zero to the first strain, then through
// the creep strengths at 1 % and 2 %, rising with strain to 5 % under the
// rupture stress, and falling with time; the labels and notes write 1000 h
// and 10000 h with commas while the extra value is the plain number of
// hours.  1200 F has no curves for 0.1 h and 1 h.
TEST(FeAlloysP132, IsochronousCurves) {
  for (const Isochronous& c : ISOCHRONOUS_SETS) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = set(INCOLOY330, ISOCHRONOUS, c.phase, c.orientation);
    const double T = fahrenheit(c.fahrenheit);
    s().expectReferenceTemperature({INCOLOY330, ISOCHRONOUS, c.phase, c.orientation, T});
    s().expectExtras({INCOLOY330, ISOCHRONOUS, c.phase, c.orientation, c.hours, 1e10, 1});
    EXPECT_EQ(std::string(c.shown) + " h", s().orientationLabel(INCOLOY330, ISOCHRONOUS, c.phase, c.orientation));
    const double e1 = d.getTemperature(1), e2 = d.getTemperature(2);
    EXPECT_EQ("mill annealed, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(e1, c.shown)), str(d.note));
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0.05, d.getTemperature(3));
    EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find(' ')) << "one linear term";
    EXPECT_EQ(0, valueAt(d, ISOCHRONOUS, 0));
    for (double e : {e1, e2}) {
      const double v = valueAt(d, ISOCHRONOUS, e);
      EXPECT_NEAR(v, valueAt(d, ISOCHRONOUS, e * (1 + 1e-9)), 1e-3 * v) << e;
    }
    for (int q : {0, 1}) {
      const double strain = 0.01 * (q + 1), expected = creep330(q, T, c.hours);
      EXPECT_NEAR(expected, valueAt(d, ISOCHRONOUS, strain), 0.005 * expected) << strain;
    }
    EXPECT_LT(valueAt(d, ISOCHRONOUS, 0.05), rupture330(T, c.hours));
    HandbookCheck::Family::expectMonotone(s().record(2), ISOCHRONOUS, c.phase, c.orientation, d, false, 5e-4);
  }
  for (int q = 0; q < 3; ++q)
    for (double e : {0.002, 0.005, 0.01, 0.02, 0.05}) {
      double last = 1e9;
      for (int o = 0; o < 6; ++o) {
        const BlockOfData* d = s().find(INCOLOY330, ISOCHRONOUS, q, o);
        EXPECT_EQ(q == 0 && o < 2, d == nullptr) << q << "|" << o;
        if (!d) continue;
        const double v = valueAt(*d, ISOCHRONOUS, e);
        EXPECT_LT(v, last) << q << "|" << o << " at " << e;
        last = v;
      }
    }
  EXPECT_EQ("tested at $$1400F$$, total strain, mill annealed", s().phaseLabel(INCOLOY330, ISOCHRONOUS, 1));
  EXPECT_EQ(0.00156, set(INCOLOY330, ISOCHRONOUS, 1, 1).getTemperature(1));
}
