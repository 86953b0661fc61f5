// zDefine2SaltMixP202: the potassium fluoride - potassium
// hexafluorozirconate melts from 30 to 90 mol % KF, going on with the group
// of the class before, and the first lanthanum fluoride melts, a group the
// class after goes on with; every set the compilation's.  Its table of
// counts, the groups across the classes' bounds, the densities estimated
// between their neighbours, notes and sources, values worked from the
// texts, ranges, the expansion (quartic dL/L with coefficients of their
// own) and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p202() {
  static const Mixtures m(202, 202, 17);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> K2ZRF6 = {4837, 7872, 4838, 4839, 4840, 7873, 4841, 7874, 4842, 4843};
const std::vector<long> LAF3 = {4844, 4845};
// The melts whose dL/L is a quartic, printed with a coefficient of its
// own; the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {4837, 4838, 4841};
const std::vector<long> CUBIC = {7872, 4839, 4840, 7873, 7874, 4842, 4843, 4844, 4845};
// The densities estimated between their neighbours.
const std::vector<long> ESTIMATED = {7872, 7873, 7874};

}  // namespace

TEST(SaltMix2P202, AppendsItsRecordsInOrder) {
  expectClassCounts(202, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, -1, 6, 6});
  expectIds(p202(), joined({K2ZRF6, {-1}, LAF3}));
  expectHoldsAll(p202(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "-", "DP", "DP"});
  expectSeparatorsBetweenGroups(p202());
}

// The hexafluorozirconate group goes on from the class before and the
// lanthanum fluoride group into the class after, with no separator at
// either bound.
TEST(SaltMix2P202, ItsFirstAndLastGroupsRunOnAcrossTheClasses) {
  expectOpensWithTheGroupBefore(202);
  expectEndsWithTheGroupAfter(202);
  expectRunsAlong(Mixtures(201, 202), {4835, 4836, 7871, 4837}, RHO, 1240, -1);
}

// The estimated lines lie on the straight line in mol % KF between their
// neighbours' (the 25 mol % line of the class before halfway to 30 mol %).
TEST(SaltMix2P202, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedDensities(
      p202(), {{7872, 4837, 4838, 33, 30, 40}, {7873, 4840, 4841, 67, 60, 70}, {7874, 4841, 4842, 75, 70, 80}});
  expectInterpolatedDensities(Mixtures(201, 202), {{7871, 4836, 4837, 25, 20, 30}});
}

TEST(SaltMix2P202, NotesSourcesAndVersions) {
  expectNotedSets(p202(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p202(), RES, {4841});
  const std::vector<long> withDensity = joined({QUARTIC, CUBIC});
  expectExpansionFromDensity(p202(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p202(), {});
  expectEutectics(p202(), {});
  expectVersionsAndSources(p202(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p202());
}

TEST(SaltMix2P202, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p202(), {{4837, RHO, LIQUID, 1240, 2.162792, 1e-9},
                              {4837, RES, LIQUID, 1240, 3.26381162e-3, 1e-8},
                              {4837, SIGMA, LIQUID, 1240, 306.390232, 1e-8},
                              {4841, RES, LIQUID, 1240, 2.25100025e-3, 1e-8},
                              {4841, SIGMA, LIQUID, 1240, 444.246951, 1e-8},
                              {4844, RHO, LIQUID, 1300, 3.0461, 1e-9},
                              {4844, RES, LIQUID, 1300, 4.37618002e-3, 1e-8}});
}

// The hexafluorozirconate pairs end at 1254 K, their densities at
// 1253.16 K; the lanthanum fluoride pairs keep ranges of their own.
TEST(SaltMix2P202, EachSetKeepsItsOwnRange) {
  expectOneRange(p202(), K2ZRF6, RES, 1233, 1254);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p202(), K2ZRF6, p, 1233, 1253.16);
  expectRanges(p202(), {{4844, RHO, 1215, 1350},
                        {4844, MTE, 1215, 1350},
                        {4844, SIGMA, 1200, 1340},
                        {4845, DLL, 1080, 1350},
                        {4845, CTE, 1080, 1350},
                        {4845, RES, 1050, 1340}});
}

// Each melt's expansion as the compilation computed it from its density:
// a cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 2e-11 1/K (about 1e-7) of
// the derivative; each dL/L 0 at its first break point within 1e-9.
TEST(SaltMix2P202, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p202());
  expectExpansionWithinComputedBounds(p202(), joined({QUARTIC, CUBIC}), 1.5e-7, 1e-6);
  expectCoefficientNearDerivative(p202(), QUARTIC, 2e-11);
  expectCubicsAndQuartics(p202(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p202(), joined({QUARTIC, CUBIC}));
  expectPairFits(p202(), {});
  expectDecimals(p202(), RHO, 6, {{7872, 8}, {7873, 8}, {7874, 8}});
  expectDecimals(p202(), MTE, 8, {{7872, 6}, {7873, 6}, {7874, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p202(), p, 8);
}

// KF makes the hexafluorozirconate melts lighter and better conducting,
// and the lanthanum fluoride melts lighter.
TEST(SaltMix2P202, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p202(), {4837, 4838, 4840, 4841, 4842, 4843}, RHO, 1240, -1);
  expectRunsAlong(p202(), K2ZRF6, SIGMA, 1240, 1);
  expectRunsAlong(p202(), LAF3, RHO, 1300, -1);
}
