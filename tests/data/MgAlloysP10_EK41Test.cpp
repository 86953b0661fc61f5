// EK41 (zDefineMgAlloysP10): the record, the resistivity pairs by temper,
// the bare density, the sand castings' strengths, and the creep-strength and
// isochronous curves against the quoted 0.1 % curve and the master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long EK41 = 1708;
const WeightedClassRun& run() { return classRun(10, 30, 1); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(EK41, p, phase, o); }

TEST(MgAlloysP10, AppendsEK41) {
  expectOnlyItsRecords(run());
  expectIdentity(run().record(0), EK41, "EK41", "bal. Mg, 4 rare earths, 0.55 Zr (wt %)");
  expectDesignations(run().record(0), {{0, "M12410"}});
  EXPECT_EQ(38, countSets(run().record(0)).curves);
  EXPECT_EQ(1, countSets(run().record(0)).singles);
  const BlockOfData& rho = set(P::DENSITY, 0);
  EXPECT_NEAR(1.83, at(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

TEST(MgAlloysP10, ResistivityPairsAndConduction) {
  FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, 1), set(P::ELECTRICAL_CONDUCTIVITY, 0, 1),
                           "T6 temper, Dow Chemical, cast");
  FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, 0), set(P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T5 temper, Dow Chemical, cast");
  EXPECT_EQ("T6 temper, cast, Dow Chemical", str(set(P::THERMAL_CONDUCTIVITY, 0, 1).getNote()));
  // The temper of lower resistivity conducts heat better.
  for (double T : {293.0, 533.0})
    EXPECT_GT(at(set(P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T),
              at(set(P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T));
}

// The yield stays below the tensile strength in both tempers, and the T6
// castings are the stronger.
TEST(MgAlloysP10, SandCastingStrengths) {
  for (double T : {293.0, 400.0, 500.0, 588.71}) {
    for (int ph = 0; ph < 2; ++ph)
      EXPECT_LT(at(set(P::YIELD_STRENGTH, ph, 0), P::YIELD_STRENGTH, T),
                at(set(P::ULTIMATE_TENSILE_STRENGTH, ph, 0), P::ULTIMATE_TENSILE_STRENGTH, T))
          << ph << " " << T;
    EXPECT_GT(at(set(P::ULTIMATE_TENSILE_STRENGTH, 1, 0), P::ULTIMATE_TENSILE_STRENGTH, T),
              at(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, T));
  }
  EXPECT_EQ(588.71, set(P::PERCENT_ELONGATION, 1, 0).getTemperature(2));
}

// Creep strength: the 600 F curves on their master curves (the 0.1 % one the
// quoted master curve), the quoted 400 F curve within the master curve's
// spread; each level above the one below; isochronous curves through them.
TEST(MgAlloysP10, CreepStrengthAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double constants[] = {28.5, 26.3, 24.4, 22.7};
  const int spreads[] = {9, 9, 9, 10};
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(CS, ph, 2);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(spreads[ph], master.getLMP_info().percentSpread);
    EXPECT_EQ(477, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    for (int o = 0; o < 2; ++o) {
      expectOnMasterCurve(set(CS, ph, o), master, CS, spreads[ph] / 100.0);
      if (ph) {
        EXPECT_GT(at(set(CS, ph, o), CS, 1), at(set(CS, ph - 1, o), CS, 1)) << ph << "|" << o;
      }
    }
    EXPECT_DOUBLE_EQ(fahrenheit(600), set(CS, ph, 1).getRefTemperatureK());
  }
  for (int ph = 0; ph < 2; ++ph) expectIsochronousThroughCreepStrengths(run(), EK41, ph, 7, 0, ph);
  EXPECT_EQ("1,000 h", run().orientationLabel(EK41, ISO, 1, 6));
  EXPECT_EQ(1000, extraValue(set(ISO, 1, 6)));
}

}  // namespace
