// zDefine2SaltMixP166: the separator after the potassium bromide - zinc
// bromide melts and the first potassium bromide - zinc sulfate melts, every
// set the compilation's; its table of counts, the separator, notes and
// sources, the pairs measured on neighbouring melts, the densities
// estimated between the measured ones, values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the melts
// run with their KBr content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p166() {
  static const Mixtures m(166, 166, 91);
  return m;
}

// In order of their KBr content; the densities from 28.38 mol % KBr on are
// estimated.
const std::vector<long> ZNSO4 = {4598, 7751, 7752, 4599, 4600, 7753, 7754, 7755, 7756, 7757, 7758};
const std::vector<long> MEASURED = {4598, 4599, 4600};
const std::vector<long> ESTIMATED = {7751, 7752, 7753, 7754, 7755, 7756, 7757, 7758};

}  // namespace

TEST(SaltMix2P166, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(166, {-1,
                          6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p166(), joined({{-1}, ZNSO4}));
  expectHoldsAll(p166(), {"-",
                          "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p166());
  expectRisingFirstSalt(p166(), ZNSO4);
}

// The class opens with the separator after the zinc bromide melts.
TEST(SaltMix2P166, TheSeparatorClosesTheZincBromideMelts) {
  expectSeparatorBetween(p166().record(0), {"KBr", "ZnBr2"}, {"KBr", "ZnSO4"});
  expectNamesMarkedUp(p166());
}

TEST(SaltMix2P166, NotesSourcesAndVersions) {
  expectNotedSets(p166(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p166(), RES, {});
  expectExpansionFromDensity(p166(), {ZNSO4.begin(), ZNSO4.end()});
  expectMeasuredOn(p166(), {{4598, RES, 27.29, true}, {4599, RES, 32.36, true}});
  expectEutectics(p166(), {});
  expectVersionsAndSources(p166(), {{"878", 66}}, {{"1988", 66}});
  expectPairFits(p166(), {});
}

// The estimated densities between two measured ones of the class; those
// above 33.4 mol % KBr lie below the 45.42 mol % melt that opens the class
// after.
TEST(SaltMix2P166, EstimatedDensitiesLieBetweenTheMeasuredOnes) {
  expectInterpolatedBetween(p166(), 4598, 4599, {7751, 7752});
}

TEST(SaltMix2P166, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p166(), {{4598, RHO, LIQUID, 800, 2.8478, 1e-9},
                              {7751, RHO, LIQUID, 800, 2.82769873, 1e-8},
                              {4598, DLL, LIQUID, 820, 2.81370681e-3, 1e-8},
                              {4598, RES, LIQUID, 800, 0.07148367, 1e-7},
                              {4598, SIGMA, LIQUID, 800, 13.989209, 1e-7},
                              {7758, SIGMA, LIQUID, 750, 13.3377035, 1e-8},
                              {7758, RHO, LIQUID, 820, 2.70266072, 1e-8},
                              {7758, MTE, LIQUID, 800, 8.03365984e-5, 1e-8}});
}

// Every density with its expansion on 770-820 K; the pairs from
// 37.82 mol % KBr on reach down to 750 K.
TEST(SaltMix2P166, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p166(), ZNSO4, p, 770, 820);
  expectOneRange(p166(), {4598, 7751, 7752, 4599, 4600, 7753, 7754, 7755}, RES, 770, 820);
  expectOneRange(p166(), {7756, 7757, 7758}, RES, 750, 820);
  expectOneRange(p166(), {7756, 7757, 7758}, SIGMA, 750, 820);
}

// Cubic dL/L throughout, the coefficient its derivative; the estimated
// densities' mean coefficients printed to seven digits, the measured
// densities to six decimals.
TEST(SaltMix2P166, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p166());
  expectExpansionWithinComputedBounds(p166(), ZNSO4, 1.5e-7, 1e-6);
  std::map<long, int> degrees, estimatedDigits;
  for (long uid : ZNSO4) degrees[uid] = 3;
  expectExpansionDegrees(p166(), degrees);
  expectMeanCoefficientDigits(p166(), ZNSO4);
  for (long uid : ESTIMATED) estimatedDigits[uid] = 8;
  expectDecimals(p166(), RHO, 6, estimatedDigits);
  for (long uid : ESTIMATED) estimatedDigits[uid] = 6;
  expectDecimals(p166(), MTE, 8, estimatedDigits);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p166(), p, 8);
}

// KBr makes the zinc sulfate melts lighter step by step.
TEST(SaltMix2P166, TheMeltsRunAsTheirKBrContentGoes) {
  expectRunsAlong(p166(), ZNSO4, RHO, 800, -1);
  expectRunsAlong(p166(), MEASURED, RHO, 770, -1);
}
