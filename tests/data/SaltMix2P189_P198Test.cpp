// zDefine2SaltMixP198: the last potassium chloride - zinc chloride melt, a
// separator and the first potassium chloride - zinc sulfate melts; its
// table of counts, the separator, notes and sources, the sets measured on
// neighbouring melts, the composition, values worked from the
// compilation's texts, ranges, the expansion and the digits of the texts,
// the lines fitted here along the zinc sulfate group, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p198() {
  static const Mixtures m(198, 198, 71);
  return m;
}

// In order of their KCl content.
const std::vector<long> ZNSO4 = {4801, 4802, 4803, 4804, 4805, 4806, 4807, 4808, 4809, 4810};

/// The mol % of KCl each zinc sulfate melt's pair was measured on (its
/// own where the pair is estimated).
const std::map<long, double> PAIR_ON = {{4801, 25.56}, {4802, 28.29}, {4803, 30.22}, {4804, 31.13}, {4805, 33.23},
                                        {4806, 34.69}, {4807, 40.15}, {4808, 44.96}, {4809, 48.22}, {4810, 55.06}};

}  // namespace

TEST(SaltMix2P198, AppendsItsRecordsInOrder) {
  expectClassCounts(198, {5, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p198(), joined({{4800, -1}, ZNSO4}));
  expectHoldsAll(p198(), {"DV", "-", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p198());
  expectSeparatorBetween(p198().record(1), {"KCl", "ZnCl2"}, {"KCl", "ZnSO4"});
  expectRisingFirstSalt(p198(), ZNSO4);
  expectNamesMarkedUp(p198());
}

// 65 sets: eleven densities with their expansion, a viscosity and ten
// pairs, the viscosity and seven pairs measured on neighbouring melts.
TEST(SaltMix2P198, NotesSourcesAndVersions) {
  expectNotedSets(p198(), RHO, {});
  expectNotedSets(p198(), RES, {4802, 4805, 4807});
  expectExpansionFromDensity(p198(), {4800, 4801, 4802, 4803, 4804, 4805, 4806, 4807, 4808, 4809, 4810});
  expectMeasuredOn(p198(), {{4800, VIS, 85.5, true},
                            {4801, RES, 25.56, true},
                            {4803, RES, 30.22, true},
                            {4804, RES, 31.13, true},
                            {4806, RES, 34.69, true},
                            {4808, RES, 44.96, true},
                            {4809, RES, 48.22, true},
                            {4810, RES, 55.06, true}});
  expectEutectics(p198(), {});
  expectVersionsAndSources(p198(), {{"878", 65}}, {{"1988", 65}});
  expectPairFits(p198(), {});
}

// Four oxygen atoms to a ZnSO4: 24.74 KCl - 75.26 ZnSO4 is 301.04 O in
// 501.04 atoms; the 54.61 mol % melt keeps its own composition while its
// pair carries that of 55.06 mol % KCl.
TEST(SaltMix2P198, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 301.04 / 501.04, atomPercent(p198().byId(4801).getComposition(), "O"), 0.006);
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 54.61}, {"ZnSO4", 45.39}}),
            listBefore(str(p198().byId(4810).getComposition()), " (mol %)"));
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 55.06}, {"ZnSO4", 44.94}}),
            listBefore(str(p198().at(4810, SIGMA, LIQUID).getComposition()), " (mol %)"));
}

TEST(SaltMix2P198, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p198(), {{4800, RHO, LIQUID, 1000, 1.6843, 1e-9},
                              {4800, VIS, LIQUID, 1016, 1.19668966e-3, 1e-8},
                              {4801, RHO, LIQUID, 800, 2.66442, 1e-9},
                              {4801, RES, LIQUID, 750, 0.103605614, 1e-8},
                              {4801, SIGMA, LIQUID, 820, 16.5899282, 1e-8}});
}

TEST(SaltMix2P198, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p198(), {4800}, p, 968, 1215);
    expectOneRange(p198(), ZNSO4, p, 750, 820);
  }
  expectOneRange(p198(), ZNSO4, RES, 750, 820);
  expectRanges(p198(), {{4800, VIS, 1016, 1166}});
}

// Every dL/L a cubic, the coefficient its derivative; the compilation's
// cubic for the zinc chloride melt, over its 247 K range, keeps within
// 2.5e-7 of the cube-root relation.
TEST(SaltMix2P198, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p198(), 2.5e-7);
  std::map<long, int> degrees = {{4800, 3}};
  for (long uid : ZNSO4) degrees[uid] = 3;
  expectExpansionDegrees(p198(), degrees);
  expectDecimals(p198(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p198(), p, 8);
}

// The zinc sulfate melts' densities run straight with the mol % of KCl
// from the compilation's 24.74 mol % melt, their lines of ln resistivity
// with the mol % the pair was measured on from the compilation's 25.56
// mol % line.
TEST(SaltMix2P198, TheFittedLinesRunAlongTheGroup) {
  expectLinesAlongMolPercent(p198(), ZNSO4, RHO);
  const std::map<int, double> first = lineOf(p198(), 4801, RES), last = lineOf(p198(), 4810, RES);
  for (const auto& on : PAIR_ON) {
    const double f = (on.second - PAIR_ON.at(4801)) / (PAIR_ON.at(4810) - PAIR_ON.at(4801));
    for (const auto& t : lineOf(p198(), on.first, RES))
      EXPECT_NEAR(first.at(t.first) + f * (last.at(t.first) - first.at(t.first)), t.second, 2e-6 * std::fabs(t.second))
          << on.first << ", power " << t.first;
  }
}

// KCl makes the zinc sulfate melts lighter and more conducting.
TEST(SaltMix2P198, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p198(), ZNSO4, RHO, 780, -1);
  expectRunsAlong(p198(), ZNSO4, SIGMA, 780, 1);
}
