// The silicon bronzes C65100, C65400 and C65500 and the manganese brass
// C66700 (zDefineCuAlloysP43): the two separators and four records and
// their counts, the constants computed from each record's own values, the
// resistivity pairs, the expansion chains and what they share, the tempers,
// C65100's minimum creep rates through their measured points and C65500's
// curves from 4 K, stress-strain slots and rupture master curve.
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
#include "notes/ConstantsForStressStrainData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C61000 = 9719, C65100 = 9727, C65400 = 793, C65500 = 794, C66700 = 9728;
const Coppers run(43, 43);
const Coppers aluminiumBronzes(37, 37);

}  // namespace

TEST(CuAlloysP43, AppendsTwoGroups) {
  expectAppends({43, 6, 2, -1}, 210);
  ASSERT_EQ(6, run.end());
  const long ids[] = {-1, C65100, C65400, C65500, -1, C66700};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  EXPECT_EQ(0, DataTest::countDataSets(run.record(4)));
  expectMelting(
      run,
      {{C65100, 1303.15, 1333.15}, {C65400, 1228.15, 1293.15}, {C65500, 1243.15, 1298.15}, {C66700, 1303.15, 1373.15}});
  expectRecordCounts(run, {{C65100, 13, 41}, {C65400, 5, 26}, {C65500, 30, 5}, {C66700, 5, 45}});
  EXPECT_EQ(17u, perProperty(run.byId(C65100)).size());
  EXPECT_EQ(13u, perProperty(run.byId(C65400)).size());
}

// Diffusivity k / (rho cp) at 293 K; v = E / (2 G) - 1 and K = E G / (3 (3
// G - E)), E of C65500 its annealed modulus at 293 K.
TEST(CuAlloysP43, ConstantsFromTheRecordsOwnValues) {
  const struct {
    long uid;
    int orientation;
  } conductivities[] = {{C65100, 0}, {C65400, -1}, {C65500, 0}, {C66700, -1}};
  for (const auto& c : conductivities) expectDiffusivityFromOwnValues(run, c.uid, c.orientation, -1);
  const struct {
    long uid;
    int orientation;
    double E;
  } elastic[] = {{C65100, -1, run.rt(C65100, DP::ELASTIC_MODULUS, 0)},
                 {C65500, 0, run.value(C65500, DP::ELASTIC_MODULUS, 0, 0, 293)}};
  for (const auto& e : elastic) expectElasticFromEG(run, e.uid, e.orientation, e.E);
}

TEST(CuAlloysP43, ResistivityPairs) {
  for (long uid : {C65100, C65400, C66700}) {
    EXPECT_DOUBLE_EQ(run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0), 1 / run.rt(uid, DP::ELECTRICAL_CONDUCTIVITY, 0))
        << uid;
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  EXPECT_NEAR(6.944e6, run.rt(C65100, DP::ELECTRICAL_CONDUCTIVITY, 0), 1e3);
  const BlockOfData& rho = run.at(C65500, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C65500, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_LT(run.value(C65500, DP::ELECTRICAL_RESISTIVITY, 0, 0, 4),
            run.value(C65500, DP::ELECTRICAL_RESISTIVITY, 0, 0, 473));
}

// The expansion chains; C65100's mean coefficient is C61000's, C65400's a
// constant. C65500's data sheet curves from 90 K: dL/L, 1.3e-5 under zero
// at 293 K as the sheet gives it, within 1.5e-5 of the mean coefficient times
// (T - 293 K), the coefficient its slope, the density from it.
TEST(CuAlloysP43, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C65100, 8.75}, {C65400, 8.55}, {C66700, 8.53}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-3);
  expectInterpolatedExpansion(run, C65500, 90, 8.53, 2e-5, 1.5e-5);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(aluminiumBronzes.at(C61000, p, 0), run.at(C65100, p, 0), p);
  EXPECT_EQ(1.75e-5, run.value(C65400, DP::MTE, 0, -1, 500));
  EXPECT_EQ(1.75e-5, run.value(C65400, DP::CTE, 0, -1, 300));
}

// The tempers: C65100's 0.44 inch wire without a yield strength and its
// extra hard temper without that wire; C65400's at phase level; the yield
// under the tensile strength throughout; C66700's coarsest sheet without an
// elongation.
TEST(CuAlloysP43, Tempers) {
  for (int q : {2, 3, 4}) {
    EXPECT_EQ(nullptr, run.find(C65100, DP::YIELD_STRENGTH, q, 1)) << q;
    EXPECT_NE(nullptr, run.find(C65100, DP::PERCENT_ELONGATION, q, 1)) << q;
  }
  EXPECT_EQ(nullptr, run.find(C65100, DP::ULTIMATE_TENSILE_STRENGTH, 5, 1));
  EXPECT_DOUBLE_EQ(40 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C65100, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    EXPECT_LT(run.rt(C65400, DP::YIELD_STRENGTH, q), run.rt(C65400, DP::ULTIMATE_TENSILE_STRENGTH, q));
    if (q > 0) {
      EXPECT_GT(run.rt(C65400, DP::ULTIMATE_TENSILE_STRENGTH, q), run.rt(C65400, DP::ULTIMATE_TENSILE_STRENGTH, q - 1));
    }
    EXPECT_EQ(nullptr, run.find(C65400, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  EXPECT_EQ(13, expectYieldBelowTensileValues(run, C66700));
  EXPECT_EQ(nullptr, run.find(C66700, DP::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run.find(C66700, DP::YIELD_STRENGTH, 2, 1));
  EXPECT_DOUBLE_EQ(45.8 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C66700, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(2.5, run.rt(C66700, DP::PERCENT_ELONGATION, 6, 0));
}

// C65100's minimum creep rates, straight lines in ln-ln, pass within 12% of
// their measured points (some a little outside their breakpoints), at 300 F
// or 400 F as their labels say.
TEST(CuAlloysP43, CreepRatesThroughTheirPoints) {
  const int points[2][4] = {{3, 3, 2, 3}, {2, 3, 2, 2}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run.at(C65100, DP::CREEP_RATE, q, o);
      const bool at300 = run.orientationLabel(C65100, DP::CREEP_RATE, q, o).find("300F") != std::string::npos;
      EXPECT_NEAR(at300 ? 422.0388888888889 : 477.59444444444443, d.getRefTemperatureK(), 1e-9);
      expectPointsOnCurve(run.orientation(C65100, DP::CREEP_RATE, q, o), d, DP::CREEP_RATE, points[q][o], 0.12, 0.02);
    }
  EXPECT_NEAR(61.06, run.value(C65100, DP::CREEP_RATE, 0, 0, 2.605672e-12), 0.01);
}

// C65500: every curve meets at its breakpoints, the stress-strain slots from
// the warmest test, the rupture master curve following its tests.
TEST(CuAlloysP43, HighSiliconBronzeCurves) {
  EXPECT_EQ(15, expectSegmentsMeet(run.byId(C65500), 2e-3));
  expectStressStrainSlots(run, C65500, 0, "annealed", 0, ConstantsForStressStrainData::UNKNOWN_VALUE);
  EXPECT_EQ(nullptr, run.find(C65500, DP::YIELD_STRENGTH, 0, 3));
  for (int o = 0; o < 3; ++o)
    for (double T = 30; T < 295; T += 40)
      if (T >= run.at(C65500, DP::YIELD_STRENGTH, 0, o).getTemperature(0)) {
        EXPECT_LT(run.value(C65500, DP::YIELD_STRENGTH, 0, o, T),
                  run.value(C65500, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T))
            << o << " at " << T;
      }
  const BlockOfData& m = run.at(C65500, DP::STRESS_RUPTURE, 0, 3);
  expectMasterFollowsTests(run, C65500, DP::STRESS_RUPTURE, 0, 3, m.getLMP_Constant(),
                           m.getLMP_info().getPercentSpread() / 100.0, 10);
}
