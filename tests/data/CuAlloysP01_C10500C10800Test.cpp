// Silver-bearing coppers C10500 and C10700 and low-phosphorus copper C10800
// (zDefineCuAlloysP03): the three records, their tables of counts, the
// temper tables converted from ksi, the data the records share with each
// other and with C10400, the resistivity pairs, the creep-rate curves with
// their measured points, converted test temperatures and version histories.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C10400 = 737;
const long C10500 = 738;
const long C10700 = 739;
const long C10800 = 740;
const double KSI = 6.895;

const Coppers& coppers() {
  static const Coppers c(2, 3);
  return c;
}

}  // namespace

TEST(CuAlloysP03, AppendsThreeRecordsAndTouchesNothingElse) {
  expectAppends({3, 3, 0, C10500}, 17);
  EXPECT_EQ(C10500, coppers().record(2).getUniqueID());
  EXPECT_EQ(C10700, coppers().record(3).getUniqueID());
  EXPECT_EQ(C10800, coppers().record(4).getUniqueID());
}

TEST(CuAlloysP03, RecordIdentities) {
  expectIdentity(coppers().byId(C10500), C10500, "UNS C10500", "Oxygen-Free OFS", "bal. Cu, 0.034 Ag (wt %)");
  expectDesignations(coppers().byId(C10500), {{0, "C10500"}, {2, "CuAg0.05(OF)"}});
  expectIdentity(coppers().byId(C10700), C10700, "UNS C10700", "Oxygen-Free OFS", "bal. Cu, 0.085 Ag (wt %)");
  expectDesignations(coppers().byId(C10700), {{0, "C10700"}});
  expectIdentity(coppers().byId(C10800), C10800, "UNS C10800", "Oxygen Free Phosphorus OFLP",
                 "bal. Cu, (0.009-0.012) P (wt %)");
  expectDesignations(coppers().byId(C10800), {{0, "C10800"}});
  for (long uid : {C10500, C10700, C10800}) EXPECT_DOUBLE_EQ(1356.15, coppers().byId(uid).getTmp()) << uid;
}

// 65 single values and 71 curves: C10500 21 + 26, C10700 21 + 25, C10800
// 23 + 20.
TEST(CuAlloysP03, TablesOfCounts) {
  const struct {
    long uid;
    int singles, curves, creep;
  } rows[] = {{C10500, 21, 26, 1}, {C10700, 21, 25, 0}, {C10800, 23, 20, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = coppers().byId(r.uid);
    EXPECT_EQ(r.singles, countSets(m).singles);
    EXPECT_EQ(r.curves, countSets(m).curves);
    std::map<int, int> perProperty;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { ++perProperty[p]; });
    const bool silver = r.uid != C10800;
    std::map<int, int> expected = {
        {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2},
        {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELASTIC_MODULUS, 1},
        {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1},
        {DP::ELECTRICAL_RESISTIVITY, 1}, {DP::ELECTRICAL_CONDUCTIVITY, 1},
        {DP::ULTIMATE_TENSILE_STRENGTH, silver ? 8 : 7}, {DP::YIELD_STRENGTH, silver ? 8 : 7},
        {DP::PERCENT_ELONGATION, silver ? 8 : 7}};
    if (silver) expected[DP::STRESS_RUPTURE] = 3;
    if (r.creep) expected[DP::CREEP_RATE] = r.creep;
    EXPECT_EQ(expected, perProperty);
  }
}

// Temper strengths are the handbook's ksi times 6.895, elongations as they
// stand; every value sits at the sheet orientation with version 978.
TEST(CuAlloysP03, TemperTablesInMegapascals) {
  const struct {
    long uid;
    int phase;
    const char* temper;
    double uts, ys, el;
  } rows[] = {
      {C10500, 1, "eighth hard", 36, 28, 35}, {C10500, 6, "extra spring", 57, 53, 4}, {C10500, 7, "hot-rolled", 33, 10, 47},
      {C10700, 2, "quarter hard", 38, 30, 30}, {C10700, 7, "hot-rolled", 33, 10, 47}, {C10800, 0, "annealed", 34, 11, 45},
      {C10800, 2, "quarter hard", 38, 30, 25}, {C10800, 6, "hot-rolled", 32, 10, 50},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase);
    const double values[] = {r.uts * KSI, r.ys * KSI, r.el};
    const int properties[] = {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION};
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = coppers().at(r.uid, properties[k], r.phase, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(values[k], valueAt(d, properties[k], 293.15));
      EXPECT_EQ(r.temper, coppers().phaseLabel(r.uid, properties[k], r.phase));
      EXPECT_EQ("LL(0.04 inch to 0.25 inch)LL sheet", coppers().orientationLabel(r.uid, properties[k], r.phase, 0));
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0u, str(d.note).find(r.temper));
    }
    EXPECT_NE(std::string::npos, str(coppers().at(r.uid, DP::YIELD_STRENGTH, r.phase, 0).note).find("0.5% extension under load"));
  }
  EXPECT_EQ("2.482200E+02", str(coppers().at(C10500, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).getEquation(0)));
  // the hot-rolled tempers of the two silver-bearing grades differ only in hardness
  EXPECT_NE(str(coppers().at(C10500, DP::PERCENT_ELONGATION, 7, 0).note),
            str(coppers().at(C10700, DP::PERCENT_ELONGATION, 7, 0).note));
  // phase 0 of the silver-bearing grades is the annealed sheet curve, not a temper
  EXPECT_FALSE(coppers().at(C10500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ("30 micron grain size", coppers().orientationLabel(C10500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// The reference data are the same in the three records, the silver-bearing
// sets the same in C10500 and C10700, and the conductivity that of C10400.
TEST(CuAlloysP03, SharedDataGiveTheSameTexts) {
  int shared = 0, silver = 0;
  DataTest::forEachDataSet(coppers().byId(C10500), [&](int p, int q, int o, const BlockOfData& a) {
    if (a.isSinglePointData() || p == DP::CREEP_RATE) return;
    SCOPED_TRACE(testing::Message() << "property " << p << " phase " << q << " orientation " << o);
    const BlockOfData& b = coppers().at(C10700, p, q, o);
    expectSameSegments(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    ++silver;
    const BlockOfData* c = coppers().find(C10800, p, q, o);
    const bool own = p == DP::ELECTRICAL_RESISTIVITY || p == DP::ELECTRICAL_CONDUCTIVITY ||
                     (q == 0 && (p == DP::THERMAL_CONDUCTIVITY || p == DP::THERMAL_DIFFUSIVITY)) ||
                     p == DP::STRESS_RUPTURE || o >= 0;
    if (own) return;
    ASSERT_NE(nullptr, c);
    expectSameSegments(a, *c);
    ++shared;
  });
  EXPECT_EQ(25, silver);
  EXPECT_EQ(15, shared);
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    expectSameSegments(coppers().at(C10400, p, 0), coppers().at(C10500, p, 0));
    EXPECT_EQ("948 978", str(coppers().at(C10500, p, 0).getAddEditHistoryVersionStr()));
  }
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::STRESS_RUPTURE})
    expectSameSegments(coppers().at(C10400, p, 0, p == DP::STRESS_RUPTURE ? 0 : 1), coppers().at(C10500, p, 0, 0));
}

// The silver-bearing grades carry a resistivity curve twice, C10800 a
// room-temperature value twice; conductivity is shown as the reciprocal.
TEST(CuAlloysP03, ResistivityPairs) {
  for (long uid : {C10500, C10700}) {
    const BlockOfData& rho = coppers().at(uid, DP::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& sigma = coppers().at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
    expectTwin(rho, sigma, str(rho.note));
    EXPECT_NEAR(5.8035e7, valueAt(sigma, DP::ELECTRICAL_CONDUCTIVITY, 293), 0.0005e7) << uid;
    EXPECT_EQ("bal. Cu, (0.02-0.12) Ag (wt %)", str(sigma.getComposition()));
  }
  const BlockOfData& rho = coppers().at(C10800, DP::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = coppers().at(C10800, DP::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("1.87000000E-08", str(rho.getEquation(0)));
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_NEAR(5.3476e7, valueAt(sigma, DP::ELECTRICAL_CONDUCTIVITY, 293.15), 0.0005e7);
  EXPECT_EQ("annealed", coppers().phaseLabel(C10800, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("", str(rho.note));
}

// Creep rates: C10500 fills only phase 1, C10700 has none, C10800 three
// temperatures; the points travel with their curves, inside the
// breakpoints, and each curve passes near its points.
TEST(CuAlloysP03, CreepRatesCarryTheirPoints) {
  EXPECT_EQ(nullptr, coppers().find(C10500, DP::CREEP_RATE, 0, 0));
  const struct {
    long uid;
    int phase, orientation, points, fahrenheit;
    const char* composition;
  } rows[] = {{C10500, 1, 0, 6, 300, "bal. Cu, 0.03 Ag, 0.01 Zn (wt %)"},
              {C10800, 0, 0, 5, 300, "bal. Cu, 0.01 P (wt %)"},
              {C10800, 0, 1, 5, 400, "bal. Cu, 0.01 P (wt %)"},
              {C10800, 0, 2, 4, 500, "bal. Cu, 0.01 P (wt %)"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase << " orientation " << r.orientation);
    const BlockOfData& d = coppers().at(r.uid, DP::CREEP_RATE, r.phase, r.orientation);
    EXPECT_EQ("drawn 84%", coppers().phaseLabel(r.uid, DP::CREEP_RATE, r.phase));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(r.fahrenheit), d.getRefTemperatureK());
    EXPECT_EQ(r.composition, str(d.getComposition()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(3, (int)d.getEquationType());
    expectPointsOnCurve(coppers().orientation(r.uid, DP::CREEP_RATE, r.phase, r.orientation), d, DP::CREEP_RATE, r.points,
                        0.1);
  }
  EXPECT_DOUBLE_EQ(1.42919975222e-11, coppers().at(C10800, DP::CREEP_RATE, 0, 0).getTemperature(1));
}

// Stress rupture at 550 F and 250 C, converted at load.
TEST(CuAlloysP03, StressRuptureTestTemperatures) {
  for (long uid : {C10500, C10700}) {
    EXPECT_NEAR(560.9278, coppers().at(uid, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 1e-4);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(250), coppers().at(uid, DP::STRESS_RUPTURE, 1, 1).getRefTemperatureK());
    EXPECT_EQ("tested at $$250C$$, furnace cooled", coppers().orientationLabel(uid, DP::STRESS_RUPTURE, 1, 1));
  }
}

// Versions: 978 for the tempers, 948 978 for the silver-bearing solid
// conductivity and diffusivity, 994 for the creep rates, 948 otherwise.
TEST(CuAlloysP03, VersionHistories) {
  for (long uid : {C10500, C10700, C10800}) {
    DataTest::forEachDataSet(coppers().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      std::string expected = "948";
      if (d.isSinglePointData() && o == 0) expected = "978";
      if (uid != C10800 && q == 0 && (p == DP::THERMAL_CONDUCTIVITY || p == DP::THERMAL_DIFFUSIVITY)) expected = "948 978";
      if (p == DP::CREEP_RATE) expected = "994";
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << uid << "|" << p << "|" << q << "|" << o;
    });
  }
}
