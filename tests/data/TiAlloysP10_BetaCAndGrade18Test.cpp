// Ti - 3 Al - 2.5 V - 0.05 Pd (Grade 18), Ti - 8 V - 6 Cr - 4 Mo - 4 Zr -
// 3 Al (Grade 19) and its palladium variant (Grade 20),
// zDefineTiAlloysP10: the three records and the table of counts of their
// data sets, the resistivity pairs, the texts Grade 18 shares with Grade 9
// and Grade 20 with Grade 19, the conversions and metadata of the forging
// data, and the relations of the derived sets.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

// Sets are looked up by these unique IDs, not by position. Grade 9 is not one of the three records
// under test. It is here only as the reference that Grade 18's shared sets are compared with.
constexpr long G18 = 9353, G19 = 8991, G20 = 9357, G9 = 9352;
// Built on first use and then shared by every test, so the tests must only read it. The load
// starts at class 8, not 10, because Grade 9 has to be present for the comparison. The last
// argument matches the ten records that start() and end() must span.
const Titanium& ti() { static const Titanium t(8, 10, 90, 10); return t; }
// Fahrenheit to kelvin: F(700) is 668 / 1.8 + 273.15 = 644.261.
double F(double f) { return (f - 32) / 1.8 + 273.15; }

TEST(TiAlloysP10, AppendsThreeRecords) {
  const struct {
    long uid;
    const char* name;
    double solidus, liquidus;
    std::vector<int> standards;
    bool otherNames;
    int curves, singles;
  } rows[] = {{G18, "Ti - 3 Al - 2.5 V - 0.05 Pd (Grade 18)", 0, 1973.15, {0, 4}, false, 11, 3},
              {G19, "Ti - 8 V - 6 Cr - 4 Mo - 4 Zr - 3 Al (Grade 19)", 1828.15, 1923.15, {0, 4, 7}, true, 33, 0},
              {G20, "Ti - 3 Al - 8 V - 6 Cr - 4 Mo - 4 Zr - 0.05 Pd (Grade 20)", 0, 0, {0, 4}, true, 16, 0}};
  EXPECT_EQ(ti().start() + 10, ti().end());
  // The rows must stand in the order the records are appended. Seven records come from the earlier
  // classes, so row 0 is record 7 and row 2 is record 9, the last one loaded.
  for (int i = 0; i < 3; ++i) {
    const Material& m = ti().record(7 + i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ("Ti", str(m.getElementFamily()));
    EXPECT_DOUBLE_EQ(rows[i].solidus, m.getTsol());
    EXPECT_DOUBLE_EQ(rows[i].liquidus, m.getTliq());
    std::vector<int> given;
    // Collects the index of each slot with a non-empty text. Comparing whole vectors then fails on
    // an unexpected standard as well as on a missing one.
    for (int s = 0; s < 13; ++s)
      if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) given.push_back(s);
    EXPECT_EQ(rows[i].standards, given);
    EXPECT_EQ(rows[i].otherNames, !str(m.getOtherNames()).empty());
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
  }
}

// Per record, property and phase: phase-level set or orientations.
TEST(TiAlloysP10, SetsByPropertyPhaseAndOrientation) {
  // The braces matter: first{0} is a vector holding the single orientation 0, while first(0) would
  // be empty and equal to none.
  const std::vector<int> none, first{0}, two{0, 1}, three{0, 1, 2};
  struct Row {
    long uid;
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  };
  std::vector<Row> rows;
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::THERMAL_CONDUCTIVITY, P::DL_L, P::CTE, P::MTE,
                P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS,
                P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({G18, p, 0, true, none});
  // Grades 19 and 20 share this layout: 4 + 3 + 3 + 3 = 13 sets each. Only their strength,
  // fatigue, rupture and creep sets differ, and those rows are added separately below.
  for (long uid : {G19, G20}) {
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) rows.push_back({uid, p, 0, false, first});
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) rows.push_back({uid, p, 0, true, none});
    rows.push_back({uid, P::ELASTIC_MODULUS, 0, false, three});
    rows.push_back({uid, P::ELASTIC_MODULUS, 1, false, three});
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({G19, p, 0, false, two});
  rows.push_back({G19, P::FATIGUE_S_N_CURVE, 0, false, three});
  rows.push_back({G19, P::FATIGUE_S_N_CURVE, 1, false, three});
  rows.push_back({G19, P::STRESS_RUPTURE, 0, false, three});
  rows.push_back({G19, P::CREEP_STRENGTH, 0, false, three});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) rows.push_back({G20, p, 0, true, none});
  const int total = TiAlloysTest::expectSetSlots(ti(), -1, rows);
  // 14 sets for Grade 18, 33 for Grade 19 and 16 for Grade 20, which agrees with the curves plus
  // singles expected of each record in AppendsThreeRecords. A set added to the data needs both
  // places changed.
  EXPECT_EQ(63, total);
}

// The resistivity pairs: Grade 18's producer value and the beta alloys'
// cryogenic curve, each stored under both properties.
TEST(TiAlloysP10, ResistivityPairs) {
  const BlockOfData& rho = ti().at(G18, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(G18, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData() && sigma.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.27e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  // 1 / 1.27e-6 is 787402, so the conductivity must be the reciprocal of the resistivity to within
  // 100.
  EXPECT_NEAR(7.874e5, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 0.001e5);
  // The empty note marks the resistivity as the given value, while the conductivity's note says it
  // was calculated from it.
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
  EXPECT_EQ("974", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(sigma.getAddEditHistoryVersionStr()));
  const BlockOfData& k = ti().at(G18, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.2, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15));
  for (long uid : {G19, G20}) {
    const BlockOfData& r = ti().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    FeAlloysTest::expectTwin(r, ti().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), str(r.note));
    EXPECT_NEAR(1.357e-6, valueAt(r, P::ELECTRICAL_RESISTIVITY, 4), 0.0005e-6);
    // Sampling 1e-9 K to either side of 19.7 K shows a step in the curve there. Both values must
    // round to 1.354e-6, so they can differ by 0.001e-6 at most.
    EXPECT_NEAR(1.354e-6, valueAt(r, P::ELECTRICAL_RESISTIVITY, 19.7 - 1e-9), 0.0005e-6);
    EXPECT_NEAR(1.354e-6, valueAt(r, P::ELECTRICAL_RESISTIVITY, 19.7 + 1e-9), 0.0005e-6);
    EXPECT_NEAR(1.617e-6, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.16), 0.0005e-6);
  }
  // Every other set carries the default history.
  for (long uid : {G18, G19, G20})
    DataTest::forEachDataSet(ti().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // This return leaves only the lambda, so the walk goes on with the next set.
      if (uid == G18 && (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY)) return;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << "|" << q << "|" << o;
    });
}

// Grade 18 takes Grade 9's expansion, averaged elastic constants and
// mill-annealed strength from one place; Grade 20 repeats Grade 19's
// physical data with the remarks that say so.
TEST(TiAlloysP10, SharedDataAreIdentical) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS,
                P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    const BlockOfData& a = ti().at(G9, p, 0);
    const BlockOfData& b = ti().at(G18, p, 0);
    EXPECT_TRUE(FeAlloysTest::sameCurve(a, b)) << p;
    EXPECT_EQ(str(a.note), str(b.note)) << p;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p;
  }
  // Density is left out of the loop above because Grade 18 has its own curve. Pointing it at Grade
  // 9's block would fail here.
  EXPECT_FALSE(FeAlloysTest::sameCurve(ti().at(G9, P::DENSITY, 0), ti().at(G18, P::DENSITY, 0)));
  int shared = 0;
  DataTest::forEachDataSet(ti().byId(G20), [&](int p, int q, int r, const BlockOfData& b) {
    // Grade 20 keeps its strength and elongation at phase level, Grade 19 by orientation, so these
    // three have no counterpart in the same slot. Skipping them leaves 16 - 3 = 13 sets to
    // compare.
    if (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION) return;
    const BlockOfData* a = ti().find(G19, p, q, r);
    // The assertion ends only this call of the lambda. It prevents the null dereference below, and
    // the skipped set also leaves the final count short of 13.
    ASSERT_TRUE(a) << p << "|" << q << "|" << r;
    EXPECT_TRUE(FeAlloysTest::sameCurve(*a, b)) << p;
    EXPECT_EQ(str(a->getReference()), str(b.getReference()));
    const std::string n19 = str(a->note), n20 = str(b.note);
    const std::string remark = p == P::DL_L || p == P::CTE || p == P::MTE || p == P::DENSITY ? ", same data given for Grade 19"
                                                                                            : ", same data as Grade 19";
    EXPECT_NE(std::string::npos, n20.find(remark)) << p;
    // With the remark found, the length check rules out other additions: a 50-character note must
    // grow to 73 with the 23-character remark.
    EXPECT_EQ(n19.size() + remark.size(), n20.size()) << p;
    ++shared;
  });
  EXPECT_EQ(13, shared);
}

// The forging data of Grade 19: test temperatures converted at load,
// strain rates, R ratio and Kt, the creep strain.
TEST(TiAlloysP10, ForgingMetadata) {
  // The meaning of extra1 follows the property: strain rate for the strengths and elongation, R
  // ratio for fatigue, strain for creep. refT is the test temperature where the curve runs over
  // cycles or time, and 0 where temperature is the curve's own variable.
  const struct {
    int property, phase, orientation;
    double refT, extra1, kt;
  } rows[] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 0, 8.33e-4, 1.0}, {P::YIELD_STRENGTH, 0, 0, 0, 4.17e-5, 1.0},
              {P::COMP_YIELD_STRENGTH, 0, 1, 0, 4.17e-5, 1.0},       {P::PERCENT_ELONGATION, 0, 0, 0, 8.33e-4, 1.0},
              {P::FATIGUE_S_N_CURVE, 0, 0, 293.15, 0.1, 1.0},        {P::FATIGUE_S_N_CURVE, 1, 2, F(700), 0.1, 3},
              {P::FATIGUE_S_N_CURVE, 1, 1, 533.15, 0.1, 3},          {P::STRESS_RUPTURE, 0, 2, F(900), 1e10, 1.0},
              {P::CREEP_STRENGTH, 0, 1, F(700), 0.2, 1.0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = ti().at(G19, r.property, r.phase, r.orientation);
    EXPECT_NEAR(r.refT, d.getRefTemperatureK(), 1e-9);
    FeAlloysTest::expectExtras(d, r.extra1, 1e10, r.kt);
  }
  EXPECT_NEAR(644.261, F(700), 0.001);
  // A creep curve runs over time, so getTemperature returns a time here, not a temperature.
  EXPECT_EQ(1000, ti().at(G19, P::CREEP_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ(100, ti().at(G19, P::CREEP_STRENGTH, 0, 2).getTemperature(1));
  // The last argument of valueAt is whatever the curve runs over: cycles in the two fatigue
  // checks, time in the two rupture checks.
  EXPECT_NEAR(1146, valueAt(ti().at(G19, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1000), 0.5);
  EXPECT_NEAR(598, valueAt(ti().at(G19, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1e7), 0.5);
  EXPECT_NEAR(1005, valueAt(ti().at(G19, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, 10), 0.5);
  EXPECT_NEAR(965, valueAt(ti().at(G19, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, 1000), 0.5);
  EXPECT_NEAR(100.69, valueAt(ti().at(G19, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, 477 - 1e-9), 0.005);
  EXPECT_NEAR(100.69, valueAt(ti().at(G19, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, 477 + 1e-9), 0.005);
  for (double T : {293.0, 450.0, 588.71}) EXPECT_DOUBLE_EQ(9, valueAt(ti().at(G20, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, T));
}

// The expansion relations: dL/L is the mean coefficient times (T - 293 K),
// CTE its derivative, the density 4.48 (Grade 18) or 4.82 g/cm3 (the beta
// alloys) at 293 K over (1 + dL/L)^3; Grade 18's Poisson's ratio and bulk
// modulus are those of its E and G.
TEST(TiAlloysP10, DerivedSetsFollowTheirRelations) {
  // Orientation -1 addresses a phase-level set, which is how Grade 18 stores its expansion data.
  // The beta alloys store theirs under orientation 0.
  const struct {
    long uid;
    int orientation;
    double rho293;
  } rows[] = {{G18, -1, 4.48}, {G19, 0, 4.82}, {G20, 0, 4.82}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& dll = ti().at(r.uid, P::DL_L, 0, r.orientation);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    // Starting at 273 K covers the contraction side, where T - 293 is -20 and dL/L changes sign.
    // The steps end at 801 K, and the curves must reach 0.01 K beyond each sampled point for the
    // difference quotient below.
    for (double T = 273; T <= 811; T += 11) {
      const double e = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR((T - 293) * valueAt(ti().at(r.uid, P::MTE, 0, r.orientation), P::MTE, T), e, 1e-12) << T;
      // A central difference over 0.02 K stands in for the derivative. The error terms linear in
      // the step cancel, which makes the tight 1e-12 tolerance workable.
      EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                  valueAt(ti().at(r.uid, P::CTE, 0, r.orientation), P::CTE, T), 1e-12);
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), valueAt(ti().at(r.uid, P::DENSITY, 0, r.orientation), P::DENSITY, T), 1e-5) << T;
    }
  }
  EXPECT_NEAR(9.8495e-6, valueAt(ti().at(G18, P::MTE, 0), P::MTE, 293), 0.0001e-6);
  // Worked back, dL/L is about 0.00515 at 811 K: 4.48 / 1.00515^3 = 4.4115.
  EXPECT_NEAR(4.4115, valueAt(ti().at(G18, P::DENSITY, 0), P::DENSITY, 811), 0.0001);
  for (double T = 293; T <= 1073.16; T += 20) {
    const double e = valueAt(ti().at(G18, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double g = valueAt(ti().at(G18, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(ti().at(G18, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 0.002) << T;
    // With E = 90 and G = 34, Poisson's ratio is 90 / 68 - 1 = 0.324 and the bulk modulus 3060 /
    // (3 * 12) = 85. The small difference 3G - E magnifies any change: G = 34.1 already gives
    // 83.2, so editing either modulus means updating both derived curves.
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(ti().at(G18, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.03) << T;
  }
}

}  // namespace
