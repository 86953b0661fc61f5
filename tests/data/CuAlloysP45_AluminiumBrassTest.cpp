// The aluminium brasses C68700, C68800 and C69000 (zDefineCuAlloysP45):
// the separators and records and their counts, the constants computed from
// each record's own values, the resistivity pairs, the expansion chains and
// what they share, C68700's curves against temperature and its master
// curves against their tests, and the tempers.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C64200 = 9725, C68700 = 795, C68800 = 9731, C69000 = 9732;
const Coppers run(45, 45);
const Coppers siliconBronzes(42, 42);

}  // namespace

TEST(CuAlloysP45, AppendsThreeBrassesInTwoGroups) {
  expectAppends({45, 5, 2, -1}, 221);
  ASSERT_EQ(5, run.end());
  const long ids[] = {-1, C68700, C68800, -1, C69000};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  expectMelting(run, {{C68700, 1208.15, 1243.15}, {C68800, 1223.15, 1238.15}, {C69000, 1218.15, 1233.15}});
  expectDesignations(run.byId(C69000), {{0, "C69000"}, {2, "CW703R"}});
  EXPECT_EQ("", str(run.byId(C69000).getOtherNames()));
  expectRecordCounts(run, {{C68700, 29, 2}, {C68800, 5, 44}, {C69000, 5, 26}});
}

// Diffusivity k / (rho cp) at 293 K (C68800's the source's own, 0.4% over);
// C68800's G and K from E and v.
TEST(CuAlloysP45, ConstantsFromTheRecordsOwnValues) {
  expectDiffusivityFromOwnValues(run, C68700, -1, -1);
  expectDiffusivityFromOwnValues(run, C69000, -1, -1);
  const double k = run.value(C68800, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double s23 = k / (run.value(C68800, DP::DENSITY, 0, -1, 293) * 0.09 * 4.184);
  EXPECT_NEAR(s23, run.rt(C68800, DP::THERMAL_DIFFUSIVITY, 0), 0.005 * s23);
  expectElasticFromEV(run, C68800);
}

// C68700's resistivity curve from 273 K stored twice on its annealed
// orientation; the others' room-temperature values.
TEST(CuAlloysP45, ResistivityPairs) {
  const BlockOfData& rho = run.at(C68700, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C68700, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "annealed");
  EXPECT_EQ(273, rho.getTemperature(0));
  EXPECT_LT(run.value(C68700, DP::ELECTRICAL_RESISTIVITY, 0, 0, 273),
            run.value(C68700, DP::ELECTRICAL_RESISTIVITY, 0, 0, 473));
  for (long uid : {C68800, C69000}) {
    expectResistivityPair(run, uid, 9.6e-8, "annealed");
    EXPECT_EQ("", str(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << uid;
  }
}

// The expansion chains: C68700's 1947 measurements (the mean coefficient
// measured too, within 2e-5 of dL/L / (T - 293 K)), C68800's from 273 K,
// C69000's the handbook's of C64200.
TEST(CuAlloysP45, ExpansionChains) {
  expectInterpolatedExpansion(run, C68700, 293, 8.33, 1e-8, 2e-5);
  expectExpansionChain(run, C68800, 273, 573.16, 8.20, 1e-4);
  expectExpansionChain(run, C69000, 293, 573.16, 8.20, 1e-3);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(siliconBronzes.at(C64200, p, 0), run.at(C69000, p, 0), p);
}

// C68700: its curves meet at their breakpoints, the yield under the tensile
// strength, the master curves follow their tests (the creep one fitted to
// 150 C and 200 C, to 474 K).
TEST(CuAlloysP45, ArsenicalBrassCurves) {
  EXPECT_EQ(4, expectSegmentsMeet(run.byId(C68700), 1e-3));
  const struct { int q, o; } pairs[] = {{0, 0}, {0, 1}, {1, 0}};
  for (const auto& p : pairs) {
    const BlockOfData& uts = run.at(C68700, DP::ULTIMATE_TENSILE_STRENGTH, p.q, p.o);
    for (double T = 293; T < uts.getTemperature(1); T += 20)
      EXPECT_LT(run.value(C68700, DP::YIELD_STRENGTH, p.q, p.o, T),
                run.value(C68700, DP::ULTIMATE_TENSILE_STRENGTH, p.q, p.o, T))
          << p.q << "|" << p.o << " at " << T;
  }
  const BlockOfData& sr = run.at(C68700, DP::STRESS_RUPTURE, 0, 4);
  EXPECT_EQ(574, sr.getLMP_MaxT());
  expectMasterFollowsTests(run, C68700, DP::STRESS_RUPTURE, 0, 4, 15, 0.05, 12);
  const BlockOfData& crs = run.at(C68700, DP::CREEP_STRENGTH, 0, 3);
  EXPECT_EQ(474, crs.getLMP_MaxT());
  expectMasterFollowsTests(run, C68700, DP::CREEP_STRENGTH, 0, 3, 15, 0.05, 8, 2);
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(1.0,
              run.at(C68700, DP::CREEP_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
  }
}

// The tempers: C68800's maker's values (the softest temper's yield a
// maximum, the R820 and H10 tensile strengths minima), C69000's handbook
// sheet in ksi with the extra spring temper's minima; the yield under the
// tensile strength.
TEST(CuAlloysP45, Tempers) {
  EXPECT_EQ("maximum value", run.orientationLabel(C68800, DP::YIELD_STRENGTH, 0, 0));
  for (int q : {4, 11}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
              run.orientationLabel(C68800, DP::ULTIMATE_TENSILE_STRENGTH, q, 0))
        << q;
  }
  EXPECT_EQ("annealed", run.phaseLabel(C68800, DP::ULTIMATE_TENSILE_STRENGTH, 5));
  EXPECT_EQ(0u, str(run.at(C68800, DP::ULTIMATE_TENSILE_STRENGTH, 5, 0).note).find("annealed according to ASTM B888"));
  EXPECT_DOUBLE_EQ(82 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C69000, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const std::string note = str(run.at(C69000, DP::YIELD_STRENGTH, 6, 0).note);
  EXPECT_EQ(note.size() - minimum.size(), note.rfind(minimum));
  EXPECT_EQ(12, expectYieldBelowTensileValues(run, C68800));
  EXPECT_EQ(7, expectYieldBelowTensileValues(run, C69000));
}
