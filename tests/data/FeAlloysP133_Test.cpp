// zDefineFeAlloysP133: Incoloy 800.  The record and its sets, the
// resistivity and conductivity pair, the expansion and elastic relations,
// the tensile curves, rupture on the quoted master curve, fatigue, the
// creep strengths from the creep-rate data against their master curves and
// the isochronous curves, and the minimum creep rate with its measured
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/FeAlloysP078_P085Support.h"
#include "data/FeAlloysP116_Support.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloy800(); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(INCOLOY800, p, q, o); }

double at(int p, int q, int o, double x) { return valueAt(set(p, q, o), p, x); }

constexpr int RUPTURE = 22, CREEP = 30, ISOCHRONOUS = 39, CREEP_RATE = 51;

const double CREEP_STRAINS[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double CREEP_C[] = {26, 23, 30, 24, 32.5, 26.5, 34.5};
const int CREEP_SPREAD[] = {11, 11, 17, 9, 20, 13, 22};
const double CREEP_TEMPS[] = {930, 1000, 1100, 1200, 1300};

/// The first and last isochronous orientation (time) of each temperature.
const int FIRST_TIME[] = {4, 1, 0, 0, 1};
const double HOURS[] = {3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
const char* const TIMES[] = {"3", "10", "30", "100", "300"};

}  // namespace

TEST(FeAlloysP133, AppendsItsRecord) {
  expectRows(s(), 133,
             {{INCOLOY800,
               "Incoloy 800",
               {{0, "N08800"},
                {1, "1.4876"},
                {2, "X10NiCrAlTi32-20 / X10NiCrAlTi32-21 / FeNi32Cr21AlTi / NW8800"},
                {3, "NCF 800"},
                {4, "B163 / B366 / B407 / B408 / B409 / B514 / B515 / B564"},
                {7, "5871"},
                {8, "Z8NC32-21"}},
               "austenitic ATI 332",
               "39.5 Fe min, (30-35) Ni, (19-23) Cr, 0.1 C max, 1.5 Mn max, 1 Si max, 0.75 Cu max, (0.15-0.6) Al, "
               "(0.15-0.6) Ti (wt %)",
               150,
               4,
               1630.15,
               1658.15,
               "Fe Ni"}});
  EXPECT_EQ("Curie temperature = $$-175F$$", str(s().record(0).getMaterialNote()));
  s().expectVersionCounts(154, {{"988", 4}, {"948 988", 2}, {"994", 4}});
  EXPECT_EQ(154u, identifiers(s()).size());
  const double compressive[] = {269, 145, 287, 175};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(compressive[k], at(21, k / 2, k % 2, 293.15), 1e-6) << k;
}

// One curve for resistivity and conductivity; expansion, slope and density
// from dL/L; Poisson's ratio and the bulk modulus from E and G.
TEST(FeAlloysP133, PhysicalRelations) {
  expectTwin(set(2, 0, 0), set(10, 0, 0), "annealed");
  expectExpansionRelations(s(), INCOLOY800, 7.94, {320, 500, 800, 1144}, 1e-5);
  for (double t : {83.0, 293.0, 600.0, 1073.0}) {
    SCOPED_TRACE(t);
    const double e = at(3, 0, -1, t), g = at(11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(19, 0, -1, t), 0.003);
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(27, 0, -1, t), 0.01 * e * g / (3 * (3 * g - e)));
  }
  for (double t : {300.0, 600.0, 900.0, 1140.0}) {
    const double expected = at(1, 0, 0, t) / (4.184 * at(9, 0, -1, t) * at(24, 0, -1, t));
    EXPECT_NEAR(expected, at(25, 0, 0, t), 0.005 * expected) << t;
  }
  for (const auto& b : {std::make_pair(1, 973.0), std::make_pair(25, 773.0)})
    EXPECT_NEAR(at(b.first, 0, 0, b.second - 1e-9), at(b.first, 0, 0, b.second + 1e-9), 1e-5) << b.first;
}

// Tensile curves of the four product forms: continuous, yield under the
// tensile strength, cold-drawn rod strongest, the 2100 F anneal weakest.
TEST(FeAlloysP133, TensileCurves) {
  for (int p : {5, 13, 29})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(p, 0, o);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 1e-3) << p << "|" << o << " at " << x;
      }
    }
  for (int p : {5, 13})
    for (double t : {293.0, 600.0, 900.0}) {
      EXPECT_GT(at(p, 0, 0, t), at(p, 0, 1, t)) << p << " at " << t;
      EXPECT_GT(at(p, 0, 2, t), at(p, 0, 3, t)) << p << " at " << t;
    }
  // the elongation passes its minimum between 900 K and 1000 K
  for (int o = 1; o < 3; ++o) EXPECT_LT(at(29, 0, o, 922), at(29, 0, o, 700)) << o;
  const BlockOfData& ss = set(4, 0, 0);
  EXPECT_NEAR(330, valueAt(ss, 4, 0), 0.01 * 330);
  EXPECT_LT(valueAt(ss, 4, 0.215), 665 * std::exp(0.215));
  EXPECT_GT(valueAt(ss, 4, 0.215), 665);
  s().expectExtras({INCOLOY800, 4, 0, 0, 1e10, 1e10, 1});
}

// Rupture: the mill-annealed lines lie on the quoted master curve; the
// solution-annealed lines fall with time and temperature.
TEST(FeAlloysP133, StressRupture) {
  expectMasterCurve(s().find(INCOLOY800, RUPTURE, 0, 5), s().orientation(INCOLOY800, RUPTURE, 0, 5),
                    {18.5, 773, 978, 10}, 15.84, 22.02);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY800, RUPTURE, 0, {0, 1, 2, 3, 4}, 5, 18.5, 1e-6);
  s().expectReferenceTemperature({INCOLOY800, RUPTURE, 0, 0, celsius(500)});
  const double temps[] = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 2000};
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    s().expectReferenceTemperature({INCOLOY800, RUPTURE, 1, o, fahrenheit(temps[o])});
    HandbookCheck::Family::expectMonotone(s().record(0), RUPTURE, 1, o, set(RUPTURE, 1, o), true);
    if (o > 0) {
      EXPECT_LT(at(RUPTURE, 1, o, 1000), at(RUPTURE, 1, o - 1, 1000));
    }
  }
  EXPECT_EQ(1787, set(RUPTURE, 1, 1).getTemperature(1));
}

// Fatigue: the strain-life curves at R = -1 and 0.004/s fall with the
// number of cycles; the rotating-beam curves too, the 85 F and 800 F curves
// one and the same.
TEST(FeAlloysP133, Fatigue) {
  const int strainLife[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
  for (const auto& k : strainLife) {
    s().expectExtras({INCOLOY800, 14, k[0], k[1], -1, 0.004, 1});
    HandbookCheck::Family::expectMonotone(s().record(0), 14, k[0], k[1], set(14, k[0], k[1]), true);
  }
  s().expectExtras({INCOLOY800, 14, 2, 0, -1, 1e10, 1});
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < (q == 4 ? 5 : 1); ++o) {
      s().expectExtras({INCOLOY800, 6, q, o, -1, 1e10, 1});
      HandbookCheck::Family::expectMonotone(s().record(0), 6, q, o, set(6, q, o), true);
    }
  const BlockOfData &c85 = set(6, 4, 0), &c800 = set(6, 4, 1);
  ASSERT_EQ(2, c85.getNumOfEqu());
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(c85.getEquation(k)), str(c800.getEquation(k)));
  s().expectReferenceTemperature({INCOLOY800, 6, 4, 0, fahrenheit(85)});
  s().expectReferenceTemperature({INCOLOY800, 6, 4, 1, fahrenheit(800)});
}

// Creep strength from the creep-rate data: 35 lines at five temperatures and
// seven strains, ending at 100,000 h times the strain in per cent; more
// strain takes more stress, a higher temperature less; each master curve
// falls with the parameter and follows its lines within its stated spread
// and a margin.
TEST(FeAlloysP133, CreepStrength) {
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    expectMasterCurve(s().find(INCOLOY800, CREEP, q, 5), s().orientation(INCOLOY800, CREEP, q, 5),
                      {CREEP_C[q], 772, 978, CREEP_SPREAD[q]}, set(CREEP, q, 5).getTemperature(0),
                      set(CREEP, q, 5).getTemperature(1));
    HandbookCheck::Family::expectMonotone(s().record(0), CREEP, q, 5, set(CREEP, q, 5), true);
    FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY800, CREEP, q, {0, 1, 2, 3, 4}, 5, CREEP_C[q], 0.2);
    for (int o = 0; o < 6; ++o) s().expectExtras({INCOLOY800, CREEP, q, o, CREEP_STRAINS[q], 1e10, 1});
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = set(CREEP, q, o);
      EXPECT_EQ(100000 * CREEP_STRAINS[q], d.getTemperature(1)) << o;
      s().expectReferenceTemperature({INCOLOY800, CREEP, q, o, fahrenheit(CREEP_TEMPS[o])});
      HandbookCheck::Family::expectMonotone(s().record(0), CREEP, q, o, d, true);
      const double t = d.getTemperature(1);
      if (o > 0) {
        EXPECT_LT(at(CREEP, q, o, t), at(CREEP, q, o - 1, t)) << o;
      }
      if (q > 0) {
        EXPECT_GT(at(CREEP, q, o, t / 2), at(CREEP, q - 1, o, t / 2)) << o;
      }
    }
  }
}

// Isochronous curves: from zero stress, rising with strain, through the
// creep strengths at their strains and time, falling with time; the labels
// and notes write 1000 h and more with commas, the 100,000 h curves start
// their second segment at 1 %.
TEST(FeAlloysP133, IsochronousCurves) {
  int count = 0;
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = s().find(INCOLOY800, ISOCHRONOUS, q, o);
      ASSERT_EQ(o >= FIRST_TIME[q], d != nullptr);
      if (!d) continue;
      ++count;
      const std::string shown = o < 5 ? TIMES[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(HOURS[o]));
      EXPECT_EQ(shown + " h", s().orientationLabel(INCOLOY800, ISOCHRONOUS, q, o));
      const double x1 = d->getTemperature(1);
      EXPECT_EQ(o == 9 ? 0.01 : 0.005, x1);
      EXPECT_EQ("annealed, " + str(FunctionsForDataInput::getCreepRateStrain_IC_Note_no_LMP(x1, shown.c_str())),
                str(d->note));
      s().expectExtras({INCOLOY800, ISOCHRONOUS, q, o, HOURS[o], 1e10, 1});
      s().expectReferenceTemperature({INCOLOY800, ISOCHRONOUS, q, o, fahrenheit(CREEP_TEMPS[q])});
      EXPECT_EQ(0, valueAt(*d, ISOCHRONOUS, 0));
      HandbookCheck::Family::expectMonotone(s().record(0), ISOCHRONOUS, q, o, *d, false, 1e-4);
      for (int k = 1; k < d->getNumOfEqu(); ++k) {
        const double x = d->getTemperature(k), v = valueAt(*d, ISOCHRONOUS, x);
        EXPECT_NEAR(v, valueAt(*d, ISOCHRONOUS, x * (1 + 1e-9)), 1e-3 * v) << x;
      }
      // the creep strengths at the strains of the curve and this time
      for (int level = 0; level < 7; ++level) {
        const double strain = CREEP_STRAINS[level] / 100;
        const BlockOfData& line = set(CREEP, level, q);
        if (strain < x1 || strain > d->getTemperature(d->getNumOfEqu()) || HOURS[o] < line.getTemperature(0) ||
            HOURS[o] > line.getTemperature(1))
          continue;
        const double expected = valueAt(line, CREEP, HOURS[o]);
        EXPECT_NEAR(expected, valueAt(*d, ISOCHRONOUS, strain), 0.02 * expected) << strain;
      }
      if (o > FIRST_TIME[q]) {
        const BlockOfData& before = set(ISOCHRONOUS, q, o - 1);
        const double e = std::fmin(0.015, before.getTemperature(before.getNumOfEqu()));
        EXPECT_LT(valueAt(*d, ISOCHRONOUS, e), valueAt(before, ISOCHRONOUS, e));
      }
    }
  EXPECT_EQ(44, count);
  EXPECT_EQ(0.015, set(ISOCHRONOUS, 0, 4).getTemperature(2));
  EXPECT_EQ(0.04, set(ISOCHRONOUS, 4, 1).getTemperature(5));
}

// Minimum creep rate at 1400 F with the measured points: the fitted lines
// pass through the cloud of their points, the stress rising with the rate.
TEST(FeAlloysP133, MinimumCreepRate) {
  const int points[] = {15, 14, 15, 15};
  for (int k = 0; k < 4; ++k) {
    const int q = k % 2, o = k / 2;
    SCOPED_TRACE(k);
    const BlockOfData& d = set(CREEP_RATE, q, o);
    s().expectReferenceTemperature({INCOLOY800, CREEP_RATE, q, o, fahrenheit(1400)});
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    const Orientation* orientation = s().orientation(INCOLOY800, CREEP_RATE, q, o);
    ASSERT_NE(nullptr, orientation);
    ASSERT_TRUE(orientation->hasRawData());
    const std::vector<FXString> raw = orientation->getRawData().getDataPoints();
    ASSERT_EQ((size_t)points[k], raw.size());
    double sum = 0;
    for (const auto& p : raw) {
      double rate = 0, stress = 0;
      ASSERT_EQ(2, std::sscanf(p.text(), "%lf %lf", &rate, &stress));
      sum += std::log(valueAt(d, CREEP_RATE, rate) / stress);
    }
    EXPECT_NEAR(0, sum / raw.size(), 0.02);
    EXPECT_LT(valueAt(d, CREEP_RATE, d.getTemperature(0)), valueAt(d, CREEP_RATE, d.getTemperature(1)));
  }
}
