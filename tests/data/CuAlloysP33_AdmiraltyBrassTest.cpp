// The tin brass C43500 and the admiralty brasses C44300, C44400 and C44500
// (zDefineCuAlloysP33): the five records with the separator, the tables of
// counts, the data the admiralty grades share, C43500's tempers and creep
// rates with their points, and C44300's resistivity by condition, curves
// from 4 K, stress-strain slots and master curves against their tests.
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

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C43500 = 9710, C44300 = 778, C44400 = 9711, C44500 = 9712;
const long RECORDS[] = {C43500, -1, C44300, C44400, C44500};
const Coppers run(33, 33);

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP33, AppendsFourAlloysAndASeparator) {
  expectAppends({33, 5, 1, C43500}, 167);
  ASSERT_EQ(5, run.end());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RECORDS[i], run.record(i).getUniqueID()) << i;
    EXPECT_EQ("Cu", str(run.record(i).getElementFamily())) << i;
  }
  EXPECT_EQ(str(Material::BREAK_STRING), str(run.record(1).getFullName()));
  EXPECT_EQ(0, DataTest::countDataSets(run.record(1)));
  expectIdentity(run.byId(C44300), C44300, "UNS C44300", "Admiralty Brass Arsenical Brass",
                 "bal. Cu, (26.5-29.5) Zn, (0.8-1.2) Sn, (0.02-0.06) As, 0.06 Fe, 0.07 Pb (wt %)");
  expectDesignations(run.byId(C44300), {{0, "C44300"}, {1, "2.0470"}, {2, "CuZn28Sn / CuZn28Sn1 / CW706R"}, {4, "B171 / B432 / B111 / B359 / B395"}});
  expectDesignations(run.byId(C44500), {{0, "C44500"}});
  EXPECT_EQ(1238.15, run.byId(C43500).getTsol());
  for (long uid : {C44300, C44400, C44500}) EXPECT_EQ(1208.15, run.byId(uid).getTliq()) << uid;
}

TEST(CuAlloysP33, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v994;
  } rows[] = {{C43500, 10, 16, 9, 6}, {C44300, 28, 2, 4, 0}, {C44400, 5, 8, 0, 0}, {C44500, 5, 8, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v994);
  }
  EXPECT_EQ(0, countSets(run.byId(C43500), DP::THERMAL_CONDUCTIVITY).all());
  EXPECT_EQ(0, countSets(run.byId(C43500), DP::THERMAL_DIFFUSIVITY).all());
  EXPECT_EQ(0, countSets(run.byId(C44300), DP::SHEAR_MODULUS).all());
  EXPECT_EQ(0, countSets(run.byId(C44400), DP::ULTIMATE_TENSILE_STRENGTH).all());
}

// C44400 and C44500 are one data; C44300 carries their curves, its own
// diffusivity the same; all three consistent with conductivity, specific
// heat and density at 293 K, and their chains from 293 K.
TEST(CuAlloysP33, AdmiraltyGradesShareTheirData) {
  const std::vector<Place> a = places(run.byId(C44400));
  ASSERT_EQ(a, places(run.byId(C44500)));
  for (const Place& p : a) {
    const int prop = std::get<0>(p), q = std::get<1>(p), o = std::get<2>(p);
    SCOPED_TRACE(testing::Message() << prop << "|" << q << "|" << o);
    expectSameSet(run.at(C44400, prop, q, o), run.at(C44500, prop, q, o), prop);
    if (prop == DP::DL_L || prop == DP::MTE || prop == DP::CTE || prop == DP::DENSITY || prop == DP::THERMAL_CONDUCTIVITY ||
        prop == DP::THERMAL_DIFFUSIVITY || prop == DP::SPECIFIC_HEAT) {
      expectSameSet(run.at(C44300, prop, q, o), run.at(C44400, prop, q, o), prop);
    }
  }
  for (long uid : {C44300, C44400}) {
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293), k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, 0, 293);
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3) << uid;
  }
  for (long uid : {C43500, C44300, C44400, C44500})
    expectExpansionChain(run, uid, 293, uid == C43500 ? 373.16 : 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
  expectTwin(run.at(C44400, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C44400, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
  const double E = run.rt(C44400, DP::ELASTIC_MODULUS, 0), G = run.rt(C44400, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C44400, DP::POISSONS_RATIO, 0), 1e-4);
}

// C43500: sheet tempers in ksi; creep rates of bar annealed by grain size
// and drawn, each with its measured points on the curve and the tested lot.
TEST(CuAlloysP33, TinBrassTempersAndCreepRates) {
  expectKsiTemper(run, C43500, {1, 65, 54, 16}, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  expectKsiTemper(run, C43500, {2, 80, 68, 7}, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  EXPECT_DOUBLE_EQ(49 * 6.895, run.rt(C43500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  expectTwin(run.at(C43500, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C43500, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
  const struct {
    int q, o, points;
    double F;
  } creep[] = {{0, 0, 6, 400}, {0, 1, 7, 300}, {0, 2, 5, 400}, {0, 3, 5, 500}, {1, 0, 4, 400}, {1, 1, 6, 500}};
  for (const auto& c : creep) {
    SCOPED_TRACE(testing::Message() << c.q << "|" << c.o);
    const BlockOfData& d = run.at(C43500, DP::CREEP_RATE, c.q, c.o);
    expectPointsOnCurve(run.orientation(C43500, DP::CREEP_RATE, c.q, c.o), d, DP::CREEP_RATE, c.points, 0.3);
    EXPECT_EQ((c.F - 32.0) / 1.8 + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(str(run.at(C43500, DP::CREEP_RATE, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_LT(run.value(C43500, DP::CREEP_RATE, c.q, c.o, d.getTemperature(0)), run.value(C43500, DP::CREEP_RATE, c.q, c.o, d.getTemperature(1)));
  }
  // drawn bar creeps faster than annealed at the same stress and 400 F
  EXPECT_NE(str(run.at(C43500, DP::CREEP_RATE, 1, 0).note), str(run.at(C43500, DP::CREEP_RATE, 0, 2).note));
}

// C44300: the resistivity annealed and fully cold worked from 77 K, the
// curves from 4 K continuous at their inner breakpoints, the stress-strain
// slots, and the master curves of rupture and creep strength against their
// tests: the creep-strength curve within its stated 5 %, the rupture curve
// within 15 % (the source's master curve, stated at 5 %, parts by up to 13 %
// from its 200 C test below 1000 h; it is kept as given).
TEST(CuAlloysP33, AdmiraltyBrassCurves) {
  for (int o : {0, 1}) {
    const BlockOfData& rho = run.at(C44300, DP::ELECTRICAL_RESISTIVITY, 0, o);
    expectTwin(rho, run.at(C44300, DP::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
    EXPECT_EQ("978", versionOf(rho));
    EXPECT_EQ(77, rho.getTemperature(0));
  }
  EXPECT_GT(run.value(C44300, DP::ELECTRICAL_RESISTIVITY, 0, 1, 293), run.value(C44300, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
  const struct {
    int p;
    double at;
  } joints[] = {{DP::ELASTIC_MODULUS, 298}, {DP::ULTIMATE_TENSILE_STRENGTH, 20}, {DP::YIELD_STRENGTH, 76}, {DP::PERCENT_ELONGATION, 20}};
  for (const auto& j : joints) {
    const double v = run.value(C44300, j.p, 0, -1, j.at);
    EXPECT_NEAR(run.value(C44300, j.p, 0, -1, j.at - 0.01), v, 1e-3 * v) << j.p;
    EXPECT_NEAR(run.value(C44300, j.p, 0, -1, j.at + 0.01), v, 1e-3 * v) << j.p;
  }
  expectStressStrainSlots(run, C44300, 0, "annealed LL(0.75 inch)LL diameter bar", 5);
  ElementTest::expectLmp(&run.at(C44300, DP::STRESS_RUPTURE, 0, 4), run.orientation(C44300, DP::STRESS_RUPTURE, 0, 4), {9, 373, 524, 5});
  ElementTest::expectLmp(&run.at(C44300, DP::CREEP_STRENGTH, 0, 4), run.orientation(C44300, DP::CREEP_STRENGTH, 0, 4), {12.7, 373, 474, 5});
  expectMasterFollowsTests(run, C44300, DP::STRESS_RUPTURE, 0, 4, 9, 0.15, 8);
  EXPECT_NEAR(387.0, run.value(C44300, DP::STRESS_RUPTURE, 0, 4, 373.15 * (9 + 4) / 1000), 1.0);
  expectMasterFollowsTests(run, C44300, DP::CREEP_STRENGTH, 0, 4, 12.7, 0.05, 8);
  for (int o = 0; o < 5; ++o) expectExtras(run.at(C44300, DP::CREEP_STRENGTH, 0, o), 1, 1e10, 1.0);
  EXPECT_EQ(100 + 273.15, run.at(C44300, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
}
