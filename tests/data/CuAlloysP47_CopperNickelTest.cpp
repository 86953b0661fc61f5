// The copper-nickels C70500, C70600, C71000 and C71100
// (zDefineCuAlloysP47): the records and their counts, the constants
// computed from each record's own values, the resistivity pairs, the
// expansion chains and the booklet's chain that C70500 and C71100 share,
// C70600's curves from 4 K and its master curves, C71000's tempers and
// creep rates through their measured points.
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

const long C70500 = 16214, C70600 = 796, C71000 = 9735, C71100 = 16215;
const Coppers run(47, 47);

}  // namespace

TEST(CuAlloysP47, AppendsFourCopperNickelsInTwoGroups) {
  expectAppends({47, 5, 1, C70500}, 231);
  ASSERT_EQ(5, run.end());
  const long ids[] = {C70500, C70600, -1, C71000, C71100};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  expectMelting(run, {{C70500, 0, 0}, {C70600, 1373.15, 1423.15}, {C71000, 1423.15, 1473.15}, {C71100, 0, 0}});
  expectRecordCounts(run, {{C70500, 6, 3}, {C70600, 34, 5}, {C71000, 8, 20}, {C71100, 6, 3}});
}

// Diffusivity k / (rho cp) at 293 K (the booklet's within 0.2%, its
// density on the annealed orientation); C70600's v and K from G and its
// modulus curve at 293 K; the booklet's J/(g-K) in cal/(g-K).
TEST(CuAlloysP47, ConstantsFromTheRecordsOwnValues) {
  expectDiffusivityFromOwnValues(run, C70600, -1, -1);
  expectDiffusivityFromOwnValues(run, C71000, 0, -1);
  const double joules[] = {0.38, 0.37};
  const long booklet[] = {C70500, C71100};
  for (int i = 0; i < 2; ++i) {
    const long uid = booklet[i];
    const double cp = run.rt(uid, DP::SPECIFIC_HEAT, 0);
    EXPECT_NEAR(joules[i] * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9) << uid;
    const double dif = run.rt(uid, DP::THERMAL_CONDUCTIVITY, 0) / (run.value(uid, DP::DENSITY, 0, 0, 293) * cp * 4.184);
    EXPECT_NEAR(dif, run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3 * dif) << uid;
  }
  expectElasticFromEG(run, C70600, -1, run.value(C70600, DP::ELASTIC_MODULUS, 0, -1, 293));
}

// The resistivity curves stored twice (the booklet's at phase level, the
// cryogenic review's on the annealed orientation) and C71000's value.
TEST(CuAlloysP47, ResistivityPairs) {
  for (long uid : {C70500, C71100}) {
    const BlockOfData& rho = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    expectTwin(rho, run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "annealed");
    EXPECT_LT(run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, -1, 293),
              run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, -1, rho.getTemperature(1)))
        << uid;
  }
  const BlockOfData& cryo = run.at(C70600, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(cryo, run.at(C70600, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(cryo.note));
  expectResistivityPair(run, C71000, 2.66e-7, "annealed");
}

// The handbook's chains of C70600 and C71000; the booklet's of annealed
// C70500 and C71100, one chain on their annealed orientation: dL/L the
// mean coefficient times (T - 293 K), the coefficient its slope, the
// density from 8.90 g/cm3 at 293 K.
TEST(CuAlloysP47, ExpansionChains) {
  expectExpansionChain(run, C70600, 293, 573.16, 8.94, 1e-4);
  expectExpansionChain(run, C71000, 293, 573.16, 8.94, 1e-4);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY})
    expectSameSet(run.at(C70500, p, 0, 0), run.at(C71100, p, 0, 0), p);
  expectOrientedExpansion(run, C70500, 0, 0, 673, 60, 8.90, 1e-3, 1e-11);
}

// C70600: its curves meet at their breakpoints, the yield under the tensile
// strength in every temper, the stress-strain slots from the warmest test,
// the master curves follow their tests from 573 K within their 5% spread
// and one per cent for its rounding (the creep test at 20 C lies
// outside).
TEST(CuAlloysP47, CupronickelCurves) {
  EXPECT_EQ(12, expectSegmentsMeet(run.byId(C70600), 1e-3));
  for (int o = 0; o < 4; ++o)
    for (double T = 300; T < 673; T += 40)
      EXPECT_LT(run.value(C70600, DP::YIELD_STRENGTH, 0, o, T),
                run.value(C70600, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T))
          << o << " at " << T;
  expectStressStrainSlots(run, C70600, 0, "annealed", 0);
  expectMasterFollowsTests(run, C70600, DP::STRESS_RUPTURE, 0, 3, 15, 0.06, 10);
  expectMasterFollowsTests(run, C70600, DP::CREEP_STRENGTH, 0, 4, 6.3, 0.06, 10);
  EXPECT_EQ(1.0, run.at(C70600, DP::CREEP_STRENGTH, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// C71000: the maker's tempers (the annealed temper with its elongation
// only, the last two elongations a minimum and a maximum), the yield under
// the tensile strength; the creep rates through their two measured points.
TEST(CuAlloysP47, CopperNickel20) {
  EXPECT_EQ(nullptr, run.find(C71000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("minimum value", run.orientationLabel(C71000, DP::PERCENT_ELONGATION, 4, 0));
  EXPECT_EQ("maximum value", run.orientationLabel(C71000, DP::PERCENT_ELONGATION, 5, 0));
  EXPECT_EQ(5, expectYieldBelowTensileValues(run, C71000));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run.at(C71000, DP::CREEP_RATE, 0, o);
    expectPointsOnCurve(run.orientation(C71000, DP::CREEP_RATE, 0, o), d, DP::CREEP_RATE, 2, 1e-3, 0.02);
  }
  EXPECT_NEAR(422.0388888888889, run.at(C71000, DP::CREEP_RATE, 0, 0).getRefTemperatureK(), 1e-9);
}
