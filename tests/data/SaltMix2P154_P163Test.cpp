// zDefine2SaltMixP163: the last potassium bromide - lead(II) bromide melts,
// a separator, a potassium bromide - rubidium bromide melt, a separator,
// the potassium bromide - rubidium chloride melts, a separator and the
// first potassium bromide - scandium(III) bromide melts, every set the
// compilation's; its table of counts, the groups that run across its
// borders, notes and sources, the compositions, values worked from the
// texts, ranges, the printed expansion and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p163() {
  static const Mixtures m(163, 163, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> PBBR2 = {7731, 4578, 7732};
const std::vector<long> RBBR = {4579};
const std::vector<long> RBCL = {7733, 6362, 7734, 6363, 6364, 6365, 6366, 6367, 6368, 7735, 6369, 7736};
const std::vector<long> SCBR3 = {7737, 7738, 7739};
const std::vector<long> WITH_DENSITY = {7731, 4578, 4579};
// The rubidium chloride melts whose surface tension is estimated from
// their neighbours.
const std::set<long> ESTIMATED_TENSION = {7733, 7734, 7735, 7736};

}  // namespace

TEST(SaltMix2P163, AppendsItsRecordsInOrder) {
  expectClassCounts(163, {6, 6, 2, -1, 7, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1, 2, 2, 2});
  expectIds(p163(), joined({PBBR2, {-1}, RBBR, {-1}, RBCL, {-1}, SCBR3}));
  expectHoldsAll(p163(), {"DP", "DP", "P",  "-",  "DPS", "-",  "PS", "PS", "PS", "PS", "PS",
                          "PS", "PS", "PS", "PS", "PS",  "PS", "PS", "-",  "P",  "P",  "P"});
  expectSeparatorsBetweenGroups(p163());
}

// The lead bromide group goes on from the class before, the scandium
// bromide group in the class after, without a separator between.
TEST(SaltMix2P163, TheGroupsRunAcrossItsBorders) {
  expectGroupRunsOnFrom(163, 4577);
  expectGroupRunsOnFrom(164, 7739);
}

// A rubidium chloride melt has either its surface tension or its
// conductance estimated, never both.
TEST(SaltMix2P163, NotesSourcesAndVersions) {
  expectNotedSets(p163(), RHO, {7731});
  expectNotedSets(p163(), ST, ESTIMATED_TENSION);
  expectNotedSets(p163(), RES, {4578, 6362, 6363, 6369});
  expectExpansionFromDensity(p163(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p163(), {});
  expectEutectics(p163(), {});
  expectVersionsAndSources(p163(), {{"878", 63}}, {{"1988", 63}});
  expectPairFits(p163(), {});
}

TEST(SaltMix2P163, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p163(), 7731, {{"K", 81.7}, {"Br", 118.3}, {"Pb", 18.3}});
  expectAtomAmounts(p163(), 4579, {{"K", 50}, {"Br", 100}, {"Rb", 50}});
  expectAtomAmounts(p163(), 6363, {{"K", 23}, {"Br", 23}, {"Rb", 77}, {"Cl", 77}});
  expectAtomAmounts(p163(), 7737, {{"K", 40}, {"Br", 220}, {"Sc", 60}});
}

// The rubidium bromide melt at both ends of its ranges.
TEST(SaltMix2P163, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p163(), {{4579, RHO, LIQUID, 1030, 2.371116, 1e-9},
                              {4579, RHO, LIQUID, 1120, 2.284464, 1e-9},
                              {4579, DLL, LIQUID, 1120, 1.248708e-2, 1e-6},
                              {4579, MTE, LIQUID, 1120, 1.387452e-4, 1e-6},
                              {4579, CTE, LIQUID, 1120, 1.422385e-4, 1e-6},
                              {4579, MTE, LIQUID, 1030, 1.353513e-4, 1e-6},
                              {4579, CTE, LIQUID, 1030, 1.353518e-4, 1e-6},
                              {4579, ST, LIQUID, 950, 0.0921, 1e-9},
                              {4579, ST, LIQUID, 1170, 0.0767, 1e-9},
                              {4579, RES, LIQUID, 980, 7.420934e-3, 1e-6},
                              {4579, SIGMA, LIQUID, 980, 134.754, 3e-6},
                              {4579, RES, LIQUID, 1130, 6.160077e-3, 1e-6},
                              {4579, SIGMA, LIQUID, 1130, 162.336, 3e-6}});
}

// The rubidium chloride pairs end at 1124 or 1123.16 K, each as listed.
TEST(SaltMix2P163, EachSetKeepsItsOwnRange) {
  expectOneRange(p163(), {7733, 6362, 6363, 6369}, RES, 1043, 1124);
  expectOneRange(p163(), {7734, 6364, 6365, 6366, 6367, 6368, 7735, 7736}, SIGMA, 1043, 1123.16);
  expectRanges(p163(), {{7737, RES, 1113, 1233.16},
                        {7738, SIGMA, 1033, 1233.16},
                        {7739, RES, 993, 1233.16},
                        {4578, RES, 917, 1163.16},
                        {7734, ST, 1030, 1208.16},
                        {7731, CTE, 940, 1020}});
}

// The printed curves keep within 1.4e-4 of the formulas (the coefficient
// of 85 mol % KBr with PbBr2 comes closest); the coefficient of each cubic
// is its derivative.
TEST(SaltMix2P163, ExpansionFollowsEachDensity) {
  expectExpansionWithinStatedBounds(p163(), WITH_DENSITY, 1e-5, 3e-5, 1.4e-4);
  expectExpansionPrinted(p163(), WITH_DENSITY, {}, {7731}, 2e-12);
}
