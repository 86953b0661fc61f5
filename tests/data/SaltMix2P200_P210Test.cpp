// zDefine2SaltMixP210: the potassium iodide - lead iodide melts at 60 to
// 90 mol % KI, closing the group of the class before, the rubidium iodide
// melt and the thallium iodide melts from 10 to 80 mol % KI, a group the
// class after closes; every set the compilation's.  Its table of counts,
// the groups across the classes' bounds, notes and sources, values worked
// from the texts, ranges, the expansion (one quartic dL/L with
// coefficients of its own) and the digits of its texts, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p210() {
  static const Mixtures m(210, 210, 23);
  return m;
}

// Each group in order of its KI content.
const std::vector<long> PBI2 = {4911, 4912, 4913};
const std::vector<long> RBI = {4914};
const std::vector<long> TLI = {4915, 4916, 4917, 4918, 4919, 4920, 4921, 4922};
// The rubidium iodide melt's dL/L is a quartic, printed with a coefficient
// of its own; the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {4914};
const std::vector<long> CUBIC = {4911, 4912, 4913, 4915, 4916, 4917, 4918, 4919, 4920, 4921, 4922};

}  // namespace

TEST(SaltMix2P210, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(210, {6, 6, 6, -1,
                          6, -1,
                          6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p210(), joined({PBI2, {-1}, RBI, {-1}, TLI}));
  expectHoldsAll(p210(), {"DP", "DP", "DP", "-",
                          "DP", "-",
                          "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p210());
  for (long uid : joined({PBI2, RBI, TLI}))
    for (int p : {VIS, ST, TC, SH, TD}) {
      EXPECT_EQ(nullptr, p210().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The lead iodide group runs on from the class before and the thallium
// iodide group into the class after, with no separator between the
// classes.
TEST(SaltMix2P210, ItsGroupsRunOnAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(210);
  expectEndsWithTheGroupAfter(210);
  if (DataTest::isRegistered(classNames(209, 209)[0])) {
    expectRunsAlong(Mixtures(209, 210), {4905, 4906, 4907, 4908, 4909, 4910, 4911, 4912, 4913}, RHO, 950, -1);
  }
}

TEST(SaltMix2P210, NotesSourcesAndVersions) {
  expectNotedSets(p210(), RHO, {});
  expectNotedSets(p210(), RES, {4913});
  const std::vector<long> all = joined({PBI2, RBI, TLI});
  expectExpansionFromDensity(p210(), {all.begin(), all.end()});
  expectMeasuredOn(p210(), {});
  expectEutectics(p210(), {});
  expectVersionsAndSources(p210(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p210());
}

TEST(SaltMix2P210, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p210(), {{4911, RES, LIQUID, 900, 1.19711419e-2, 1e-8},
                              {4911, SIGMA, LIQUID, 900, 83.5342200, 1e-8},
                              {4911, RHO, LIQUID, 800, 3.91244, 1e-12}});
  EXPECT_NEAR(0.0, valueAt(p210().at(4911, DLL, LIQUID), DLL, 800), 1e-10);
}

// Every pair's range differs from its density's; the thallium iodide melts
// share theirs.
TEST(SaltMix2P210, EachSetKeepsItsOwnRange) {
  for (long uid : joined({PBI2, RBI, TLI})) {
    const BlockOfData& rho = p210().at(uid, RHO, LIQUID);
    const BlockOfData& res = p210().at(uid, RES, LIQUID);
    EXPECT_TRUE(low(rho) != low(res) || high(rho) != high(res)) << uid;
  }
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p210(), TLI, p, 813, 970);
  for (int p : {RES, SIGMA}) expectOneRange(p210(), TLI, p, 913, 970);
  expectRanges(p210(), {{4911, RHO, 800, 960},
                        {4911, RES, 830, 970},
                        {4912, DLL, 920, 1020},
                        {4912, SIGMA, 930, 970},
                        {4913, MTE, 940, 1020},
                        {4913, RES, 955, 1046},
                        {4914, CTE, 960, 1130},
                        {4914, RES, 950, 1120}});
}

// Each melt's expansion as the compilation computed it from its density: a
// cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 5e-5 (1e-8 1/K) of the
// derivative.
TEST(SaltMix2P210, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p210(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p210(), joined({QUARTIC, CUBIC}), 2e-7, 1e-6);
  expectCoefficientNearDerivative(p210(), QUARTIC, 1e-8);
  expectCubicsAndQuartics(p210(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p210(), joined({QUARTIC, CUBIC}));
  expectPairFits(p210(), {});
  expectDecimals(p210(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p210(), p, 8);
}

// KI makes the lead and thallium iodide melts lighter and better
// conducting.
TEST(SaltMix2P210, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p210(), PBI2, RHO, 960, -1);
  expectRunsAlong(p210(), PBI2, SIGMA, 960, 1);
  expectRunsAlong(p210(), TLI, RHO, 900, -1);
  expectRunsAlong(p210(), TLI, SIGMA, 950, 1);
}
