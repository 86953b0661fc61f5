// NARloy-Z (zDefineCuAlloysP73): the separator and the record with its
// literal composition and its sets by property; the solid expansion chain
// and the melt's density and expansion; strength before and after
// brazing; stress rupture and creep strength on their master curves, the
// creep strengths related through the time to each strain; fatigue at 20 C
// and 1000 F; the isochronous creep curves read from the creep-strength
// master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysGRCop_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long NARLOY = 3275;
const Coppers run(73, 73);

// The creep strains of the creep-strength phases (%) and the constants of
// their master curves.
const double STRAIN[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double LMP_C[] = {22, 21.5, 21.5, 21, 21, 21, 21};

// The stress at creep strain phase p after `hours` at T on its master curve,
// or NAN where the parameter lies off the curve.
double onMaster(int p, double T, double hours) {
  const BlockOfData& m = run.at(NARLOY, DP::CREEP_STRENGTH, p, 3);
  const double P = T * (LMP_C[p] + std::log10(hours)) / 1000;
  if (P < m.getTemperature(0) - 1e-9 || P > m.getTemperature(1) + 1e-9) return NAN;
  return run.value(NARLOY, DP::CREEP_STRENGTH, p, 3, P);
}

}  // namespace

TEST(CuAlloysP73, AppendsASeparatorAndNARloyZ) {
  expectAppends({73, 2, 1, -1}, 420);
  expectRecordIds(run, {-1, NARLOY});
  expectSeparatorsAt(run, {0});
  expectRecordCounts(run, {{NARLOY, 120, 0}});
  const std::map<int, int> sets = {
      {DP::DL_L, 2},
      {DP::DENSITY, 2},
      {DP::MTE, 2},
      {DP::CTE, 2},
      {DP::THERMAL_CONDUCTIVITY, 1},
      {DP::YIELD_STRENGTH, 2},
      {DP::ULTIMATE_TENSILE_STRENGTH, 1},
      {DP::TRUE_STRESS_TRUE_STRAIN, 2},
      {DP::STRESS_RUPTURE, 4},
      {DP::FATIGUE_E_N_CURVE, 2},
      {DP::CREEP_STRENGTH, 28},
      {DP::ISOCHRONOUS_CREEP, 72},
  };
  EXPECT_EQ(sets, perProperty(run.byId(NARLOY)));
  expectIdentity(run.byId(NARLOY), NARLOY, "NARloy-Z", "", "bal. Cu, 3 Ag, 0.5 Zr (wt %)");
  expectDesignations(run.byId(NARLOY), {});
}

// The solid's dL/L is zero at 293 K, its mean coefficient dL/L over
// (T - 293 K) and its instantaneous one the derivative; the melt's dL/L is
// (rho(1270 K) / rho)^(1/3) - 1 of its density, a straight line whose
// slope both coefficients are.
TEST(CuAlloysP73, ExpansionChainsOfSolidAndMelt) {
  EXPECT_NEAR(0, run.value(NARLOY, DP::DL_L, 0, -1, 293), 1e-6);
  for (double T = 313; T <= 1273; T += 40) {
    const double dl = run.value(NARLOY, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(NARLOY, DP::MTE, 0, -1, T) * (T - 293), dl, 1e-6) << T;
    const double slope = (run.value(NARLOY, DP::DL_L, 0, -1, T + 1) - run.value(NARLOY, DP::DL_L, 0, -1, T - 1)) / 2;
    EXPECT_NEAR(slope, run.value(NARLOY, DP::CTE, 0, -1, T), 1e-9) << T;
  }
  EXPECT_NEAR(0, run.value(NARLOY, DP::DL_L, 1, -1, 1270), 1e-10);
  const double rho0 = run.value(NARLOY, DP::DENSITY, 1, -1, 1270);
  for (double T = 1270; T <= 1383; T += 10) {
    const double dl = run.value(NARLOY, DP::DL_L, 1, -1, T);
    EXPECT_NEAR(std::cbrt(rho0 / run.value(NARLOY, DP::DENSITY, 1, -1, T)) - 1, dl, 1e-5) << T;
    EXPECT_EQ(run.value(NARLOY, DP::MTE, 1, -1, T), run.value(NARLOY, DP::CTE, 1, -1, T)) << T;
    if (T > 1270) {
      EXPECT_NEAR(dl / (T - 1270), run.value(NARLOY, DP::MTE, 1, -1, T), 1e-10) << T;
    }
  }
  // the melt is lighter than the solid at 1273 K
  EXPECT_LT(rho0, run.value(NARLOY, DP::DENSITY, 0, -1, 1273.16));
  EXPECT_EQ("liquid", run.phaseLabel(NARLOY, DP::DENSITY, 1));
}

// Brazed and aged material yields below solution annealed and aged
// material, which yields below its tensile strength; each stress-strain
// curve at 6.5e-4/s and 20 C rises and meets itself at its breakpoint.
TEST(CuAlloysP73, StrengthAndStressStrain) {
  for (double T = 293; T <= 920; T += 20) {
    EXPECT_LT(run.value(NARLOY, DP::YIELD_STRENGTH, 0, 1, T), run.value(NARLOY, DP::YIELD_STRENGTH, 0, 0, T)) << T;
    if (T <= 773) {
      EXPECT_LT(run.value(NARLOY, DP::YIELD_STRENGTH, 0, 0, T),
                run.value(NARLOY, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, T))
          << T;
    }
  }
  const int SS = DP::TRUE_STRESS_TRUE_STRAIN;
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = run.at(NARLOY, SS, q, 0);
    expectExtras(d, 6.5e-4, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    for (double e = 0.005; e <= 0.5; e += 0.005)
      EXPECT_GT(run.value(NARLOY, SS, q, 0, e), run.value(NARLOY, SS, q, 0, e - 0.005)) << e;
  }
  EXPECT_EQ("braze thermal cycle & aged", run.phaseLabel(NARLOY, SS, 1));
}

// Stress rupture follows its master curve (C 14) within its 10% spread,
// and so does each creep strain's master curve its three temperatures;
// every creep strain s is reached at the minimum creep rate, so its curve
// is the 0.5% curve at t x 0.5 / s; the 5% master holds the 0.5% master's
// segments with a constant of its own.  Fatigue at R = -1 and 0.002/s, the
// second test at 1000 F.
TEST(CuAlloysP73, RuptureCreepAndFatigue) {
  FeAlloysTest::expectMasterCurve(run.find(NARLOY, DP::STRESS_RUPTURE, 0, 3),
                                  run.orientation(NARLOY, DP::STRESS_RUPTURE, 0, 3), {14, 773, 1074, 10}, 11.63, 17.53);
  expectMasterFollowsTests(run, NARLOY, DP::STRESS_RUPTURE, 0, 3, 14, 0.1, 12);
  expectExtras(run.at(NARLOY, DP::STRESS_RUPTURE, 0, 3), 1e10, 1e10, 1.0);
  const int CS = DP::CREEP_STRENGTH;
  for (int p = 0; p < 7; ++p) {
    SCOPED_TRACE(testing::Message() << "creep strain " << STRAIN[p] << "%");
    ElementTest::expectLmp(&run.at(NARLOY, CS, p, 3), run.orientation(NARLOY, CS, p, 3), {LMP_C[p], 773, 1074, 10});
    for (int o = 0; o <= 3; ++o) expectExtras(run.at(NARLOY, CS, p, o), STRAIN[p], 1e10, 1.0);
    expectMasterFollowsTests(run, NARLOY, CS, p, 3, LMP_C[p], 0.1, 12);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run.at(NARLOY, CS, p, o);
      EXPECT_EQ(773.15 + 150 * o, d.getRefTemperatureK());
      for (double h = d.getTemperature(0); h <= d.getTemperature(1); h *= 1.5) {
        const double half = run.value(NARLOY, CS, 0, o, h * 0.5 / STRAIN[p]);
        EXPECT_NEAR(half, run.value(NARLOY, CS, p, o, h), 1e-5 * half) << o << " at " << h << " h";
      }
    }
  }
  expectSameSegments(run.at(NARLOY, CS, 0, 3), run.at(NARLOY, CS, 6, 3));
  EXPECT_EQ("0.5% creep strain, solution annealed & aged", run.phaseLabel(NARLOY, CS, 0));
  const int EN = DP::FATIGUE_E_N_CURVE;
  for (int o = 0; o < 2; ++o) expectExtras(run.at(NARLOY, EN, 0, o), -1, 0.002, 1.0);
  EXPECT_EQ((1000 - 32.0) / 1.8 + 273.15, run.at(NARLOY, EN, 0, 1).getRefTemperatureK());
  EXPECT_EQ("tested at $$1000F$$, R = -1, axial, total strain range", run.orientationLabel(NARLOY, EN, 0, 1));
}

// Each isochronous curve at its temperature and time runs through the
// stress of each creep strain up to its last breakpoint as that strain's
// master curve gives it (within 0.5%), from zero stress, rising with strain
// and falling with time and temperature; labels, notes and extras follow
// the time.
TEST(CuAlloysP73, IsochronousCreepFromTheMasterCurves) {
  const int IC = DP::ISOCHRONOUS_CREEP;
  const std::string plate =
      "hot-rolled plate, solution treated at $$1650F$$ for 1 h, water quenched, aged at $$900F$$ for 3 h, air cooled, ";
  const int perPhase[] = {12, 14, 15, 12, 9, 6, 4};
  for (int q = 0; q < 7; ++q) {
    const double T = 773.15 + 50 * q;
    int sets = 0, previous = -1;
    for (int o = 0; o < 15; ++o) {
      SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
      const BlockOfData* d = run.find(NARLOY, IC, q, o);
      if (!d) continue;
      ++sets;
      const double h = ISOCHRONOUS_HOURS[o];
      expectIsochronousTime(run, NARLOY, q, o, *d, T, plate);
      const int n = d->getNumOfEqu();
      const double last = d->getTemperature(n);
      EXPECT_EQ(0.005, d->getTemperature(1));
      EXPECT_NEAR(0, run.value(NARLOY, IC, q, o, 0), 1e-9);
      for (int p = 0; p < 7 && ISOCHRONOUS_STRAINS[p] <= last + 1e-12; ++p) {
        const double s = onMaster(p, T, h);
        ASSERT_FALSE(std::isnan(s)) << ISOCHRONOUS_STRAINS[p];
        EXPECT_NEAR(s, run.value(NARLOY, IC, q, o, ISOCHRONOUS_STRAINS[p]), 5e-3 * s) << ISOCHRONOUS_STRAINS[p];
      }
      for (double e = 0.0005; e <= last + 1e-12; e += 0.0005)
        EXPECT_GT(run.value(NARLOY, IC, q, o, e), run.value(NARLOY, IC, q, o, e - 0.0005)) << e;
      if (previous >= 0) {
        EXPECT_LT(run.value(NARLOY, IC, q, o, 0.005), run.value(NARLOY, IC, q, previous, 0.005));
      }
      if (q > 0 && run.find(NARLOY, IC, q - 1, o)) {
        EXPECT_LT(run.value(NARLOY, IC, q, o, 0.005), run.value(NARLOY, IC, q - 1, o, 0.005));
      }
      previous = o;
    }
    EXPECT_EQ(perPhase[q], sets) << q;
  }
  EXPECT_EQ("tested at $$500C$$, creep strain, solution annealed & aged", run.phaseLabel(NARLOY, IC, 0));
  EXPECT_EQ(nullptr, run.find(NARLOY, IC, 0, 2));
}
