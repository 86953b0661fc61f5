// The unfilled Ultramid A3K and A3U30 grades (zDefineNylonsPolyamidesP49):
// counts and metadata, the grades named polyamides where their source says
// polyimide, A3K's creep family (isochronous curves, creep strengths and
// their Larson-Miller master curves agreeing with one another), its moduli by
// moisture, stress-strain curves and isobars, and both grades' expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(49, 49, 4, 2);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

constexpr long A3K = 3049, A3U30 = 11834;

// The strength (MPa) the master curve of the creep level q gives at T (K)
// after t hours.
double masterStrength(int q, double T, double t) {
  const BlockOfData& d = run().at(A3K, P::CREEP_STRENGTH, q, 2);
  return std::exp(DataTest::polynomialValue(d.getEquation(0), T * (d.getLMP_Constant() + std::log10(t)) / 1000));
}

TEST(NylonsP49_Ultramid, AppendsTwoGrades) {
  expectRecordCounts(run(), {{A3K, 42, 14}, {A3U30, 10, 16}}, 82);
  expectGradeMetadata(run(), {{A3K, 0, 533.15, 0, 36, true}, {A3U30, 0, 533.15, 0, 36, true}});
  for (int o = 0; o < 2; ++o) {
    expectResistivityPair(run(), A3K, 0, o);
    expectResistivityPair(run(), A3U30, 0, o);
  }
  // A3U30 gives its surface resistivity conditioned only.
  EXPECT_EQ("conditioned", run().phaseLabel(A3U30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(A3U30, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
}

// The source calls the grades polyimides; they are polyamide 66.
TEST(NylonsP49_Ultramid, GradesAreNamedPolyamides) {
  for (long uid : {A3K, A3U30}) expectNamedPolyamide(run(), uid);
}

// Each level's strengths at 23 and 120 C and its master curve, in that order;
// the master curves' constants, ranges and spreads; the 1 % curve through the
// brochure's 70 C value for 1 h.
TEST(NylonsP49_Ultramid, MasterCurves) {
  const struct {
    double strain, C, p0, p1;
    int spread;
  } levels[] = {{1, 7, 2.36, 4.33, 10}, {1.5, 8, 2.66, 4.72, 10}, {2, 9, 2.66, 4.72, 8}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(A3K, P::CREEP_STRENGTH, q, 0));
    EXPECT_EQ("tested at $$120C$$", run().orientationLabel(A3K, P::CREEP_STRENGTH, q, 1));
    EXPECT_EQ("Master curve (LMP)", run().orientationLabel(A3K, P::CREEP_STRENGTH, q, 2));
    const BlockOfData& d = run().at(A3K, P::CREEP_STRENGTH, q, 2);
    EXPECT_EQ(6, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(levels[q].C, d.getLMP_Constant());
    EXPECT_EQ(296, d.getLMP_MinT());
    EXPECT_EQ(394, d.getLMP_MaxT());
    EXPECT_EQ(levels[q].spread, d.getLMP_info().getPercentSpread());
    EXPECT_EQ(levels[q].p0, d.getTemperature(0));
    EXPECT_EQ(levels[q].p1, d.getTemperature(1));
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(levels[q].strain,
                run().at(A3K, P::CREEP_STRENGTH, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_NEAR(7.8711, masterStrength(0, 343.15, 1), 1e-4);
  const BlockOfData& oneHour = run().at(A3K, P::ISOCHRONOUS_CREEP, 1, 0);
  EXPECT_NEAR(7.8711, segmentValue(oneHour, 0, 0.01), 1e-4);
  EXPECT_NEAR(7.8711, segmentValue(oneHour, 1, 0.01), 1e-4);
}

// The chain of the creep data: the isochronous curves at 23 and 120 C meet
// the creep strengths at 1, 1.5 and 2 % at their times; those at 70 C meet
// the master curves at 343.15 K (the brochure's 1 h curve within 2.5 %); the
// master curves of 1.5 and 2 % lie within their spread of the strengths at 23
// and 120 C.
TEST(NylonsP49_Ultramid, CreepDataAgree) {
  const struct {
    int isoPhase, csOrientation;
    double T;
    std::vector<double> hours;
  } temps[] = {{0, 0, 296.15, {10, 1000, 10000, 100000}}, {2, 1, 393.15, {10, 1000, 10000}}};
  const double strains[] = {0.01, 0.015, 0.02};
  for (const auto& t : temps) {
    for (size_t k = 0; k < t.hours.size(); ++k) {
      const BlockOfData& iso = run().at(A3K, P::ISOCHRONOUS_CREEP, t.isoPhase, (int)k);
      EXPECT_EQ(t.hours[k], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(t.T, iso.getRefTemperatureK());
      for (int q = 0; q < 3; ++q) {
        const double cs = at(A3K, P::CREEP_STRENGTH, q, t.csOrientation, t.hours[k]);
        EXPECT_NEAR(cs, valueAt(iso, P::ISOCHRONOUS_CREEP, strains[q]), 0.01 * cs)
            << t.T << " K, " << t.hours[k] << " h";
        if (q > 0 && t.hours[k] <= 10000) {
          const double spread = run().at(A3K, P::CREEP_STRENGTH, q, 2).getLMP_info().getPercentSpread() / 100.0;
          EXPECT_NEAR(cs, masterStrength(q, t.T, t.hours[k]), spread * cs) << t.T << " K, " << t.hours[k] << " h";
        }
      }
    }
  }
  const double hours70[] = {1, 10, 30, 100, 300, 1000, 3000, 10000, 30000};
  for (int k = 0; k < 9; ++k) {
    const BlockOfData& iso = run().at(A3K, P::ISOCHRONOUS_CREEP, 1, k);
    EXPECT_EQ(hours70[k], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int q = 0; q < 3; ++q) {
      const double s = masterStrength(q, 343.15, hours70[k]);
      EXPECT_NEAR(s, valueAt(iso, P::ISOCHRONOUS_CREEP, strains[q]), (k == 0 ? 0.025 : 0.005) * s)
          << hours70[k] << " h";
    }
  }
  // Thousands separators from 1,000 h on.
  EXPECT_EQ("300 h", run().orientationLabel(A3K, P::ISOCHRONOUS_CREEP, 1, 4));
  EXPECT_EQ("1,000 h", run().orientationLabel(A3K, P::ISOCHRONOUS_CREEP, 1, 5));
  EXPECT_EQ("100,000 h", run().orientationLabel(A3K, P::ISOCHRONOUS_CREEP, 0, 3));
}

// Wetter polyamide is softer; warmer dry curves lie below colder ones and the
// 23 C curve starts with the dry modulus.
TEST(NylonsP49_Ultramid, ModuliAndTensileCurves) {
  for (double t = 233; t <= 359; t += 3) {
    EXPECT_GT(at(A3K, P::ELASTIC_MODULUS, 0, -1, t), at(A3K, P::ELASTIC_MODULUS, 1, -1, t)) << t;
    EXPECT_GT(at(A3K, P::ELASTIC_MODULUS, 1, -1, t), at(A3K, P::ELASTIC_MODULUS, 2, -1, t)) << t;
  }
  EXPECT_EQ(4, expectTensileCurves(run(), A3K));
  for (int o = 1; o < 4; ++o)
    for (double e = 0.002; e <= 0.03; e += 0.004)
      EXPECT_LT(at(A3K, P::ENG_STRESS_ENG_STRAIN, 0, o, e), at(A3K, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e)) << o;
  const double h = 1e-6;
  EXPECT_NEAR(1000 * at(A3K, P::ELASTIC_MODULUS, 0, -1, 296.15), at(A3K, P::ENG_STRESS_ENG_STRAIN, 0, 1, h) / h, 150);
}

// The isobars: 1 / 1.13 cm3/g at 293 K and 0.1 MPa, lower at each higher
// pressure in the solid and the melt, continuous at their breakpoints.
TEST(NylonsP49_Ultramid, SpecificVolumeIsobars) {
  EXPECT_NEAR(1 / 1.13, at(A3K, P::SPECIFIC_VOLUME, 0, -1, 293), 1e-4);
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = run().at(A3K, P::SPECIFIC_VOLUME, q);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), v = segmentValue(d, k - 1, x);
      EXPECT_NEAR(v, segmentValue(d, k, x), 1e-5 * v) << q << " at " << x;
    }
    if (q == 0) continue;
    for (double t : {300.0, 450.0, 560.0})
      EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), at(A3K, P::SPECIFIC_VOLUME, q - 1, -1, t)) << q << " at " << t;
  }
}

// A3K expands alike in every direction, with one coefficient along the flow;
// A3U30 "parallel" and "normal" with their weighted average.
TEST(NylonsP49_Ultramid, ExpansionDensityAndDiffusivity) {
  expectExpansionFollowsDlL(run(), A3K, {0, 0, 0, 0}, 1e-5);
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = at(A3K, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.13 / ((1 + d) * (1 + d) * (1 + d)), at(A3K, P::DENSITY, 0, -1, t), 1e-5) << t;
  }
  const double cp = at(A3K, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(1.7 / 4.184, cp, 1e-9);
  EXPECT_NEAR(0.0033 / (1.13 * 1.7), at(A3K, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-6);
  const UltramidGrade a3u30 = {A3U30, 1.18, 0.0033, 1.5, 328.16};
  expectUltramidExpansion(run(), a3u30, 1e-12);
  expectUltramidThermal(run(), a3u30);
  EXPECT_EQ("parallel", run().orientationLabel(A3U30, P::DL_L, 0, 0));
  EXPECT_EQ("normal", run().orientationLabel(A3U30, P::DL_L, 0, 1));
}

}  // namespace
