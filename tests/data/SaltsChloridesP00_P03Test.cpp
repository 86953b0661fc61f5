// The fourth chloride part (zDefineSaltsChloridesP03): potassium chloride,
// potassium chloride in water, lanthanum, lithium and magnesium chloride.  Records and
// set counts, the solid from 0 K, the gas's heat capacity stored twice, the
// solid's AC conductivity, and the solutions' conductivity at six
// concentrations and six pressures (in MPa).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"
#include "data/SaltsChloridesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsChloridesP00;

constexpr long KCL = 2447, SOLUTIONS = 17449;

const Salts& p03() {
  static const Salts s = chlorides(3, 5);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsChloridesP03, RecordsInOrderWithTheirSets) {
  const Salts& r = p03();
  EXPECT_EQ(r.start() + 5, r.end());
  EXPECT_EQ(3443, r.record(4).getUniqueID());
  EXPECT_EQ(16, FeAlloysTest::countSets(r.record(4)).curves);
  EXPECT_EQ("anhydrous", r.orientationLabel(3443, P::DENSITY, 0, 0));
  EXPECT_EQ(2448, r.record(3).getUniqueID());
  EXPECT_EQ(26, FeAlloysTest::countSets(r.record(3)).curves);
  EXPECT_EQ(3442, r.record(2).getUniqueID());
  EXPECT_EQ(8, FeAlloysTest::countSets(r.record(2)).curves);
  EXPECT_EQ(1, FeAlloysTest::countSets(r.record(2)).singles);
  EXPECT_EQ(KCL, r.record(0).getUniqueID());
  EXPECT_EQ(SOLUTIONS, r.record(1).getUniqueID());
  EXPECT_EQ(30, FeAlloysTest::countSets(r.record(0)).curves);
  EXPECT_EQ(36, FeAlloysTest::countSets(r.record(1)).curves);
  EXPECT_EQ("sylvite", str(r.byId(KCL).getOtherNames()));
  EXPECT_EQ("water H2O aqueous", str(r.byId(SOLUTIONS).getOtherNames()));
}

// Potassium chloride's solid from 0 K: the density 1.984 g/cm3 over (1 +
// dL/L)^3; the gas's specific heat the heat capacity's text with the
// molecular weight; its solid conductivity only the AC orientation.
TEST(SaltsChloridesP03, PotassiumChlorideSolidAndGas) {
  const Salts& r = p03();
  const BlockOfData& dll = r.at(KCL, P::DL_L, 0);
  EXPECT_EQ(0.0, dll.getTemperature(0));
  for (double T : {0.0, 10.0, 100.0, 293.0, 600.0, 1000.0}) {
    EXPECT_NEAR(1.984 / std::pow(1 + at(dll, P::DL_L, T), 3), at(r.at(KCL, P::DENSITY, 0), P::DENSITY, T), 5e-4)
        << T;
  }
  SaltsBromidesP00::expectMolecularWeightAppended(r.byId(KCL), 2);
  EXPECT_EQ(nullptr, r.find(KCL, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, r.find(KCL, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_NE(nullptr, r.find(KCL, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(1043.16, r.at(KCL, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getTemperature(1));
}

// The solutions: six phases "liquid, <w> wt% KCl", each with six
// pressures, labelled in GPa as the study's tables print them, though they
// are likely megapascals (100 GPa would be no liquid).  The conductivity rises with pressure and falls with the
// salt, 0.591 W/m-K at 293 K for 2.5 wt % at the lowest pressures.
TEST(SaltsChloridesP03, SolutionConductivityAtSixConcentrationsAndPressures) {
  const Salts& r = p03();
  const char* weights[] = {"2.5", "5", "10", "15", "20", "25"};
  EXPECT_NEAR(0.00591, at(r.at(SOLUTIONS, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 293), 2e-5);
  for (double T : {293.0, 380.0, 470.0}) {
    for (int q = 0; q < 6; ++q) {
      EXPECT_EQ(std::string(PhaseOrientationNames::LIQUID_PHASE.text()) + ", " + weights[q] + " wt% KCl",
                r.phaseLabel(SOLUTIONS, P::THERMAL_CONDUCTIVITY, q));
      double before = 0;
      for (int o = 0; o < 6; ++o) {
        const BlockOfData& d = r.at(SOLUTIONS, P::THERMAL_CONDUCTIVITY, q, o);
        const std::string label = r.orientationLabel(SOLUTIONS, P::THERMAL_CONDUCTIVITY, q, o);
        EXPECT_NE(std::string::npos, label.find(" GPa)SS")) << label;  // as the study's tables print it
        EXPECT_EQ("measured " + label + ", parallel-plate method", str(d.getNote()));
        const double k = at(d, P::THERMAL_CONDUCTIVITY, T);
        EXPECT_GT(k, before) << q << " " << o << " at " << T;
        before = k;
        if (q > 0) {
          EXPECT_LT(k, at(r.at(SOLUTIONS, P::THERMAL_CONDUCTIVITY, q - 1, o), P::THERMAL_CONDUCTIVITY, T));
        }
      }
    }
  }
  EXPECT_EQ("at SS(20 GPa)SS", r.orientationLabel(SOLUTIONS, P::THERMAL_CONDUCTIVITY, 3, 1));
  EXPECT_EQ("at SS(0.15 GPa)SS to SS(2 GPa)SS", r.orientationLabel(SOLUTIONS, P::THERMAL_CONDUCTIVITY, 3, 0));
}

TEST(SaltsChloridesP03, FamilyRecordChecks) {
  const Salts& r = p03();
  for (int i = 0; i < 5; ++i) SaltsTest::expectSaltRecord(r.record(i));
}
