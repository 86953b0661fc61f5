// The 70/30 brasses C26000 (cartridge brass), C26100 and C26130
// (zDefineCuAlloysP25): the separator and three records, the tables of
// counts, the one temper table of the three in ksi, the resistivity pairs,
// the two grades that differ only in their conductivity, the values
// converted from Celsius and Fahrenheit at load, the stress-rupture master
// curve against its test curves, the fatigue metadata, the creep rates with
// their measured points and the stress-strain slots.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C26000 = 772, C26100 = 9754, C26130 = 9755;
const long MATERIALS[] = {C26000, C26100, C26130};
const Coppers run(25, 25);

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

double fToK(double f) { return (f - 32.0) / 1.8 + 273.15; }

}  // namespace

TEST(CuAlloysP25, AppendsASeparatorAndThreeBrasses) {
  expectAppends({25, 4, 1, -1}, 112);
  ASSERT_EQ(4, run.end());
  const Material& s = run.record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("Cu", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MATERIALS[i], run.record(1 + i).getUniqueID()) << i;
  expectIdentity(run.byId(C26000), C26000, "UNS C26000",
                 "cartridge brass 206 yellow brass 70/30 brass M30 CW505L alpha brass",
                 "bal. Cu, (28.5-31.5) Zn, 0.07 Pb max, 0.06 Fe max (wt %)");
  expectDesignations(run.byId(C26000), {{0, "C26000"},
                                        {1, "2.0265"},
                                        {2, "CuZn30"},
                                        {4, "B19 / B36 / B134 / B569 / B129 / B135 / B587"}});
  expectIdentity(run.byId(C26100), C26100, "UNS C26100", "",
                 "bal. Cu, (28.5-31.5) Zn, (0.02-0.06) P, 0.06 Pb max, 0.06 Fe max (wt %)");
  expectDesignations(run.byId(C26100), {{0, "C26100"}});
  expectIdentity(run.byId(C26130), C26130, "UNS C26130", "brass",
                 "bal. Cu, (28.5-31.5) Zn, (0.02-0.06) As, 0.06 Pb max, 0.06 Fe max (wt %)");
  expectDesignations(run.byId(C26130), {{0, "C26130"}});
  for (long uid : MATERIALS) {
    EXPECT_EQ(1188.15, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(1228.15, run.byId(uid).getTliq()) << uid;
  }
}

TEST(CuAlloysP25, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v954, v994;
    std::map<int, int> perProperty;
  } rows[] = {
      {C26000, 66, 41, 45, 4, 10,
       {{DP::ULTIMATE_TENSILE_STRENGTH, 13}, {DP::YIELD_STRENGTH, 13}, {DP::PERCENT_ELONGATION, 13},
        {DP::TRUE_STRESS_TRUE_STRAIN, 16}, {DP::COMP_TRUE_STRESS_STRAIN, 4}, {DP::STRESS_RUPTURE, 5},
        {DP::FATIGUE_S_N_CURVE, 16}, {DP::CREEP_RATE, 10}, {DP::ELECTRICAL_RESISTIVITY, 3},
        {DP::ELECTRICAL_CONDUCTIVITY, 3}, {DP::CTE, 0}, {DP::VAPOR_PRESSURE, 1}}},
      {C26100, 5, 44, 36, 0, 0, {{DP::CTE, 1}, {DP::ELASTIC_MODULUS, 1}}},
      {C26130, 5, 44, 36, 0, 0, {{DP::CTE, 1}, {DP::ELASTIC_MODULUS, 1}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    const std::map<int, int> n = perProperty(run.byId(r.uid));
    for (const auto& p : r.perProperty) EXPECT_EQ(p.second, n.count(p.first) ? n.at(p.first) : 0) << p.first;
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v954, versions["954"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v954 + r.v994);
  }
}

// One sheet table, the same data in the three brasses; its strengths given
// in ksi, the yield at 0.5% extension under load; annealed sheet by grain
// size, finer grains stronger and less ductile.
TEST(CuAlloysP25, OneTemperTableInKsi) {
  int compared = 0;
  DataTest::forEachDataSet(run.byId(C26000), [&](int p, int q, int o, const BlockOfData& d) {
    if (!d.isSinglePointData() || o < 0) return;
    ++compared;
    for (long uid : {C26100, C26130}) {
      SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << q << "|" << o);
      expectSameSet(d, run.at(uid, p, q, o), p);
      EXPECT_EQ(run.orientationLabel(C26000, p, q, o), run.orientationLabel(uid, p, q, o));
      EXPECT_EQ(run.phaseLabel(C26000, p, q), run.phaseLabel(uid, p, q));
    }
  });
  EXPECT_EQ(36, compared);
  const KsiTemper rolled[] = {{1, 54, 40, 43}, {2, 62, 52, 25}, {3, 76, 63, 8}, {4, 86, 65, 5}, {5, 94, 65, 3}, {6, 99, 65, 3}};
  for (const KsiTemper& t : rolled) expectKsiTemper(run, C26000, t, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  EXPECT_DOUBLE_EQ(46 * 6.895, run.rt(C26000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  for (int o = 1; o < 6; ++o) {
    SCOPED_TRACE(o);
    EXPECT_GT(run.rt(C26000, DP::YIELD_STRENGTH, 0, o), run.rt(C26000, DP::YIELD_STRENGTH, 0, o - 1));
    EXPECT_LT(run.rt(C26000, DP::PERCENT_ELONGATION, 0, o), run.rt(C26000, DP::PERCENT_ELONGATION, 0, o - 1));
    EXPECT_EQ("978", versionOf(run.at(C26000, DP::PERCENT_ELONGATION, 0, o)));
  }
}

// C26000's three tempers from one loop, C26100's and C26130's annealed
// value; each pair holds the resistivity twice.
TEST(CuAlloysP25, ResistivityPairs) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = run.at(C26000, DP::ELECTRICAL_RESISTIVITY, 0, o);
    expectTwin(rho, run.at(C26000, DP::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
    EXPECT_EQ(0u, str(rho.note).find(run.orientationLabel(C26000, DP::ELECTRICAL_RESISTIVITY, 0, o)));
    if (o > 0) {
      EXPECT_GT(run.value(C26000, DP::ELECTRICAL_RESISTIVITY, 0, o, 293), run.value(C26000, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
    }
  }
  // the 3/4 hard curve from 4 K: a constant residual resistivity to 19.7 K
  const BlockOfData& r34 = run.at(C26000, DP::ELECTRICAL_RESISTIVITY, 0, 1);
  EXPECT_EQ(2, r34.getNumOfEqu());
  EXPECT_EQ(run.value(C26000, DP::ELECTRICAL_RESISTIVITY, 0, 1, 4), run.value(C26000, DP::ELECTRICAL_RESISTIVITY, 0, 1, 19));
  for (long uid : {C26100, C26130}) {
    expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(6.16e-08, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// The phosphorus and arsenic grades hold one data but for the
// conductivity curve; their chains on 293 K to 573.16 K.
TEST(CuAlloysP25, GradesDifferOnlyInConductivity) {
  const std::vector<Place> a = places(run.byId(C26100)), b = places(run.byId(C26130));
  ASSERT_EQ(a, b);
  for (const Place& p : a) {
    SCOPED_TRACE(testing::Message() << std::get<0>(p) << "|" << std::get<1>(p) << "|" << std::get<2>(p));
    const BlockOfData& x = run.at(C26100, std::get<0>(p), std::get<1>(p), std::get<2>(p));
    const BlockOfData& y = run.at(C26130, std::get<0>(p), std::get<1>(p), std::get<2>(p));
    if (std::get<0>(p) == DP::THERMAL_CONDUCTIVITY) {
      EXPECT_NE(str(x.getEquation(0)), str(y.getEquation(0)));
      EXPECT_EQ(str(x.note), str(y.note));
      EXPECT_NEAR(run.value(C26100, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), run.value(C26130, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-6);
    } else {
      expectSameSet(x, y, std::get<0>(p));
    }
  }
  for (long uid : {C26100, C26130}) expectExpansionChain(run, uid, 293, 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
  // C26000's expansion from 20 K: dL/L zero at 293 K, the density its
  // room-temperature value there, no coefficient curve
  EXPECT_NEAR(0, run.value(C26000, DP::DL_L, 0, -1, 293), 2e-6);
  EXPECT_EQ(20, run.at(C26000, DP::MTE, 0).getTemperature(0));
  EXPECT_EQ(3, run.at(C26000, DP::MTE, 0).getNumOfEqu());
  EXPECT_NEAR(run.value(C26100, DP::DENSITY, 0, -1, 293), run.value(C26000, DP::DENSITY, 0, -1, 293), 1e-3);
}

// Test temperatures in Celsius and Fahrenheit are stored converted; the
// monograph's 76, 20, 295 and 4 K unchanged.
TEST(CuAlloysP25, ConvertedTemperatures) {
  EXPECT_EQ(fToK(-423), run.at(C26000, DP::FATIGUE_S_N_CURVE, 1, 3).getRefTemperatureK());
  EXPECT_EQ(20.372222222222206, run.at(C26000, DP::FATIGUE_S_N_CURVE, 3, 3).getRefTemperatureK());
  EXPECT_EQ(fToK(70), run.at(C26000, DP::FATIGUE_S_N_CURVE, 2, 0).getRefTemperatureK());
  EXPECT_EQ(324 + 273.15, run.at(C26000, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_EQ(800 + 273.15, run.at(C26000, DP::COMP_TRUE_STRESS_STRAIN, 0, 3).getRefTemperatureK());
  EXPECT_EQ(20 + 273.15, run.at(C26000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
  const double creepT[] = {400, 500, 300, 400, 500, 400, 500, 300, 400, 500};
  for (int o = 0; o < 10; ++o) EXPECT_EQ(fToK(creepT[o]), run.at(C26000, DP::CREEP_RATE, 0, o).getRefTemperatureK()) << o;
  expectStressStrainSlots(run, C26000, 1, "annealed", 5);
}

// The master curve carries its Larson-Miller constant and range; at the
// parameter of each test curve's temperature and time it gives that
// curve's stress within the stated 15 %.
TEST(CuAlloysP25, MasterCurveFollowsItsTests) {
  const BlockOfData& m = run.at(C26000, DP::STRESS_RUPTURE, 0, 4);
  FeAlloysTest::expectMasterCurve(&m, run.orientation(C26000, DP::STRESS_RUPTURE, 0, 4), {10.5, 597, 823, 15}, 5.015, 8.684);
  EXPECT_EQ("978", versionOf(m));
  expectMasterFollowsTests(run, C26000, DP::STRESS_RUPTURE, 0, 4, 10.5, 0.15, 8);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& t = run.at(C26000, DP::STRESS_RUPTURE, 0, o);
    EXPECT_EQ(0, t.getLMP_Constant()) << o;
    // the longer the test, the lower the rupture stress
    EXPECT_LT(run.value(C26000, DP::STRESS_RUPTURE, 0, o, t.getTemperature(1)), run.value(C26000, DP::STRESS_RUPTURE, 0, o, t.getTemperature(0))) << o;
  }
}

// Axial tests by grain size and at 100 K take the R ratio alone; the
// flexure tests of one sheet batch carry its composition and, notched,
// their Kt.
TEST(CuAlloysP25, FatigueMetadata) {
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& f = run.at(C26000, DP::FATIGUE_S_N_CURVE, 0, o);
    expectExtras(f, -1, 1e10, 1.0);
    EXPECT_EQ("", str(f.getComposition())) << o;
  }
  const double kt[] = {1.0, 3.2, 6.4};
  for (int q = 1; q <= 3; ++q) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& f = run.at(C26000, DP::FATIGUE_S_N_CURVE, q, o);
      expectExtras(f, -1, 1e10, kt[q - 1]);
      EXPECT_EQ(str(run.at(C26000, DP::FATIGUE_S_N_CURVE, 1, 0).getComposition()), str(f.getComposition()));
      EXPECT_EQ(str(run.at(C26000, DP::FATIGUE_S_N_CURVE, 1, 0).note), str(f.note));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, f.getEquationType());
    }
    EXPECT_EQ(0u, run.phaseLabel(C26000, DP::FATIGUE_S_N_CURVE, q).find(run.phaseLabel(C26000, DP::FATIGUE_S_N_CURVE, 1)));
  }
  EXPECT_NE("", str(run.at(C26000, DP::FATIGUE_S_N_CURVE, 1, 0).getComposition()));
  // the notch shortens the life at room temperature
  EXPECT_LT(run.value(C26000, DP::FATIGUE_S_N_CURVE, 3, 0, 1e6), run.value(C26000, DP::FATIGUE_S_N_CURVE, 1, 0, 1e6));
  EXPECT_EQ(2, run.at(C26000, DP::FATIGUE_S_N_CURVE, 1, 0).getNumOfEqu());
}

// Each creep-rate curve carries its measured points, within the source's
// fit of the curve, and the tested composition; the stress rises with the
// creep rate.
TEST(CuAlloysP25, CreepRatesWithTheirPoints) {
  const int points[] = {7, 3, 4, 4, 5, 5, 4, 4, 4, 3};
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& c = run.at(C26000, DP::CREEP_RATE, 0, o);
    expectPointsOnCurve(run.orientation(C26000, DP::CREEP_RATE, 0, o), c, DP::CREEP_RATE, points[o], 0.2);
    EXPECT_EQ(str(run.at(C26000, DP::CREEP_RATE, 0, 0).getComposition()), str(c.getComposition()));
    EXPECT_NE(str(run.byId(C26000).getComposition()), str(c.getComposition()));
    EXPECT_LT(run.value(C26000, DP::CREEP_RATE, 0, o, c.getTemperature(0)),
              run.value(C26000, DP::CREEP_RATE, 0, o, c.getTemperature(c.getNumOfEqu())));
  }
}
