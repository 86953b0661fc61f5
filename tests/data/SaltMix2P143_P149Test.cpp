// zDefine2SaltMixP149: the gallium(III) chloride melts with sodium,
// rubidium and antimony(III) chloride and the first gallium(I) iodide -
// gallium(III) iodide melts, each group after a separator, every set the
// compilation's; its table of counts, the separators' own texts, the pair
// it shares with the class before, notes and sources, the polynomial
// pairs, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p149() {
  static const Mixtures m(149, 149, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> NACL = {7496, 7497, 7498, 7499, 7500, 7501, 7502};
const std::vector<long> RBCL = {7503, 7504, 7505, 7506, 7507};
const std::vector<long> SBCL3 = {7508, 7509, 7510, 7511};
const std::vector<long> GAI3 = {7512, 4520, 7518, 4521, 7513, 7514};
const std::vector<long> WITH_DENSITY = {4520, 7518, 4521, 7513, 7514};

}  // namespace

TEST(SaltMix2P149, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(149, {-1, 2, 2, 2, 2, 2, 2, 2,
                          -1, 2, 2, 2, 2, 2,
                          -1, 2, 2, 2, 2,
                          -1, 2, 6, 6, 6, 6, 6});
  expectIds(p149(), joined({{-1}, NACL, {-1}, RBCL, {-1}, SBCL3, {-1}, GAI3}));
  expectHoldsAll(p149(), {"-", "P", "P", "P", "P", "P", "P", "P",
                          "-", "P", "P", "P", "P", "P",
                          "-", "P", "P", "P", "P",
                          "-", "P", "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  // The separator before the antimony chloride melts names the sodium
  // chloride melts, as the compilation prints it.
  expectSeparatorsBetweenGroups(p149(), {14});
}

// Its first separator follows the gallium chloride - lithium chloride
// melts of the class before and names them; the richest of those melts
// and of the sodium chloride melts share one conductance.
TEST(SaltMix2P149, TheSeparatorAndThePairAfterTheClassBefore) {
  const Mixtures both(148, 149);
  const long first = both.count() - p149().count();
  EXPECT_EQ(7495, both.record(first - 1).getUniqueID());
  EXPECT_TRUE(isSeparator(both.record(first)));
  expectSeparatorsBetweenGroups(both, {first + 14});
  for (int p : {RES, SIGMA}) ElementTest::expectSameSegments(both.at(7495, p, LIQUID), both.at(7502, p, LIQUID));
}

TEST(SaltMix2P149, NotesSourcesAndVersions) {
  expectNotedSets(p149(), RHO, {7518, 7513, 7514});
  expectNotedSets(p149(), RES, {4520, 4521});
  expectExpansionFromDensity(p149(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p149(), {});
  expectEutectics(p149(), {});
  expectVersionsAndSources(p149(), {{"878", 64}}, {{"1988", 64}});
}

// The 10 and 20 mol % GaI pairs are a quintic and a sextic of T, the
// 15.5 mol % pair a sextic of ln y; every other pair an Arrhenius line.
TEST(SaltMix2P149, TheFitsOfThePairs) {
  const std::map<long, std::pair<int, int>> fitted = {{4520, {EquationTypeEnums::POLYNOMINAL, 5}},
                                                      {7518, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                                                      {4521, {EquationTypeEnums::POLYNOMINAL, 6}}};
  expectPairFits(p149(), fitted);
}

TEST(SaltMix2P149, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p149(), {{7496, SIGMA, LIQUID, 900, 111.874815, 1e-8},
                              {7508, RES, LIQUID, 360, 0.530310463, 1e-8},
                              {4520, RHO, LIQUID, 480, 3.75908, 1e-9},
                              {7518, RHO, LIQUID, 480, 3.815092, 1e-9},
                              {4520, RES, LIQUID, 500, 0.40731475, 1e-6},
                              {7518, RES, LIQUID, 500, 0.227114085, 1e-6},
                              {4521, RES, LIQUID, 550, 0.136822821, 1e-6},
                              {7514, SIGMA, LIQUID, 500, 8.2020476, 1e-8}});
}

// The antimony chloride melts share one range; upper bounds end at .16 K
// where the compilation gives them so.
TEST(SaltMix2P149, EachSetKeepsItsOwnRange) {
  expectOneRange(p149(), SBCL3, RES, 353, 373.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p149(), {4521, 7513, 7514}, p, 450, 495);
  expectRanges(p149(), {{7496, SIGMA, 773, 1073.16},
                        {7497, RES, 473, 773.16},
                        {7499, SIGMA, 431, 510},
                        {7502, RES, 373, 473.16},
                        {7503, SIGMA, 773, 973.16},
                        {7512, RES, 460, 670},
                        {4520, RHO, 470, 525},
                        {4520, SIGMA, 460, 620},
                        {7518, DLL, 470, 495},
                        {7518, RES, 440, 670},
                        {7514, SIGMA, 420, 640}});
}

TEST(SaltMix2P149, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p149());
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p149(), degrees);
  expectMeanCoefficientDigits(p149(), WITH_DENSITY);
  expectDecimals(p149(), RHO, 6);
  expectDecimals(p149(), MTE, 8, {{7518, 6}, {7513, 6}, {7514, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p149(), p, 8);
}

// GaI makes the iodide melts denser.
TEST(SaltMix2P149, TheMeltsRunAsTheirMakeUpGoes) { expectRunsAlong(p149(), WITH_DENSITY, RHO, 480, 1); }
