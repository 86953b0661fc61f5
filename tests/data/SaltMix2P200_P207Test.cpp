// zDefine2SaltMixP207: the potassium iodide - lanthanum iodide melts from
// 10 to 80 mol % KI, after the separator closing the yttrium fluoride
// group of the class before, and the lithium iodide melts from 17.27 to
// 48.6 mol % KI, a group the class after goes on with; every set the
// compilation's.  Its table of counts, the groups across the classes'
// bounds, notes and sources, the pairs measured on the neighbouring melts
// with their compositions, values worked from the texts, ranges, the
// expansion and the digits of its texts, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p207() {
  static const Mixtures m(207, 207, 23);
  return m;
}

// Each group in order of its KI content.
const std::vector<long> LAI3 = {7878, 7879, 7880, 4887, 7881, 4888, 7882, 4889, 7883};
const std::vector<long> LII = {4890, 4891, 7884, 7885, 7886};
// The melts with a density, each with a cubic dL/L.
const std::vector<long> WITH_DENSITY = {4887, 7881, 4888, 7882, 4889, 4890, 4891, 7884, 7885, 7886};
// The densities estimated from the neighbouring melts, printed with eight
// decimals and their mean coefficients with six.
const std::vector<long> ESTIMATED_DENSITY = {7881, 7882, 7884, 7885, 7886};

}  // namespace

TEST(SaltMix2P207, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(207, {-1,
                          2, 2, 2, 6, 6, 6, 6, 6, 2, -1,
                          6, 6, 6, 6, 6});
  expectIds(p207(), joined({{-1}, LAI3, {-1}, LII}));
  expectHoldsAll(p207(), {"-",
                          "P", "P", "P", "DP", "DP", "DP", "DP", "DP", "P", "-",
                          "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p207());
  for (long uid : joined({LAI3, LII}))
    for (int p : {VIS, ST, TC}) {
      EXPECT_EQ(nullptr, p207().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The class opens with the separator after the yttrium fluoride group of
// the class before, and its lithium iodide group runs on into the class
// after.
TEST(SaltMix2P207, ItsGroupsMeetTheClassesBeside) {
  expectEndsWithTheGroupAfter(207);
  ASSERT_TRUE(isSeparator(p207().record(0)));
  if (DataTest::isRegistered(classNames(206, 206)[0])) {
    expectSeparatorsBetweenGroups(Mixtures(206, 207));
  }
}

TEST(SaltMix2P207, NotesSourcesAndVersions) {
  expectNotedSets(p207(), RHO, {ESTIMATED_DENSITY.begin(), ESTIMATED_DENSITY.end()});
  expectNotedSets(p207(), RES, {4890, 4891});
  expectExpansionFromDensity(p207(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectEutectics(p207(), {});
  expectVersionsAndSources(p207(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p207());
}

// The melts at 39.6, 59.64 and 79.84 mol % KI carry the pairs measured on
// those at 40, 60 and 80 mol %, with their compositions; each record keeps
// its own.  The melt at 80 mol % keeps a pair of its own beside the one
// measured there that 4889 carries.
TEST(SaltMix2P207, ThreePairsAreMeasuredOnTheNeighbouringMelts) {
  expectMeasuredOn(p207(), {{4887, RES, 40, true}, {4888, RES, 60, true}, {4889, RES, 80, true}});
  EXPECT_NE(p207().at(4889, SIGMA, LIQUID).getEquation(0), p207().at(7883, SIGMA, LIQUID).getEquation(0));
}

TEST(SaltMix2P207, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p207(), {{7878, RES, LIQUID, 1100, 1.83251589e-2, 1e-8},
                              {7878, SIGMA, LIQUID, 1100, 54.5697859, 1e-8},
                              {4887, RES, LIQUID, 1100, 1.49361830e-2, 1e-8},
                              {4887, SIGMA, LIQUID, 1100, 66.9515097, 1e-8}});
}

// Every lanthanum iodide pair runs from 1093 to 1193.16 K, as the
// compilation has it; the lithium iodide pairs have ranges of their own,
// that of 17.27 mol % KI from below its density's.
TEST(SaltMix2P207, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p207(), LAI3, p, 1093, 1193.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p207(), {4887, 7881, 4888, 7882, 4889}, p, 1020, 1180);
  expectRanges(p207(), {{4890, RHO, 900, 1090},
                        {4890, RES, 825, 971},
                        {4891, DLL, 900, 1040},
                        {4891, SIGMA, 837, 985},
                        {7884, CTE, 910, 1040},
                        {7884, RES, 860, 1010},
                        {7885, SIGMA, 880, 1020},
                        {7886, MTE, 910, 1040},
                        {7886, RES, 910, 1090}});
}

TEST(SaltMix2P207, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p207(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p207(), WITH_DENSITY, 2e-7, 1e-6);
  expectCubicsAndQuartics(p207(), WITH_DENSITY, {});
  expectMeanCoefficientDigits(p207(), WITH_DENSITY);
  expectPairFits(p207(), {});
  std::map<long, int> eight, six;
  for (long uid : ESTIMATED_DENSITY) {
    eight[uid] = 8;
    six[uid] = 6;
  }
  expectDecimals(p207(), RHO, 6, eight);
  expectDecimals(p207(), MTE, 8, six);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p207(), p, 8);
}

// KI makes the lanthanum iodide melts lighter and better conducting, and
// the lithium iodide melts lighter and poorer conducting.
TEST(SaltMix2P207, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p207(), {4887, 7881, 4888, 7882, 4889}, RHO, 1100, -1);
  expectRunsAlong(p207(), LAI3, SIGMA, 1150, 1);
  expectRunsAlong(p207(), LII, RHO, 950, -1);
  expectRunsAlong(p207(), LII, SIGMA, 950, -1);
}
