// zDefine2SaltMixP262: a separator and the lithium perchlorate - sodium
// nitrate melts from 10 to 90 mol % LiClO4, then the separator that opens
// the lithium fluoride - lithium iodide melts of the class after.  Its
// table of counts, its separators and the groups on either side, notes,
// sources and identifiers, ranges, values worked from the quoted texts,
// the way the melts run with lithium perchlorate and the correlations'
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p262() {
  static const Mixtures m(262, 262, 23);
  return m;
}

const std::vector<long> NITRATE = {5291, 5292, 5293, 5294, 5295};

}  // namespace

TEST(SaltMix2P262, AppendsItsRecordsInOrder) {
  expectClassCounts(262, {-1, 7, 7, 7, 7, 7, -1});
  expectIds(p262(), joined({{-1}, NITRATE, {-1}}));
  expectHoldsAll(p262(), {"-", "DPV", "DPV", "DPV", "DPV", "DPV", "-"});
  expectSeparatorsBetweenGroups(p262());
  expectNoSetsOf(p262(), NITRATE, {ST, TC, VP});
}

// The class opens with the separator after the class before's last
// perchlorate melt and ends with the one before the class after's first
// fluoride melt.  Both name NaNO3 but, as the correlations' tables have
// them, not its nitrogen; the second names the fluoride group's salts.
TEST(SaltMix2P262, ItsSeparatorsStandBetweenTheClassesGroups) {
  expectSeparatorNaming(p262().record(0), {"LiClO4", "NaClO4", "NaNO3", " Li ", " Cl ", " O ", " Na "});
  expectSeparatorNaming(p262().record(6), {"LiClO4", "NaNO3", "LiF", "LiI", " Cl ", " O ", " Na ", " Li ", " F ", " I "});
  for (long i : {0L, 6L}) expectSeparatorLeavingOut(p262().record(i), {" N "});
  if (DataTest::isRegistered(classNames(261, 261)[0])) {
    const Mixtures before(261, 262);
    const long first = before.count() - p262().count();
    EXPECT_EQ(8117, before.record(first - 1).getUniqueID());
    EXPECT_TRUE(isSeparator(before.record(first)));
  }
  if (DataTest::isRegistered(classNames(263, 263)[0])) {
    const Mixtures after(262, 263);
    EXPECT_TRUE(isSeparator(after.record(p262().count() - 1)));
    EXPECT_EQ(5296, after.record(p262().count()).getUniqueID());
  }
}

TEST(SaltMix2P262, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, VIS}) expectNotedSets(p262(), p, {});
  expectExpansionFromDensity(p262(), {NITRATE.begin(), NITRATE.end()});
  expectMeasuredOn(p262(), {});
  expectEutectics(p262(), {});
  expectVersionsAndSources(p262(), {{"878", 35}}, {{"1988", 35}});
  expectLiquidIdentifiers(p262());
}

// Each set keeps its own range; only the melt of 10 mol % LiClO4 holds its
// density and pair over one.
TEST(SaltMix2P262, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE})
    expectRanges(p262(), {{5291, p, 560, 680}, {5292, p, 500, 680}, {5293, p, 530, 680}, {5294, p, 470, 680},
                          {5295, p, 530, 680}});
  expectRanges(p262(), {{5291, RES, 560, 680}, {5292, SIGMA, 480, 680}, {5293, RES, 540, 680},
                        {5294, RES, 480, 680}, {5295, SIGMA, 520, 680}, {5291, VIS, 580, 700},
                        {5292, VIS, 500, 700}, {5293, VIS, 540, 700},   {5294, VIS, 500, 680},
                        {5295, VIS, 520, 680}});
}

// The widest density range, 78 mol % LiClO4 on 470 to 680 K: the density
// at both ends, the dL/L at the top against the cube-root relation's
// 2.3329600E-02, the mean coefficient and the coefficient at 470 K.
TEST(SaltMix2P262, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p262(), {{5294, RHO, LIQUID, 470, 2.03887, 1e-7},
                              {5294, RHO, LIQUID, 680, 1.90258, 1e-7},
                              {5294, DLL, LIQUID, 680, 2.3329575e-2, 1e-7},
                              {5294, MTE, LIQUID, 470, 1.061054e-4, 1e-6},
                              {5294, CTE, LIQUID, 470, 1.061086e-4, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p262().at(5294, DLL, LIQUID), DLL, 470), 1e-11);
}

// The melts grow denser and flow less easily as lithium perchlorate takes
// the place of sodium nitrate.
TEST(SaltMix2P262, TheMeltsRunWithLithiumPerchlorate) {
  expectRunsAlong(p262(), NITRATE, RHO, 600, 1);
  expectRunsAlong(p262(), NITRATE, VIS, 600, 1);
  expectPairFits(p262(), {});
}

// The correlations' expansion (quoted): a cubic dL/L within 6e-8 of the
// cube-root relation, the mean coefficient within 8e-6 of it divided by
// T - x0 (4e-5 of the stored cubic's quotient, whose last digits weigh
// near x0), the coefficient the cubic's derivative term by term.
TEST(SaltMix2P262, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p262(), 6e-8, 4e-5);
  expectExpansionWithinComputedBounds(p262(), NITRATE, 6e-8, 2.2e-7);
  expectCubicsAndQuartics(p262(), NITRATE, {});
  expectDecimals(p262(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p262(), p, 8);
}
