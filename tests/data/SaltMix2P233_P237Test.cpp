// zDefine2SaltMixP237: the potassium sulfide - tin(II) sulfide melts at 50
// and 60 mol % K2S, closing the group of the class before, then the
// potassium sulfate melts with potassium tungstate, with lithium carbonate
// (names printed from their mol %), with lithium sulfate, with sodium
// bromide, with sodium chloride and with sodium sulfate, whose group the
// class after closes.  Its table of counts, the groups across the
// classes' bounds, the separators' own texts, the printed names, the
// eutectic melts, notes, sources and versions, ranges, values worked from
// the texts, the expansion derived from each density and the digits of
// its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p237() {
  static const Mixtures m(237, 237, 23);
  return m;
}

const std::vector<long> SULFIDE = {7981, 7982};
const std::vector<long> TUNGSTATE = {7983};
const std::vector<long> CARBONATE = {18354, 18355, 18356, 18357, 18358, 18359, 18360, 18361};
// In order of their K2SO4 content; 18298 stands among the others.
const std::vector<long> LITHIUM = {7984, 7985, 7986, 7987, 7988, 7989, 7990, 7991, 18298, 7992, 7993, 7994};
const std::vector<long> BROMIDE = {6508, 6509, 6510, 6511, 6512, 6513, 6514, 6515};
const std::vector<long> CHLORIDE = {7995, 7996, 7997};
const std::vector<long> SODIUM = {6516, 6517, 6518};

const std::vector<long> DENSITIES = joined({CARBONATE, {7990, 18298}});

std::vector<long> all() { return joined({SULFIDE, TUNGSTATE, CARBONATE, LITHIUM, BROMIDE, CHLORIDE, SODIUM}); }

}  // namespace

TEST(SaltMix2P237, AppendsItsRecordsInOrder) {
  expectClassCounts(237, {2, 2, -1, 2, -1, 4, 4, 4, 4, 4, 4, 4, 4, -1, 2, 2, 2, 2, 2, 2, 6, 2,
                          6, 2, 2, 2, -1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 2, 2, 2, -1, 1, 3, 1});
  expectIds(p237(), joined({SULFIDE, {-1}, TUNGSTATE, {-1}, CARBONATE, {-1}, LITHIUM, {-1}, BROMIDE, {-1}, CHLORIDE,
                            {-1}, SODIUM}));
  expectHoldsAll(p237(), {"P", "P", "-", "P", "-", "D",  "D", "D", "D", "D", "D", "D", "D", "-", "P",
                          "P", "P", "P", "P", "P", "DP", "P", "DP", "P", "P", "P", "-", "S", "S", "S",
                          "S", "S", "S", "S", "S", "-", "P",  "P", "P", "-", "S", "PS", "S"});
  // The separators before and after the lithium carbonate melts carry the
  // text of a bound between the tungstate and the lithium sulfate melts,
  // the compilation's own; the first one names the sodium and bromine of
  // a later group as well.
  expectSeparatorsBetweenGroups(p237(), {4, 13});
  EXPECT_EQ(str(p237().record(4).getElementFamily()), str(p237().record(13).getElementFamily()));
  EXPECT_EQ(0u, namedBy(p237().record(4)).count("Li2CO3"));
  EXPECT_EQ(1u, namedBy(p237().record(2)).count("Br"));
  expectNoSetsOf(p237(), all(), {VIS, TC, SH, TD});
  expectNoSetsOf(p237(), joined({SULFIDE, TUNGSTATE, BROMIDE, CHLORIDE, {6516, 6518}}), {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p237(), CARBONATE, {RES, SIGMA, ST});
}

// The sulfide group goes on from the class before with no separator
// between the classes; the class ends with a material, the class after
// opening with the separator that closes its group.  The carbonate melts
// grow denser as K2SO4 takes the place of Li2CO3, the lithium sulfate
// melts conduct less well up to the eutectic and the chloride melts as
// well.
TEST(SaltMix2P237, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(237);
  EXPECT_FALSE(isSeparator(p237().record(p237().count() - 1)));
  expectRunsAlong(p237(), SULFIDE, RES, 1150, 1);
  expectRunsAlong(p237(), CARBONATE, RHO, 1300, 1);
  expectRunsAlong(p237(), {7984, 7985, 7986, 7987, 7988, 7989, 7990}, RES, 1200, 1);
  expectRunsAlong(p237(), {18298, 7992, 7993, 7994}, RES, 1100, 1);
  expectRunsAlong(p237(), CHLORIDE, RES, 970, 1);
  expectRunsAlong(p237(), BROMIDE, ST, 1250, 1);
}

// The lithium carbonate melts' names are printed from their two mol %:
// each formula marked on its own, the amounts outside the markup, whole
// numbers printed without decimals.
TEST(SaltMix2P237, TheCarbonateNamesArePrintedFromTheirContents) {
  for (size_t k = 0; k < CARBONATE.size(); ++k) {
    const int x = 10 * (int)(k + 1);
    EXPECT_EQ(std::to_string(x) + " CC(K2SO4)CC - " + std::to_string(100 - x) + " CC(Li2CO3)CC (mol %)",
              str(p237().byId(CARBONATE[k]).getFullName()));
  }
  expectAtomsPer100Mol(p237(), {{18354, {{"K", 20}, {"S", 10}, {"O", 310}, {"Li", 180}, {"C", 90}}},
                                {7983, {{"K", 200}, {"S", 50}, {"O", 400}, {"W", 50}}},
                                {6508, {{"K", 40}, {"S", 20}, {"O", 80}, {"Na", 80}, {"Br", 80}}}});
}

// The eutectic lithium sulfate melts melt at 535 and 706 deg C, stored in
// kelvin; the densities are the compilations' by the Archimedean
// technique, their expansion calculated from them alone; the pair of
// 50 mol % K2SO4 - Li2SO4 is estimated from the neighbouring melts.
TEST(SaltMix2P237, NotesSourcesAndVersions) {
  expectEutectics(p237(), {{7990, 535}, {7992, 706}});
  EXPECT_NEAR(808.15, p237().byId(7990).getTmp(), 1e-9);
  expectNotedSets(p237(), RHO, {}, {DENSITIES.begin(), DENSITIES.end()});
  for (long uid : DENSITIES) EXPECT_EQ("Archimedean technique", str(p237().at(uid, RHO, LIQUID).getNote())) << uid;
  expectExpansionFromDensity(p237(), {DENSITIES.begin(), DENSITIES.end()});
  expectNotedSets(p237(), ST, {});
  expectNotedSets(p237(), RES, {18298});
  expectMeasuredOn(p237(), {});
  expectVersionsAndSources(p237(), {{"878", 49}, {"990", 40}},
                           {{"1988", 49}, {"1981", 32}, {"1979 with its authors", 8}});
  for (long uid : {7990, 18298}) {
    EXPECT_EQ("878", str(p237().at(uid, SIGMA, LIQUID).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(), str(p237().at(uid, RES, LIQUID).getReference()))
        << uid;
  }
  expectLiquidIdentifiers(p237());
}

// Each set keeps its own range: a melt's sets need not overlap, and some
// are narrow.
TEST(SaltMix2P237, EachSetKeepsItsOwnRange) {
  expectOneRange(p237(), {18359, 18360, 18361}, RHO, 870, 1370);
  expectRanges(p237(), {{7981, RES, 923, 1223.16},
                        {7982, SIGMA, 1123, 1223.16},
                        {18354, MTE, 1270, 1370},
                        {7990, RHO, 860, 1020},
                        {7990, RES, 1220, 1230},
                        {18298, CTE, 1070, 1260},
                        {6512, ST, 1250, 1280},
                        {6515, ST, 1233, 1343.16},
                        {6517, RES, 1182, 1193.16},
                        {6518, ST, 1240, 1460}});
  EXPECT_EQ(1270, p237().at(18354, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0, p237().at(18354, CTE, LIQUID).getRefTemperatureK());
}

TEST(SaltMix2P237, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p237(), {{18354, RHO, LIQUID, 1270, 1.764094, 1e-9},
                              {7990, RHO, LIQUID, 1000, 2.048, 1e-9},
                              {6508, ST, LIQUID, 1150, 0.095313, 1e-6},
                              {7984, SIGMA, LIQUID, 1200, 449.75, 1e-4},
                              {18298, SIGMA, LIQUID, 1100, 144.20, 1e-4}});
}

// The expansion keeps to each density: dL/L within 3.3e-7 of the
// cube-root relation (the widest ranges, 500 K, the farthest), the mean
// coefficient within 1e-4 of dL/L / (T - x0), every coefficient the
// cubic's derivative.
TEST(SaltMix2P237, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p237(), 3.3e-7, 1e-4);
  expectExpansionWithinComputedBounds(p237(), DENSITIES, 3.3e-7, 1e-6);
  expectCubicsAndQuartics(p237(), DENSITIES, {});
  expectPairFits(p237(), {});
  for (int p : {RHO, DLL, MTE, CTE}) expectDecimals(p237(), p, 9);
  expectDecimals(p237(), RES, 8, {{18298, 9}});
  expectDecimals(p237(), ST, 6);
}
