// zDefineFeAlloysP137: Incoloy A-286.  The record and its 172 sets, the
// resistivity and conductivity pairs, the expansion, diffusivity and elastic
// relations, the tensile and stress-strain families, and the creep data read
// from one another: rupture curves from their master curves, isochronous
// curves from the creep strengths, creep-rate curves through their points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloyA286(); }

const Material& a286() { return s().record(0); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(INCOLOY_A286, p, q, o); }

double at(int p, int q, int o, double x) { return valueAt(set(p, q, o), p, x); }

double fToK(double f) { return (f - 32) / 1.8 + 273.15; }

int orientations(int p, int q) {
  int n = 0;
  while (DataTest::orientation(a286(), p, q, n)) ++n;
  return n;
}

}  // namespace

TEST(FeAlloysP137, AppendsItsRecord) {
  expectRows(s(), 137,
             {{INCOLOY_A286,
               "Incoloy A-286",
               {{0, "S66286"},
                {1, "1.4980 / 1.4944"},
                {2, "X5NiCrTi2615 / X4NiCrTi25-15"},
                {3, "SUH 660"},
                {4, "A453 / A638"},
                {5, "660"},
                {6, "J467"},
                {7, "5525 / 5728 / 5731 / 5732 / 5734 / 5735 / 5736 / 5737 / 5804 / 5805 / 5858 / 5895"}},
               "PW 1029 GE B50T1181 GE B50T81 GE C50TF78 GE C50TF27 GE C50TF20 MR0175 T200",
               "bal. Fe, (24-27) Ni, (13.5-16) Cr, (1.9-2.35) Ti, (1-1.5) Mo, 2 Mn max, 1 Si max, (0.1-0.5) V, 0.08 C "
               "max, 0.35 Al max, 0.03 S max, (0.001-0.01) B (wt %)",
               172,
               0,
               1643.15,
               1673.15,
               "Fe"}});
  s().expectVersionCounts(172, {{"988", 9}, {"994", 35}});
}

// One resistivity polynomial per phase under both properties: 9.07e-7 ohm-m
// at 293 K and its reciprocal.
TEST(FeAlloysP137, ResistivityAndConductivity) {
  expectTwin(set(2, 0), set(10, 0), "precipitation hardened");
  expectTwin(set(2, 1), set(10, 1), "corrected for thermal expansion");
  EXPECT_NEAR(9.07e-7, at(2, 0, -1, 293), 0.005e-7);
  EXPECT_NEAR(1 / at(2, 0, -1, 293), at(10, 0, -1, 293), 1);
  for (int p : {24, 1, 25, 9, 16}) EXPECT_EQ(0, set(p, 1).getRefTemperatureK()) << p;
  for (int p : {0, 8}) EXPECT_EQ(1719, set(p, 1).getRefTemperatureK()) << p;
}

// The supplied density, mean coefficient and slope follow from the quoted
// expansion of the solid, those of the melt from its density; the
// diffusivities from conductivity, specific heat and density; Poisson's
// ratio and the bulk modulus from E and G.
TEST(FeAlloysP137, PhysicalRelations) {
  for (double t : {30.0, 150.0, 250.0, 340.0, 500.0, 800.0, 1100.0}) {
    SCOPED_TRACE(t);
    const double e = at(0, 0, -1, t);
    EXPECT_NEAR(7.94 / std::pow(1 + e, 3), at(24, 0, -1, t), 1e-4);
    if (std::fabs(t - 293) > 25) {
      EXPECT_NEAR(e / (t - 293), at(8, 0, -1, t), 0.01 * at(8, 0, -1, t));
    }
    if (t > 144) {
      EXPECT_NEAR(at(0, 0, -1, t + 0.5) - at(0, 0, -1, t - 0.5), at(16, 0, -1, t), 0.02 * at(16, 0, -1, t));
    }
  }
  for (double t : {1800.0, 2100.0, 2450.0}) {
    const double e = at(0, 1, -1, t);
    EXPECT_NEAR(std::cbrt(at(24, 1, -1, 1719) / at(24, 1, -1, t)) - 1, e, 1e-5) << t;
    EXPECT_NEAR(e / (t - 1719), at(8, 1, -1, t), 0.01 * at(8, 1, -1, t)) << t;
    const double d = at(1, 1, -1, t) / (4.184 * at(9, 1, -1, t) * at(24, 1, -1, t));
    EXPECT_NEAR(d, at(25, 1, -1, t), 0.005 * d) << t;
  }
  for (int o : {0, 1})
    for (double t : {300.0, 600.0, 880.0, 950.0}) {
      const double d = at(1, 0, o, t) / (4.184 * at(9, 0, -1, t) * at(24, 0, -1, t));
      EXPECT_NEAR(d, at(25, 0, o, t), 0.01 * d) << o << " at " << t;
    }
  EXPECT_EQ(1000, set(25, 0, 0).getTemperature(4));
  EXPECT_EQ(1088, set(25, 0, 1).getTemperature(4));
  for (double t : {50.0, 293.0, 700.0, 1050.0}) {
    const double e = at(3, 0, -1, t), g = at(11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(19, 0, -1, t), 0.015 * (e / (2 * g) - 1)) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(27, 0, -1, t), 0.025 * at(27, 0, -1, t)) << t;
  }
}

// The tensile and stress-strain families: their shape, the quoted segments
// meeting where they should, the hot-compression batch and rates.
TEST(FeAlloysP137, TensileAndStressStrainFamilies) {
  const struct {
    int p, q, orientations;
  } counts[] = {{4, 0, 4}, {4, 1, 3},  {4, 2, 9},  {4, 3, 12}, {12, 0, 8}, {5, 0, 2},
                {5, 1, 1}, {13, 0, 2}, {13, 1, 1}, {29, 0, 1}, {29, 1, 1}};
  for (const auto& c : counts) EXPECT_EQ(c.orientations, orientations(c.p, c.q)) << c.p << "|" << c.q;
  EXPECT_NEAR(772.3, at(5, 1, 0, 922 - 1e-9), 0.1);
  EXPECT_NEAR(772.3, at(5, 1, 0, 922 + 1e-9), 0.1);
  EXPECT_NEAR(1003.6, at(4, 1, 0, 0.045 - 1e-9), 0.2);
  EXPECT_NEAR(1003.6, at(4, 1, 0, 0.045 + 1e-9), 0.2);
  EXPECT_EQ(958, set(29, 1, 0).getTemperature(1));
  EXPECT_EQ(922, set(5, 1, 0).getTemperature(1));
  s().expectReferenceTemperature({INCOLOY_A286, 4, 0, 2, 77.6});
  s().expectReferenceTemperature({INCOLOY_A286, 4, 0, 3, 20.4});
  EXPECT_NEAR(fToK(-110), set(4, 0, 1).getRefTemperatureK(), 1e-9);
  for (int o = 0; o < 4; ++o) {
    s().expectExtras({INCOLOY_A286, 4, 0, o, 1e10, 1e10, 1});
    const std::string label = str(DataTest::orientationLabel(a286(), 4, 0, o));
    EXPECT_EQ("unknown strain rate", label.substr(label.size() - 19)) << o;
  }
  // colder tests are stronger; every curve hardens and meets at its breakpoints
  for (int o = 1; o < 4; ++o) EXPECT_GT(at(4, 0, o, 0.1), at(4, 0, o - 1, 0.1)) << o;
  DataTest::forEachDataSet(a286(), [](int p, int q, int o, const BlockOfData& d) {
    if (p != 4 && p != 12) return;
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_LT(valueAt(d, p, 0.0), valueAt(d, p, end)) << p << "|" << q << "|" << o;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.002 * valueAt(d, p, x)) << p << "|" << o;
    }
  });
  // faster hot compression needs more stress, hotter less
  for (int o : {1, 2, 3, 5, 6, 7}) EXPECT_GT(at(12, 0, o, 0.3), at(12, 0, o - 1, 0.3)) << o;
  for (int o = 0; o < 4; ++o) EXPECT_GT(at(12, 0, o, 0.3), at(12, 0, o + 4, 0.3)) << o;
  EXPECT_NEAR(1223.15, set(12, 0, 0).getRefTemperatureK(), 1e-9);
}

// Rupture curves lie on their master curves; sets 69 and 70 share a text.
TEST(FeAlloysP137, RuptureFollowsItsMasterCurves) {
  expectSameSegments(set(22, 0, 0), set(22, 0, 1));
  const BlockOfData& bar = set(22, 0, 9);
  const BlockOfData& sheet = set(22, 1, 3);
  EXPECT_EQ(20, bar.getLMP_Constant());
  EXPECT_EQ(588, bar.getLMP_MinT());
  EXPECT_EQ(1089, bar.getLMP_MaxT());
  EXPECT_EQ(30, sheet.getLMP_Constant());
  const struct {
    int q, o;
    double f, c;
    const BlockOfData& master;
  } curves[] = {{0, 2, 800, 20, bar},    {0, 3, 1000, 20, bar},   {0, 4, 1100, 20, bar},
                {0, 5, 1200, 20, bar},   {0, 6, 1300, 20, bar},   {0, 7, 1350, 20, bar},
                {1, 0, 1200, 30, sheet}, {1, 1, 1350, 30, sheet}, {1, 2, 1500, 30, sheet}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.q << "|" << c.o);
    EXPECT_EQ(c.c, c.master.getLMP_Constant());
    expectOnMasterCurve(set(22, c.q, c.o), 22, c.master, fToK(c.f), 0.01);
  }
}

// Creep strengths of the 1962 sheet and its isochronous curves at the
// strain levels and hold times (set 122 meets set 107 at 1 h); the 1,000 h
// label; the compilation bar stock likewise.
TEST(FeAlloysP137, IsochronousCurvesReadFromTheCreepStrengths) {
  EXPECT_NEAR(363.27, at(39, 0, 0, 0.0005 - 1e-12), 0.01);
  EXPECT_NEAR(363.27, at(39, 0, 0, 0.0005 + 1e-12), 0.01);
  EXPECT_NEAR(at(30, 0, 0, 1), at(39, 0, 0, 0.0005), 0.01);
  // the strain levels of the creep-strength phases, 0.05 % to 1 %
  const double strains[] = {0.0005, 0.001, 0.003, 0.005, 0.01};
  const double f1962[] = {1200, 1350, 1500};
  for (int isoPhase = 0; isoPhase < 5; ++isoPhase)
    for (int o = 0; DataTest::orientation(a286(), 39, isoPhase, o); ++o) {
      const BlockOfData& iso = set(39, isoPhase, o);
      const double hours = iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      for (int level = 0; level < 5; ++level) {
        const double e = strains[level];
        bool breakpoint = false;
        for (int k = 1; k <= iso.getNumOfEqu(); ++k) breakpoint |= std::fabs(iso.getTemperature(k) - e) < 1e-12;
        if (!breakpoint) continue;
        // the creep-strength set of that strain: phases 0-4 by temperature, 5-8 and 9-12 by heat treatment
        const int q = isoPhase < 3 ? level : (isoPhase == 3 ? 5 : 9) + level - 1, so = isoPhase < 3 ? isoPhase : 0;
        const BlockOfData& cs = set(30, q, so);
        if (hours < cs.getTemperature(0) - 1e-9 || hours > cs.getTemperature(cs.getNumOfEqu()) + 1e-9) continue;
        SCOPED_TRACE(testing::Message() << "isochronous " << isoPhase << "|" << o << " at " << e);
        EXPECT_NEAR(valueAt(cs, 30, hours), valueAt(iso, 39, e), 0.005 * valueAt(cs, 30, hours));
        if (isoPhase < 3) {
          EXPECT_NEAR(fToK(f1962[isoPhase]), iso.getRefTemperatureK(), 1e-9);
        }
      }
    }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(a286(), 39, 1, 5)));
  EXPECT_EQ(1000, set(39, 1, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.05, set(30, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(7, orientations(39, 3));
  EXPECT_EQ(6, orientations(39, 4));
}

// Fatigue metadata and temperatures, creep-rate curves through their points.
TEST(FeAlloysP137, FatigueAndCreepRates) {
  s().expectReferenceTemperature({INCOLOY_A286, 6, 0, 0, 950});
  s().expectReferenceTemperature({INCOLOY_A286, 6, 2, 4, 950});
  EXPECT_NEAR(fToK(1000), set(6, 0, 1).getRefTemperatureK(), 1e-9);
  s().expectExtras({INCOLOY_A286, 6, 4, 0, 0, 1e10, 2});
  s().expectExtras({INCOLOY_A286, 6, 6, 4, 0.74, 1e10, 3.4});
  s().expectExtras({INCOLOY_A286, 6, 2, 0, -0.6, 1e10, 1});
  EXPECT_NEAR(655.0, at(51, 2, 0, 1.388889e-9), 0.5);
  EXPECT_NEAR(689.5, at(51, 2, 0, 5.555556e-9), 0.5);
  const struct {
    int q, o, points;
  } rates[] = {{0, 0, 5}, {0, 1, 6}, {1, 0, 6}, {1, 1, 0}, {1, 2, 0}, {2, 0, 2},
               {2, 1, 7}, {2, 2, 6}, {2, 3, 6}, {3, 0, 3}, {3, 1, 5}, {3, 2, 5}};
  for (const auto& r : rates) {
    const Orientation* o = DataTest::orientation(a286(), 51, r.q, r.o);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(r.points > 0, o->hasRawData()) << r.q << "|" << r.o;
    if (!o->hasRawData()) continue;
    const std::vector<FXString> raw = o->getRawData().getDataPoints();
    ASSERT_EQ(r.points, (int)raw.size());
    // a least-squares line through its points (of ln stress for the ln-ln
    // sets): the residuals sum to zero
    if (r.q == 2 && r.o == 0) continue;  // the quoted line, checked above
    const bool lnLn = set(51, r.q, r.o).getEquationType() == 3;
    double residuals = 0, sum = 0;
    for (const FXString& p : raw) {
      double rate = 0, stress = 0;
      std::sscanf(p.text(), "%lf %lf", &rate, &stress);
      const double fitted = at(51, r.q, r.o, rate);
      residuals += lnLn ? std::log(stress / fitted) : stress - fitted;
      sum += lnLn ? std::log(stress) : stress;
    }
    EXPECT_NEAR(0, residuals, 1e-7 * sum) << r.q << "|" << r.o;
  }
  EXPECT_EQ("2.638889E-08 413.7", str(DataTest::orientation(a286(), 51, 3, 1)->getRawData().getDataPoints()[1]));
}
