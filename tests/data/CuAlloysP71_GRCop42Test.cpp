// GRCop-42 (zDefineCuAlloysP71): the separator and the record, its
// composition built from atom per cent and its sets by property; wrought
// material's expansion chain and the extruded powder's conductivity from
// its diffusivity; the laser powder bed fused stress-strain curves by
// thickness; fatigue curves shared by temperature; stress rupture and creep
// strength on their master curves, the creep strengths related through the
// time to each strain; and the isochronous creep curves read from the
// creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysGRCop_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesNASA.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long GRCOP = 3276;
const Coppers run(71, 71);

// The creep strains of the creep-strength phases (%) and the constants of
// their master curves.
const double STRAIN[] = {0.5, 1, 1.5, 2, 3, 4, 5};
const double LMP_C[] = {18.5, 18, 18, 18, 17.5, 17.5, 17.5};

// The stress at creep strain phase p after `hours` at T on its master curve,
// or NAN where the parameter lies off the curve.
double onMaster(int p, double T, double hours) {
  const BlockOfData& m = run.at(GRCOP, DP::CREEP_STRENGTH, p, 3);
  const double P = T * (LMP_C[p] + std::log10(hours)) / 1000;
  if (P < m.getTemperature(0) - 1e-9 || P > m.getTemperature(1) + 1e-9) return NAN;
  return run.value(GRCOP, DP::CREEP_STRENGTH, p, 3, P);
}

}  // namespace

TEST(CuAlloysP71, AppendsASeparatorAndGRCop42) {
  expectAppends({71, 2, 1, -1}, 420);
  expectRecordIds(run, {-1, GRCOP});
  expectSeparatorsAt(run, {0});
  expectRecordCounts(run, {{GRCOP, 139, 0}});
  const std::map<int, int> sets = {
      {DP::DL_L, 1},
      {DP::DENSITY, 1},
      {DP::MTE, 1},
      {DP::SPECIFIC_HEAT, 1},
      {DP::THERMAL_CONDUCTIVITY, 2},
      {DP::THERMAL_DIFFUSIVITY, 1},
      {DP::ULTIMATE_TENSILE_STRENGTH, 1},
      {DP::YIELD_STRENGTH, 1},
      {DP::PERCENT_ELONGATION, 1},
      {DP::TRUE_STRESS_TRUE_STRAIN, 8},
      {DP::FATIGUE_E_N_CURVE, 6},
      {DP::FATIGUE_S_N_CURVE, 3},
      {DP::STRESS_RUPTURE, 4},
      {DP::CREEP_STRENGTH, 28},
      {DP::ISOCHRONOUS_CREEP, 80},
  };
  EXPECT_EQ(sets, perProperty(run.byId(GRCOP)));
  EXPECT_EQ("GRCop-42", str(run.byId(GRCOP).getFullName()));
  EXPECT_EQ(0.0, run.byId(GRCOP).getMolecularWeight());
  EXPECT_EQ("93.82 Cu, 3.27 Cr, 2.92 Nb (wt %) or 94 Cu, 4 Cr, 2 Nb (at %)", compositionWithWeights(71, GRCOP));
  expectDesignations(run.byId(GRCOP), {{2, "Cu4Cr2Nb"}});
}

// Wrought material's dL/L is its mean coefficient times (T - 293 K) and
// its density 8.85 g/cm^3 over (1 + dL/L)^3; the conductivity its authors
// derived from the extruded powder's diffusivity is k = 4.184 cp rho D
// within 4%; laser powder bed fused material conducts 15% to 25% less.
TEST(CuAlloysP71, ExpansionChainAndThermalCurves) {
  const double rho = run.value(GRCOP, DP::DENSITY, 0, -1, 293);
  for (double T = 293; T <= 1273; T += 35) {
    const double dl = run.value(GRCOP, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(GRCOP, DP::MTE, 0, -1, T) * (T - 293), dl, 5e-4 * dl + 1e-9) << T;
    EXPECT_NEAR(rho / std::pow(1 + dl, 3), run.value(GRCOP, DP::DENSITY, 0, -1, T), 2e-3) << T;
  }
  for (double T = 293; T <= 1073; T += 30) {
    const double k = run.value(GRCOP, DP::THERMAL_CONDUCTIVITY, 0, 0, T);
    const double fromD = 4.184 * run.value(GRCOP, DP::SPECIFIC_HEAT, 0, -1, T) *
                         run.value(GRCOP, DP::DENSITY, 0, -1, T) * run.value(GRCOP, DP::THERMAL_DIFFUSIVITY, 0, -1, T);
    EXPECT_NEAR(fromD, k, 0.04 * k) << T;
    if (T <= 973) {
      EXPECT_NEAR(0.8 * k, run.value(GRCOP, DP::THERMAL_CONDUCTIVITY, 0, 1, T), 0.05 * k) << T;
    }
  }
  EXPECT_EQ("powder metallurgy", run.phaseLabel(GRCOP, DP::SPECIFIC_HEAT, 0));
  EXPECT_EQ("powder metallurgy", run.orientationLabel(GRCOP, DP::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("solid", run.phaseLabel(GRCOP, DP::THERMAL_CONDUCTIVITY, 0));
}

// Each thickness's curve at 1e-4/s and 20 C runs from just over its yield
// strength (1.0124 times, as the source's 0.7 mm curve does) to its true
// tensile strength UTS exp(e) at its largest strain e, rising; a thicker
// sample is the stronger and a HIPed one weaker than as built.
TEST(CuAlloysP71, StressStrainCurvesByThickness) {
  struct Member {
    int q, o;
    double uts, ys, largest;
  };
  const Member members[] = {{0, 0, 353, 230, 0.081}, {0, 1, 399, 252, 0.095}, {0, 2, 454, 284, 0.1},
                            {0, 3, 497, 307, 0.1},   {1, 0, 263, 135, 0.13},  {1, 1, 287, 145, 0.14},
                            {1, 2, 331, 165, 0.15},  {1, 3, 345, 173, 0.17}};
  const int SS = DP::TRUE_STRESS_TRUE_STRAIN;
  for (const Member& m : members) {
    SCOPED_TRACE(testing::Message() << "stress-strain " << m.q << "|" << m.o);
    const BlockOfData& d = run.at(GRCOP, SS, m.q, m.o);
    expectExtras(d, 1e-4, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(m.largest, d.getTemperature(1));
    EXPECT_NEAR(1.0124 * m.ys, run.value(GRCOP, SS, m.q, m.o, 0), 0.002 * m.ys);
    EXPECT_NEAR(m.uts * std::exp(m.largest), run.value(GRCOP, SS, m.q, m.o, m.largest), 0.006 * m.uts);
    for (double e = 0.002; e <= m.largest; e += 0.002)
      EXPECT_GT(run.value(GRCOP, SS, m.q, m.o, e), run.value(GRCOP, SS, m.q, m.o, e - 0.002)) << e;
    for (double e = 0; e <= 0.08; e += 0.01) {
      if (m.o > 0) {
        EXPECT_GT(run.value(GRCOP, SS, m.q, m.o, e), run.value(GRCOP, SS, m.q, m.o - 1, e)) << e;
      }
      if (m.q > 0) {
        EXPECT_LT(run.value(GRCOP, SS, m.q, m.o, e), run.value(GRCOP, SS, 0, m.o, e)) << e;
      }
    }
  }
  EXPECT_EQ("laser powder bed fusion, HIPed", run.phaseLabel(GRCOP, SS, 1));
  EXPECT_EQ("tested at $$20C$$, EE(1^-4)EE/s, LL(1.7 mm)LL thick", run.orientationLabel(GRCOP, SS, 1, 2));
}

// One strain-life curve of each kind serves 20, 400 and 600 C; the plastic
// strain range stays under the total; the stress range falls as the test
// warms; every curve at R = -1.
TEST(CuAlloysP71, FatigueOfWroughtMaterial) {
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = run.at(GRCOP, DP::FATIGUE_E_N_CURVE, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(o % 3 == 0 ? 293.15 : o % 3 == 1 ? 673.15 : 873.15, d.getRefTemperatureK()) << o;
    if (o % 3) ElementTest::expectSameCurve(run.at(GRCOP, DP::FATIGUE_E_N_CURVE, 0, o - o % 3), d);
  }
  for (double n = 600; n <= 20000; n *= 1.5)
    EXPECT_LT(run.value(GRCOP, DP::FATIGUE_E_N_CURVE, 0, 3, n), run.value(GRCOP, DP::FATIGUE_E_N_CURVE, 0, 0, n)) << n;
  for (int o = 0; o < 3; ++o) expectExtras(run.at(GRCOP, DP::FATIGUE_S_N_CURVE, 0, o), -1, 1e10, 1.0);
  for (double n = 700; n <= 10000; n *= 1.5) {
    EXPECT_LT(run.value(GRCOP, DP::FATIGUE_S_N_CURVE, 0, 1, n), run.value(GRCOP, DP::FATIGUE_S_N_CURVE, 0, 0, n)) << n;
    EXPECT_LT(run.value(GRCOP, DP::FATIGUE_S_N_CURVE, 0, 2, n), run.value(GRCOP, DP::FATIGUE_S_N_CURVE, 0, 1, n)) << n;
  }
  EXPECT_EQ("tested at $$20C$$, R = -1, axial, plastic strain range",
            run.orientationLabel(GRCOP, DP::FATIGUE_E_N_CURVE, 0, 3));
}

// Stress rupture follows its master curve (C 14) within its 5% spread.
// Every creep strain s is reached at the minimum creep rate, so its curve
// at each temperature is the 0.5% curve at t x 0.5 / s; each strain's
// master curve follows its three temperatures within 5% (its spread is
// 10%), and the 5% master holds the 0.5% master's segments.
TEST(CuAlloysP71, RuptureAndCreepStrengthOnMasterCurves) {
  FeAlloysTest::expectMasterCurve(run.find(GRCOP, DP::STRESS_RUPTURE, 0, 3),
                                  run.orientation(GRCOP, DP::STRESS_RUPTURE, 0, 3), {14, 773, 1074, 5}, 12.15, 16.56);
  expectMasterFollowsTests(run, GRCOP, DP::STRESS_RUPTURE, 0, 3, 14, 0.05, 12);
  const int CS = DP::CREEP_STRENGTH;
  for (int p = 0; p < 7; ++p) {
    SCOPED_TRACE(testing::Message() << "creep strain " << STRAIN[p] << "%");
    const BlockOfData& master = run.at(GRCOP, CS, p, 3);
    ElementTest::expectLmp(&master, run.orientation(GRCOP, CS, p, 3), {LMP_C[p], 773, 1074, 10});
    for (int o = 0; o <= 3; ++o) expectExtras(run.at(GRCOP, CS, p, o), STRAIN[p], 1e10, 1.0);
    expectMasterFollowsTests(run, GRCOP, CS, p, 3, LMP_C[p], 0.05, 12);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run.at(GRCOP, CS, p, o);
      EXPECT_EQ(run.at(GRCOP, CS, 0, o).getRefTemperatureK(), d.getRefTemperatureK());
      for (double h = d.getTemperature(0); h <= d.getTemperature(1); h *= 2) {
        const double half = run.value(GRCOP, CS, 0, o, h * 0.5 / STRAIN[p]);
        EXPECT_NEAR(half, run.value(GRCOP, CS, p, o, h), 1e-6 * half) << o << " at " << h << " h";
        EXPECT_LT(run.value(GRCOP, CS, p, o, 2 * h), run.value(GRCOP, CS, p, o, h)) << o << " at " << h << " h";
      }
    }
  }
  expectSameSegments(run.at(GRCOP, CS, 0, 3), run.at(GRCOP, CS, 6, 3));
  EXPECT_EQ("1.5% creep strain, as-extruded", run.phaseLabel(GRCOP, CS, 2));
}

// Each isochronous curve at its temperature and time runs through the
// stress of every creep strain whose parameter lies on that strain's master
// curve (within 0.5%; 1,000 h at 500 C is the source's), from zero stress,
// rising with strain and falling with time; its breakpoints are those
// strains, the second-last left inside the last segment.
TEST(CuAlloysP71, IsochronousCreepFromTheMasterCurves) {
  const int IC = DP::ISOCHRONOUS_CREEP;
  const double* strains = ISOCHRONOUS_STRAINS;
  const int first[] = {2, 0, 0, 0, 0, 0, 0}, last[] = {14, 14, 14, 12, 9, 7, 5};
  int sets = 0;
  for (int q = 0; q < 7; ++q) {
    const double T = 773.15 + 50 * q;
    for (int o = 0; o < 15; ++o) {
      SCOPED_TRACE(testing::Message() << "isochronous " << q << "|" << o);
      const BlockOfData* d = run.find(GRCOP, IC, q, o);
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr);
      if (!d) continue;
      ++sets;
      const double h = ISOCHRONOUS_HOURS[o];
      expectIsochronousTime(run, GRCOP, q, o, *d, T, str(ReferencesNASA::GRCop_42_GRCop_84_BASE_NOTE) + ", ");
      std::vector<double> on;
      for (int p = 0; p < 7 && !std::isnan(onMaster(p, T, h)); ++p) on.push_back(strains[p]);
      ASSERT_GE(on.size(), 4u);
      const int n = d->getNumOfEqu();
      ASSERT_EQ((int)on.size() - 1, n);
      EXPECT_EQ(on.back(), d->getTemperature(n));
      EXPECT_NEAR(0, run.value(GRCOP, IC, q, o, 0), 1e-9);
      for (int k = 1; k < n; ++k) EXPECT_EQ(on[k - 1], d->getTemperature(k)) << k;
      for (size_t p = 0; p < on.size(); ++p) {
        const double s = onMaster((int)p, T, h);
        EXPECT_NEAR(s, run.value(GRCOP, IC, q, o, on[p]), 5e-3 * s) << on[p];
      }
      for (double e = 0.001; e <= on.back(); e += 0.001)
        EXPECT_GT(run.value(GRCOP, IC, q, o, e), run.value(GRCOP, IC, q, o, e - 0.001)) << e;
      if (o > first[q]) {
        EXPECT_LT(run.value(GRCOP, IC, q, o, 0.01), run.value(GRCOP, IC, q, o - 1, 0.01));
      }
    }
  }
  EXPECT_EQ(80, sets);
  EXPECT_EQ("tested at $$550C$$, creep strain, as-extruded", run.phaseLabel(GRCOP, IC, 1));
}
