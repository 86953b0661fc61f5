// zDefine2SaltMixP165: the last potassium bromide - thallium(I) bromide
// melts, a separator and the potassium bromide - zinc bromide melts from
// 10.8 to 90.2 mol % KBr; its table of counts, notes and sources, the
// compositions, values worked from the texts, ranges, the expansion
// computed from each density (the 62.7 mol % KBr - TlBr and 90.2 mol %
// KBr - ZnBr2 melts' as the compilation prints it) and the digits of its
// texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p165() {
  static const Mixtures m(165, 165, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> TLBR = {4585, 4586, 7749, 4587, 7750, 4588};
const std::vector<long> ZNBR2 = {4589, 4590, 4591, 4592, 4593, 4594, 4595, 4596, 4597};
const std::vector<long> WITH_DENSITY = {4585, 4586, 4587, 4588, 4589, 4590, 4591, 4592, 4593, 4594, 4595, 4596, 4597};
// The thallium bromide melts with a density have their conductance
// estimated from their neighbours.
const std::set<long> ESTIMATED_PAIR = {4585, 4586, 4587, 4588};
// The one quartic dL/L.
constexpr long QUARTIC = 4597;

}  // namespace

TEST(SaltMix2P165, AppendsItsRecordsInOrder) {
  expectClassCounts(165, {6, 6, 2, 6, 2, 6, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p165(), joined({TLBR, {-1}, ZNBR2}));
  expectHoldsAll(p165(), {"DP", "DP", "P", "DP", "P", "DP", "-", "D", "D", "D", "D", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p165());
}

TEST(SaltMix2P165, NotesSourcesAndVersions) {
  expectNotedSets(p165(), RHO, {});
  expectNotedSets(p165(), RES, ESTIMATED_PAIR);
  expectExpansionFromDensity(p165(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p165(), {});
  expectEutectics(p165(), {});
  expectVersionsAndSources(p165(), {{"878", 64}}, {{"1988", 64}});
  expectPairFits(p165(), {});
}

TEST(SaltMix2P165, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p165(), 4585, {{"K", 62.7}, {"Br", 100}, {"Tl", 37.3}});
  expectAtomAmounts(p165(), 4589, {{"K", 10.8}, {"Br", 189.2}, {"Zn", 89.2}});
  expectAtomAmounts(p165(), 4597, {{"K", 90.2}, {"Br", 109.8}, {"Zn", 9.8}});
}

// The printed expansion of 62.7 mol % KBr with TlBr at 1060 K.
TEST(SaltMix2P165, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p165(), {{4585, DLL, LIQUID, 1060, 6.1804e-3, 1e-4},
                              {4585, MTE, LIQUID, 1060, 3.0902e-4, 1e-4},
                              {4585, CTE, LIQUID, 1060, 3.1286e-4, 1e-4},
                              {4585, RES, LIQUID, 931, 0.00745213769, 1e-8},
                              {7749, SIGMA, LIQUID, 960, 1 / 0.00701264723, 1e-8},
                              {7750, RES, LIQUID, 1040, 0.00617362666, 1e-8},
                              {4588, RES, LIQUID, 1063.16, 0.00597164336, 1e-8},
                              {4589, RHO, LIQUID, 760, 3.10214, 1e-9},
                              {4597, RHO, LIQUID, 1040, 2.221824, 1e-9}});
}

// The thallium bromide melts' pairs reach below their densities' ranges.
TEST(SaltMix2P165, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p165(), {4590, 4591}, p, 700, 820);
  expectRanges(p165(), {{4585, RHO, 1040, 1060},
                        {4585, RES, 931, 1060},
                        {4586, CTE, 1040, 1120},
                        {4587, MTE, 1000, 1020},
                        {4588, SIGMA, 1005, 1063.16},
                        {7750, RES, 1000, 1040},
                        {4589, DLL, 760, 900},
                        {QUARTIC, CTE, 1040, 1240}});
}

// Every expansion curve within 6e-5 of the formulas; the coefficient of
// every cubic its derivative.
TEST(SaltMix2P165, ExpansionFollowsEachDensity) {
  expectExpansionWithinStatedBounds(p165(), WITH_DENSITY, 6e-5, 6e-5, 6e-5);
  expectExpansionPrinted(p165(), WITH_DENSITY, {QUARTIC}, {}, 1e-11);
}

// KBr makes the melts lighter, but the compilation's line of 10.8 mol %
// KBr with ZnBr2 lies below those of 21.5 and 22 mol % at 800 K, kept as
// it gives it.
TEST(SaltMix2P165, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p165(), {4585, 4586, 4588}, RHO, 1050, -1);
  expectRunsAlong(p165(), {4591, 4592, 4593}, RHO, 800, -1);
  expectRunsAlong(p165(), {4594, 4595, 4596}, RHO, 1000, -1);
  expectRunsAlong(p165(), {4595, 4596, 4597}, RHO, 1040, -1);
  expectRunsAlong(p165(), {4589, 4590}, RHO, 800, 1);
}
