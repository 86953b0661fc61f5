// zDefine2SaltMixP173: the potassium chloride - lanthanum chloride melts
// from 15.8 to 61.7 mol % KCl, every set the compilation's; its table of
// counts, the group that runs on from the class before, notes and sources,
// the pairs measured on melts close by, the estimated densities and
// surface tensions between their neighbours, values worked from the
// texts, ranges, the expansion (four quartic dL/L with coefficients of
// their own) and the digits of its texts, and the way the melts run with
// their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p173() {
  static const Mixtures m(173, 173, 91);
  return m;
}

// In order of their KCl content, not of their IDs.
const std::vector<long> LACL3 = {4659, 6373, 4660, 7775, 6374, 7776, 4661, 6375, 4662, 7777};
// The 28.8, 30.1, 38 and 50 mol % KCl melts, their dL/L quartics.
const std::vector<long> QUARTICS = {4660, 7775, 6374, 6375};
// The estimated densities: their mean coefficients printed to six decimals.
const std::vector<long> ESTIMATED = {6373, 7775, 6374, 7776, 6375, 7777};

}  // namespace

TEST(SaltMix2P173, AppendsItsRecordsInOrder) {
  expectClassCounts(173, std::vector<int>(10, 7));
  expectIds(p173(), LACL3);
  expectHoldsAll(p173(), std::vector<std::string>(10, "DPS"));
  expectSeparatorsBetweenGroups(p173());
  expectRisingFirstSalt(p173(), LACL3);
}

// The group goes on from the class before without a separator between the
// classes, KCl making each melt lighter and lowering its surface tension.
TEST(SaltMix2P173, TheChlorideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(173, 6372);
  const Mixtures both(172, 173);
  expectRunsAlong(both, joined({{6372}, LACL3}), RHO, 1200, -1);
  expectRunsAlong(both, joined({{6372}, LACL3}), ST, 1100, -1);
  expectNamesMarkedUp(p173());
}

TEST(SaltMix2P173, NotesSourcesAndVersions) {
  expectNotedSets(p173(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p173(), ST, {4659, 4660, 7775, 7776, 4661, 4662, 7777});
  expectNotedSets(p173(), RES, {6373, 4660, 6374, 4661, 4662});
  expectExpansionFromDensity(p173(), {LACL3.begin(), LACL3.end()});
  expectMeasuredOn(p173(), {{4659, RES, 15.5, true}, {6375, RES, 49.7, true}});
  expectEutectics(p173(), {});
  expectPairFits(p173(), {});
  expectVersionsAndSources(p173(), {{"878", 70}}, {{"1988", 70}});
}

// The estimated densities between their measured neighbours, the
// estimated surface tensions between those of their neighbours (the 12
// mol % KCl melt's from the class before).
TEST(SaltMix2P173, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(p173(), 4659, 4660, {6373});
  expectInterpolatedBetween(p173(), 4660, 4661, {7775, 6374, 7776});
  expectInterpolatedBetween(p173(), 4661, 4662, {6375});
  const Mixtures both(172, 173);
  expectInterpolatedLine(both, ST, 4659, 15.8, 6372, 12, 6373, 25);
  for (long uid : {4660, 7775}) expectInterpolatedLine(both, ST, uid, firstMolPercent(both, uid), 6373, 25, 6374, 38);
  for (long uid : {7776, 4661}) expectInterpolatedLine(both, ST, uid, firstMolPercent(both, uid), 6374, 38, 6375, 50);
}

TEST(SaltMix2P173, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p173(), {{4659, RHO, LIQUID, 1200, 2.99258, 1e-9},
                              {4659, ST, LIQUID, 1100, 0.115166641, 1e-9},
                              {4659, RES, LIQUID, 1200, 0.00788894387, 1e-8},
                              {6375, SIGMA, LIQUID, 1100, 128.518549, 1e-8}});
}

// The two most LaCl3-rich melts carry their surface tension wholly below
// their density's range; range ends such as 1283.16 and 1228.16 K are
// kept as printed.
TEST(SaltMix2P173, EachSetKeepsItsOwnRange) {
  expectOneRange(p173(), LACL3, ST, 1080, 1170);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p173(), {4659}, p, 1171, 1283.16);
    expectOneRange(p173(), {6373}, p, 1171, 1277);
    expectOneRange(p173(), {7775, 6374, 7776}, p, 1078, 1276);
    expectOneRange(p173(), {6375, 4662}, p, 1056, 1273.16);
  }
  expectRanges(p173(), {{4660, RHO, 1078, 1277},
                        {4661, CTE, 1055, 1276},
                        {7777, DLL, 1073, 1273.16},
                        {4659, RES, 1160, 1260},
                        {6373, SIGMA, 1114, 1228.16},
                        {4660, RES, 1096, 1215},
                        {7775, SIGMA, 1090, 1210},
                        {6374, RES, 1097, 1210},
                        {7776, SIGMA, 1100, 1210},
                        {4661, RES, 1098, 1210},
                        {6375, SIGMA, 1080, 1210},
                        {4662, RES, 1060, 1210},
                        {7777, SIGMA, 1050, 1210}});
}

// Four quartic dL/L with quadratic coefficients of their own; every other
// dL/L a cubic with its derivative as the coefficient.
TEST(SaltMix2P173, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p173(), 3.6e-7);
  expectExpansionWithinComputedBounds(p173(), LACL3, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : LACL3) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p173(), degrees);
  expectCoefficientNearDerivative(p173(), QUARTICS, 1.6e-4);
  expectMeanCoefficientDigits(p173(), LACL3);
  expectDecimals(p173(), RHO, 6, {{7775, 8}, {7776, 8}, {7777, 8}});
  std::map<long, int> means;
  for (long uid : ESTIMATED) means[uid] = 6;
  expectDecimals(p173(), MTE, 8, means);
  for (int p : {DLL, CTE, RES}) expectDecimals(p173(), p, 8);
  expectDecimals(p173(), ST, 6);
}
