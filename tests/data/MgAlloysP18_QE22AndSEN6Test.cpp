// QE22 and SEN6 (zDefineMgAlloysP18): the records and their sets, the
// resistivity twins, the diffusivity and conductivity pairs, the plate's
// tensile values and flow curves, the creep strengths on their master
// curves (the mended 0.1 % constant), the isochronous curves through the
// three creep levels, and SEN6's die-cast sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long QE22 = 1710, SEN6 = 16292;
const WeightedClassRun& run() { return classRun(18, 90, 4); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP18, AppendsQE22AndSEN6BehindSeparators) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  expectSeparator(run().record(2));
  const Material& qe22 = run().record(1);
  EXPECT_EQ(QE22, qe22.getUniqueID());
  EXPECT_EQ("MSR-B", str(qe22.getOtherNames()));
  expectDesignations(qe22, {{0, "M18220"}, {1, "3.5164"}, {2, "MgAg2RE2Zr"}});
  EXPECT_EQ(std::make_pair(808.15, 913.15), std::make_pair(qe22.getTsol(), qe22.getTliq()));
  // {property (-1: all), curves, single values}
  const int counts[][3] = {{-1, 76, 15}, {P::ISOCHRONOUS_CREEP, 43, 0}, {P::CREEP_STRENGTH, 11, 0}};
  for (const auto& n : counts) {
    EXPECT_EQ(n[1], countSets(qe22, n[0]).curves) << n[0];
    EXPECT_EQ(n[2], countSets(qe22, n[0]).singles) << n[0];
  }
  expectIdentity(run().record(3), SEN6, "SEN6", "bal. Mg, 6 Al, 0.3 Ca, 0.2 Y, 0.1 Mn, 0.1 Zn (wt %)");
  EXPECT_EQ(2, countSets(run().record(3)).curves);
  EXPECT_EQ(3, countSets(run().record(3)).singles);
}

// Resistivity twins (T6 first, at orientation 1); the diffusivity of each
// temper is k / (4.184 cp density) of that temper, the T6 conductivity being
// the one derived from its quoted diffusivity.
TEST(MgAlloysP18, ResistivityTwinsAndDiffusivities) {
  const char* tempers[] = {"F temper", "T6 temper"};
  for (int o = 0; o < 2; ++o) {
    FeAlloysTest::expectTwin(set(QE22, P::ELECTRICAL_RESISTIVITY, 0, o), set(QE22, P::ELECTRICAL_CONDUCTIVITY, 0, o),
                             tempers[o]);
    for (double T : {293.0, 380.0, 473.16}) {
      const double k = at(set(QE22, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T);
      const double cp = at(set(QE22, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
      const double rho = at(set(QE22, P::DENSITY, 0), P::DENSITY, T);
      EXPECT_NEAR(k / (4.184 * cp * rho), at(set(QE22, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T), 1e-3)
          << tempers[o] << " at " << T;
    }
  }
  EXPECT_EQ("948 994", str(set(QE22, P::THERMAL_DIFFUSIVITY, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(913, set(QE22, P::SPECIFIC_HEAT, 1).getTemperature(0));
}

// The plate: each temper's three single values share its note and the
// tested batch; its flow curve runs from the yield to the UTS as true stress.
TEST(MgAlloysP18, PlateTempers) {
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& uts = set(QE22, P::ULTIMATE_TENSILE_STRENGTH, 1, o);
    for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(str(uts.note), str(set(QE22, p, 1, o).note)) << o;
      EXPECT_EQ(0.0033, extraValue(set(QE22, p, 1, o)));
    }
    EXPECT_EQ("bal. Mg, 4.08 Ag, 2.07 Nd, 0.6 Zr (wt %)", str(uts.composition.getComposition()));
    const BlockOfData& flow = set(QE22, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectStatedTension(flow, 0.025);
    EXPECT_EQ(noteValue(str(flow.note), "UTS"), at(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15)) << o;
    EXPECT_EQ(293.15, flow.getRefTemperatureK());
  }
}

// The 0.1 % master curve, stored with the constant 19, meets the quoted
// 200 C curve within its 5 % spread; every test curve lies on its master
// curve, and the levels rise with the strain.
TEST(MgAlloysP18, CreepStrengthsOnTheirMasterCurves) {
  const int CS = P::CREEP_STRENGTH;
  const double constants[] = {19, 16, 19};
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& master = set(QE22, CS, ph, 3);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(422, master.getLMP_MinT());
    EXPECT_EQ(524, master.getLMP_MaxT());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(QE22, CS, ph, o);
      if (d) expectOnMasterCurve(*d, master, CS, ph == 0 && o == 1 ? 0.05 : 0.02);
    }
  }
  EXPECT_EQ(nullptr, run().find(QE22, CS, 0, 0));
  EXPECT_EQ(500, set(QE22, CS, 1, 0).getTemperature(0));
  for (int o = 1; o < 3; ++o)
    for (double t : {100.0, 1000.0})
      for (int ph = 1; ph < 3; ++ph) EXPECT_LT(at(set(QE22, CS, ph - 1, o), CS, t), at(set(QE22, CS, ph, o), CS, t));
}

// Each isochronous curve starts at 0 and meets, at 0.1, 0.2 and 0.3 %
// strain, the master curve of that level at its time and temperature.
TEST(MgAlloysP18, IsochronousCurvesThroughTheMasterCurves) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const int first[] = {1, 1, 1, 0, 0, 0}, last[] = {9, 8, 7, 6, 5, 5};
  int curves = 0;
  for (int ph = 0; ph < 6; ++ph) {
    EXPECT_EQ(nullptr, run().find(QE22, ISO, ph, first[ph] - 1));
    EXPECT_EQ(nullptr, run().find(QE22, ISO, ph, last[ph] + 1));
    for (int o = first[ph]; o <= last[ph]; ++o) {
      const BlockOfData& d = set(QE22, ISO, ph, o);
      const double hours = extraValue(d), kelvin = d.getRefTemperatureK();
      EXPECT_DOUBLE_EQ(473.15 + 10 * ph, kelvin);
      EXPECT_EQ(0, at(d, ISO, 0));
      for (int level = 0; level < 3; ++level) {
        const BlockOfData& master = set(QE22, CS, level, 3);
        const double cs = at(master, CS, LarsonMillerCheck::parameter(kelvin, master.getLMP_Constant(), hours));
        EXPECT_NEAR(cs, at(d, ISO, 0.001 * (level + 1)), 0.01 * cs) << ph << "|" << o << " level " << level;
      }
      ++curves;
    }
  }
  EXPECT_EQ(43, curves);
  EXPECT_EQ("1,000 h", run().orientationLabel(QE22, ISO, 0, 5));
  EXPECT_EQ(100000, extraValue(set(QE22, ISO, 0, 9)));
}

// SEN6: phase-level single values with their strain rate; the S-N curve
// meets its constant tail at the knee.
TEST(MgAlloysP18, SEN6DieCastings) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    EXPECT_EQ(0.001, extraValue(set(SEN6, p, 0)));
  const BlockOfData& sn = set(SEN6, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(50.227, at(sn, P::FATIGUE_S_N_CURVE, 516064.4393 * (1 - 1e-9)), 0.01);
  EXPECT_EQ(-1, extraValue(sn));
  EXPECT_EQ(1, sn.getKtForFatigue());
  EXPECT_EQ(296.15, sn.getRefTemperatureK());
  EXPECT_EQ(298.15, set(SEN6, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
  EXPECT_EQ("974", str(sn.getAddEditHistoryVersionStr()));
}

}  // namespace
