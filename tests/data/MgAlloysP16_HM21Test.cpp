// HM21 (zDefineMgAlloysP16): the record and its sets by property, the
// resistivity twins, the moduli and transverse tensile sets against the
// quoted longitudinal ones, the stated T8 sheet values, fatigue metadata and
// notch, rupture and creep curves on their master curves, isochronous curves
// through the creep strengths, and the measured creep rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long HM21 = 1693;
const WeightedClassRun& run() { return classRun(16, 60, 1); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(HM21, p, phase, o); }

TEST(MgAlloysP16, AppendsHM21Alone) {
  expectOnlyItsRecords(run());
  const Material& m = run().record(0);
  expectMaterialRecord(m, HM21, "HM21");
  expectDesignations(m, {{0, "M13210"}});
  EXPECT_EQ("bal. Mg, (1.5-2.5) Th, (0.45-1.1) Mn (wt %)", str(m.getComposition()));
  EXPECT_EQ(878.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  expectCurvesByProperty(m, {{P::DL_L, 1},
                             {P::THERMAL_CONDUCTIVITY, 1},
                             {P::MTE, 1},
                             {P::CTE, 1},
                             {P::DENSITY, 1},
                             {P::THERMAL_DIFFUSIVITY, 1},
                             {P::SPECIFIC_HEAT, 2},
                             {P::ELECTRICAL_RESISTIVITY, 3},
                             {P::ELECTRICAL_CONDUCTIVITY, 3},
                             {P::ELASTIC_MODULUS, 6},
                             {P::ULTIMATE_TENSILE_STRENGTH, 3},
                             {P::YIELD_STRENGTH, 4},
                             {P::COMP_YIELD_STRENGTH, 2},
                             {P::PERCENT_ELONGATION, 3},
                             {P::FATIGUE_S_N_CURVE, 8},
                             {P::STRESS_RUPTURE, 8},
                             {P::CREEP_STRENGTH, 20},
                             {P::ISOCHRONOUS_CREEP, 26},
                             {P::CREEP_RATE, 3}});
  EXPECT_EQ(97, countSets(m).curves);
}

TEST(MgAlloysP16, ResistivityTwins) {
  const char* conditions[] = {"as-rolled", "rolled, hard annealed", "T8 temper, rolled"};
  for (int o = 0; o < 3; ++o)
    FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, o), set(P::ELECTRICAL_CONDUCTIVITY, 0, o),
                             conditions[o]);
  EXPECT_EQ(473.16, set(P::DL_L, 0, 0).getTemperature(1));
}

// The transverse, average and compression sets stand to the quoted
// longitudinal tension sets by their factors at every temperature.
TEST(MgAlloysP16, SetsFollowTheQuotedLongitudinalOnes) {
  const struct {
    int property, phase, orientation, basePhase, baseOrientation;
    double factor, tolerance;
  } sets[] = {{P::ELASTIC_MODULUS, 0, 1, 0, 0, 1.01, 0.01},   {P::ELASTIC_MODULUS, 0, 2, 0, 0, 1.005, 0.01},
              {P::ELASTIC_MODULUS, 1, 0, 0, 0, 1.04, 0.01},   {P::ELASTIC_MODULUS, 1, 1, 0, 0, 1.0504, 0.01},
              {P::ELASTIC_MODULUS, 1, 2, 0, 0, 1.0452, 0.01}, {P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 0, 0, 0.98, 1e-6},
              {P::YIELD_STRENGTH, 0, 1, 0, 0, 1.04, 1e-6},    {P::YIELD_STRENGTH, 1, 0, 0, 0, 0.85, 1e-6},
              {P::YIELD_STRENGTH, 1, 1, 0, 0, 0.884, 1e-6},   {P::COMP_YIELD_STRENGTH, 0, 1, 0, 0, 1.04, 1e-6},
              {P::PERCENT_ELONGATION, 0, 1, 0, 0, 0.9, 1e-6}};
  for (const auto& s : sets)
    for (double T : {293.0, 400.0, 500.0, 600.0, 644.3}) {
      const double base = at(set(s.property, s.basePhase, s.baseOrientation), s.property, T);
      EXPECT_NEAR(s.factor * base, at(set(s.property, s.phase, s.orientation), s.property, T),
                  s.tolerance * s.factor * base)
          << s.property << " " << s.phase << "|" << s.orientation << " at " << T;
    }
  EXPECT_EQ(0.000833, extraValue(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 1)));
  EXPECT_EQ(4.17e-05, extraValue(set(P::COMP_YIELD_STRENGTH, 0, 1)));
}

// The T8 sheet's strength and elongation pass through the stated values; its
// elongation keeps the label "H24 temper".
TEST(MgAlloysP16, StatedT8SheetValues) {
  const double temperatures[] = {293, 477.59, 533.15, 588.71};
  const double uts[] = {241.9, 118.1, 107.3, 85.4}, elongation[] = {3.4, 25.0, 12.6, 24.7};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(uts[k], at(set(P::ULTIMATE_TENSILE_STRENGTH, 1, 0), P::ULTIMATE_TENSILE_STRENGTH, temperatures[k]),
                0.01);
    EXPECT_NEAR(elongation[k], at(set(P::PERCENT_ELONGATION, 1, 0), P::PERCENT_ELONGATION, temperatures[k]), 0.01);
  }
  EXPECT_EQ("H24 temper", run().phaseLabel(HM21, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ("T8 temper", run().phaseLabel(HM21, P::ULTIMATE_TENSILE_STRENGTH, 1));
}

// Fatigue: R ratios and Kt as the labels say; the notched sheet below the
// smooth one at each temperature, the hotter sheet below the colder.
TEST(MgAlloysP16, FatigueMetadataAndNotch) {
  const int SN = P::FATIGUE_S_N_CURVE;
  EXPECT_EQ(-1, extraValue(set(SN, 0, 1)));
  EXPECT_DOUBLE_EQ(fahrenheit(650), set(SN, 0, 1).getRefTemperatureK());
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(0.1, extraValue(set(SN, 1, o)));
    EXPECT_EQ(1, set(SN, 1, o).getKtForFatigue());
    EXPECT_EQ(3, set(SN, 2, o).getKtForFatigue());
    for (double n : {2e3, 1e5, 1e7}) {
      EXPECT_LT(at(set(SN, 2, o), SN, n), at(set(SN, 1, o), SN, n)) << o << " at " << n;
      if (o > 0) {
        EXPECT_LT(at(set(SN, 1, o), SN, n), at(set(SN, 1, o - 1), SN, n)) << o << " at " << n;
      }
    }
  }
  for (double n : {3e4, 1e6, 1e7}) EXPECT_LT(at(set(SN, 0, 1), SN, n), at(set(SN, 0, 0), SN, n)) << n;
}

// Rupture and creep curves on their master curves (the quoted ones within
// their spread: the quoted 0.1 % curve at 400 F lies 15 % over its quoted
// master curve at 375 h); T81 creep strengths rise with the strain and stay under
// rupture; the T8 phases of 0.3 % and 1 % have no 400 F test.
TEST(MgAlloysP16, RuptureAndCreepOnTheirMasterCurves) {
  const int R = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH;
  for (int o = 0; o < 3; ++o) {
    expectOnMasterCurve(set(R, 0, o), set(R, 0, 3), R, o == 0 ? 0.06 : 0.01);
    expectOnMasterCurve(set(R, 1, o), set(R, 1, 3), R, o == 0 ? 0.06 : 0.01);
  }
  EXPECT_EQ(26, set(R, 0, 3).getLMP_Constant());
  EXPECT_EQ(421, set(R, 0, 3).getLMP_MinT());
  for (int o = 0; o < 3; ++o)
    for (double t : {10.0, 100.0, 1000.0}) {
      const double rupture = at(set(R, 0, o), R, t);
      EXPECT_LT(at(set(CS, 0, o), CS, t), at(set(CS, 1, o), CS, t)) << o << " at " << t;
      EXPECT_LT(at(set(CS, 1, o), CS, t), rupture) << o << " at " << t;
    }
  const double strains[] = {0.1, 0.3, 0.5, 1};
  for (int ph = 2; ph < 6; ++ph) {
    const BlockOfData& master = set(CS, ph, 3);
    EXPECT_EQ(strains[ph - 2], extraValue(master));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(HM21, CS, ph, o);
      if (d) expectOnMasterCurve(*d, master, CS, ph == 2 && o == 0 ? 0.15 : 0.01);
    }
  }
  EXPECT_EQ(nullptr, run().find(HM21, CS, 3, 0));
  EXPECT_EQ(nullptr, run().find(HM21, CS, 5, 0));
  EXPECT_EQ(533, set(CS, 5, 3).getLMP_MinT());
}

// Isochronous curves: from 0 through the creep strengths of their strains
// at their time (the T81 test curves, the T8 master curves), with the hours
// of their labels and the minimum strain of their notes.
TEST(MgAlloysP16, IsochronousCurvesThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  int met = 0;
  for (int ph = 0; ph < 6; ++ph)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = run().find(HM21, ISO, ph, o);
      if (!d) continue;
      const double hours = extraValue(*d), kelvin = d->getRefTemperatureK();
      std::string label = run().orientationLabel(HM21, ISO, ph, o);
      label.erase(std::remove(label.begin(), label.end(), ','), label.end());
      EXPECT_EQ(std::atof(label.c_str()), hours);
      EXPECT_NE(std::string::npos, str(d->note).find(ph < 3 ? "EE(2^-3)EE" : "EE(1^-3)EE")) << str(d->note);
      EXPECT_EQ(0, at(*d, ISO, 0));
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double x = d->getTemperature(k);
        double cs = 0;
        if (ph < 3) {
          cs = at(set(CS, x == 0.002 ? 0 : 1, ph), CS, hours);
        } else {
          const int level = x == 0.001 ? 2 : x == 0.003 ? 3 : x == 0.005 ? 4 : 5;
          const BlockOfData& master = set(CS, level, 3);
          cs = at(master, CS, LarsonMillerCheck::parameter(kelvin, master.getLMP_Constant(), hours));
        }
        EXPECT_NEAR(cs, at(*d, ISO, x), 0.03 * cs) << ph << "|" << o << " at " << x;
        ++met;
      }
    }
  EXPECT_EQ(66, met);
  EXPECT_EQ("1,000 h", run().orientationLabel(HM21, ISO, 2, 4));
  EXPECT_EQ(1000, extraValue(set(ISO, 2, 4)));
  EXPECT_EQ(nullptr, run().find(HM21, ISO, 3, 4));
}

// The minimum creep rates keep their points within the range of their
// curves; the supplied 500 and 600 F lines pass near them.
TEST(MgAlloysP16, CreepRatesKeepTheirPoints) {
  expectCreepRatePoints(run(), HM21, {9, 6, 4}, {1, 2}, 0.15);
  EXPECT_EQ("2.618889E-10 69.0", str(run().orientation(HM21, P::CREEP_RATE, 0, 0)->getRawData().getDataPoints()[1]));
}

}  // namespace
