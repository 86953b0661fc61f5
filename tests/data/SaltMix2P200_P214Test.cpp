// zDefine2SaltMixP214: the potassium nitrite - sodium nitrite melts from 55
// to 90 mol % KNO2, going on with the group of the class before, then the
// separator and the potassium nitrite - sodium nitrate melts from 10 to 55
// mol % KNO2, five of them from the 1981 compilation.  Its table of
// counts, the groups across the classes' bounds, notes, sources, ranges,
// the eutectic, values worked from the texts, the expansion derived from
// each density and the digits of its texts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p214() {
  static const Mixtures m(214, 214, 19);
  return m;
}

// Each group in order of its KNO2 content; the unique IDs do not follow
// that order.
const std::vector<long> NANO2 = {7906, 4957, 7907, 4958, 7908, 4959, 7909};
// The sodium nitrate group: the correlations' melts interleave with the
// compilation's (18381 to 18385).
const std::vector<long> NANO3 = {4960, 18381, 4961, 18382, 4962, 18383, 4963, 18384, 4964, 4965, 18385};
const std::vector<long> COMPILATION_1981 = {18381, 18382, 18383, 18384, 18385};
constexpr long EUTECTIC = 4964;
// The densities estimated from the neighbouring melts: quartic dL/L with
// coefficients of their own at 55 and 65 mol % KNO2, derived here at 75.
const std::vector<long> ESTIMATED = {7906, 7907, 7908};
const std::vector<long> CUBIC = {4957, 4958, 7908, 4959, 4960, 4961, 4962, 4963, 4964, 4965};

}  // namespace

TEST(SaltMix2P214, AppendsItsRecordsInOrder) {
  expectClassCounts(214, {7, 7, 7, 7, 7, 7, 3, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p214(), joined({NANO2, {-1}, NANO3}));
  std::vector<std::string> holds = {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "PV", "-"};
  holds.insert(holds.end(), NANO3.size(), "D");
  expectHoldsAll(p214(), holds);
  expectSeparatorsBetweenGroups(p214());
  expectNoSetsOf(p214(), joined({NANO2, NANO3}), {ST, TC, SH, TD});
}

// The sodium nitrite group goes on from the class before and the sodium
// nitrate group in the class after, with no separator between the
// classes; the nitrite melts conduct less well and flow less easily as KNO2
// takes the place of NaNO2.
TEST(SaltMix2P214, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(214);
  expectEndsWithTheGroupAfter(214);
  expectRunsAlongFromTheClassBefore(214, {4955, 7905, 4956, 7906, 4957}, RES, 700, 1);
  expectRunsAlong(p214(), {7906, 4957, 7907, 4958, 4959, 7909}, RES, 700, 1);
  expectRunsAlong(p214(), NANO2, VIS, 700, 1);
}

// The compilation's densities carry its method as their note, one text
// for all five, and cite it with its version code, as do the expansion
// curves worked from them (expectDensitiesOfThe1981Compilation).
TEST(SaltMix2P214, NotesSourcesAndVersions) {
  expectNotedSets(p214(), RHO, {ESTIMATED.begin(), ESTIMATED.end()},
                  {COMPILATION_1981.begin(), COMPILATION_1981.end()});
  expectNotedSets(p214(), RES, {});
  expectNotedSets(p214(), VIS, {ESTIMATED.begin(), ESTIMATED.end()});
  std::set<long> withDensity(CUBIC.begin(), CUBIC.end());
  withDensity.insert(ESTIMATED.begin(), ESTIMATED.end());
  withDensity.insert(COMPILATION_1981.begin(), COMPILATION_1981.end());
  expectExpansionFromDensity(p214(), withDensity);
  expectMeasuredOn(p214(), {});
  expectVersionsAndSources(p214(), {{"878", 69}, {"990", 20}}, {{"1988", 69}, {"1981", 20}});
  expectLiquidIdentifiers(p214());
}

// A viscosity keeps its own range, apart from the pair's; the pair at 75
// mol % KNO2 covers 10 K only, and only the viscosity at 90 mol % goes on
// past 710 K.
TEST(SaltMix2P214, EachSetKeepsItsOwnRange) {
  expectRanges(p214(),
               {{7906, RHO, 575, 770}, {7906, SIGMA, 580, 730}, {7907, VIS, 600, 710},     {4958, RES, 620, 730},
                {7908, RES, 640, 650}, {7908, SIGMA, 640, 650}, {7908, MTE, 635, 770},     {4959, VIS, 650, 710},
                {7909, VIS, 700, 730}, {4960, DLL, 565, 760},   {4960, RHO, 565, 760},     {18381, CTE, 530, 770},
                {4961, RHO, 535, 760}, {18382, MTE, 510, 770},  {4962, RHO, 505, 760},     {18383, RHO, 470, 770},
                {4963, DLL, 475, 760}, {18384, RHO, 470, 770},  {EUTECTIC, RHO, 475, 760}, {4965, CTE, 475, 760},
                {18385, DLL, 470, 770}});
}

// The 48 mol % KNO2 melt is the eutectic, melting at 149 C (422.15 K); the
// two melts of 55 mol % KNO2 (the first and the last record) are distinct.
TEST(SaltMix2P214, TheEutecticAndTheTwoMeltsOf55MolPercent) {
  expectEutectics(p214(), {{EUTECTIC, 149}});
  const Material& first = p214().record(0);
  const Material& last = p214().record(p214().count() - 1);
  EXPECT_EQ(saltsOf(str(first.getFullName())).at(0).molPercent, saltsOf(str(last.getFullName())).at(0).molPercent);
  EXPECT_NE(str(first.getFullName()), str(last.getFullName()));
  EXPECT_NE(first.getUniqueID(), last.getUniqueID());
  EXPECT_NE(secondSalt(first), secondSalt(last));
}

TEST(SaltMix2P214, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p214(), {{7908, RES, LIQUID, 645, 8.82521e-3, 1e-5},
                              {7908, VIS, LIQUID, 700, 1.69382e-3, 1e-5},
                              {7909, SIGMA, LIQUID, 720, 133.813, 1e-5},
                              {4960, RHO, LIQUID, 600, 1.890052, 1e-6},
                              {18381, RHO, LIQUID, 600, 1.88942, 1e-6},
                              {18385, RHO, LIQUID, 700, 1.76126, 1e-6},
                              {EUTECTIC, RHO, LIQUID, 500, 1.90606, 1e-6}});
}

// The expansion keeps to each density: the correlations' quartics for two
// of the estimated densities (their coefficients within 0.05 % of the
// quartics' derivatives) and their cubic at 60 mol % KNO2, the
// compilation's cubic at 15 mol % KNO2, and that derived here for the
// others within 3e-7 (the 300 K of the compilation's widest ranges);
// every cubic's coefficient is its derivative.  The mean coefficients of
// the estimated densities are printed to seven digits, the compilation's
// texts to ten, its mean coefficient within 1e-4 of dL/L / (T - x0).
TEST(SaltMix2P214, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p214(), CUBIC, {7906, 7907}, {3e-7, 1.5e-4, 1e-6, 5e-8});
  expectDensitiesOfThe1981Compilation(p214(), COMPILATION_1981);
  std::map<long, int> meanDigits, densityDigits, compilationDigits;
  for (long uid : ESTIMATED) {
    meanDigits[uid] = 6;
    densityDigits[uid] = 8;
  }
  for (long uid : COMPILATION_1981) meanDigits[uid] = densityDigits[uid] = compilationDigits[uid] = 9;
  expectDecimals(p214(), RHO, 6, densityDigits);
  expectDecimals(p214(), MTE, 8, meanDigits);
  for (int p : {DLL, CTE}) expectDecimals(p214(), p, 8, compilationDigits);
  for (int p : {RES, SIGMA, VIS}) expectDecimals(p214(), p, 8);
}
