// zDefine2SaltMixP306: the sodium perchlorate - sodium nitrate melts at 45
// and 70 mol % NaClO4, closing the group the class before opens, then the
// sodium acetate - rubidium acetate melts and sodium fluoride with sodium
// tetraborate, sodium hexafluorozirconate and cryolite, each after a
// separator.  Its table of counts, the groups across the class's bounds,
// the atoms of each melt, notes, sources and versions, ranges, values
// worked from the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p306Melts() {
  static const Mixtures m(306, 306, 83);
  return m;
}

const std::vector<long> PERCHLORATE = {5605, 5606};
const std::vector<long> ACETATE = {5609, 5610, 5611};
const std::vector<long> BORATE = {8316, 8317, 8318, 8319};
const std::vector<long> ZIRCONATE = {5613, 5614, 5615, 5616};

}  // namespace

TEST(SaltMix2P306, AppendsItsRecordsInOrder) {
  expectClassCounts(306, {5, 5, -1, 6, 6, 6, -1, 2, 2, 2, 2, -1, 4, 4, 4, 4, -1, 6});
  expectIds(p306Melts(), joined({PERCHLORATE, {-1}, ACETATE, {-1}, BORATE, {-1}, ZIRCONATE, {-1}, {5617}}));
  expectHoldsAll(p306Melts(), {"DV", "DV", "-", "DP", "DP", "DP", "-", "P", "P", "P", "P", "-", "D", "D", "D", "D",
                               "-", "DP"});
  expectSeparatorsBetweenGroups(p306Melts());
  expectNoSetsOf(p306Melts(), BORATE, {RHO, DLL, MTE, CTE, VIS});
  expectNoSetsOf(p306Melts(), ZIRCONATE, {RES, SIGMA, VIS});
  expectNoSetsOf(p306Melts(), joined({PERCHLORATE, ACETATE, BORATE, ZIRCONATE, {5617}}), {ST, TC, VP});
}

TEST(SaltMix2P306, ItsGroupsRunAcrossTheClassesBounds) {
  expectGroupRunsOnFrom(306, 5604);
  const Mixtures own(306, 306);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// The atoms are the sums of the salts' shares as computed: the oxygen of
// 27.4 mol % NaF - Na2B4O7 is 7 x 72.6.
TEST(SaltMix2P306, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p306Melts(), {{5605, {{"Na", 100}, {"Cl", 45}, {"O", 345}, {"N", 55}}},
                                     {5609, {{"Na", 25}, {"C", 200}, {"H", 300}, {"O", 200}, {"Rb", 75}}},
                                     {8316, {{"Na", 191.5}, {"F", 8.5}, {"B", 366}, {"O", 640.5}}},
                                     {8317, {{"Na", 172.6}, {"F", 27.4}, {"B", 290.4}, {"O", 7 * 72.6}}},
                                     {5613, {{"Na", 180}, {"F", 500}, {"Zr", 80}}},
                                     {5617, {{"Na", 258}, {"F", 495}, {"Al", 79}}}});
}

// Only the conductance of 21 mol % NaF - Na3AlF6 is estimated from the
// melts beside it, with no composition of its own.
TEST(SaltMix2P306, NotesSourcesAndVersions) {
  expectNotedSets(p306Melts(), RHO, {});
  expectNotedSets(p306Melts(), RES, {5617});
  expectNotedSets(p306Melts(), VIS, {});
  expectMeasuredOn(p306Melts(), {});
  EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p306Melts().at(5617, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p306Melts(), {5605, 5606, 5609, 5610, 5611, 5613, 5614, 5615, 5616, 5617});
  expectVersionsAndSources(p306Melts(), {{"878", 58}}, {{"1988", 58}});
  expectLiquidIdentifiers(p306Melts());
  expectTwoSegmentSets(p306Melts(), {});
  expectPairFits(p306Melts(), {});
}

// The sets of one melt keep ranges of their own.
TEST(SaltMix2P306, EachSetKeepsItsOwnRange) {
  expectOneRange(p306Melts(), ACETATE, RHO, 590, 620);
  expectOneRange(p306Melts(), ZIRCONATE, DLL, 1070, 1270);
  expectOneRange(p306Melts(), {8316, 8317}, SIGMA, 1020, 1130);
  expectRanges(p306Melts(), {{5606, RHO, 660, 671}, {5606, VIS, 670, 700}, {5609, RES, 560, 620},
                             {5610, SIGMA, 550, 610}, {5617, MTE, 1280, 1340}, {5617, RES, 1270, 1350},
                             {8319, RES, 1080, 1130}});
}

TEST(SaltMix2P306, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p306Melts(), {{5609, RES, LIQUID, 600, 0.049229828, 1e-7},
                                   {5609, SIGMA, LIQUID, 600, 20.3128884, 1e-7},
                                   {5605, VIS, LIQUID, 600, 0.00319811368, 1e-7},
                                   {5605, DLL, LIQUID, 670, 0.0151867532, 1e-7},
                                   {5613, RHO, LIQUID, 1070, 2.6488, 1e-7},
                                   {8316, SIGMA, LIQUID, 1100, 33.0618983, 1e-7}});
  EXPECT_NEAR(0, valueAt(p306Melts().at(5605, DLL, LIQUID), DLL, 540), 1e-11);
}

// Sodium acetate lightens the rubidium acetate melts; sodium fluoride
// makes the borate melts conduct better.
TEST(SaltMix2P306, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p306Melts(), ACETATE, RHO, 600, -1);
  expectRunsAlong(p306Melts(), BORATE, SIGMA, 1100, 1);
}

// The correlations' own expansion: quartic dL/L for the hexafluoro-
// zirconate melts, cubics for the others.
TEST(SaltMix2P306, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p306Melts(), joined({PERCHLORATE, ACETATE, {5617}}), ZIRCONATE);
  expectExpansionWithinComputedBounds(p306Melts(), joined({PERCHLORATE, ACETATE, ZIRCONATE, {5617}}), 3e-7, 2.5e-6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p306Melts(), p, 8);
  expectDecimals(p306Melts(), RHO, 6);
}
