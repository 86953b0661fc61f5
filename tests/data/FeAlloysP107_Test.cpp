// zDefineFeAlloysP107: 14-8 Mo PH.  The record and its sets, the expansion
// and its coefficients, the modulus of H1050 sheet by direction, the phases
// of the tensile data with their strain rates, the fatigue metadata and
// converted test temperatures, and the rupture and creep lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP104_Support.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP104Test;

namespace {

// Tests one steel's record and curves through s(), the accessor the tests share. Sets are looked
// up by material, property, phase and orientation; a set is a run of segments whose bounds
// getTemperature returns, index 0 being the start and getNumOfEqu() the end of the last. The first
// test fixes the number of sets and how they are keyed; the later ones evaluate curves with
// valueAt and compare them with derived quantities, neighbouring sets or quoted numbers.
const Steels& s() { return ph14_8(); }

}  // namespace

TEST(FeAlloysP107, AppendsItsRecord) {
  expectRows(s(), 107,
             {{PH148, "14-8 Mo PH", {{0, "S14800"}, {7, "5601 / 5603"}}, "14-8 PH",
               "bal. Fe, (13.75-15) Cr, (7.75-8.75) Ni, (2-3) Mo, (0.75-1.5) Al, 0.05 C max, 1 Mn max, 1 Si max, "
               "0.015 P max, 0.01 S max (wt %)",
               36, 0, 1688.15, 1723.15}});
  s().expectVersionCounts(36, {});
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(36u, ids.size());
  // Identifiers join material, property, phase and orientation with bars. Property 21 has no phase
  // 0, so that lookup must yield null, and the tensile test below skips the phase for the same
  // reason.
  EXPECT_EQ(1u, ids.count("1024|21|1|0"));
  EXPECT_EQ(1u, ids.count("1024|21|1|1"));
  EXPECT_EQ(nullptr, s().find(PH148, 21, 0, 0));
  int most = 0, threes = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    most = std::max(most, d.getNumOfEqu());
    threes += d.getNumOfEqu() == 3;
  });
  EXPECT_EQ(3, most);
  // Six of these seven are the fatigue sets, whose segment count the last test checks again.
  EXPECT_EQ(7, threes);
}

TEST(FeAlloysP107, ExpansionAndItsCoefficients) {
  const BlockOfData& dl = s().at(PH148, 0, 0);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  for (double t : {350.0, 500.0, 800.0}) {
    SCOPED_TRACE(t);
    // The central difference spans exactly 1 K, so it is already the slope per kelvin.
    EXPECT_NEAR((valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5)), valueAt(s().at(PH148, 16, 0), 16, t), 1e-9);
    // The mean coefficient is the secant from 293 K, where dL/L is zero; at t = 500 the divisor is
    // 207. A sample at 293 itself would divide by zero.
    EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(PH148, 8, 0), 8, t), 1e-10);
  }
  EXPECT_NEAR(7.82, valueAt(s().at(PH148, 24, 0), 24, 293), 0.001);
  // the transverse modulus is continuous at 477 K, the average lies between
  const BlockOfData& t = s().at(PH148, 3, 0, 1);
  EXPECT_NEAR(195.82, valueAt(t, 3, 477), 0.01);
  for (int q : {0, 1})
    for (double x : {300.0, 500.0, 750.0}) {
      const double l = valueAt(s().at(PH148, 3, q, 0), 3, x), tr = valueAt(s().at(PH148, 3, q, 1), 3, x);
      EXPECT_NEAR((l + tr) / 2, valueAt(s().at(PH148, 3, q, 2), 3, x), 0.2) << q << " " << x;
    }
  // compression stiffer than tension
  EXPECT_GT(valueAt(s().at(PH148, 3, 1, 2), 3, 293), valueAt(s().at(PH148, 3, 0, 2), 3, 293));
}

// Phase 0 is H950 (no strain rate), phase 1 H1050 sheet at the producer's
// rates; each property keeps its own phase labels.
TEST(FeAlloysP107, TensilePhasesAndStrainRates) {
  const std::map<int, double> rates = {{5, 0.000833}, {13, 4.17e-05}, {21, 4.17e-05}, {29, 0.000833}};
  for (const auto& r : rates)
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.first << " " << o);
      EXPECT_EQ(r.second, s().at(PH148, r.first, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(755.41, s().at(PH148, r.first, 1, o).getTemperature(s().at(PH148, r.first, 1, o).getNumOfEqu()));
      if (r.first != 21) {
        // 1e10 is what this field holds when a set states no rate; for creep sets the same getter
        // returns the strain.
        EXPECT_EQ(1e10, s().at(PH148, r.first, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(813.16, s().at(PH148, r.first, 0, o).getTemperature(s().at(PH148, r.first, 0, o).getNumOfEqu()));
        EXPECT_EQ("H950", s().phaseLabel(PH148, r.first, 0));
      }
      EXPECT_EQ("H1050 sheet", s().phaseLabel(PH148, r.first, 1));
    }
  EXPECT_EQ(str(s().at(PH148, 13, 1, 0).note), str(s().at(PH148, 21, 1, 0).note));
  EXPECT_EQ(str(s().at(PH148, 5, 0, 0).note) + ", 0.2% offset", str(s().at(PH148, 13, 0, 0).note));
  // the quoted constant middle segment meets its neighbour
  const BlockOfData& u = s().at(PH148, 5, 0, 0);
  // 590.999 lies just below the joint; the segment above is constant, so 600 reads the same value
  // as the joint.
  EXPECT_NEAR(valueAt(u, 5, 590.999), valueAt(u, 5, 600), 0.01);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), s().phaseLabel(PH148, 24, 0));
  // Phase indices are local to a property: phase 0 is H950 for property 5 but H1050 sheet here.
  EXPECT_EQ("H1050 sheet", s().phaseLabel(PH148, 22, 0));
  EXPECT_EQ("0.2% plastic strain, H1050 sheet", s().phaseLabel(PH148, 30, 0));
}

TEST(FeAlloysP107, FatigueAndCreepTemperatures) {
  const double kelvin[] = {293.15, fahrenheit(400), fahrenheit(700)};
  for (int q : {0, 1})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(PH148, 6, q, o);
      EXPECT_DOUBLE_EQ(kelvin[o], d.getRefTemperatureK());
      expectExtras(d, 0.1, 1e10, q == 0 ? 1.0 : 3.0);
      EXPECT_EQ(3, d.getNumOfEqu());
      // For fatigue sets the bounds are in cycles, not kelvin; the test temperature is the
      // reference temperature.
      EXPECT_EQ(1e7, d.getTemperature(3));
      for (int k = 1; k <= 20; ++k) {
        // Twenty equal ratios cover 1e3 to 1e7 cycles: k = 5 gives n1 = 1000 * 10 = 1e4. The 0.1%
        // allowance lets flat stretches and tiny steps at joints pass.
        const double n0 = 1000 * std::pow(1e4, (k - 1) / 20.0), n1 = 1000 * std::pow(1e4, k / 20.0);
        EXPECT_LE(valueAt(d, 6, n1), valueAt(d, 6, n0) * 1.001) << n1;
      }
    }
  // the notch costs fatigue strength at every temperature
  for (int o = 0; o < 3; ++o) EXPECT_LT(valueAt(s().at(PH148, 6, 1, o), 6, 1e7), valueAt(s().at(PH148, 6, 0, o), 6, 1e7)) << o;
  const double f[] = {700, 900, 1100};
  for (int p : {22, 30})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s().at(PH148, p, 0, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), d.getRefTemperatureK());
      EXPECT_EQ(p == 30 ? 0.2 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (p == 30) {
        // A strain of 0.2% is reached before rupture, so at equal time its stress must be the
        // smaller one.
        for (double t : {10.0, 100.0, 1000.0}) EXPECT_LT(valueAt(d, 30, t), valueAt(s().at(PH148, 22, 0, o), 22, t)) << t;
      }
    }
  EXPECT_EQ(143.95, s().at(PH148, 22, 0, 2).getTemperature(1));
}
