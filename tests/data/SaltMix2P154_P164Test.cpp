// zDefine2SaltMixP164: the last potassium bromide - scandium(III) bromide
// melts, a separator and the potassium bromide - thallium(I) bromide melts
// from 5.5 to 58.5 mol % KBr, every set the compilation's; its table of
// counts, notes and sources, the compositions, values worked from the
// texts, ranges, the expansion printed for each density and the digits of
// its texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p164() {
  static const Mixtures m(164, 164, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> SCBR3 = {7740, 7741, 7742};
const std::vector<long> TLBR = {7743, 4580, 4581, 7744, 7745, 7746, 4582, 7747, 4583, 7748, 4584};
const std::vector<long> WITH_DENSITY = {4580, 4581, 7744, 7745, 7746, 4582, 7747, 4583, 7748, 4584};
// The melts whose density is estimated from their neighbours; the others
// with a density have their conductance estimated instead.
const std::set<long> ESTIMATED_DENSITY = {7744, 7745, 7746, 7747, 7748};
const std::set<long> ESTIMATED_PAIR = {4580, 4581, 4582, 4583, 4584};
// The one quartic dL/L.
constexpr long QUARTIC = 7747;

}  // namespace

TEST(SaltMix2P164, AppendsItsRecordsInOrder) {
  expectClassCounts(164, {2, 2, 2, -1, 2, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p164(), joined({SCBR3, {-1}, TLBR}));
  expectHoldsAll(p164(), {"P", "P", "P", "-", "P", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p164());
}

// A melt has either its density or its conductance estimated, never both.
TEST(SaltMix2P164, NotesSourcesAndVersions) {
  expectNotedSets(p164(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p164(), RES, ESTIMATED_PAIR);
  expectExpansionFromDensity(p164(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p164(), {});
  expectEutectics(p164(), {});
  expectVersionsAndSources(p164(), {{"878", 68}}, {{"1988", 68}});
  expectPairFits(p164(), {});
}

TEST(SaltMix2P164, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p164(), 7740, {{"K", 70}, {"Br", 160}, {"Sc", 30}});
  expectAtomAmounts(p164(), 7743, {{"K", 5.5}, {"Br", 100}, {"Tl", 94.5}});
}

// The printed expansion of 12.6 mol % KBr at 900 K and 780 K, and the
// quartic's dL/L at 960 K.
TEST(SaltMix2P164, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p164(), {{4580, RHO, LIQUID, 780, 5.513224, 1e-9},
                              {4580, RHO, LIQUID, 900, 5.281120, 1e-9},
                              {4580, DLL, LIQUID, 900, 1.444038e-2, 1e-6},
                              {4580, MTE, LIQUID, 900, 1.203364e-4, 1e-6},
                              {4580, CTE, LIQUID, 900, 1.238444e-4, 1e-6},
                              {4580, MTE, LIQUID, 780, 1.169433e-4, 1e-6},
                              {4580, CTE, LIQUID, 780, 1.169440e-4, 1e-6},
                              {QUARTIC, DLL, LIQUID, 960, 1.0314e-2, 1e-4},
                              {7740, RES, LIQUID, 993, 0.0120380515, 1e-8},
                              {7743, SIGMA, LIQUID, 820, 1 / 0.00972715291, 1e-8},
                              {4581, RES, LIQUID, 903.16, 0.00817079724, 1e-8},
                              {4584, RES, LIQUID, 1060, 0.0062383946, 1e-8}});
}

// The estimated densities of 16, 20.4 and 27 mol % KBr cover 860 to 880 K
// only, their pairs ranges of their own.
TEST(SaltMix2P164, EachSetKeepsItsOwnRange) {
  expectOneRange(p164(), SCBR3, RES, 993, 1233.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p164(), {7744, 7745, 7746}, p, 860, 880);
  expectRanges(p164(), {{7744, RES, 760, 900},
                        {7745, SIGMA, 940, 1020},
                        {7746, RES, 940, 1060},
                        {4581, SIGMA, 762, 903.16},
                        {4582, RHO, 860, 1000},
                        {QUARTIC, CTE, 920, 1000},
                        {4584, MTE, 1000, 1020}});
}

// The printed curves keep within 1.3e-4 of the formulas; the coefficient
// of every cubic is its derivative; the mean coefficient is printed to
// seven digits where the density is estimated.
TEST(SaltMix2P164, ExpansionFollowsEachDensity) {
  expectExpansionWithinStatedBounds(p164(), WITH_DENSITY, 1.3e-4, 1.3e-4, 1.3e-4);
  expectExpansionPrinted(p164(), WITH_DENSITY, {QUARTIC}, ESTIMATED_DENSITY, 2e-12);
}

// KBr makes the thallium bromide melts lighter and the scandium bromide
// melts conduct better.
TEST(SaltMix2P164, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p164(), {4580, 4581, 7744, 7745, 7746, 4582}, RHO, 880, -1);
  expectRunsAlong(p164(), {4582, 7747, 4583, 7748, 4584}, RHO, 1000, -1);
  expectRunsAlong(p164(), SCBR3, RES, 993, -1);
}
