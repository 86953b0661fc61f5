// The high-lead naval brass C48500 and the phosphor bronzes C50500 and
// C51000 (zDefineCuAlloysP35): the six records with their three
// separators, the tables of counts, C48500's data shared with C48200, the
// tempers, the resistivity pairs, and phosphor bronze A's expansion from
// 0 K, melt, curves joined at their breakpoints, stress-strain slots and
// creep rates with their points.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C48200 = 9716, C48500 = 9717, C50500 = 780, C51000 = 781;
const long RECORDS[] = {-1, C48500, -1, C50500, -1, C51000};
const Coppers run(34, 35);  // the naval brasses and the class's records (from index 7)
const long FIRST = 7;

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP35, AppendsThreeAlloysInThreeGroups) {
  expectAppends({35, 6, 3, -1}, 179);
  ASSERT_EQ(FIRST + 6, run.end());
  for (int i = 0; i < 6; ++i) {
    const Material& r = run.record(FIRST + i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectIdentity(run.byId(C50500), C50500, "UNS C50500", "phosphor bronze",
                 "bal. Cu, (1-1.7) Sn, (0.03-0.35) P, 0.3 Zn max, 0.1 Fe max, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C50500), {{0, "C50500"}, {2, "CuSn2"}, {4, "B9 / B508 / B105"}});
  expectDesignations(run.byId(C51000), {{0, "C51000"}, {2, "CuSn4 / CuSn5 / CW451K"}, {4, "B100 / B103 / B139 / B159"}});
  expectDesignations(run.byId(C48500), {{0, "C48500"}, {1, "2.0371"}, {2, "CW711R / CuZn38Pb1.5"}});
  expectMelting(run, {{C48500, 1158.15, 1173.15}, {C50500, 1308.15, 1348.15}, {C51000, 1223.15, 1323.15}});
}

TEST(CuAlloysP35, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v994, v948978;
  } rows[] = {{C48500, 5, 17, 9, 0, 0}, {C50500, 8, 16, 10, 0, 0}, {C51000, 34, 32, 34, 4, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.v948978, versions["948 978"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v994 + r.v948978);
  }
  EXPECT_EQ(0, countSets(run.byId(C51000), DP::ELASTIC_MODULUS).singles);
  EXPECT_EQ("spring temper", run.phaseLabel(C51000, DP::ELASTIC_MODULUS, 0));
}

// C48500 holds C48200's handbook data after its own three rod tempers.
TEST(CuAlloysP35, HighLeadNavalBrassSharesItsData) {
  for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY, DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY, DP::ELASTIC_MODULUS,
                DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS, DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY})
    expectSameSet(run.at(C48200, p, 0), run.at(C48500, p, 0), p);
  const KsiTemper rod[] = {{0, 57, 25, 40}, {1, 69, 46, 20}, {2, 75, 53, 15}};
  for (const KsiTemper& t : rod) expectKsiTemper(run, C48500, t, "LL(1 inch)LL rod", ", 0.5% extension under load");
  EXPECT_EQ(str(run.at(C48200, DP::ULTIMATE_TENSILE_STRENGTH, 2, 0).note), str(run.at(C48500, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).note));
}

// Phosphor bronze E: sheet tempers (two without yield strength), annealed
// elastic constants from E and G, the pair from 4 K, the chain.
TEST(CuAlloysP35, PhosphorBronzeE) {
  expectKsiTemper(run, C50500, {2, 65, 50, 8}, "LL(0.04 inch)LL sheet", ", 0.5% extension under load");
  for (int q : {1, 3}) {
    EXPECT_EQ(nullptr, run.find(C50500, DP::YIELD_STRENGTH, q, 0)) << q;
    EXPECT_NE(nullptr, run.find(C50500, DP::PERCENT_ELONGATION, q, 0)) << q;
  }
  const double E = run.rt(C50500, DP::ELASTIC_MODULUS, 0), G = run.rt(C50500, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C50500, DP::POISSONS_RATIO, 0), 1e-4);
  EXPECT_EQ(0u, str(run.at(C50500, DP::POISSONS_RATIO, 0).note).find("annealed, "));
  EXPECT_EQ("annealed", run.phaseLabel(C50500, DP::BULK_MODULUS, 0));
  const BlockOfData& rho = run.at(C50500, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C50500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_EQ(4, rho.getTemperature(0));
  expectExpansionChain(run, C50500, 293, 573.16, run.value(C50500, DP::DENSITY, 0, -1, 293), 2e-4);
  const double k = run.value(C50500, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), d = run.value(C50500, DP::DENSITY, 0, -1, 293);
  EXPECT_NEAR(k / (4.184 * d * run.rt(C50500, DP::SPECIFIC_HEAT, 0)), run.rt(C50500, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
  EXPECT_EQ("cold worked", run.phaseLabel(C50500, DP::ELASTIC_MODULUS, 1));
}

// Phosphor bronze A: the annealed sheet by grain size and the sheet of
// unknown grain size over temperature in one phase; expansion from 0 K
// zero at 293 K with its density; the melt from 1323 K; every curve with
// several segments continuous; the constants from the modulus curve.
TEST(CuAlloysP35, PhosphorBronzeA) {
  for (int o = 0; o < 4; ++o) EXPECT_TRUE(run.at(C51000, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).isSinglePointData()) << o;
  EXPECT_FALSE(run.at(C51000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 4).isSinglePointData());
  EXPECT_DOUBLE_EQ(80 * 6.895, run.rt(C51000, DP::YIELD_STRENGTH, 5, 0));
  EXPECT_NEAR(0, run.value(C51000, DP::DL_L, 0, -1, 293), 1e-7);
  const double rho293 = run.value(C51000, DP::DENSITY, 0, -1, 293);
  for (double T = 10; T < 573; T += 40) {
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(C51000, DP::DL_L, 0, -1, T), 3), run.value(C51000, DP::DENSITY, 0, -1, T), 1.2e-3) << T;
  }
  const int L = 1;
  EXPECT_NEAR(0, run.value(C51000, DP::DL_L, L, -1, 1323), 1e-6);
  for (double T = 1350; T < 1520; T += 50) {
    const double e = run.value(C51000, DP::DL_L, L, -1, T);
    EXPECT_NEAR(std::cbrt(run.value(C51000, DP::DENSITY, L, -1, 1323) / run.value(C51000, DP::DENSITY, L, -1, T)) - 1, e, 2e-6) << T;
    EXPECT_NEAR(run.value(C51000, DP::CTE, L, -1, T), run.value(C51000, DP::DL_L, L, -1, T + 0.5) - run.value(C51000, DP::DL_L, L, -1, T - 0.5), 1e-8) << T;
  }
  EXPECT_EQ("948 978", versionOf(run.at(C51000, DP::VISCOSITY, L)));
  int joints = 0;
  DataTest::forEachDataSet(run.byId(C51000), [&](int p, int q, int o, const BlockOfData& d) {
    if (d.isSinglePointData() || p == DP::CREEP_RATE) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), dx = 1e-6 * (d.getTemperature(k + 1) - d.getTemperature(k - 1));
      const double below = DataChecker::value(d, p, x - dx), above = DataChecker::value(d, p, x + dx);
      EXPECT_NEAR(below, above, 2e-3 * std::fabs(above) + 1e-9) << p << "|" << q << "|" << o << " at " << x;
      ++joints;
    }
  });
  EXPECT_GE(joints, 15);
  const double E = run.value(C51000, DP::ELASTIC_MODULUS, 0, -1, 293), G = run.rt(C51000, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C51000, DP::POISSONS_RATIO, 0), 1e-4);
  const double k = run.value(C51000, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  EXPECT_NEAR(k / (4.184 * rho293 * run.rt(C51000, DP::SPECIFIC_HEAT, 0)), run.rt(C51000, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
}

// The stress-strain slots from the warmest test to the coldest, without a
// strain rate, the colder the stronger at yield down to 20 K (the source's
// 4 K curve yields under its 20 K one); the creep rates of annealed and drawn material following
// their measured points (the source's fits within 14 %).
TEST(CuAlloysP35, StressStrainAndCreepRates) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C51000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectExtras(d, 1e10, 1e10, 1.0);
    if (o > 0) {
      EXPECT_LT(d.getRefTemperatureK(), run.at(C51000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o - 1).getRefTemperatureK());
      if (o < 4) {
        EXPECT_GT(run.value(C51000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o, 0), run.value(C51000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o - 1, 0));
      }
    }
  }
  EXPECT_EQ((-110 - 32.0) / 1.8 + 273.15, run.at(C51000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 1).getRefTemperatureK());
  const struct {
    int q, o, points;
  } creep[] = {{0, 0, 3}, {0, 1, 4}, {1, 0, 5}, {1, 1, 4}};
  for (const auto& c : creep) {
    SCOPED_TRACE(testing::Message() << c.q << "|" << c.o);
    expectThroughRawPoints(run, C51000, DP::CREEP_RATE, c.q, c.o, c.points, 0.14);
    EXPECT_EQ("994", versionOf(run.at(C51000, DP::CREEP_RATE, c.q, c.o)));
  }
  EXPECT_EQ(2, run.at(C51000, DP::CREEP_RATE, 1, 0).getNumOfEqu());
  EXPECT_EQ(200 + 273.15, run.at(C51000, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
}
