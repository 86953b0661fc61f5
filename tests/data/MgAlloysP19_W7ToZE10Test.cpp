// W7, WE43, WE54 and ZE10 (zDefineMgAlloysP19): the records and their sets,
// the resistivity twins and diffusivities, the castings' tensile values and
// flow curves, WE43's creep levels on their master curves and the
// isochronous curves through them, the fatigue metadata, WE54's hot plate
// curves against its plate's strengths, and ZE10's sheet sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long W7 = 15101, WE43 = 1712, WE54 = 1713, ZE10 = 1698;
const WeightedClassRun& run() { return classRun(19, 40, 7); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP19, AppendsFourAlloysBehindThreeSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {0, 2, 5}) expectSeparator(run().record(i));
  expectIdentity(run().record(1), W7, "W7", "bal. Mg, 6.8 Y (wt %)");
  const Material& we43 = run().record(3);
  EXPECT_EQ(WE43, we43.getUniqueID());
  EXPECT_EQ("B80 MG-C96002 MC95320", str(we43.getOtherNames()));
  expectDesignations(we43, {{0, "M18430"}, {7, "4427"}, {2, "MgY4RE3Zr"}});
  EXPECT_EQ(WE54, run().record(4).getUniqueID());
  expectDesignations(run().record(4), {{0, "M18410"}, {2, "MgY5RE4Zr"}});
  EXPECT_EQ(ZE10, run().record(6).getUniqueID());
  expectDesignations(run().record(6), {{0, "M16100"}, {2, "Mg-Zn1Zr"}});
  // {record, solidus, liquidus}; W7 has neither.
  const double melting[][3] = {{1, 0, 0}, {3, 823.15, 913.15}, {4, 823.15, 913.15}, {6, 868.15, 918.15}};
  for (const auto& t : melting) {
    const Material& m = run().record((int)t[0]);
    EXPECT_EQ(std::make_pair(t[1], t[2]), std::make_pair(m.getTsol(), m.getTliq())) << t[0];
  }
  // {record, property (-1: all), curves, single values}
  const int counts[][4] = {{1, -1, 4, 1},
                           {3, -1, 48, 20},
                           {3, P::TRUE_STRESS_TRUE_STRAIN, 17, 0},
                           {3, P::CREEP_STRENGTH, 9, 0},
                           {3, P::ISOCHRONOUS_CREEP, 6, 0},
                           {4, -1, 27, 9},
                           {6, -1, 11, 19}};
  for (const auto& n : counts) {
    EXPECT_EQ(n[2], countSets(run().record(n[0]), n[1]).curves) << n[0] << " " << n[1];
    EXPECT_EQ(n[3], countSets(run().record(n[0]), n[1]).singles) << n[0] << " " << n[1];
  }
}

// Resistivity and conductivity from one value or curve; the datasheets'
// specific heats converted from J/g-K and their diffusivities k / (cp rho).
TEST(MgAlloysP19, ResistivityTwinsSpecificHeatsAndDiffusivities) {
  FeAlloysTest::expectTwin(set(WE43, P::ELECTRICAL_RESISTIVITY, 0), set(WE43, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  FeAlloysTest::expectTwin(set(WE54, P::ELECTRICAL_RESISTIVITY, 0), set(WE54, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  FeAlloysTest::expectTwin(set(ZE10, P::ELECTRICAL_RESISTIVITY, 0, 0), set(ZE10, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "H24 temper, rolled, Dow Chemical");
  EXPECT_NEAR(5.25e-8, at(set(ZE10, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293), 0.01e-8);
  const struct {
    long uid;
    double joules, resistivity;
  } sheets[] = {{WE43, 0.966, 1.48e-7}, {WE54, 0.96, 1.73e-7}};
  for (const auto& s : sheets) {
    const double cp = at(set(s.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(s.joules / 4.184, cp, 1e-8) << s.uid;
    const double k = at(set(s.uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double rho = at(set(s.uid, P::DENSITY, 0), P::DENSITY, 293);
    EXPECT_NEAR(k / (4.184 * cp * rho), at(set(s.uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 1e-4)
        << s.uid;
    EXPECT_EQ(s.resistivity, at(set(s.uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_EQ(293, set(s.uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(293, set(s.uid, P::MTE, 0).getRefTemperatureK());
  }
}

// The zinc study's single values are the values its flow notes state, and
// every flow curve of the castings whose note states UTS and YS runs from
// the yield to the UTS as true stress; so do ZE10's transverse sheet curves.
TEST(MgAlloysP19, CastingsTensileValuesAndFlowCurves) {
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& flow = set(WE43, P::TRUE_STRESS_TRUE_STRAIN, 1, o);
    const int single = o == 0 ? 1 : o == 1 ? 3 : o == 2 ? 2 : 4;
    EXPECT_EQ(noteValue(str(flow.note), "UTS"),
              at(set(WE43, P::ULTIMATE_TENSILE_STRENGTH, 1, single), P::ULTIMATE_TENSILE_STRENGTH, 293.15))
        << o;
    EXPECT_EQ(noteValue(str(flow.note), "YS"), at(set(WE43, P::YIELD_STRENGTH, 1, single), P::YIELD_STRENGTH, 293.15));
    EXPECT_EQ(str(flow.getComposition()), str(set(WE43, P::PERCENT_ELONGATION, 1, single).getComposition()));
  }
  for (int o = 0; o <= 10; ++o) expectStatedTension(set(WE43, P::TRUE_STRESS_TRUE_STRAIN, 1, o), 0.01);
  for (int o = 1; o <= 5; ++o) expectStatedTension(set(WE43, P::TRUE_STRESS_TRUE_STRAIN, 0, o), 0.01);
  expectStatedTension(set(ZE10, P::TRUE_STRESS_TRUE_STRAIN, 0, 1), 0.01);
  const BlockOfData& weld = set(WE43, P::TRUE_STRESS_TRUE_STRAIN, 0, 4);
  EXPECT_EQ(523.15, weld.getRefTemperatureK());
  EXPECT_EQ(0.0016, extraValue(weld));
  EXPECT_EQ("974 994", str(weld.getAddEditHistoryVersionStr()));
  EXPECT_EQ(95, at(set(ZE10, P::COMP_TRUE_STRESS_STRAIN, 0, 1), P::COMP_TRUE_STRESS_STRAIN, 0));
}

// WE43's creep: each test curve lies on its level's master curve, and at the
// times and temperatures of the isochronous curves the levels rise with the
// strain, which the isochronous curves meet at 0.1, 0.2 and 0.5 %.
TEST(MgAlloysP19, WE43CreepLevelsAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double constants[] = {11.5, 16.5, 16.0}, spread[] = {0.05, 0.005, 0.005};
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& master = set(WE43, CS, ph, 2);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(473, master.getLMP_MinT());
    EXPECT_EQ(524, master.getLMP_MaxT());
    EXPECT_EQ(0, master.getRefTemperatureK());
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(WE43, CS, ph, o);
      LarsonMillerCheck::expectOnMaster(d, CS, master, d.getRefTemperatureK(), constants[ph],
                                        LarsonMillerCheck::logTimes(d, 6), spread[ph]);
    }
  }
  EXPECT_EQ(nullptr, run().find(WE43, ISO, 1, 0));
  EXPECT_EQ(nullptr, run().find(WE43, ISO, 0, 3));
  const double levels[] = {0.001, 0.002, 0.005};
  for (int ph = 0; ph < 2; ++ph) {
    for (int o = ph; o <= ph + 2; ++o) {
      const BlockOfData& d = set(WE43, ISO, ph, o);
      const double hours = extraValue(d), kelvin = d.getRefTemperatureK();
      EXPECT_EQ(ph == 0 ? 473.15 : 523.15, kelvin);
      EXPECT_EQ(0, at(d, ISO, 0));
      double below = 0;
      for (int level = 0; level < 3 && levels[level] <= d.getTemperature(d.getNumOfEqu()); ++level) {
        const BlockOfData& master = set(WE43, CS, level, 2);
        const double cs = at(master, CS, LarsonMillerCheck::parameter(kelvin, master.getLMP_Constant(), hours));
        EXPECT_LT(below, cs) << ph << "|" << o << " level " << level;
        EXPECT_NEAR(cs, at(d, ISO, levels[level]), 0.01 * cs) << ph << "|" << o;
        below = cs;
      }
    }
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(WE43, ISO, 1, 3));
  EXPECT_EQ(1000, extraValue(set(WE43, ISO, 1, 3)));
  EXPECT_EQ("300 h", run().orientationLabel(WE43, ISO, 0, 2));
}

// Fatigue metadata: R = -1 and Kt 1 everywhere, a strain rate only for the
// strain-controlled tests; the S-N test temperatures converted.
TEST(MgAlloysP19, WE43FatigueMetadata) {
  const double kelvin[] = {293.15, 423.15, 523.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& sn = set(WE43, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(-1, extraValue(sn));
    EXPECT_EQ(1, sn.getKtForFatigue());
    EXPECT_EQ(kelvin[o], sn.getRefTemperatureK());
  }
  EXPECT_NEAR(93.29, at(set(WE43, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 687419.9486 * (1 - 1e-9)), 0.01);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& en = set(WE43, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_EQ(-1, extraValue(en));
    EXPECT_EQ(0.001, en.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ("bal. Mg, 3.94 Y, 2.33 Nd, 1.47 Gd, 0.52 Zr (wt %)", str(en.getComposition()));
  }
}

// WE54's hot plate curves run from the plate's yield at their temperature
// to its tensile strength as true stress at their last strain, which ends
// near the plate's elongation there.
TEST(MgAlloysP19, WE54HotPlateCurvesMeetThePlateStrengths) {
  const BlockOfData& uts = set(WE54, P::ULTIMATE_TENSILE_STRENGTH, 0, 4);
  const BlockOfData& ys = set(WE54, P::YIELD_STRENGTH, 0, 4);
  const BlockOfData& el = set(WE54, P::PERCENT_ELONGATION, 0, 4);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& flow = set(WE54, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    const double T = flow.getRefTemperatureK(), end = flow.getTemperature(2);
    EXPECT_DOUBLE_EQ(423.15 + 25 * o, T);
    EXPECT_NEAR(at(ys, P::YIELD_STRENGTH, T), at(flow, P::TRUE_STRESS_TRUE_STRAIN, 0),
                0.01 * at(ys, P::YIELD_STRENGTH, T))
        << o;
    const double trueUts = at(uts, P::ULTIMATE_TENSILE_STRENGTH, T) * std::exp(end);
    EXPECT_NEAR(trueUts, at(flow, P::TRUE_STRESS_TRUE_STRAIN, end), 0.01 * trueUts) << o;
    EXPECT_NEAR(at(el, P::PERCENT_ELONGATION, T) / 100, end, 0.015) << o;
    EXPECT_EQ(0.00056, extraValue(flow));
  }
  EXPECT_EQ(0.00056, extraValue(uts));
  EXPECT_EQ(1e10, extraValue(set(WE54, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)));
  const BlockOfData& master = set(WE54, P::CREEP_STRENGTH, 0, 2);
  EXPECT_EQ(25, master.getLMP_Constant());
  EXPECT_EQ(474, master.getLMP_MinT());
  EXPECT_EQ(3, master.getLMP_info().percentSpread);
}

// ZE10: each property keeps its own phase and orientation names; the
// annealed sheet's sets carry its own composition and version.
TEST(MgAlloysP19, ZE10SheetSets) {
  EXPECT_EQ("O temper", run().orientationLabel(ZE10, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("H24 temper, rolled", run().orientationLabel(ZE10, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("hot-rolled", run().phaseLabel(ZE10, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("H11 temper", run().phaseLabel(ZE10, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("O temper", run().phaseLabel(ZE10, P::ULTIMATE_TENSILE_STRENGTH, 2));
  const std::pair<int, int> annealed[] = {{P::ULTIMATE_TENSILE_STRENGTH, 2},
                                          {P::YIELD_STRENGTH, 2},
                                          {P::COMP_YIELD_STRENGTH, 0},
                                          {P::TRUE_STRESS_TRUE_STRAIN, 0},
                                          {P::COMP_TRUE_STRESS_STRAIN, 0}};
  for (const auto& a : annealed) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(ZE10, a.first, a.second, o);
      EXPECT_EQ("bal. Mg, 1 Zn, 0.3 Ce (wt %)", str(d.getComposition())) << a.first;
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << a.first;
      EXPECT_EQ(0.0001, extraValue(d)) << a.first;
    }
  }
  EXPECT_EQ(293.15, set(ZE10, P::COMP_TRUE_STRESS_STRAIN, 0, 1).getRefTemperatureK());
  EXPECT_EQ("", str(set(ZE10, P::DENSITY, 0).getReference()));
  EXPECT_EQ("948", str(set(ZE10, P::ELASTIC_MODULUS, 0, 2).getAddEditHistoryVersionStr()));
}

}  // namespace
