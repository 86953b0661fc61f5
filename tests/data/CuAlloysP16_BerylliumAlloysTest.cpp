// The beryllium coppers C17300, C17410, C17460, C17500 and C17510
// (zDefineCuAlloysP16): the five records it appends, their tables of
// counts, the resistivity items each sends through the loop, the data the
// low-beryllium alloys share and C17500 shares with C17200, the relations
// between the curves and the fatigue and stress-strain metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C17200 = 765, C17300 = 9753, C17410 = 3124, C17460 = 3125, C17500 = 766, C17510 = 767;
const long RECORDS[] = {C17300, C17410, C17460, C17500, C17510};
const Coppers run(15, 16);

}  // namespace

TEST(CuAlloysP16, AppendsFiveRecordsAndNoSeparator) {
  expectAppends({16, 5, 0, C17300}, 73);
  ASSERT_EQ(8, run.end());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RECORDS[i], run.record(3 + i).getUniqueID()) << i;
  expectIdentity(run.byId(C17410), C17410, "UNS C17410", "174", "bal. Cu, (0.35-0.6) Co, (0.15-0.5) Be (wt %)");
  expectDesignations(run.byId(C17410), {{0, "C17410"}, {2, "CuCo0.5Be0.3 / CW103C"}});
  expectIdentity(run.byId(C17500), C17500, "UNS C17500", "cobalt beryllium copper", "bal. Cu, 2.55 Co, 0.55 Be, 0.5 other (wt %)");
  expectDesignations(run.byId(C17500), {{0, "C17500"}, {1, "2.1285"}, {2, "CuCo2Be / CW104C"}, {4, "B441 / B534"}, {6, "J461 / J463"}});
  expectDesignations(run.byId(C17510), {{0, "C17510"}, {1, "2.0850"}, {2, "CuNi2Be / CW110C"}, {4, "B441 / B534"}});
  EXPECT_EQ("Brush 69 Alloy 390", str(run.byId(C17460).getOtherNames()));
  EXPECT_EQ(1298.15, run.byId(C17410).getTsol());
  EXPECT_EQ(1353.15, run.byId(C17460).getTliq());
}

TEST(CuAlloysP16, TableOfCounts) {
  const struct {
    long uid;
    int singles, curves;
  } rows[] = {{C17300, 8, 5}, {C17410, 3, 10}, {C17460, 3, 11}, {C17500, 3, 13}, {C17510, 3, 18}};
  int curves = 0, singles = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles) << r.uid;
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves) << r.uid;
    curves += countSets(run.byId(r.uid)).curves;
    singles += countSets(run.byId(r.uid)).singles;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << r.uid << " property " << p;
    });
  }
  EXPECT_EQ(57, curves);
  EXPECT_EQ(20, singles);
  EXPECT_DOUBLE_EQ(20 * 6.895, run.rt(C17410, DP::ELASTIC_MODULUS, 0));
}

// One item a record through the loop: single values for C17300 and C17410,
// curves for the others; the conductivity twin holds the resistivity.
TEST(CuAlloysP16, ResistivityItems) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (long uid : RECORDS) {
    SCOPED_TRACE(uid);
    const int o = uid == C17510 ? 0 : -1;
    const BlockOfData& rho = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0, o);
    expectTwin(rho, run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
    EXPECT_EQ(uid == C17300 || uid == C17410, rho.isSinglePointData());
    if (uid != C17500 && uid != C17510) {
      EXPECT_EQ("", str(rho.note));
      EXPECT_EQ(reciprocal, str(run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0, o).note));
    }
  }
  EXPECT_EQ(7.68e-8, run.rt(C17300, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("bal. Cu, 0.98 Ni, 0.21 Be (wt %)", str(run.at(C17460, DP::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  for (double T = 293; T < 1100; T += 25)
    EXPECT_LT(run.value(C17500, DP::ELECTRICAL_RESISTIVITY, 0, -1, T), run.value(C17500, DP::ELECTRICAL_RESISTIVITY, 0, -1, T + 25)) << T;
}

// C17460 repeats C17410's expansion, density and specific heat; C17500
// carries C17200's expansion (the same data) with its own density, and
// C17500 and C17510 beryllium copper's specific heat.
TEST(CuAlloysP16, SharedData) {
  for (int p : {DP::DL_L, DP::CTE, DP::MTE, DP::DENSITY, DP::SPECIFIC_HEAT})
    expectSameSet(run.at(C17410, p, 0), run.at(C17460, p, 0), p);
  for (int p : {DP::DL_L, DP::CTE, DP::MTE, DP::SPECIFIC_HEAT}) expectSameSet(run.at(C17200, p, 0), run.at(C17500, p, 0), p);
  expectSameSet(run.at(C17200, DP::SPECIFIC_HEAT, 0), run.at(C17510, DP::SPECIFIC_HEAT, 0), DP::SPECIFIC_HEAT);
  EXPECT_NEAR(8.25, run.value(C17200, DP::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(8.75, run.value(C17500, DP::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_EQ(320, run.at(C17500, DP::CTE, 0).getTemperature(1));
  EXPECT_EQ(573.16, run.at(C17500, DP::DENSITY, 0).getTemperature(1));
  EXPECT_EQ("limited data, only 1 value was given at $$473.2K$$, temperature dependence is estimated from similar materials",
            str(run.at(C17410, DP::MTE, 0).note));
}

// Expansion, density and diffusivity follow each other in every record
// that gives them as curves.
TEST(CuAlloysP16, ThermalCurvesFollowEachOther) {
  const struct {
    long uid;
    double rho, hi;
  } rows[] = {{C17300, 8.25, 573}, {C17410, 8.83, 473}, {C17510, 8.75, 573}};
  for (const auto& r : rows)
    for (double T = 300; T <= r.hi; T += 20) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << T);
      const double e = run.value(r.uid, DP::DL_L, 0, -1, T);
      EXPECT_NEAR(run.value(r.uid, DP::MTE, 0, -1, T) * (T - 293), e, 2e-9);
      EXPECT_NEAR(run.value(r.uid, DP::CTE, 0, -1, T), run.value(r.uid, DP::DL_L, 0, -1, T + 0.5) - run.value(r.uid, DP::DL_L, 0, -1, T - 0.5), 1e-10);
      EXPECT_NEAR(r.rho / std::pow(1 + e, 3), run.value(r.uid, DP::DENSITY, 0, -1, T), 3e-5);
    }
  for (long uid : {C17410, C17500, C17510})
    for (double T = 293; T <= (uid == C17410 ? 373 : 573); T += 20) {
      const double k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, T), cp = run.value(uid, DP::SPECIFIC_HEAT, 0, -1, T);
      const double a = run.value(uid, DP::THERMAL_DIFFUSIVITY, 0, -1, T);
      EXPECT_NEAR(k / (4.184 * cp * run.value(uid, DP::DENSITY, 0, -1, T)), a, 0.003 * a) << uid << " at " << T;
    }
}

// Fatigue: fit 7, R in the metadata as the label says, the maker's curves
// falling; the stress-strain curves' strain rates and test temperatures.
TEST(CuAlloysP16, FatigueAndStressStrain) {
  int sets = 0;
  for (long uid : {C17410, C17460, C17510})
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != DP::FATIGUE_S_N_CURVE) return;
      ++sets;
      SCOPED_TRACE(testing::Message() << uid << "|" << q << "|" << o);
      const std::string label = run.orientationLabel(uid, p, q, o);
      expectExtras(d, label.find("R = 0,") != std::string::npos ? 0 : -1, 1e10, 1.0);
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      const double lo = d.getTemperature(0), hi = d.getTemperature(1);
      for (double N = lo; N * 2 <= hi; N *= 2) EXPECT_GT(valueAt(d, p, N), valueAt(d, p, N * 2)) << N;
    });
  EXPECT_EQ(8, sets);
  const double refT[] = {295, 76, 4};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(C17510, DP::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_EQ(refT[o], d.getRefTemperatureK());
    expectExtras(d, 0.00088, 1e10, 1.0);
    EXPECT_NE(std::string::npos, str(d.note).find("2 mm/min cross-head speed"));
  }
  const BlockOfData& tm04 = run.at(C17510, DP::TRUE_STRESS_TRUE_STRAIN, 1, 0);
  EXPECT_DOUBLE_EQ(293.15, tm04.getRefTemperatureK());
  expectExtras(tm04, 1e10, 1e10, 1.0);
  EXPECT_NEAR(valueAt(tm04, DP::TRUE_STRESS_TRUE_STRAIN, 0.2999999), valueAt(tm04, DP::TRUE_STRESS_TRUE_STRAIN, 0.3000001), 0.05);
  // strength of the aged plate and the half-hard sheet rises as it cools
  for (double T = 20; T < 290; T += 10) {
    EXPECT_GT(run.value(C17510, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, T), run.value(C17510, DP::YIELD_STRENGTH, 0, 0, T)) << T;
    EXPECT_GT(run.value(C17500, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T), run.value(C17500, DP::YIELD_STRENGTH, 0, -1, T)) << T;
  }
}
