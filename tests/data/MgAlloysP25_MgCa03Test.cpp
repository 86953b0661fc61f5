// Mg - 0.3 Ca (zDefineMgAlloysP25): the record with its computed
// composition, the conductivity study's conversions, the tensile values and
// flow curves of both conditions and directions, the minimum creep rates
// through their measured points and the total-strain creep strengths.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long CA03 = 18956;
const WeightedClassRun& run() { return classRun(25, 40, 1); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(CA03, p, phase, o); }

TEST(MgAlloysP25, AppendsOneAlloyWithItsSets) {
  expectOnlyItsRecords(run());
  const Material& m = run().record(0);
  // The computed composition replaces the literal set before it.
  expectMaterialRecord(m, CA03, "Mg - 0.3 Ca (wt %)");
  EXPECT_EQ("99.7 Mg, 0.3 Ca (wt %) or 99.82 Mg, 0.182 Ca (at %)", str(m.getComposition()));
  expectMelting(run(), {{0, 886, 920}});
  expectSetCounts(run(), {{0, -1, 177, 22},
                          {0, P::DENSITY, 0, 1},
                          {0, P::SPECIFIC_HEAT, 0, 1},
                          {0, P::THERMAL_CONDUCTIVITY, 0, 2},
                          {0, P::THERMAL_DIFFUSIVITY, 0, 2},
                          {0, P::ELECTRICAL_RESISTIVITY, 0, 2},
                          {0, P::ELECTRICAL_CONDUCTIVITY, 0, 2},
                          {0, P::ULTIMATE_TENSILE_STRENGTH, 0, 4},
                          {0, P::YIELD_STRENGTH, 0, 4},
                          {0, P::PERCENT_ELONGATION, 0, 4},
                          {0, P::TRUE_STRESS_TRUE_STRAIN, 8, 0},
                          {0, P::CREEP_RATE, 4, 0},
                          {0, P::ISOCHRONOUS_CREEP, 137, 0},
                          {0, P::CREEP_STRENGTH, 28, 0}});
}

// The specific heat is converted from 1.0136 J/g-K, the conductivity twins
// store the resistivity, shown as about 2.165e7 S/m as cast, and the diffusivities
// follow from conductivity, density and specific heat.
TEST(MgAlloysP25, ConductivityStudyConversions) {
  expectDiluteMgCaConversions(run(), CA03, 1.0136);
  EXPECT_NEAR(0.2422562141491396, valueAt(set(P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(2.165e7, valueAt(set(P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e4);
  EXPECT_NEAR(2.119e7, valueAt(set(P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e4);
}

// The tensile values share their strain-rate labels; the flow curves of the
// same conditions name their test temperature, start at the yield their
// notes state and end under the UTS as true stress.
TEST(MgAlloysP25, TensileValuesAndFlowCurves) {
  for (int ph = 0; ph < 2; ++ph) {
    for (int o = 0; o < 2; ++o) {
      const std::string dir = o == 0 ? "rolling" : "transverse";
      for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
        EXPECT_EQ("0.003/s, " + dir + " direction", run().orientationLabel(CA03, p, ph, o));
        EXPECT_EQ(0.003, extraValue(set(p, ph, o)));
      }
      for (int t = 0; t < 2; ++t) {
        const BlockOfData& d = set(P::TRUE_STRESS_TRUE_STRAIN, ph, o + 2 * t);
        EXPECT_EQ(std::string("tested at $$") + (t ? "180" : "25") + "C$$, 0.003/s, " + dir + " direction",
                  run().orientationLabel(CA03, P::TRUE_STRESS_TRUE_STRAIN, ph, o + 2 * t));
        EXPECT_DOUBLE_EQ(t ? 453.15 : 298.15, d.getRefTemperatureK());
        expectStatedTension(d, 0.02);
      }
    }
  }
  // The room-temperature yield stated by the tensile sets starts the flow curve.
  EXPECT_NEAR(valueAt(set(P::YIELD_STRENGTH, 1, 1), P::YIELD_STRENGTH, 293.15),
              valueAt(set(P::TRUE_STRESS_TRUE_STRAIN, 1, 1), P::TRUE_STRESS_TRUE_STRAIN, 0), 2);
}

// The minimum creep rates keep their measured points inside their ranges
// (set 31 begins below its first point) and pass within 5 % of them.
TEST(MgAlloysP25, CreepRatesThroughTheirPoints) {
  for (int ph = 0; ph < 2; ++ph) expectCreepRatePoints(run(), CA03, {4, 4}, {0, 1}, 0.05, ph);
  EXPECT_EQ(6.69e-08, set(P::CREEP_RATE, 0, 0).getTemperature(0));
  EXPECT_EQ(3.52e-07, set(P::CREEP_RATE, 1, 1).getTemperature(1));
}

// The creep strengths: 14 % only along the rolling direction of ST, 10 % of
// STC only across it; at every shared time a larger strain takes a larger
// stress, and each stays under the UTS at 180 C of its note.
TEST(MgAlloysP25, CreepStrengthLevels) {
  EXPECT_EQ(nullptr, run().find(CA03, P::CREEP_STRENGTH, 7, 1));
  EXPECT_EQ(nullptr, run().find(CA03, P::CREEP_STRENGTH, 14, 0));
  EXPECT_EQ(nullptr, run().find(CA03, P::CREEP_STRENGTH, 15, 1));
  EXPECT_EQ(0.53, set(P::CREEP_STRENGTH, 9, 0).getTemperature(0));
  const double strains[] = {1, 2, 3, 4, 5, 7.5, 10, 14};
  for (int first : {0, 8}) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* lower = nullptr;
      for (int level = 0; level < 8; ++level) {
        const BlockOfData* d = run().find(CA03, P::CREEP_STRENGTH, first + level, o);
        if (!d) continue;
        EXPECT_EQ(strains[level], extraValue(*d));
        EXPECT_DOUBLE_EQ(453.15, d->getRefTemperatureK());
        const double uts = noteValue(str(d->getNote()), "UTS");
        for (double h : {d->getTemperature(0), d->getTemperature(1)}) {
          EXPECT_GT(uts, valueAt(*d, P::CREEP_STRENGTH, h)) << first + level << "|" << o;
          if (lower && h >= lower->getTemperature(0) && h <= lower->getTemperature(1)) {
            EXPECT_LT(valueAt(*lower, P::CREEP_STRENGTH, h), valueAt(*d, P::CREEP_STRENGTH, h))
                << first + level << "|" << o << " " << h;
          }
        }
        lower = d;
      }
    }
  }
}

// The isochronous curves count their orientations in rising time, not in
// hours; each starts at 0 with a single term through the origin, and at the
// creep-strength levels and times they share with the creep strengths of
// their condition and direction they meet them, but for the source's own 1 %
// line of the solution-treated sheet along the rolling direction.
TEST(MgAlloysP25, IsochronousCurvesMeetTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const int curves[] = {33, 28, 38, 38};
  // {phase, orientation, hours}
  const int times[][3] = {{0, 15, 16}, {0, 16, 18}, {1, 23, 34}, {1, 27, 50}, {2, 37, 50}, {3, 25, 26}};
  for (const auto& t : times) EXPECT_EQ(t[2], expectIsochronousDuration(run(), CA03, t[0], t[1]));
  const double strains[] = {1, 2, 3, 4, 5, 7.5, 10, 14};
  int met = 0, quotedLevel = 0;
  for (int ph = 0; ph < 4; ++ph) {
    EXPECT_EQ(nullptr, run().find(CA03, ISO, ph, curves[ph])) << ph;
    for (int o = 0; o < curves[ph]; ++o) {
      const BlockOfData& d = set(ISO, ph, o);
      const double hours = expectIsochronousDuration(run(), CA03, ph, o);
      const std::string first = str(d.getEquation(0));
      EXPECT_TRUE(first.find(' ') == std::string::npos && first.back() == 'x') << ph << "|" << o << " " << first;
      EXPECT_DOUBLE_EQ(453.15, d.getRefTemperatureK());
      for (int level = 0; level < 8; ++level) {
        const double x = strains[level] / 100;
        const BlockOfData* c = run().find(CA03, CS, (ph < 2 ? 0 : 8) + level, ph % 2);
        if (!c || hours < c->getTemperature(0) || hours > c->getTemperature(1) || x < d.getTemperature(1) ||
            x > d.getTemperature(d.getNumOfEqu())) {
          continue;
        }
        const double cs = valueAt(*c, CS, hours);
        if (ph == 0 && level == 0) {
          // The source's own 1 % line along the rolling direction stands 8 % to 14 % above the creep model the
          // isochronous curves are drawn from.
          EXPECT_GT(cs, 1.08 * valueAt(d, ISO, x)) << o;
          EXPECT_LT(cs, 1.14 * valueAt(d, ISO, x)) << o;
          ++quotedLevel;
          continue;
        }
        EXPECT_NEAR(cs, valueAt(d, ISO, x), 0.06 * cs) << ph << "|" << o << " " << x;
        ++met;
      }
    }
  }
  EXPECT_LT(100, met);
  EXPECT_LT(5, quotedLevel);
  // The source's 1 h curve and its own 7 h cubic keep their break points.
  EXPECT_EQ(0.0226, set(ISO, 0, 0).getTemperature(3));
  EXPECT_EQ(0.01794991948537, set(ISO, 2, 6).getTemperature(2));
}

}  // namespace
