// zDefine2SaltMixP261: the lithium perchlorate - lithium nitrate melts from
// 20 to 95 mol % LiClO4, going on with the group the class before opens, a
// separator and the lithium perchlorate - sodium perchlorate melts (49.7 to
// 89.3 mol % LiClO4).  Their conductance and viscosity alone: its table of
// counts, the group across the classes' bound, its separator, notes,
// sources and identifiers, ranges, values worked from the quoted texts, the
// pairs the correlations give twice and the way the melts run with lithium
// perchlorate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p261() {
  static const Mixtures m(261, 261, 23);
  return m;
}

const std::vector<long> NITRATE = {8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105,
                                   8106, 8107, 8108, 8109, 8110, 8111, 8112};
const std::vector<long> SODIUM = {8113, 8114, 8115, 8116, 8117};

}  // namespace

TEST(SaltMix2P261, AppendsItsRecordsInOrder) {
  std::vector<int> counts(NITRATE.size(), 3);
  counts.push_back(-1);
  counts.insert(counts.end(), SODIUM.size(), 2);
  expectClassCounts(261, counts);
  expectIds(p261(), joined({NITRATE, {-1}, SODIUM}));
  std::vector<std::string> holds(NITRATE.size(), "PV");
  holds.push_back("-");
  holds.insert(holds.end(), SODIUM.size(), "P");
  expectHoldsAll(p261(), holds);
  expectSeparatorsBetweenGroups(p261());
  expectNoSetsOf(p261(), joined({NITRATE, SODIUM}), {RHO, DLL, MTE, CTE, ST, TC, VP});
  expectNoSetsOf(p261(), SODIUM, {VIS});
}

// The nitrate group goes on from the class before with no separator
// between; the class ends on its last perchlorate melt, the next group's
// separator opening the class after.
TEST(SaltMix2P261, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(261);
  EXPECT_FALSE(isSeparator(p261().record(p261().count() - 1)));
  expectSeparatorNaming(p261().record(15), {"LiClO4", "LiNO3", "NaClO4", " Li ", " Cl ", " O ", " Na ", " N "});
}

// Eleven of the viscosities are estimated from the neighbouring melts; no
// pair is.
TEST(SaltMix2P261, NotesSourcesAndVersions) {
  expectNotedSets(p261(), VIS, {8098, 8099, 8101, 8102, 8103, 8104, 8106, 8108, 8109, 8110, 8112});
  expectNotedSets(p261(), RES, {});
  expectMeasuredOn(p261(), {});
  expectEutectics(p261(), {});
  expectVersionsAndSources(p261(), {{"878", 55}}, {{"1988", 55}});
  expectLiquidIdentifiers(p261());
}

TEST(SaltMix2P261, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) {
    expectOneRange(p261(), {8098, 8099, 8109, 8110, 8111, 8112}, p, 520, 640);
    expectOneRange(p261(), {8100, 8101, 8102, 8107, 8108}, p, 500, 640);
    expectOneRange(p261(), {8103, 8104, 8105, 8106}, p, 480, 640);
  }
  expectRanges(p261(), {{8101, VIS, 502, 698.16}, {8105, VIS, 470, 690}, {8112, VIS, 525, 696},
                        {8113, RES, 590, 640},    {8115, SIGMA, 530, 630}, {8117, RES, 510, 620}});
}

TEST(SaltMix2P261, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p261(), {{8101, SIGMA, LIQUID, 600, 105.9908, 1e-6},
                              {8101, VIS, LIQUID, 698.16, 2.210122e-3, 1e-6},
                              {8112, VIS, LIQUID, 600, 4.597966e-3, 1e-6}});
}

// As the correlations give them, the melts of 90 and 95 mol % LiClO4 with
// lithium nitrate share one conductance text and range, and those of 80
// and 85 mol % its slope; kept so, each record with its own pair.
TEST(SaltMix2P261, PairsTheCorrelationsGiveTwice) {
  for (int p : {RES, SIGMA}) {
    const BlockOfData& a = p261().at(8111, p, LIQUID);
    const BlockOfData& b = p261().at(8112, p, LIQUID);
    EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
    EXPECT_EQ(low(a), low(b));
    EXPECT_EQ(high(a), high(b));
    EXPECT_NE(&a, &b);
  }
  const std::map<int, double> eighty = powerTerms(p261().at(8109, RES, LIQUID).getEquation(0));
  const std::map<int, double> eightyFive = powerTerms(p261().at(8110, RES, LIQUID).getEquation(0));
  EXPECT_EQ(eighty.at(1), eightyFive.at(1));
  EXPECT_NE(eighty.at(0), eightyFive.at(0));
}

// The melts flow less easily as lithium perchlorate takes the place of the
// nitrate; they conduct less from 20 to 55 mol % LiClO4 (and pass through a
// shallow minimum there, the correlations' own), and more as it takes the
// place of sodium perchlorate.
TEST(SaltMix2P261, TheMeltsRunWithLithiumPerchlorate) {
  expectRunsAlong(p261(), NITRATE, VIS, 600, 1);
  expectRunsAlongFromTheClassBefore(261, {8097, 8098}, VIS, 600, 1);
  expectRunsAlong(p261(), {8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105}, SIGMA, 600, -1);
  expectRunsAlong(p261(), SODIUM, SIGMA, 620, 1);
  expectPairFits(p261(), {});
  for (int p : {RES, VIS}) expectDecimals(p261(), p, 8);
}
