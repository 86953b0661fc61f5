// zDefine2SaltMixP243: the potassium cryolite - lithium cryolite melts from
// 30 to 90 mol % K3AlF6, going on with the group of the class before, and
// the potassium cryolite - sodium cryolite melts from 10 to 35.15 mol %
// K3AlF6, whose group the class after goes on with.  Its table of counts,
// the groups across the classes' bounds, notes, sources and identifiers,
// the surface tension measured on a neighbouring melt, ranges, values
// worked from the quoted texts, the estimates between their neighbours,
// the expansion derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p243() {
  static const Mixtures m(243, 243, 29);
  return m;
}

// The two groups in order of their K3AlF6 content; the estimated sodium
// cryolite melts take IDs of their own series.
const std::vector<long> LITHIUM = {5164, 5165, 5166, 5167, 5168, 5169, 5170, 5171};
const std::vector<long> SODIUM = {5172, 8031, 5173, 5174, 8032};
// The quartic dL/L, their coefficients quadratics of their own.
const std::vector<long> QUARTIC = {5165, 5170, 5174};

std::vector<long> cubics() {
  std::vector<long> out;
  for (long uid : joined({LITHIUM, SODIUM}))
    if (uid != 5165 && uid != 5170 && uid != 5174) out.push_back(uid);
  return out;
}

}  // namespace

TEST(SaltMix2P243, AppendsItsRecordsInOrder) {
  expectClassCounts(243, {4, 4, 4, 4, 4, 4, 4, 4, -1, 7, 7, 7, 7, 7});
  expectIds(p243(), joined({LITHIUM, {-1}, SODIUM}));
  expectHoldsAll(p243(), {"D", "D", "D", "D", "D", "D", "D", "D", "-", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p243());
  expectNoSetsOf(p243(), LITHIUM, {RES, SIGMA, ST, VIS});
  expectNoSetsOf(p243(), SODIUM, {VIS, VP, TC});
}

// The lithium cryolite group goes on from the class before and the sodium
// cryolite group in the class after, with no separator at either bound;
// the separator names the three cryolites and no lithium.
TEST(SaltMix2P243, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(243, 19);
  expectEndsWithTheGroupAfter(243);
  const std::string family = str(p243().record(8).getElementFamily()) + " ";
  for (const char* word : {" K ", " Al ", " F ", " Na ", "K3AlF6", "Li3AlF6", "Na3AlF6"})
    EXPECT_NE(std::string::npos, family.find(word)) << word;
  EXPECT_EQ(std::string::npos, family.find(" Li ")) << family;
}

// The estimates: the densities of 16.89 and 35.15 mol % K3AlF6, the
// surface tensions but that measured on 20.1 mol %, the conductance of the
// melts of 10, 20 and 30 mol %; the density of 20 mol % the average of two
// data sets.  Every set is the 1988 correlations' with their version.
TEST(SaltMix2P243, NotesSourcesAndVersions) {
  expectNotedSets(p243(), RHO, {8031, 8032}, {5173});
  expectNotedSets(p243(), ST, {5172, 8031, 5174, 8032});
  expectNotedSets(p243(), RES, {5172, 5173, 5174});
  const std::vector<long> all = joined({LITHIUM, SODIUM});
  expectExpansionFromDensity(p243(), {all.begin(), all.end()});
  expectMeasuredOn(p243(), {{5173, ST, 20.1, true}});
  expectEutectics(p243(), {});
  expectVersionsAndSources(p243(), {{"878", 67}}, {{"1988", 67}});
  expectLiquidIdentifiers(p243());
}

// Each set keeps its own range: the 90 mol % lithium cryolite melt's
// density starts at 1280 K, the sodium cryolite melts' conductance at
// 1220 to 1252 K, their surface tension ends at 1200 to 1212.5 K.
TEST(SaltMix2P243, EachSetKeepsItsOwnRange) {
  expectOneRange(p243(), {5164, 5165, 5166, 5167, 5168, 5169, 5170}, RHO, 1220, 1330);
  expectRanges(p243(), {{5171, RHO, 1280, 1330},
                        {5171, DLL, 1280, 1330},
                        {5172, CTE, 1258, 1280},
                        {5172, RES, 1252, 1330},
                        {5172, ST, 1020, 1212.5},
                        {8031, MTE, 1258, 1280},
                        {8031, SIGMA, 1240, 1330},
                        {8031, ST, 1020, 1204},
                        {5173, RHO, 1220, 1335},
                        {5173, RES, 1237, 1330},
                        {5174, RHO, 1220, 1280},
                        {5174, SIGMA, 1226, 1330},
                        {8032, RES, 1220, 1330},
                        {8032, ST, 1020, 1200}});
}

TEST(SaltMix2P243, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p243(), {{5172, RHO, LIQUID, 1270, 1.96818, 1e-5},
                              {5172, ST, LIQUID, 1100, 0.148120, 1e-5},
                              {5172, SIGMA, LIQUID, 1300, 322.745, 1e-5},
                              {5173, ST, LIQUID, 1100, 0.136656, 1e-5},
                              {5165, DLL, LIQUID, 1330, 0.0191321, 1e-5}});
}

// The estimates lie on the lines interpolated between their neighbours;
// the lithium cryolite melts grow lighter as K3AlF6 takes the place of
// Li3AlF6, the sodium cryolite melts conduct less and hold a lower surface
// tension.
TEST(SaltMix2P243, TheEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p243(), RHO, {{8031, 5172, 5173, 16.89, 10, 20}});
  expectInterpolatedLines(p243(), ST, {{8031, 5172, 5173, 16.89, 10, 20.1}});
  expectInterpolatedLines(p243(), RES, {{5173, 8031, 8032, 20, 16.89, 35.15}, {5174, 8031, 8032, 30, 16.89, 35.15}});
  expectRunsAlong(p243(), LITHIUM, RHO, 1300, -1);
  expectRunsAlong(p243(), SODIUM, RES, 1300, 1);
  expectRunsAlong(p243(), SODIUM, ST, 1100, -1);
}

// The expansion keeps to each density: the correlations' cubic for the
// 10 mol % sodium cryolite melt and their quartic for the 40 mol % lithium
// cryolite melt (its density line found for it), that derived here for the
// others; every cubic's coefficient its derivative, the quartics' within
// 0.002 % of it.
TEST(SaltMix2P243, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p243(), cubics(), QUARTIC, {2e-7, 1.5e-4, 1e-6, 3e-8});
  expectDecimals(p243(), RHO, 6, {{8031, 8}, {5173, 8}, {8032, 8}});
  expectDecimals(p243(), MTE, 8, {{8031, 6}, {8032, 6}});
  expectDecimals(p243(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p243(), p, 8);
}
