// zDefine2SaltMixP219: the potassium nitrate - lithium nitrate melts from
// 70 to 90 mol % KNO3, going on with the group of the class before, then
// the potassium nitrate - magnesium nitrate melts (66.6 to 94.7 mol %
// KNO3) and the first potassium nitrate - sodium perchlorate melts, whose
// group the class after goes on with.  Its table of counts, the groups
// across the classes' bounds, the melt close to the eutectic, notes,
// sources, the densities estimated between their neighbours, ranges,
// values worked from the texts, the expansion derived from each density
// and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p219() {
  static const Mixtures m(219, 219, 14);
  return m;
}

// Each group in order of its KNO3 content; 6450 and 7928 stand between
// 5008 and 5009.
const std::vector<long> LINO3 = {5008, 6450, 7928, 5009, 5010};
const std::vector<long> MGNO3 = {5011, 5012, 5013, 18339, 5014};
const std::vector<long> NACLO4 = {5015, 7929};
// The later revision's density, its expansion printed to ten digits.
constexpr long REVISED = 18339;
const std::vector<long> QUARTIC = {6450, 7928};
constexpr long NEAR_EUTECTIC = 5013;

}  // namespace

TEST(SaltMix2P219, AppendsItsRecordsInOrder) {
  std::vector<int> counts(LINO3.size(), 8);
  counts.push_back(-1);
  counts.insert(counts.end(), MGNO3.size(), 4);
  counts.insert(counts.end(), {-1, 7, 7});
  expectClassCounts(219, counts);
  expectIds(p219(), joined({LINO3, {-1}, MGNO3, {-1}, NACLO4}));
  std::vector<std::string> holds(LINO3.size(), "DPVS");
  holds.push_back("-");
  holds.insert(holds.end(), MGNO3.size(), "D");
  holds.insert(holds.end(), {"-", "DPV", "DPV"});
  expectHoldsAll(p219(), holds);
  expectSeparatorsBetweenGroups(p219());
  expectNoSetsOf(p219(), joined({LINO3, MGNO3, NACLO4}), {TC, SH, TD});
  expectNoSetsOf(p219(), NACLO4, {ST});
  expectNoSetsOf(p219(), MGNO3, {RES, VIS, ST});
}

// The lithium nitrate group goes on from the class before with no
// separator between the classes; its melts conduct less well and the
// magnesium nitrate melts grow lighter as KNO3 takes the other salt's
// place.
TEST(SaltMix2P219, ItsGroupsRunAlong) {
  expectOpensWithTheGroupBefore(219);
  expectEndsWithTheGroupAfter(219);
  expectRunsAlong(p219(), LINO3, RES, 650, 1);
  expectRunsAlong(p219(), MGNO3, RHO, 550, -1);
}

// The 83 mol % KNO3 - Mg(NO3)2 melt lies close to the eutectic and melts
// at 195 C (468.15 K); no other record sets a melting point or a note.
TEST(SaltMix2P219, TheMeltCloseToTheEutectic) { expectCloseToTheEutecticComposition(p219(), NEAR_EUTECTIC, 195); }

// The densities at 75 and 76.69 mol % KNO3 are estimated between their
// neighbours, the first between 70 and 80, the second between 75 and 80.
TEST(SaltMix2P219, NotesSourcesAndVersions) {
  expectNotedSets(p219(), RHO, {6450, 7928, 7929});
  expectInterpolatedDensities(p219(), {{6450, 5008, 5009, 75, 70, 80}, {7928, 6450, 5009, 76.69, 75, 80}});
  expectNotedSets(p219(), ST, {5008, 7928, 5009, 5010});
  expectNotedSets(p219(), RES, {5008, 6450, 5009, 5010});
  expectNotedSets(p219(), VIS, {5008, 6450, 7928, 5010, 7929});
  const std::vector<long> withDensity = joined({LINO3, MGNO3, NACLO4});
  expectExpansionFromDensity(p219(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p219(), {});
  expectVersionsAndSources(p219(), {{"878", 70}, {"990", 4}}, {{"1988", 74}});
  for (int p : {RHO, DLL, MTE, CTE})
    EXPECT_EQ("990", str(p219().at(REVISED, p, LIQUID).getAddEditHistoryVersionStr())) << p;
  expectLiquidIdentifiers(p219());
}

TEST(SaltMix2P219, EachSetKeepsItsOwnRange) {
  expectOneRange(p219(), {5008, 6450, 7928, 5009}, RHO, 540, 705);
  expectRanges(p219(), {{5008, ST, 455.6, 670},
                        {5008, RES, 552, 693.16},
                        {6450, SIGMA, 551, 691},
                        {6450, VIS, 545, 690},
                        {7928, ST, 471, 670},
                        {7928, RES, 550, 690},
                        {7928, VIS, 547, 690},
                        {5009, ST, 493, 670},
                        {5010, RHO, 585, 720},
                        {5010, SIGMA, 596, 690},
                        {5011, RHO, 490, 510},
                        {5012, DLL, 480, 570},
                        {5013, MTE, 520, 610},
                        {REVISED, RHO, 560, 620},
                        {5014, CTE, 590, 660}});
  for (int p : {RHO, RES, SIGMA}) expectOneRange(p219(), NACLO4, p, 670, 710);
  expectOneRange(p219(), NACLO4, VIS, 680, 710);
}

TEST(SaltMix2P219, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p219(), {{5011, RHO, LIQUID, 500, 2.6153, 1e-6},
                              {5013, RHO, LIQUID, 600, 2.202792, 1e-6},
                              {5008, ST, LIQUID, 600, 0.1104059, 1e-6},
                              {7928, RES, LIQUID, 600, 1.482455e-2, 1e-5},
                              {5010, VIS, LIQUID, 650, 2.24253e-3, 1e-5},
                              {REVISED, RHO, LIQUID, 600, 2.087658, 1e-6},
                              {7929, RHO, LIQUID, 700, 1.89375071, 1e-8}});
}

// The expansion keeps to each density: the correlations' cubic at 70
// mol % KNO3 and their quartics for the estimated densities (the
// coefficients within 0.003 % of the quartics' derivatives), that derived
// here for the others; every cubic's coefficient is its derivative.  The
// estimated density at 76.69 mol % KNO3 is printed to nine digits, the
// mean coefficients of both estimated ones to seven.
TEST(SaltMix2P219, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p219(), {5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 7929}, QUARTIC);
  expectCubicsAndQuartics(p219(), {REVISED}, {});
  expectDecimals(p219(), RHO, 6, {{7928, 8}, {7929, 8}, {REVISED, 9}});
  expectDecimals(p219(), MTE, 8, {{6450, 6}, {7928, 6}, {7929, 6}, {REVISED, 9}});
  for (int p : {DLL, CTE}) expectDecimals(p219(), p, 8, {{REVISED, 9}});
  for (int p : {RES, SIGMA, VIS}) expectDecimals(p219(), p, 8);
  expectDecimals(p219(), ST, 6);
}
