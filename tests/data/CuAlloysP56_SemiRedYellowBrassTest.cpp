// The leaded semi-red brasses C84200, C84400, C84500 and C84800 and the
// yellow brasses C85200, C85400 and C85500 (zDefineCuAlloysP56): the
// records and their counts, the mended composition, the constants computed
// from each record's own values, the resistivity pairs, the expansion
// chains and what they share, and the casting tempers.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C83800 = 12382, C84200 = 12387, C84400 = 12388, C84500 = 12389, C84800 = 12390, C85200 = 12391,
           C85400 = 12392, C85500 = 12393;
const long ALLOYS[] = {C84200, C84400, C84500, C84800, C85200, C85400, C85500};
const Coppers run(56, 56);

}  // namespace

TEST(CuAlloysP56, AppendsSevenBrassesInTwoGroups) {
  expectAppends({56, 9, 2, -1}, 280);
  expectRecordIds(run, {-1, C84200, C84400, C84500, C84800, -1, C85200, C85400, C85500});
  expectSeparatorsAt(run, {0, 5});
  expectMelting(run, {{C84200, 1111.15, 1266.15},
                      {C84400, 1113.15, 1278.15},
                      {C84500, 1111.15, 1250.15},
                      {C84800, 1108.15, 1228.15},
                      {C85200, 1198.15, 1213.15},
                      {C85400, 1198.15, 1213.15},
                      {C85500, 1163.15, 1173.15}});
  for (long uid : ALLOYS) expectRecordCounts(run, {{uid, 4, 9}});
  expectDesignations(run.byId(C85400), {{0, "C85400"}, {3, "CAC202"}});
}

// C84200's sulfur and phosphorus limits parted by a comma (mended).
TEST(CuAlloysP56, MendedComposition) {
  EXPECT_NE(std::string::npos, str(run.byId(C84200).getComposition()).find(", 0.08 S max, 0.05 P max, "));
}

// The diffusivity k / (rho cp) at 293 K with 0.377 J/(g-K); the
// resistivity stored twice.
TEST(CuAlloysP56, ConstantsAndResistivityPairs) {
  const double rho[] = {1.053e-7, 1.053e-7, 1.042e-7, 1.053e-7, 9.62e-8, 8.85e-8, 6.62e-8};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(ALLOYS[i]);
    expectDiffusivityFromOwnValues(run, ALLOYS[i], -1, -1);
    expectResistivityPair(run, ALLOYS[i], rho[i], "solid");
    EXPECT_NEAR(0.377 * ConstantsForSinglePointData::JOULES_TO_CALS, run.rt(ALLOYS[i], DP::SPECIFIC_HEAT, 0), 1e-9);
  }
}

// The chains to 473 K (C84200, C84800: the mean coefficient of C83800),
// 573 K (C84400, C84500: one mean coefficient) and 373 K (the yellow
// brasses), each with its own density.
TEST(CuAlloysP56, ExpansionChains) {
  const double hi[] = {473.16, 573.16, 573.16, 473.16, 373.16, 373.16, 373.16};
  const double density[] = {8.61, 8.69, 8.64, 8.58, 8.50, 8.44, 8.41};
  for (int i = 0; i < 7; ++i) expectExpansionChain(run, ALLOYS[i], 293, hi[i], density[i], 1e-4, 2e-11);
  const Coppers redBrasses(55, 55);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) {
    for (long uid : {C84200, C84800}) expectSameSet(redBrasses.at(C83800, p, 0), run.at(uid, p, 0), p);
    expectSameSet(run.at(C84400, p, 0), run.at(C84500, p, 0), p);
  }
}

// The casting's temper on phase 0, orientation 0: the yield's label with
// its 0.5% offset, the notes the casting, temper and hardness and each
// property's close.
TEST(CuAlloysP56, CastingTempers) {
  for (long uid : ALLOYS) {
    SCOPED_TRACE(uid);
    const std::string casting = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0);
    EXPECT_EQ(uid == C85200 || uid == C85400 ? "sand and centrifugal castings" : "sand cast", casting);
    const std::string temper = run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    const std::string lead = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note);
    EXPECT_EQ(0u, lead.find(casting + ", " + temper + ", ")) << lead;
    EXPECT_EQ(temper + ", 0.5% offset", run.orientationLabel(uid, DP::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(lead + ", 0.5% offset", str(run.at(uid, DP::YIELD_STRENGTH, 0, 0).note));
    EXPECT_EQ(lead + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, 0, 0).note));
    EXPECT_EQ(casting, run.phaseLabel(uid, DP::PERCENT_ELONGATION, 0));
    EXPECT_EQ(nullptr, run.find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
    expectYieldBelowTensileValues(run, uid);
  }
}
