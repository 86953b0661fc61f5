// The aluminium-silicon bronzes C64200 and C64400 and the nickel-silicon
// bronze C64700 (zDefineCuAlloysP42): the separator and three records and
// their counts, the constants computed from each record's own values, the
// resistivity pairs, the expansion chains and what they share, curves that
// meet at their breakpoints, the tempers, C64700's stress-strain slots and
// the master curves against their tests.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C60800 = 9718, C61300 = 786, C64200 = 9725, C64400 = 9726, C64700 = 792;
const Coppers run(42, 42);
const Coppers earlierBronzes(37, 38);

}  // namespace

TEST(CuAlloysP42, AppendsASeparatorAndThreeBronzes) {
  expectAppends({42, 4, 1, -1}, 206);
  ASSERT_EQ(4, run.end());
  const long ids[] = {-1, C64200, C64400, C64700};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  EXPECT_EQ(0, DataTest::countDataSets(run.record(0)));
  expectMelting(run, {{C64200, 1258.15, 1278.15}, {C64400, 1288.15, 1323.15}, {C64700, 0, 0}});
  expectDesignations(run.byId(C64400), {{0, "C64400"}});
  expectDesignations(
      run.byId(C64700),
      {{0, "C64700"}, {1, "2.0853 / 2.0855"}, {2, "CW111C / CuNi2Si"}, {3, "Ni2Si"}, {4, "B411 / B412"}});
  EXPECT_EQ("Nickel silicon bronze", str(run.byId(C64700).getOtherNames()));
  expectRecordCounts(run, {{C64200, 20, 8}, {C64400, 7, 32}, {C64700, 34, 12}});
}

// Diffusivity k / (rho cp) at 293 K for each condition, the conductivities
// of C64700 given in cal/(cm-s-K); v = E / (2 G) - 1 and K = E G / (3 (3 G
// - E)) of C64700's two conditions, E of the aged one from its curve.
TEST(CuAlloysP42, ConstantsFromTheRecordsOwnValues) {
  const struct {
    long uid;
    int orientation;
  } conditions[] = {{C64200, -1}, {C64400, 0}, {C64400, 1}, {C64400, 2}, {C64700, 0}, {C64700, 1}};
  for (const auto& c : conditions) expectDiffusivityFromOwnValues(run, c.uid, c.orientation, c.orientation);
  EXPECT_NEAR(0.8368, run.rt(C64700, DP::THERMAL_CONDUCTIVITY, 0, 0), 1e-6);
  EXPECT_NEAR(0.45006, run.value(C64200, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-5);
  const double E[] = {run.rt(C64700, DP::ELASTIC_MODULUS, 0, 0), run.value(C64700, DP::ELASTIC_MODULUS, 0, 1, 293)};
  EXPECT_NEAR(127.53, E[0], 1e-6);
  for (int o = 0; o < 2; ++o) expectElasticFromEG(run, C64700, o, E[o]);
}

// Every resistivity is stored twice, its conductivity twin with the
// reciprocal note; the aged C64700 holds 2.21e-8 ohm-m to 19.7 K.
TEST(CuAlloysP42, ResistivityPairs) {
  const struct {
    long uid;
    int orientation;
  } pairs[] = {{C64200, -1}, {C64400, 0}, {C64400, 1}, {C64700, 0}, {C64700, 1}};
  for (const auto& p : pairs) {
    const BlockOfData& rho = run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0, p.orientation);
    expectTwin(rho, run.at(p.uid, DP::ELECTRICAL_CONDUCTIVITY, 0, p.orientation), str(rho.note));
  }
  EXPECT_NEAR(5.376e6, run.rt(C64200, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
  for (double T : {4.0, 10.0, 19.7}) EXPECT_EQ(2.21e-8, run.value(C64700, DP::ELECTRICAL_RESISTIVITY, 0, 1, T)) << T;
  EXPECT_LT(run.value(C64700, DP::ELECTRICAL_RESISTIVITY, 0, 1, 293),
            run.value(C64700, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
}

// The handbook's expansion of C64200 is C60800's and C64400's the iron
// aluminium bronzes', each with its own density; C64700's from the data
// sheet.
TEST(CuAlloysP42, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C64200, 7.69}, {C64400, 8.03}, {C64700, 8.91}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-3);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    expectSameSet(earlierBronzes.at(C60800, p, 0), run.at(C64200, p, 0), p);
    expectSameSet(earlierBronzes.at(C61300, p, 0), run.at(C64400, p, 0), p);
  }
}

// Every curve of several segments is continuous at its inner breakpoints;
// C64700's tensile strength aged after cold work at 253 K.
TEST(CuAlloysP42, SegmentsMeet) {
  int joins = 0;
  for (long uid : {C64200, C64400, C64700}) joins += expectSegmentsMeet(run.byId(uid), 2e-4);
  EXPECT_EQ(27, joins);
  EXPECT_NEAR(786.03, run.value(C64700, DP::ULTIMATE_TENSILE_STRENGTH, 2, -1, 253), 0.01);
}

// The tempers and conditions: the yield under the tensile strength (the
// source's annealed C64200 rod reaches it near 723 K, within 2%); C64400's
// soft sheet labelled without "as-rolled", its harder tempers with it.
TEST(CuAlloysP42, Tempers) {
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    for (int o = 0; o < 2; ++o)
      EXPECT_LT(run.rt(C64400, DP::YIELD_STRENGTH, q, o), run.rt(C64400, DP::ULTIMATE_TENSILE_STRENGTH, q, o)) << o;
    EXPECT_EQ(q == 0 ? "LL(0.04 inch)LL sheet" : "LL(0.04 inch)LL sheet, as-rolled",
              run.orientationLabel(C64400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    const BlockOfData& uts = run.at(C64200, DP::ULTIMATE_TENSILE_STRENGTH, q);
    const double lo = uts.getTemperature(0), hi = uts.getTemperature(uts.getNumOfEqu());
    const double slack = q == 3 ? 1.02 : 1.0;
    for (double T = lo; T <= hi; T += (hi - lo) / 10)
      EXPECT_LT(run.value(C64200, DP::YIELD_STRENGTH, q, -1, T),
                slack * run.value(C64200, DP::ULTIMATE_TENSILE_STRENGTH, q, -1, T))
          << T;
  }
  EXPECT_DOUBLE_EQ(118 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C64400, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0));
  EXPECT_DOUBLE_EQ(118 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C64400, DP::YIELD_STRENGTH, 2, 1));
  for (int q : {1, 2})
    for (double T = 110; T < 295; T += 20)
      EXPECT_LT(run.value(C64700, DP::YIELD_STRENGTH, q, -1, T),
                run.value(C64700, DP::ULTIMATE_TENSILE_STRENGTH, q, -1, T))
          << q << " at " << T;
}

TEST(CuAlloysP42, StressStrainSlots) {
  expectStressStrainSlots(run, C64700, 0, "aged", 0, ConstantsForStressStrainData::UNKNOWN_VALUE);
}

// Each master curve gives its tests' values within its spread.
TEST(CuAlloysP42, MasterCurvesFollowTheirTests) {
  const struct {
    long uid;
    int phase, master, least;
  } rows[] = {{C64200, 0, 2, 3}, {C64700, 0, 2, 6}, {C64700, 1, 3, 10}, {C64700, 2, 2, 6}, {C64700, 3, 2, 6}};
  for (const auto& r : rows) {
    const BlockOfData& m = run.at(r.uid, DP::STRESS_RUPTURE, r.phase, r.master);
    expectMasterFollowsTests(run, r.uid, DP::STRESS_RUPTURE, r.phase, r.master, m.getLMP_Constant(),
                             m.getLMP_info().getPercentSpread() / 100.0, r.least);
    EXPECT_EQ(nullptr, run.find(r.uid, DP::STRESS_RUPTURE, r.phase, r.master + 1));
  }
}
