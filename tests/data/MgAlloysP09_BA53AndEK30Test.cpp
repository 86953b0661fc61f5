// BA53 and EK30 (zDefineMgAlloysP09): the separators and records, BA53's
// composition made from the atomic weights, its flow and fatigue curves, and
// EK30's expansion, resistivity pairs, and creep-strength and isochronous
// curves against their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long BA53 = 18942, EK30 = 1707;
const WeightedClassRun& run() { return classRun(9, 30, 4); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP09, AppendsTwoSeparatorsBA53AndEK30) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  expectSeparator(run().record(2));
  expectIdentity(run().record(1), BA53, "BA53", "92 Mg, 5 Bi, 3 Al (wt %) or 96.55 Mg, 0.61 Bi, 2.84 Al (at %)");
  expectDesignations(run().record(1), {});
  expectIdentity(run().record(3), EK30, "EK30", "bal. Mg, 3.4 rare earths, 0.3 Zr (wt %)");
  expectDesignations(run().record(3), {{0, "M12300"}});
  EXPECT_EQ(4, countSets(run().record(1)).curves);
  EXPECT_EQ(52, countSets(run().record(3)).curves);
  EXPECT_EQ(0, countSets(run().record(1)).singles + countSets(run().record(3)).singles);
}

// BA53: the tension curves run from the yield to the UTS as true stress; the
// compression curve starts at the stated compressive yield; the S-N curve
// meets its constant 110 MPa at the inner break point.
TEST(MgAlloysP09, BA53Curves) {
  for (int ph = 0; ph < 2; ++ph) expectStatedTension(set(BA53, P::TRUE_STRESS_TRUE_STRAIN, ph, 0), 0.01);
  EXPECT_NEAR(94, at(set(BA53, P::COMP_TRUE_STRESS_STRAIN, 0, 0), P::COMP_TRUE_STRESS_STRAIN, 0), 1);
  const BlockOfData& sn = set(BA53, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(110, at(sn, P::FATIGUE_S_N_CURVE, 1820973.450899 * (1 - 1e-9)), 1e-3);
  EXPECT_EQ(-1.0, extraValue(sn));
  EXPECT_DOUBLE_EQ(296.15, set(BA53, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
}

// EK30: the quoted expansion and its coefficients; the density is 1.79 over
// (1 + dL/L)^3; four resistivity curves, each stored twice.
TEST(MgAlloysP09, EK30PhysicalProperties) {
  const BlockOfData& dll = set(EK30, P::DL_L, 0);
  EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-6);
  for (double T : {300.0, 400.0, 489.0})
    EXPECT_NEAR(1.79 / std::pow(1 + at(dll, P::DL_L, T), 3), at(set(EK30, P::DENSITY, 0), P::DENSITY, T), 1e-5) << T;
  const char* tempers[] = {"as-cast", "solution treated", "solution treated & aged", "T6 temper"};
  for (int o = 0; o < 4; ++o)
    FeAlloysTest::expectTwin(set(EK30, P::ELECTRICAL_RESISTIVITY, 0, o), set(EK30, P::ELECTRICAL_CONDUCTIVITY, 0, o),
                             tempers[o]);
  EXPECT_EQ(528.16, set(EK30, P::ELECTRICAL_RESISTIVITY, 0, 3).getTemperature(1));
  EXPECT_EQ(533.16, set(EK30, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
}

// Creep strength: the test-temperature curves on their master curves, each
// strain level above the one below; the isochronous curves through them.
TEST(MgAlloysP09, EK30CreepStrengthAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const struct {
    double constant;
    int spread;
  } masters[] = {{23.5, 15}, {19.3, 16}, {20.7, 15}, {18.2, 17}};
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(EK30, CS, ph, 3);
    EXPECT_EQ(masters[ph].constant, master.getLMP_Constant());
    EXPECT_EQ(masters[ph].spread, master.getLMP_info().percentSpread);
    EXPECT_EQ(477, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    EXPECT_EQ(nullptr, run().find(EK30, CS, ph, 4));
    for (int o = 0; o < 3; ++o) {
      expectOnMasterCurve(set(EK30, CS, ph, o), master, CS, 0.01);
      if (ph) {
        EXPECT_GT(at(set(EK30, CS, ph, o), CS, 1), at(set(EK30, CS, ph - 1, o), CS, 1)) << ph << "|" << o;
      }
    }
  }
  for (int ph = 0; ph < 3; ++ph) expectIsochronousThroughCreepStrengths(run(), EK30, ph, 7, 0, ph);
  EXPECT_EQ("1,000 h", run().orientationLabel(EK30, ISO, 2, 6));
  EXPECT_DOUBLE_EQ(fahrenheit(600), set(EK30, ISO, 2, 6).getRefTemperatureK());
}

}  // namespace
