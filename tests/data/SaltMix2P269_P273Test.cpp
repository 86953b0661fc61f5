// zDefine2SaltMixP273, so far: the lithium nitrate - rubidium nitrate melts
// of 75 and 80 mol % LiNO3, closing the group the classes before open.
// Its table of counts, the group across the bound, notes, ranges, values
// worked from the quoted texts, the supplied density between its
// neighbours, the way the melts run with lithium nitrate and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& p273() {
  static const Mixtures m(273, 273, 23);
  return m;
}

const std::vector<long> RUBIDIUM = {6551, 5367};

}  // namespace

TEST(SaltMix2P273, AppendsItsRecordsInOrder) {
  expectClassCounts(273, {6, 6});
  expectIds(p273(), RUBIDIUM);
  expectHoldsAll(p273(), {"DVS", "DVS"});
  expectNoSetsOf(p273(), RUBIDIUM, {RES, SIGMA, VP, TC});
}

// No separator before the class: its first group goes on from the class
// before.
TEST(SaltMix2P273, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBeforeOnceWhole(273, 11);
  expectSeparatorsBetweenGroups(p273());
}

// The correlations' estimates: the viscosity of 75 mol %, the surface
// tension of 80 mol %.
TEST(SaltMix2P273, NotesSourcesAndVersions) {
  expectNotedSets(p273(), RHO, {});
  expectNotedSets(p273(), VIS, {6551});
  expectNotedSets(p273(), ST, {5367});
  expectExpansionFromDensity(p273(), {RUBIDIUM.begin(), RUBIDIUM.end()});
  expectMeasuredOn(p273(), {});
  expectEutectics(p273(), {});
  expectVersionsAndSources(p273(), {{"878", 12}}, {{"1988", 12}});
  expectLiquidIdentifiers(p273());
}

TEST(SaltMix2P273, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p273(), RUBIDIUM, p, 545, 695);
  expectRanges(p273(), {{6551, ST, 497, 670}, {5367, ST, 512, 692}, {6551, VIS, 543, 690}, {5367, VIS, 550, 690}});
}

TEST(SaltMix2P273, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p273(), {{6551, VIS, LIQUID, 543, 3.535e-3, 1e-3},
                              {6551, VIS, LIQUID, 690, 1.606e-3, 1e-3},
                              {6551, DLL, LIQUID, 695, 0.019007, 1e-4},
                              {6551, RHO, LIQUID, 545, 2.0273, 1e-4}});
  EXPECT_NEAR(0.0, valueAt(p273().at(6551, DLL, LIQUID), DLL, 545), 1e-10);
}

// The melts grow lighter as lithium nitrate takes the place of rubidium
// nitrate: the supplied 80 mol % melt between the 75 mol % melt and molten
// LiNO3 (2.068 - 5.46e-4 T g/cm3) at both ends of its range.
TEST(SaltMix2P273, TheMeltsRunWithLithiumNitrate) {
  expectRunsAlong(p273(), RUBIDIUM, RHO, 600, -1);
  for (double T : {545.0, 695.0}) EXPECT_GT(valueAt(p273().at(5367, RHO, LIQUID), RHO, T), 2.068 - 5.46e-4 * T) << T;
}

// The expansion of each density: dL/L within 1e-7 of the cube-root
// relation and 0 at x0, the mean coefficient within 1.5e-5 of dL/L /
// (T - x0), relative, and at x0 the coefficient's value; the coefficient
// the cubic's derivative term by term; the supplied one's sampled every
// 10 K, as the correlations' own 75 mol % melt's comes out digit for
// digit.
TEST(SaltMix2P273, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p273(), 1e-7, 1.5e-5);
  expectCubicsAndQuartics(p273(), RUBIDIUM, {});
  expectCoefficientNearDerivative(p273(), RUBIDIUM, 1e-12);
  expectExpansionSampledEvery(p273(), RUBIDIUM, 10);
  expectDecimals(p273(), RHO, 6);
  expectDecimals(p273(), ST, 6);
  for (int p : {DLL, MTE, CTE, VIS}) expectDecimals(p273(), p, 8);
}
