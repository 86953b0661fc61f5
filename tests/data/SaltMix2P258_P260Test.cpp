// zDefine2SaltMixP260: the last lithium chlorate - lithium nitrate melts
// (86.9 to 96.8 mol % LiClO3), closing the group of the class before; after
// separators one lithium chlorate - lithium hydroxide melt, the lithium
// perchlorate - lithium chlorate melts (25 to 75 mol % LiClO4) and the first
// lithium perchlorate - lithium nitrate melts (5 to 15 mol % LiClO4),
// continued by the class after.  Its table of counts, the groups across
// both bounds, its separators, notes, the set measured on a neighbouring
// melt, sources and identifiers, ranges, values worked from the quoted
// texts, the way the melts run with their first salt and the expansion of
// each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p260() {
  static const Mixtures m(260, 260, 23);
  return m;
}

const std::vector<long> NITRATE = {8853, 5286, 8854, 6545, 6546};
const std::vector<long> PERCHLORATE_CHLORATE = {5288, 5289, 5290};
const std::vector<long> PERCHLORATE_NITRATE = {8095, 8096, 8097};

}  // namespace

TEST(SaltMix2P260, AppendsItsRecordsInOrder) {
  expectClassCounts(260, {8, 8, 8, 7, 8, -1, 6, -1, 4, 4, 4, -1, 3, 3, 3});
  expectIds(p260(), joined({NITRATE, {-1, 5287, -1}, PERCHLORATE_CHLORATE, {-1}, PERCHLORATE_NITRATE}));
  expectHoldsAll(p260(), {"DPVS", "DPVS", "DPVS", "DPS", "DPVS", "-", "DP", "-", "D", "D", "D", "-", "PV", "PV", "PV"});
  expectSeparatorsBetweenGroups(p260());
  expectNoSetsOf(p260(), PERCHLORATE_NITRATE, {RHO, DLL, MTE, CTE, ST});
  expectNoSetsOf(p260(), PERCHLORATE_CHLORATE, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(p260(), {5287, 6545}, {VIS});
  expectNoSetsOf(p260(), {5287}, {ST});
}

// The chlorate - nitrate group goes on from the class before and the
// perchlorate - nitrate group in the class after, with no separator at
// either bound; each separator names the salts and elements beside it.
TEST(SaltMix2P260, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(260);
  expectEndsWithTheGroupAfter(260);
  expectSeparatorNaming(p260().record(5), {"LiClO3", "LiNO3", "LiOH", " N ", " Li ", " Cl ", " O ", " H "});
  expectSeparatorNaming(p260().record(7), {"LiClO3", "LiOH", "LiClO4", " H ", " Li ", " Cl ", " O "});
  expectSeparatorNaming(p260().record(11), {"LiClO4", "LiClO3", "LiNO3", " Li ", " Cl ", " O ", " N "});
}

// The estimates of the correlations: the chlorate - nitrate melts' densities
// printed to eight decimals or estimated alike, their pairs and surface
// tensions, and the viscosities as marked.
TEST(SaltMix2P260, NotesSourcesAndVersions) {
  expectNotedSets(p260(), RHO, {8853, 8854, 6545, 6546});
  expectNotedSets(p260(), RES, {8853, 5286, 8854, 6545, 6546});
  expectNotedSets(p260(), VIS, {5286, 8095, 8097});
  expectNotedSets(p260(), ST, {8853, 5286, 8854});
  expectExpansionFromDensity(p260(), {8853, 5286, 8854, 6545, 6546, 5287, 5288, 5289, 5290});
  expectEutectics(p260(), {});
  expectVersionsAndSources(p260(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p260());
}

// The viscosity of 96.8 mol % LiClO3 was measured on 97 mol %: the one set
// of the class that carries another composition.
TEST(SaltMix2P260, TheViscosityMeasuredOnANeighbouringMelt) {
  expectMeasuredOn(p260(), {{6546, VIS, 97, true}});
}

// Each set keeps its own range: densities a kelvin past the surface
// tension's or ten past, the viscosities of the perchlorate - nitrate melts
// above their pairs'.
TEST(SaltMix2P260, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p260(), {8853, 8854}, p, 410, 430);
    expectOneRange(p260(), {6545, 6546}, p, 410, 431);
    expectOneRange(p260(), {5286, 5287}, p, 410, 440);
    expectRanges(p260(), {{5288, p, 520, 620}, {5289, p, 480, 620}, {5290, p, 500, 600}});
  }
  expectOneRange(p260(), NITRATE, ST, 410, 430);
  expectRanges(p260(), {{8853, RES, 408, 440}, {5286, SIGMA, 407, 440}, {6546, RES, 402, 440},
                        {5287, RES, 410, 440}, {8095, VIS, 550, 696},   {8096, VIS, 550, 700},
                        {8097, VIS, 540, 700}, {8097, RES, 520, 640},   {8095, SIGMA, 540, 640}});
}

TEST(SaltMix2P260, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p260(), {{8095, VIS, LIQUID, 600, 3.570433e-3, 1e-6},
                              {8095, SIGMA, LIQUID, 640, 142.3788, 1e-6},
                              {5290, RHO, LIQUID, 600, 1.92834, 1e-7},
                              {5287, DLL, LIQUID, 440, 3.990011e-3, 1e-6}});
}

// The chlorate - nitrate melts grow denser toward molten LiClO3, on from the
// class before; the perchlorate - chlorate melts toward molten LiClO4; the
// perchlorate - nitrate melts conduct less as the perchlorate grows.
TEST(SaltMix2P260, TheMeltsRunWithTheirFirstSalt) {
  expectRunsAlong(p260(), NITRATE, RHO, 420, 1);
  expectRunsAlongFromTheClassBefore(260, {8094, 8853}, RHO, 420, 1);
  expectRunsAlong(p260(), PERCHLORATE_CHLORATE, RHO, 560, 1);
  expectRunsAlong(p260(), PERCHLORATE_NITRATE, SIGMA, 600, -1);
  expectPairFits(p260(), {});
}

// The correlations' quadratic dL/L of the hydroxide melt, with its straight
// mean coefficient and coefficient, printed to ten digits as its density
// is; the others' expansion derived from each density line, sampled every
// 2 K over the ranges of 20 to 31 K and every 10 K over the wider ones.  The
// mean coefficient printed to six decimals on the estimated densities
// printed to eight, to eight on those printed to six.
TEST(SaltMix2P260, ExpansionFollowsEachDensity) {
  expectExpansionSampledEvery(p260(), NITRATE, 2);
  expectExpansionSampledEvery(p260(), PERCHLORATE_CHLORATE, 10);
  expectExpansionWithinItsBounds(p260());
  expectCubicsAndQuartics(p260(), joined({NITRATE, PERCHLORATE_CHLORATE}), {});
  expectExpansionDegrees(p260(), {{5287, 2}});
  expectExpansionWithinComputedBounds(p260(), {5287}, 3e-8, 2e-7);
  expectDecimals(p260(), RHO, 6, {{8853, 8}, {8854, 8}, {5287, 9}});
  expectDecimals(p260(), MTE, 8, {{8853, 6}, {8854, 6}, {5287, 9}});
  for (int p : {DLL, CTE}) expectDecimals(p260(), p, 8, {{5287, 9}});
  expectDecimals(p260(), ST, 6);
  for (int p : {RES, VIS}) expectDecimals(p260(), p, 8);
}
