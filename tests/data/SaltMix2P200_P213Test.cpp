// zDefine2SaltMixP213: the potassium nitrite - tungstate melt at 96 mol %
// KNO2, closing the group of the class before, and the potassium nitrite -
// sodium nitrite melts from 5 to 50 mol % KNO2, whose group the class
// after goes on with.  Its table of counts, the groups across the classes'
// bounds, the eutectic, notes, sources, ranges, values worked from the
// texts, the expansion derived from each density and the digits of its
// texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p213() {
  static const Mixtures m(213, 213, 23);
  return m;
}

// The sodium nitrite group in order of its KNO2 content; its unique IDs do
// not follow that order.
const std::vector<long> NANO2 = {7902, 4951, 7903, 4952, 7904, 4953, 4954, 4955, 7905, 4956};
// The densities estimated from the neighbouring melts, with quartic dL/L
// and coefficients of their own.
const std::vector<long> ESTIMATED = {7903, 7904, 7905};
const std::vector<long> CUBIC = {4949, 4951, 4952, 4953, 4954, 4955, 4956};
constexpr long EUTECTIC = 4954;

}  // namespace

TEST(SaltMix2P213, AppendsItsRecordsInOrder) {
  expectClassCounts(213, {4, -1, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p213(), joined({{4949, -1}, NANO2}));
  expectHoldsAll(p213(), {"D", "-", "PV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectSeparatorsBetweenGroups(p213());
  expectNoSetsOf(p213(), joined({{4949}, NANO2}), {ST, TC, SH, TD});
}

// The tungstate group goes on from the class before and the sodium
// nitrite group in the class after, with no separator between the
// classes; the nitrite melts conduct less well and flow less easily as
// KNO2 takes the place of NaNO2 (their densities stay within 0.1 % of one
// another).
TEST(SaltMix2P213, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(213);
  expectEndsWithTheGroupAfter(213);
  expectRunsAlong(Mixtures(212, 213), {4946, 4947, 4948, 4949}, RHO, 900, -1);
  expectRunsAlong(p213(), NANO2, RES, 620, 1);
  expectRunsAlong(p213(), NANO2, VIS, 600, 1);
}

TEST(SaltMix2P213, TheEutecticCarriesItsMeltingPoint) { expectEutectics(p213(), {{EUTECTIC, 228}}); }

TEST(SaltMix2P213, NotesSourcesAndVersions) {
  expectNotedSets(p213(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p213(), RES, {});
  expectNotedSets(p213(), VIS, {7902, 7903, 7904, 4954, 7905});
  std::set<long> withDensity(CUBIC.begin(), CUBIC.end());
  withDensity.insert(ESTIMATED.begin(), ESTIMATED.end());
  expectExpansionFromDensity(p213(), withDensity);
  expectMeasuredOn(p213(), {});
  expectVersionsAndSources(p213(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p213());
}

// A viscosity keeps its own range, apart from the pair's.
TEST(SaltMix2P213, EachSetKeepsItsOwnRange) {
  expectRanges(p213(), {{4949, RHO, 720, 920},
                        {7902, RES, 580, 630},
                        {7902, VIS, 575, 620},
                        {4951, DLL, 545, 770},
                        {7903, VIS, 580, 640},
                        {4953, CTE, 515, 770},
                        {4954, VIS, 580, 680},
                        {7905, MTE, 560, 770},
                        {4956, SIGMA, 580, 710}});
}

TEST(SaltMix2P213, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p213(), {{4951, RES, LIQUID, 600, 7.12254e-3, 1e-5},
                              {4954, VIS, LIQUID, 600, 2.58152e-3, 1e-5},
                              {4956, SIGMA, LIQUID, 700, 157.737, 1e-5}});
}

// The expansion keeps to each density: the compilation's cubic for the
// tungstate melt and its quartics for the estimated densities (their
// coefficients within 0.05 % of the quartics' derivatives), that derived
// here for the others within the same bounds; every cubic's coefficient is
// its derivative.
TEST(SaltMix2P213, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p213(), CUBIC, ESTIMATED, {2e-7, 1.5e-4, 1e-6, 5e-8});
  expectDecimals(p213(), RHO, 6, {{7903, 8}, {7904, 8}, {7905, 8}});
  expectDecimals(p213(), MTE, 8, {{7903, 6}, {7904, 6}, {7905, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p213(), p, 8);
}
