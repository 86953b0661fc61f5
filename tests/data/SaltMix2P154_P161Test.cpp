// zDefine2SaltMixP161: the last potassium bromide - lithium bromide melts,
// a separator, the potassium bromide - sodium bromide melts, a separator,
// the potassium bromide - sodium chloride melts, a separator and the first
// potassium bromide - lead(II) bromide melts; its table of counts, the
// groups that run across its borders, notes and sources, the compositions,
// values worked from the texts, ranges, the expansion computed from each
// density (the 10 mol % KBr - PbBr2 melt's as the compilation prints it)
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p161() {
  static const Mixtures m(161, 161, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> LIBR = {4565, 4566, 7720, 7721};
const std::vector<long> NABR = {6356, 4567, 6357};
const std::vector<long> NACL = {7722, 6358, 6359, 6360, 4568, 7723, 6361, 7724, 7725};
const std::vector<long> PBBR2 = {7726, 4569};
const std::vector<long> WITH_DENSITY = {4565, 4566, 4567, 4568, 4569};

}  // namespace

TEST(SaltMix2P161, AppendsItsRecordsInOrder) {
  expectClassCounts(161, {6, 6, 2, 2, -1, 3, 7, 3, -1, 2, 3, 3, 3, 7, 3, 3, 3, 2, -1, 2, 6});
  expectIds(p161(), joined({LIBR, {-1}, NABR, {-1}, NACL, {-1}, PBBR2}));
  expectHoldsAll(p161(), {"DP", "DP", "P",   "P",  "-",  "PS", "DPS", "PS", "-", "P", "PS",
                          "PS", "PS", "DPS", "PS", "PS", "PS", "P",   "-",  "P", "DP"});
  expectSeparatorsBetweenGroups(p161());
}

// The lithium bromide group goes on from the class before, the lead
// bromide group in the class after, without a separator between.
TEST(SaltMix2P161, TheGroupsRunAcrossItsBorders) {
  expectGroupRunsOnFrom(161, 7719);
  expectGroupRunsOnFrom(162, 4569);
}

TEST(SaltMix2P161, NotesSourcesAndVersions) {
  expectNotedSets(p161(), RHO, {});
  expectNotedSets(p161(), ST, {7723, 7724});
  expectNotedSets(p161(), RES, {4566, 6356, 6357, 4569});
  expectExpansionFromDensity(p161(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p161(), {});
  expectEutectics(p161(), {});
  expectVersionsAndSources(p161(), {{"878", 66}}, {{"1988", 66}});
  expectPairFits(p161(), {});
}

TEST(SaltMix2P161, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p161(), 7726, {{"K", 8.8}, {"Br", 191.2}, {"Pb", 91.2}});
  expectAtomAmounts(p161(), 6359, {{"K", 30}, {"Br", 30}, {"Na", 70}, {"Cl", 70}});
  expectAtomAmounts(p161(), 4565, {{"K", 40}, {"Br", 100}, {"Li", 60}});
}

// The printed expansion of 10 mol % KBr with PbBr2 at 1020 K and 660 K,
// where the mean coefficient and the coefficient meet.
TEST(SaltMix2P161, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p161(), {{4569, DLL, LIQUID, 1020, 0.03958, 2e-4},
                              {4569, MTE, LIQUID, 1020, 1.099e-4, 5e-4},
                              {4569, CTE, LIQUID, 1020, 1.189e-4, 5e-4},
                              {4569, MTE, LIQUID, 660, 1.018e-4, 5e-4},
                              {4569, CTE, LIQUID, 660, 1.018e-4, 5e-4}});
  EXPECT_NEAR(0.0, valueAt(p161().at(4569, DLL, LIQUID), DLL, 660), 5e-11);
}

// The sodium chloride melts' pairs share 1073 to 1123.16 K; 10 mol % KBr
// with PbBr2 has its pair on 788 to 1073.16 K, its density on 660 to 1020.
TEST(SaltMix2P161, EachSetKeepsItsOwnRange) {
  expectOneRange(p161(), NACL, RES, 1073, 1123.16);
  expectOneRange(p161(), {6356, 6357}, ST, 960, 1170);
  expectRanges(p161(), {{4565, RHO, 680, 1020},
                        {4565, SIGMA, 640, 1020},
                        {4567, ST, 910, 1170},
                        {7724, ST, 977, 1170},
                        {4569, CTE, 660, 1020},
                        {4569, RES, 788, 1073.16}});
}

// Cubic dL/L throughout, within 1.2e-5 of its top value (the printed one of
// 10 mol % KBr with PbBr2 comes to 1.14e-5 near 700 K), the mean
// coefficient within 5e-5 and the coefficient within 1.9e-4.
TEST(SaltMix2P161, ExpansionFollowsEachDensity) {
  expectExpansionWithinStatedBounds(p161(), WITH_DENSITY, 1.2e-5, 5e-5, 1.9e-4);
  expectExpansionPrinted(p161(), WITH_DENSITY, {}, {}, 2e-12);
}

// KBr lowers the surface tension of the sodium chloride melts.
TEST(SaltMix2P161, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p161(), {6358, 6359, 6360, 4568, 7723, 6361, 7724}, ST, 1100, -1);
}
