// zDefine2SaltMixP211: the potassium iodide - thallium iodide melt at
// 90 mol % KI, closing the group of the class before, the zinc sulphate
// melts with their conductance alone, and the potassium nitrite - nitrate
// melts with their density and surface tension; every set the
// compilation's.  Its table of counts, the group across the classes'
// bound, notes and sources, values worked from the texts, ranges, the
// expansion and the digits of its texts, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p211() {
  static const Mixtures m(211, 211, 23);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> TLI = {4923};
const std::vector<long> ZNSO4 = {7896, 7897, 7898, 7899, 7900, 7901};
const std::vector<long> KNO3 = {4925, 4926, 4927, 4928, 4929, 4930, 4931, 4932, 4933};
// The nitrite - nitrate surface tensions estimated from the neighbouring
// melts.
const std::vector<long> ESTIMATED_ST = {4925, 4928, 4930, 4932};

}  // namespace

TEST(SaltMix2P211, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(211, {6, -1,
                          2, 2, 2, 2, 2, 2, -1,
                          5, 5, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p211(), joined({TLI, {-1}, ZNSO4, {-1}, KNO3}));
  expectHoldsAll(p211(), {"DP", "-",
                          "P", "P", "P", "P", "P", "P", "-",
                          "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p211());
  expectNoSetsOf(p211(), joined({TLI, ZNSO4, KNO3}), {VIS, TC, SH, TD});
}

// The thallium iodide melt at 90 mol % KI follows the last of the class
// before with no separator between them.
TEST(SaltMix2P211, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(211);
  EXPECT_FALSE(isSeparator(p211().record(p211().count() - 1)));
  expectRunsAlongFromTheClassBefore(211, {4915, 4916, 4917, 4918, 4919, 4920, 4921, 4922, 4923}, RHO, 900, -1);
}

TEST(SaltMix2P211, NotesSourcesAndVersions) {
  for (int p : {RHO, RES}) expectNotedSets(p211(), p, {});
  expectNotedSets(p211(), ST, {ESTIMATED_ST.begin(), ESTIMATED_ST.end()});
  const std::vector<long> withDensity = joined({TLI, KNO3});
  expectExpansionFromDensity(p211(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p211(), {});
  expectEutectics(p211(), {});
  expectVersionsAndSources(p211(), {{"878", 63}}, {{"1988", 63}});
  expectLiquidIdentifiers(p211());
}

TEST(SaltMix2P211, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p211(), {{7896, RES, LIQUID, 730, 7.80696569e-2, 1e-8},
                              {7896, SIGMA, LIQUID, 730, 12.8090738, 1e-8},
                              {4925, ST, LIQUID, 700, 0.10405, 1e-12}});
}

// The zinc sulphate pairs share 710 - 750 K; the surface tensions reach
// past the nitrite - nitrate densities' 770 K, to 800 K (10 mol % KNO2) or
// 860 K.
TEST(SaltMix2P211, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p211(), ZNSO4, p, 710, 750);
  for (long uid : KNO3) {
    EXPECT_EQ(770.0, high(p211().at(uid, RHO, LIQUID))) << uid;
    EXPECT_EQ(uid == 4925 ? 800.0 : 860.0, high(p211().at(uid, ST, LIQUID))) << uid;
  }
  expectRanges(p211(), {{4923, RHO, 813, 970},
                        {4923, RES, 913, 970},
                        {4925, ST, 647, 800},
                        {4928, ST, 661, 860},
                        {4929, DLL, 620, 770},
                        {4930, ST, 620, 860},
                        {4931, RHO, 640, 770},
                        {4932, MTE, 660, 770},
                        {4933, CTE, 680, 770},
                        {4933, ST, 605, 860}});
}

TEST(SaltMix2P211, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p211(), joined({TLI, KNO3}), {});
  for (int p : {RHO, ST}) expectDecimals(p211(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p211(), p, 8);
}

// Every nitrite - nitrate density falls by the same 7.075e-4 g/cm3 per K;
// KNO2 makes the melts lighter and raises their surface tension, and KI
// makes the zinc sulphate melts better conducting.
TEST(SaltMix2P211, TheMeltsRunAsTheirMakeUpGoes) {
  for (long uid : KNO3) {
    const BlockOfData& rho = p211().at(uid, RHO, LIQUID);
    EXPECT_NEAR(-7.075e-4, valueAt(rho, RHO, 701) - valueAt(rho, RHO, 700), 1e-12) << uid;
  }
  expectRunsAlong(p211(), KNO3, RHO, 700, -1);
  expectRunsAlong(p211(), KNO3, ST, 750, 1);
  expectRunsAlong(p211(), ZNSO4, SIGMA, 730, 1);
}
