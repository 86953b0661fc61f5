// zDefine2SaltMixP215: the potassium nitrite - sodium nitrate melts from 60
// to 90 mol % KNO2, closing the group of the class before, three of them
// from the 1981 compilation, then the potassium nitrite - potassium
// hydroxide melts and the first potassium nitrate - potassium dichromate
// melts, whose group the class after goes on with.  Its table of counts,
// the groups across the classes' bounds, notes, sources, ranges, the atoms
// of the hydroxide melts, values worked from the texts, the expansion
// derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p215() {
  static const Mixtures m(215, 215, 21);
  return m;
}

// Each group in order of its first salt's content; the unique IDs do not
// follow that order, and none of the class is 4970.
const std::vector<long> NANO3 = {4966, 18386, 4967, 18387, 4968, 18388, 4969};
const std::vector<long> KOH = {4971, 4972, 4973, 4974, 4975, 4976, 4977, 4978, 4979};
const std::vector<long> DICHROMATE = {7910, 7911, 7912};
const std::vector<long> COMPILATION_1981 = {18386, 18387, 18388};
// The melts whose expansion the correlations give (60 mol % KNO2) or that
// is derived here, with a cubic dL/L.
const std::vector<long> CUBIC = {4966, 4967, 4968, 4969, 4971, 4972, 4973, 4974, 4975, 4976, 4977, 4978, 4979};

}  // namespace

TEST(SaltMix2P215, AppendsItsRecordsInOrder) {
  std::vector<int> counts(NANO3.size(), 4);
  counts.push_back(-1);
  counts.insert(counts.end(), KOH.size(), 4);
  counts.push_back(-1);
  counts.insert(counts.end(), DICHROMATE.size(), 2);
  expectClassCounts(215, counts);
  expectIds(p215(), joined({NANO3, {-1}, KOH, {-1}, DICHROMATE}));
  std::vector<std::string> holds(NANO3.size(), "D");
  holds.push_back("-");
  holds.insert(holds.end(), KOH.size(), "D");
  holds.push_back("-");
  holds.insert(holds.end(), DICHROMATE.size(), "P");
  expectHoldsAll(p215(), holds);
  expectSeparatorsBetweenGroups(p215());
  expectNoSetsOf(p215(), joined({NANO3, KOH, DICHROMATE}), {VIS, ST, TC, SH, TD});
  for (long i = 0; i < p215().count(); ++i) EXPECT_NE(4970, p215().record(i).getUniqueID());
}

// The sodium nitrate group goes on from the class before and the
// dichromate group in the class after, with no separator between the
// classes; the nitrate melts grow lighter as KNO2 takes the place of
// NaNO3, and the dichromate melts conduct better as KNO3 does that of
// K2Cr2O7.
TEST(SaltMix2P215, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(215);
  expectEndsWithTheGroupAfter(215);
  expectRunsAlongFromTheClassBefore(215, {4964, 4965, 18385, 4966, 18386, 4967}, RHO, 700, -1);
  expectRunsAlong(p215(), NANO3, RHO, 700, -1);
  expectRunsAlong(p215(), DICHROMATE, RES, 700, -1);
}

// Every hydroxide melt passes hydrogen as its fourth atom and 100
// potassium atoms per 100 mol, 33.5 mol % KNO2 its fractional amounts.
TEST(SaltMix2P215, TheHydroxideMeltsAtoms) {
  expectAtomsPer100Mol(p215(), {{4971, {{"K", 100}, {"N", 10}, {"O", 110}, {"H", 90}}},
                                {4973, {{"K", 100}, {"N", 33.5}, {"O", 133.5}, {"H", 66.5}}},
                                {4975, {{"K", 100}, {"N", 50}, {"O", 150}, {"H", 50}}},
                                {4979, {{"K", 100}, {"N", 90}, {"O", 190}, {"H", 10}}}});
  EXPECT_EQ(33.5, saltsOf(str(p215().byId(4973).getFullName())).at(0).molPercent);
}

TEST(SaltMix2P215, NotesSourcesAndVersions) {
  expectNotedSets(p215(), RHO, {}, {COMPILATION_1981.begin(), COMPILATION_1981.end()});
  expectNotedSets(p215(), RES, {});
  const std::vector<long> withDensity = joined({NANO3, KOH});
  expectExpansionFromDensity(p215(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p215(), {});
  expectVersionsAndSources(p215(), {{"878", 58}, {"990", 12}}, {{"1988", 58}, {"1981", 12}});
  expectLiquidIdentifiers(p215());
  expectEutectics(p215(), {});
}

TEST(SaltMix2P215, EachSetKeepsItsOwnRange) {
  expectRanges(p215(), {{4966, RHO, 490, 760},
                        {18386, MTE, 490, 770},
                        {4967, DLL, 535, 760},
                        {18387, RHO, 550, 770},
                        {4968, CTE, 580, 760},
                        {18388, RHO, 590, 770},
                        {4969, RHO, 640, 760},
                        {4971, RHO, 700, 760},
                        {4972, MTE, 520, 760},
                        {4979, RHO, 610, 760},
                        {7910, RES, 620, 740},
                        {7911, SIGMA, 620, 740},
                        {7912, RES, 680, 740},
                        {7912, SIGMA, 680, 740}});
  expectOneRange(p215(), {4972, 4973, 4974, 4975, 4976, 4977, 4978}, RHO, 520, 760);
}

TEST(SaltMix2P215, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p215(), {{4966, RHO, LIQUID, 600, 1.822952, 1e-6},
                              {18387, RHO, LIQUID, 700, 1.73576, 1e-6},
                              {4975, RHO, LIQUID, 600, 1.6994, 1e-6},
                              {4973, RHO, LIQUID, 700, 1.6803, 1e-6},
                              {7910, RES, LIQUID, 700, 4.15871e-2, 1e-4},
                              {7912, SIGMA, LIQUID, 700, 26.2502, 1e-4}});
}

// The expansion keeps to each density: the correlations' cubic at 60 mol %
// KNO2 (within 3e-7 of the cube-root relation) and the compilation's at
// 65, that derived here for the others; every coefficient is its cubic's
// derivative.  The compilation's texts are
// printed to ten digits, the others' to nine (their densities to seven).
TEST(SaltMix2P215, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p215(), CUBIC, {}, {3e-7, 1.5e-4, 1e-6, 5e-8});
  expectDensitiesOfThe1981Compilation(p215(), COMPILATION_1981);
  std::map<long, int> compilationDigits;
  for (long uid : COMPILATION_1981) compilationDigits[uid] = 9;
  expectDecimals(p215(), RHO, 6, compilationDigits);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p215(), p, 8, compilationDigits);
  for (int p : {RES, SIGMA}) expectDecimals(p215(), p, 8);
}
