// zDefine2SaltMixP209: the potassium iodide - neodymium iodide melts from
// 38.34 to 90 mol % KI, closing the group of the class before, and the
// lead iodide melts from 10 to 50 mol % KI; every set the compilation's.
// Its table of counts, the group across the classes' bound, notes and
// sources, the pairs measured on the neighbouring melts, values worked from
// the texts, ranges, the expansion and the digits of its texts, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p209() {
  static const Mixtures m(209, 209, 23);
  return m;
}

// Each group in order of its KI content.
const std::vector<long> NDI3 = {4900, 4901, 4902, 4903, 4904, 7895};
const std::vector<long> PBI2 = {4905, 4906, 4907, 4908, 4909, 4910};
// The melts with a density, each with a cubic dL/L.
const std::vector<long> WITH_DENSITY = {4900, 4901, 4902, 4903, 4904, 4905, 4906, 4907, 4908, 4909, 4910};

}  // namespace

TEST(SaltMix2P209, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(209, {6, 6, 6, 6, 6, 2, -1,
                          6, 6, 6, 6, 6, 6});
  expectIds(p209(), joined({NDI3, {-1}, PBI2}));
  expectHoldsAll(p209(), {"DP", "DP", "DP", "DP", "DP", "P", "-",
                          "DP", "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p209());
}

// The neodymium iodide group runs on from the class before: its melt at
// 30 mol % KI stands right before the first of this class.
TEST(SaltMix2P209, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(209);
  EXPECT_FALSE(isSeparator(p209().record(p209().count() - 1)));
  if (DataTest::isRegistered(classNames(208, 208)[0])) {
    const Mixtures both(208, 209);
    const long first = both.count() - p209().count();
    EXPECT_EQ(7894, both.record(first - 1).getUniqueID());
    EXPECT_EQ(4900, both.record(first).getUniqueID());
    expectRunsAlong(both, {7893, 4899, 7894, 4900, 4901, 4902, 4903, 4904, 7895}, SIGMA, 1150, 1);
  }
}

TEST(SaltMix2P209, NotesSourcesAndVersions) {
  for (int p : {RHO, RES}) expectNotedSets(p209(), p, {});
  expectExpansionFromDensity(p209(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectEutectics(p209(), {});
  expectVersionsAndSources(p209(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p209());
}

// The neodymium iodide melts from 38.34 to 79.74 mol % KI carry the pairs
// measured on those at 40 to 80 mol %, with their compositions; each
// record keeps its own.
TEST(SaltMix2P209, FivePairsAreMeasuredOnTheNeighbouringMelts) {
  expectMeasuredOn(p209(), {{4900, RES, 40, true},
                            {4901, RES, 50, true},
                            {4902, RES, 60, true},
                            {4903, RES, 70, true},
                            {4904, RES, 80, true}});
}

TEST(SaltMix2P209, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p209(), {{4910, RHO, LIQUID, 800, 4.1918, 1e-12},
                              {4900, RES, LIQUID, 1100, 1.62211861e-2, 1e-8},
                              {4900, SIGMA, LIQUID, 1100, 61.6477729, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p209().at(4900, DLL, LIQUID), DLL, 1020), 1e-10);
}

// The neodymium iodide pairs share one range; the lead iodide pairs end at
// 970 K, past most of their densities.
TEST(SaltMix2P209, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p209(), NDI3, p, 1093, 1197);
  for (long uid : PBI2) {
    EXPECT_EQ(970.0, high(p209().at(uid, RES, LIQUID))) << uid;
  }
  expectRanges(p209(), {{4900, RHO, 1020, 1190},
                        {4901, DLL, 1030, 1160},
                        {4902, MTE, 1040, 1190},
                        {4903, CTE, 1000, 1180},
                        {4905, RHO, 680, 960},
                        {4905, RES, 680, 970},
                        {4906, SIGMA, 650, 970},
                        {4908, RHO, 620, 980},
                        {4910, DLL, 760, 960},
                        {4910, RES, 780, 970}});
}

// The lead iodide melts' cubic dL/L spans up to 360 K: it keeps within
// 5e-7 of the cube-root relation (4.7e-7 at 33 mol % KI), its mean
// coefficient within 1.6e-4 of dL/L / (T - x0) (6e-6 of the expansion).
TEST(SaltMix2P209, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p209(), 5e-7, 1.6e-4);
  expectExpansionWithinComputedBounds(p209(), WITH_DENSITY, 5e-7, 6e-6);
  expectCubicsAndQuartics(p209(), WITH_DENSITY, {});
  expectMeanCoefficientDigits(p209(), WITH_DENSITY);
  expectPairFits(p209(), {});
  expectDecimals(p209(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p209(), p, 8);
}

// KI makes both groups lighter and the neodymium iodide melts better
// conducting.
TEST(SaltMix2P209, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p209(), {4900, 4901, 4902, 4903, 4904}, RHO, 1100, -1);
  expectRunsAlong(p209(), NDI3, SIGMA, 1150, 1);
  expectRunsAlong(p209(), PBI2, RHO, 850, -1);
}
