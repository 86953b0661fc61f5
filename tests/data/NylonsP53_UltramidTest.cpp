// The 50 % glass-fibre Ultramid A3WG10 grade (zDefineNylonsPolyamidesP53):
// counts and metadata, the grade named a polyamide where its source says
// polyimide, its electrical, thermal and expansion values, the flexural curve
// it shares with Ultramid A3EG10, and its creep family: isochronous curves on
// one series of durations, creep strengths and Larson-Miller master curves
// that agree with them, and its melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

// From Ultramid A3EG10 (zDefineNylonsPolyamidesP47) on, to compare the shared
// flexural curve.
const Nylons& run() {
  static const Nylons n(47, 53, 4, 3 + 4 + 2 + 5 + 3 + 2 + 1);
  return n;
}

constexpr long A3WG10 = 3060, A3EG10 = 3048;

// The durations of the isochronous curves (h), one orientation index each at
// every test temperature.
constexpr double HOURS[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};

// The phases of the isochronous curves: test temperature (K) and the first
// and last orientation index they hold (at 23 C not every index between).
const struct {
  double T;
  int first, last;
} TEMPERATURES[] = {{296.15, 2, 12}, {323.15, 4, 12}, {343.15, 2, 12}, {393.15, 0, 8}};

// The strength (MPa) the master curve of the creep level q gives at T (K)
// after t hours.
double masterStrength(int q, double T, double t) {
  const BlockOfData& d = run().at(A3WG10, P::CREEP_STRENGTH, q, 2);
  return std::exp(DataTest::polynomialValue(d.getEquation(0), T * (d.getLMP_Constant() + std::log10(t)) / 1000));
}

TEST(NylonsP53_Ultramid, AppendsTheGrade) {
  const Nylons one(53, 53, 4, 1);
  expectRecordCounts(one, {{A3WG10, 57, 14}}, 71);
  expectGradeMetadata(one, {{A3WG10, 0, 533.15, 50, 36, true}});
  expectNamedPolyamide(one, A3WG10);
  for (int o = 0; o < 2; ++o) expectResistivityPair(one, A3WG10, 0, o);
  // The surface resistivity is given conditioned only.
  EXPECT_EQ("conditioned", one.phaseLabel(A3WG10, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, one.find(A3WG10, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
}

// The sheet's density follows the weighted dL/L from 1.56 g/cm3, and the
// diffusivity its conductivity, specific heat and density.
TEST(NylonsP53_Ultramid, ExpansionDensityAndThermalValues) {
  const UltramidGrade a3wg10 = {A3WG10, 1.56, 0.0037, 1.3, 328.16};
  expectUltramidExpansion(run(), a3wg10, 1e-12);
  expectUltramidThermal(run(), a3wg10);
}

// "Same data given for" both grades: A3WG10's dry flexural modulus is
// A3EG10's, held by the phase, continuous at its breakpoints.
TEST(NylonsP53_Ultramid, SharesTheFlexuralCurveOfA3EG10) {
  expectSameCurve(run(), A3WG10, A3EG10, P::FLEXURAL_MODULUS, 0, -1);
  EXPECT_EQ("dry", run().phaseLabel(A3WG10, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().orientation(A3WG10, P::FLEXURAL_MODULUS, 0, 0));
  expectValuesAt(run(), {{A3WG10, P::FLEXURAL_MODULUS, 0, -1, 293, 12.78, 0.01}});
  expectJoins(
      run(), A3WG10,
      {{P::FLEXURAL_MODULUS, 0, -1, 0, 306, 12.2176, 1e-3}, {P::FLEXURAL_MODULUS, 0, -1, 1, 337, 8.5208, 1e-3}});
}

// One series of durations names the orientations at every temperature:
// each curve carries its duration as its extra number and in its label and
// note (commas from 1,000 h on), the indices a temperature lacks stay empty,
// and the two segments meet at 1 %.
TEST(NylonsP53_Ultramid, IsochronousCurvesOnOneSeriesOfDurations) {
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    for (int o = 0; o < 13; ++o) {
      const bool at23Only = q == 0 && (o == 3 || o == 4 || o == 5 || o == 7);
      const BlockOfData* d = run().find(A3WG10, P::ISOCHRONOUS_CREEP, q, o);
      const bool expected = o >= TEMPERATURES[q].first && o <= TEMPERATURES[q].last && !at23Only;
      ASSERT_EQ(expected, d != nullptr) << o;
      if (!d) continue;
      EXPECT_EQ(HOURS[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(TEMPERATURES[q].T, d->getRefTemperatureK()) << o;
      if (d->getNumOfEqu() == 2) {
        EXPECT_NEAR(segmentValue(*d, 0, 0.01), segmentValue(*d, 1, 0.01), 1e-3) << o;
        EXPECT_EQ(0.02, d->getTemperature(2)) << o;
      }
    }
  }
  EXPECT_EQ("10 h", run().orientationLabel(A3WG10, P::ISOCHRONOUS_CREEP, 0, 2));
  EXPECT_EQ("0.1 h", run().orientationLabel(A3WG10, P::ISOCHRONOUS_CREEP, 3, 0));
  EXPECT_EQ("3,000 h", run().orientationLabel(A3WG10, P::ISOCHRONOUS_CREEP, 1, 7));
  EXPECT_EQ("1,000,000 h", run().orientationLabel(A3WG10, P::ISOCHRONOUS_CREEP, 2, 12));
  const std::string note = str(run().at(A3WG10, P::ISOCHRONOUS_CREEP, 2, 12).note);
  EXPECT_EQ("ISO(899)ISO, dry, data for 1,000,000 h, total (plastic + elastic) strain", note);
  expectValuesAt(run(), {{A3WG10, P::ISOCHRONOUS_CREEP, 0, 2, 0.01, 75.3, 0.05},
                         {A3WG10, P::ISOCHRONOUS_CREEP, 1, 4, 0.01, 57.81, 0.01}});
}

// At each strain an isochronous curve lies below the one of the next shorter
// duration and, for one duration, below the one of the next colder test.
TEST(NylonsP53_Ultramid, IsochronousStressFallsWithTimeAndTemperature) {
  for (double e : {0.002, 0.006, 0.01, 0.014}) {
    for (int q = 0; q < 4; ++q) {
      const BlockOfData* shorter = nullptr;
      for (int o = 0; o < 13; ++o) {
        const BlockOfData* d = run().find(A3WG10, P::ISOCHRONOUS_CREEP, q, o);
        if (!d) continue;
        if (shorter) {
          EXPECT_LT(valueAt(*d, P::ISOCHRONOUS_CREEP, e), valueAt(*shorter, P::ISOCHRONOUS_CREEP, e))
              << q << " " << o << " at " << e;
        }
        shorter = d;
        if (q == 0) continue;
        const BlockOfData* colder = run().find(A3WG10, P::ISOCHRONOUS_CREEP, q - 1, o);
        if (colder) {
          EXPECT_LT(valueAt(*d, P::ISOCHRONOUS_CREEP, e), valueAt(*colder, P::ISOCHRONOUS_CREEP, e))
              << q << " " << o << " at " << e;
        }
      }
    }
  }
}

// Each level's strengths at 23 C and 120 C meet the isochronous curves of
// those temperatures at the level's strain (within 5 %) wherever the curves
// reach it, and its master curve lies within its spread of them; the master
// curves' constants, range and labels.
TEST(NylonsP53_Ultramid, CreepStrengthsAndMasterCurvesAgree) {
  const struct {
    double strain, C, p0, p1;
  } levels[] = {{1, 19, 5.92, 9.05}, {1.5, 21, 7.1, 9.83}, {2, 25, 8.58, 11.41}};
  const struct {
    int isoPhase;
    double T;
  } tests[] = {{0, 296.15}, {3, 393.15}};
  int compared = 0;
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& m = run().at(A3WG10, P::CREEP_STRENGTH, q, 2);
    EXPECT_EQ(6, (int)m.getEquationType());
    EXPECT_DOUBLE_EQ(levels[q].C, m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(394, m.getLMP_MaxT());
    EXPECT_EQ(10, m.getLMP_info().getPercentSpread());
    EXPECT_EQ(levels[q].p0, m.getTemperature(0));
    EXPECT_EQ(levels[q].p1, m.getTemperature(1));
    EXPECT_EQ("calculated from the creep strength data", str(m.getReference()));
    for (int c = 0; c < 2; ++c) {
      const BlockOfData& cs = run().at(A3WG10, P::CREEP_STRENGTH, q, c);
      EXPECT_EQ(tests[c].T, cs.getRefTemperatureK());
      EXPECT_EQ(levels[q].strain, cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      for (int o = 0; o < 13; ++o) {
        const BlockOfData* iso = run().find(A3WG10, P::ISOCHRONOUS_CREEP, tests[c].isoPhase, o);
        if (!iso || HOURS[o] < cs.getTemperature(0) || HOURS[o] > cs.getTemperature(1)) continue;
        const double s = valueAt(cs, P::CREEP_STRENGTH, HOURS[o]);
        const double lmp = tests[c].T * (levels[q].C + std::log10(HOURS[o])) / 1000;
        if (lmp >= levels[q].p0 - 0.01 && lmp <= levels[q].p1 + 0.01) {
          EXPECT_NEAR(s, masterStrength(q, tests[c].T, HOURS[o]), 0.1 * s) << tests[c].T << " K, " << HOURS[o] << " h";
        }
        if (levels[q].strain / 100 > iso->getTemperature(iso->getNumOfEqu())) continue;
        ++compared;
        EXPECT_NEAR(s, valueAt(*iso, P::ISOCHRONOUS_CREEP, levels[q].strain / 100), 0.05 * s)
            << tests[c].T << " K, " << HOURS[o] << " h";
      }
    }
  }
  EXPECT_EQ(33, compared);
  expectValuesAt(run(), {{A3WG10, P::CREEP_STRENGTH, 0, 0, 1000, 65.8, 0.05}});
  EXPECT_NEAR(62.9, masterStrength(0, 296.15, 1000), 0.05);
}

// The strengths' own labels: dry at 120 C for the 1 % level, dry as moulded
// for the others; the 1 % master curve's data named apart from the others'.
TEST(NylonsP53_Ultramid, CreepStrengthLabels) {
  const char* dry[] = {"tested at $$120C$$, dry", "tested at $$120C$$, DAM", "tested at $$120C$$, DAM"};
  const char* level[] = {"1% total strain", "1.5% total strain", "2% total strain"};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(level[q], run().phaseLabel(A3WG10, P::CREEP_STRENGTH, q));
    EXPECT_EQ("tested at $$23C$$, 50% RH", run().orientationLabel(A3WG10, P::CREEP_STRENGTH, q, 0));
    EXPECT_EQ(dry[q], run().orientationLabel(A3WG10, P::CREEP_STRENGTH, q, 1));
    EXPECT_EQ("Master curve (LMP)", run().orientationLabel(A3WG10, P::CREEP_STRENGTH, q, 2));
    const std::string note = str(run().at(A3WG10, P::CREEP_STRENGTH, q, 2).note);
    EXPECT_EQ(q == 0, note.find(", combination of") == std::string::npos) << note;
  }
}

// The melt at 280 C thins from about 800 Pa s at 100 1/s; no solid phase.
TEST(NylonsP53_Ultramid, Melt) {
  expectMeltThins(run(), A3WG10, 1);
  EXPECT_EQ(553.15, run().at(A3WG10, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  expectValuesAt(run(), {{A3WG10, P::APPARENT_VISCOSITY, 1, 0, 100, 804, 2}});
}

}  // namespace
