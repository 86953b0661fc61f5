// zDefineFeAlloysP146: UNS S32760 (Zeron 100), 7-Mo Plus and UNS S34565.
// The records and their sets, Zeron 100's wrought and cast resistivities, the
// expansion, density and diffusivity relations, the two-segment strengths
// meeting at their breakpoints, and the tension curves of solution-treated
// and hydrogen-charged material.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return zeron100To4565(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int WROUGHT = 0, CAST = 1;           // the orientations of Zeron 100's resistivity
constexpr int STRIP = 0, BAR = 1, TUBING = 2;  // the product forms of 7-Mo Plus

}  // namespace

TEST(FeAlloysP146, AppendsItsRecords) {
  expectRows(
      s(), 146,
      {{S32760,
        "UNS S32760 / J93380",
        {{0, "S32760 / J93380"},
         {1, "1.4501"},
         {2, "X2CrNiMoCuWN25-7-4"},
         {4,
          "A790 / A928 / A789 / A182 / A988 / A240 / A276 / A479 / A473 / A314 / A815 / A351 / A890 / A995 / "
          "A320"}},
        "duplex Zeron 100 10028-7 10088-2",
        "bal. Fe, (24-26) Cr, (6-8) Ni, (3-4) Mo, (0.5-1) W, (0.5-1) Cu, 0.03 C max, (0.2-0.3) N (wt %)",
        24,
        0,
        0,
        0},
       {MO7_PLUS,
        "7-Mo Plus",
        {{0, "S32950"}},
        "",
        "bal. Fe, (26-29) Cr, (3.5-5.2) Ni, (1-2.5) Mo, (0.15-0.35) N, 0.03 C max, 2 Mn max, 0.035 P max, 0.01 S "
        "max, 0.6 Si max (wt %)",
        14,
        0,
        0,
        0},
       {S34565,
        "UNS S34565",
        {{0, "S34565"}, {1, "1.4565"}, {2, "X3CrNiMnMoNbN23-17-5-3 / X2CrNiMnMoN25-18-6-5"}},
        "super austenitic 4565",
        "bal. Fe, (23-26) Cr, (16-19) Ni, (3.5-5) Mo, (3.5-6.5) Mn, 0.15 Nb max, 0.03 C max, (0.3-0.6) N (wt %)",
        8,
        0,
        0,
        0}});
  s().expectVersionCounts(46, {{"956", 6}});
  EXPECT_EQ("", str(set(MO7_PLUS, 1, 0).note));
}

// Zeron 100's wrought and cast resistivities stand only at orientation level,
// each under both properties; the phase-level place stays empty.
TEST(FeAlloysP146, WroughtAndCastResistivity) {
  const std::string base = "Zeron 100, duplex stainless steel, 50% +/- 15% ferrite";
  expectTwin(set(S32760, 2, 0, WROUGHT), set(S32760, 10, 0, WROUGHT), "wrought " + base);
  expectTwin(set(S32760, 2, 0, CAST), set(S32760, 10, 0, CAST), "cast " + base);
  EXPECT_EQ(nullptr, s().find(S32760, 2, 0, -1));
  EXPECT_EQ(nullptr, s().find(S32760, 10, 0, -1));
  for (int o : {WROUGHT, CAST}) {
    EXPECT_NEAR(1.0, at(S32760, 2, 0, o, 293) * at(S32760, 10, 0, o, 293), 1e-12) << o;
  }
  EXPECT_GT(at(S32760, 2, 0, CAST, 293), at(S32760, 2, 0, WROUGHT, 293));
  EXPECT_EQ(800.0, set(S32760, 1, 0).getTemperature(1));
  EXPECT_NE(std::string::npos, str(set(S32760, 1, 0).getReference()).find("|||"));
}

// Expansion, mean coefficient and slope agree; densities follow from the
// room-temperature density and the expansion; Zeron 100's diffusivity from its
// conductivity, specific heat and density.
TEST(FeAlloysP146, ExpansionDensityAndDiffusivity) {
  expectExpansionRelations(s(), S32760, 7.8, {350, 450, 570}, 2e-5);
  const struct {
    long uid;
    double rho293, last, meanTolerance, slopeTolerance;
  } records[] = {{MO7_PLUS, 7.74, 1088.71, 1e-3, 1e-3}, {S34565, 8.0, 773.16, 0.01, 0.02}};
  for (const auto& r : records)
    for (double f : {0.2, 0.6, 0.98}) {
      const double t = 293 + f * (r.last - 293), e = at(r.uid, 0, 0, -1, t);
      SCOPED_TRACE(testing::Message() << r.uid << " at " << t);
      EXPECT_NEAR(0, at(r.uid, 0, 0, -1, 293), 1e-9);
      EXPECT_NEAR(e / (t - 293), at(r.uid, 8, 0, -1, t), r.meanTolerance * at(r.uid, 8, 0, -1, t));
      const double slope = at(r.uid, 0, 0, -1, t + 0.5) - at(r.uid, 0, 0, -1, t - 0.5);
      EXPECT_NEAR(slope, at(r.uid, 16, 0, -1, t), r.slopeTolerance * slope);
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), at(r.uid, 24, 0, -1, t), 0.001 * r.rho293);
    }
  expectDiffusivityRelation(s(), S32760, {293, 430, 573.16}, 0.002);
}

// Two-segment curves meet at their inner breakpoints; the strip's yield and
// elongation end on a constant; the forms keep their order of strength.
TEST(FeAlloysP146, StrengthCurves) {
  expectSegmentsMeet(s(), {5, 13, 29}, 1e-4);
  expectFlatSegment(set(MO7_PLUS, 13, 0, STRIP), 13, 1);
  expectFlatSegment(set(MO7_PLUS, 29, 0, STRIP), 29, 1);
  EXPECT_NEAR(433.915441, at(MO7_PLUS, 13, 0, STRIP, 600), 1e-6);
  EXPECT_NEAR(23, at(MO7_PLUS, 29, 0, STRIP, 600), 1e-9);
  EXPECT_EQ(273.0, set(S34565, 5, 0).getTemperature(0));
  for (double t : {293.0, 423.0, 573.0}) {
    EXPECT_LT(at(S32760, 13, 0, 0, t), at(S32760, 13, 0, 2, t)) << t;  // cast under plate
    EXPECT_LT(at(S32760, 13, 0, 2, t), at(S32760, 13, 0, 1, t)) << t;  // thick plate under thin
    EXPECT_LT(at(MO7_PLUS, 13, 0, BAR, t), at(MO7_PLUS, 13, 0, TUBING, t)) << t;
  }
}

// Tension of Zeron 100 at 20 C: each curve carries its rate and the tested
// lot, starts near the yield its note states and rises to about the true
// tensile strength at its last strain.
TEST(FeAlloysP146, TensionCurvesOfZeron100) {
  const Material& zeron = s().record(0);
  const double rates[] = {1e-4, 0.001, 0.01};
  const struct {
    int phase, orientation;
    double uts, ys, uniform;
  } curves[] = {{0, 0, 805, 595, 24},  {0, 1, 795, 590, 22}, {0, 2, 810, 595, 23},
                {1, 0, 760, 740, 3.1}, {1, 1, 860, 855, 16}, {1, 2, 845, 640, 17}};
  EXPECT_EQ("solution treated, H charged", str(DataTest::phaseLabel(zeron, 4, 1)));
  EXPECT_EQ("tested at $$20C$$, EE(1^-4)EE/s", str(DataTest::orientationLabel(zeron, 4, 1, 0)));
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = set(S32760, 4, c.phase, c.orientation);
    EXPECT_EQ(rates[c.orientation], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_NE(std::string::npos, str(d.getComposition()).find("25.1 Cr"));
    EXPECT_NEAR(c.ys, valueAt(d, 4, 0.002), 0.1 * c.ys);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(c.uts * (1 + c.uniform / 100), valueAt(d, 4, end), 0.03 * c.uts);
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(valueAt(d, 4, end * k / 20), valueAt(d, 4, end * (k - 1) / 20)) << end * k / 20;
    }
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, 4, x - 1e-9), valueAt(d, 4, x + 1e-9), 0.01) << x;
    }
  }
}
