// The cupronickel C71500 and the copper-nickels C72150 and C72200
// (zDefineCuAlloysP48): the records and their counts, the constants
// computed from each record's own values, the resistivity pairs, the
// expansion chains, C71500's curves from 4 K, its master curves, fatigue
// and creep rates through their measured points, and C72150's Seebeck
// coefficient.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C71500 = 797, C72150 = 16216, C72200 = 9736;
const Coppers run(48, 48);

}  // namespace

TEST(CuAlloysP48, AppendsThreeCopperNickelsAndASeparator) {
  expectAppends({48, 4, 1, C71500}, 236);
  ASSERT_EQ(4, run.end());
  const long ids[] = {C71500, -1, C72150, C72200};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  expectMelting(run, {{C71500, 1443.15, 1513.15}, {C72150, 0, 0}, {C72200, 1395.15, 1449.15}});
  expectRecordCounts(run, {{C71500, 55, 18}, {C72150, 10, 6}, {C72200, 5, 14}});
}

// v and K from E and G (C71500's E its modulus curve at 293 K); the
// diffusivity k / (rho cp): C71500's curve along its conductivity and
// specific heat curves, the others' at 293 K; 0.41 J/(g-K) in cal/(g-K).
TEST(CuAlloysP48, ConstantsFromTheRecordsOwnValues) {
  expectElasticFromEG(run, C71500, -1, run.value(C71500, DP::ELASTIC_MODULUS, 0, -1, 293));
  expectElasticFromEG(run, C72200, -1, run.rt(C72200, DP::ELASTIC_MODULUS, 0));
  for (double T = 293; T <= 473; T += 30) {
    const double k = run.value(C71500, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
    const double expected =
        k / (run.value(C71500, DP::DENSITY, 0, -1, T) * run.value(C71500, DP::SPECIFIC_HEAT, 0, -1, T) * 4.184);
    EXPECT_NEAR(expected, run.value(C71500, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 2e-3 * expected) << T;
  }
  expectDiffusivityFromOwnValues(run, C72200, 0, -1);
  const double k = run.value(C72150, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double cp = run.rt(C72150, DP::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(0.41 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  EXPECT_NEAR(k / (run.value(C72150, DP::DENSITY, 0, 0, 293) * cp * 4.184), run.rt(C72150, DP::THERMAL_DIFFUSIVITY, 0),
              1e-4);
}

// C71500's resistivity from 4 K and C72150's constant one stored twice;
// C72200's value.
TEST(CuAlloysP48, ResistivityPairs) {
  const BlockOfData& rho = run.at(C71500, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C71500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_NEAR(3.7407e-7, run.value(C71500, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293), 1e-11);
  const BlockOfData& isotan = run.at(C72150, DP::ELECTRICAL_RESISTIVITY, 0);
  expectTwin(isotan, run.at(C72150, DP::ELECTRICAL_CONDUCTIVITY, 0), str(isotan.note));
  EXPECT_EQ(4.9e-7, run.value(C72150, DP::ELECTRICAL_RESISTIVITY, 0, -1, 700));
  expectResistivityPair(run, C72200, 2.64e-7, "annealed");
}

// The expansion chains: C71500's 1947 measurements (the mean coefficient
// fitted on its own, within 0.5% of dL/L / (T - 293 K)), C72150's from the
// booklet on its annealed orientation, C72200's the handbook's.
TEST(CuAlloysP48, ExpansionChains) {
  expectInterpolatedExpansion(run, C71500, 293, 8.94, 1e-8, 2e-5);
  expectExpansionChain(run, C72200, 293, 573.16, 8.94, 1e-4);
  EXPECT_NEAR(0, run.value(C72150, DP::DL_L, 0, 0, 293), 1e-11);
  for (double T = 313; T < 673; T += 60) {
    EXPECT_NEAR(run.value(C72150, DP::MTE, 0, 0, T) * (T - 293), run.value(C72150, DP::DL_L, 0, 0, T), 1e-9) << T;
  }
  EXPECT_NEAR(8.90, run.value(C72150, DP::DENSITY, 0, 0, 293), 1e-4);
}

// C71500: its curves meet at their breakpoints, the yield under the tensile
// strength in every condition, the stress-strain slots, the master curves
// following their tests within their spread and one per cent for its
// rounding (the creep test at 600 C, up to 9% over its master curve, left
// out), fatigue falling with the cycles, creep rates through their
// measured points (the drawn bar's straight line within 25% of its four).
TEST(CuAlloysP48, CupronickelCurves) {
  EXPECT_EQ(23, expectSegmentsMeet(run.byId(C71500), 1e-3));
  for (int q = 0; q < 4; ++q)
    for (double T = 300; T < 1173; T += 50)
      EXPECT_LT(run.value(C71500, DP::YIELD_STRENGTH, q, -1, T),
                run.value(C71500, DP::ULTIMATE_TENSILE_STRENGTH, q, -1, T))
          << q << " at " << T;
  EXPECT_EQ(5, expectYieldBelowTensileValues(run, C71500));
  expectStressStrainSlots(run, C71500, 0, "annealed", 0);
  expectMasterFollowsTests(run, C71500, DP::STRESS_RUPTURE, 0, 6, 16, 0.06, 20);
  expectMasterFollowsTests(run, C71500, DP::STRESS_RUPTURE, 1, 7, 16, 0.11, 20);
  expectMasterFollowsTests(run, C71500, DP::CREEP_STRENGTH, 0, 6, 15, 0.06, 20, 5);
  const struct {
    long uid;
    int q, o;
  } fatigue[] = {{C71500, 0, 0}, {C71500, 0, 1}, {C71500, 1, 0}, {C72150, 0, 0}, {C72150, 0, 1}};
  for (const auto& f : fatigue) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.q << "|" << f.o);
    const BlockOfData& d = run.at(f.uid, DP::FATIGUE_S_N_CURVE, f.q, f.o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_GT(run.value(f.uid, DP::FATIGUE_S_N_CURVE, f.q, f.o, d.getTemperature(0)),
              run.value(f.uid, DP::FATIGUE_S_N_CURVE, f.q, f.o, d.getTemperature(d.getNumOfEqu())));
  }
  const struct {
    int q, o, points;
    double tolerance;
  } rates[] = {{0, 0, 3, 0.05}, {0, 1, 3, 0.05}, {1, 0, 4, 0.25}};
  for (const auto& r : rates) {
    const BlockOfData& d = run.at(C71500, DP::CREEP_RATE, r.q, r.o);
    expectPointsOnCurve(run.orientation(C71500, DP::CREEP_RATE, r.q, r.o), d, DP::CREEP_RATE, r.points, r.tolerance,
                        0.03);
  }
  EXPECT_NEAR(102.2, run.value(C71500, DP::CREEP_RATE, 0, 0, 2.777778e-13), 0.1);
}

// C72150's Seebeck coefficient of n-type material, negative over its range.
TEST(CuAlloysP48, Seebeck) {
  EXPECT_EQ("carrier concentration = EE(2.85^19)EE/cm^3, mobility = 510 cm^2/(V-s)",
            run.orientationLabel(C72150, DP::SEEBECK_COEFF, 0, 0));
  EXPECT_NEAR(-36.70, run.value(C72150, DP::SEEBECK_COEFF, 0, 0, 293), 0.01);
  for (double T = 293; T <= 860; T += 50) EXPECT_LT(run.value(C72150, DP::SEEBECK_COEFF, 0, 0, T), 0) << T;
}
