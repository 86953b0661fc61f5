// zDefine2SaltMixP220 so far: the potassium nitrate - sodium perchlorate
// melts at 50, 70 and 86 mol % KNO3, closing a group the class before
// opens, then the separator and the first potassium nitrate - sodium
// nitrite melt (10 mol % KNO3).  Its table of counts, notes, sources,
// ranges, the atoms of the perchlorate melts, values worked from the
// texts, the expansion derived from each density and the digits of its
// texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p220() {
  static const Mixtures m(220, 220, 19);
  return m;
}

const std::vector<long> PERCHLORATE = {5016, 5017, 5018};
// The sodium nitrite group so far.
const std::vector<long> NANO2 = {5019};

}  // namespace

// The perchlorate melts' first members, at the end of the class before,
// are still to come, so the group's run across the bound is not checked
// yet.
TEST(SaltMix2P220, AppendsItsRecordsInOrder) {
  expectClassCounts(220, {7, 7, 7, -1, 6});
  expectIds(p220(), joined({PERCHLORATE, {-1}, NANO2}));
  expectHoldsAll(p220(), {"DPV", "DPV", "DPV", "-", "DP"});
  expectSeparatorsBetweenGroups(p220());
  expectNoSetsOf(p220(), joined({PERCHLORATE, NANO2}), {ST, TC, SH, TD});
  EXPECT_FALSE(isSeparator(p220().record(0)));
  expectRunsAlong(p220(), PERCHLORATE, RHO, 680, -1);
}

// The perchlorate melts pass five atoms, sodium and chlorine as many as
// the NaClO4, oxygen from both salts.
TEST(SaltMix2P220, TheMeltsAtoms) {
  expectAtomsPer100Mol(p220(), {{5016, {{"K", 50}, {"N", 50}, {"O", 350}, {"Na", 50}, {"Cl", 50}}},
                                {5017, {{"K", 70}, {"N", 70}, {"O", 330}, {"Na", 30}, {"Cl", 30}}},
                                {5018, {{"K", 86}, {"N", 86}, {"O", 314}, {"Na", 14}, {"Cl", 14}}},
                                {5019, {{"K", 10}, {"N", 100}, {"O", 210}, {"Na", 90}}}});
}

TEST(SaltMix2P220, NotesSourcesAndVersions) {
  expectNotedSets(p220(), RHO, {});
  expectNotedSets(p220(), RES, {5016, 5019});
  expectNotedSets(p220(), VIS, {});
  const std::vector<long> withDensity = joined({PERCHLORATE, NANO2});
  expectExpansionFromDensity(p220(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p220(), {});
  expectVersionsAndSources(p220(), {{"878", 27}}, {{"1988", 27}});
  expectLiquidIdentifiers(p220());
  expectEutectics(p220(), {});
}

// The pair of 50 mol % KNO3 starts 8 K below its density's range and ends
// 4 K short of its top; the viscosities keep ranges of their own.
TEST(SaltMix2P220, EachSetKeepsItsOwnRange) {
  expectRanges(p220(), {{5016, RHO, 670, 710},
                        {5016, RES, 662, 706},
                        {5016, SIGMA, 662, 706},
                        {5016, VIS, 680, 710},
                        {5017, RHO, 630, 690},
                        {5017, VIS, 640, 710},
                        {5018, DLL, 590, 690},
                        {5018, VIS, 600, 700},
                        {5019, RHO, 535, 760},
                        {5019, RES, 623, 684}});
}

TEST(SaltMix2P220, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p220(), {{5016, RHO, LIQUID, 700, 1.88504, 1e-6},
                              {5019, RHO, LIQUID, 600, 1.784798, 1e-6},
                              {5016, RES, LIQUID, 700, 1.128657e-2, 1e-5},
                              {5019, SIGMA, LIQUID, 650, 135.9156, 1e-5},
                              {5018, VIS, LIQUID, 650, 2.42153e-3, 1e-5}});
}

// The expansion keeps to each density: the correlations' cubic at 50
// mol % KNO3, that derived here for the others; every coefficient is its
// cubic's derivative.  Densities are printed to seven digits, the other
// texts to nine, the sodium nitrite melt's pair to ten.
TEST(SaltMix2P220, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p220(), joined({PERCHLORATE, NANO2}), {});
  expectDecimals(p220(), RHO, 6);
  for (int p : {DLL, MTE, CTE, VIS}) expectDecimals(p220(), p, 8);
  for (int p : {RES, SIGMA}) expectDecimals(p220(), p, 8, {{5019, 9}});
}
