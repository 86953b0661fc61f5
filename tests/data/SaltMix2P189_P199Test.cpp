// zDefine2SaltMixP199: the last potassium chloride - zinc sulfate melts,
// closing the group the class before opens, the potassium perchlorate -
// potassium nitrate melts and the first potassium perchlorate - lithium
// perchlorate melts, a group the class after goes on with; its table of
// counts, the groups across the classes' bounds, the separators, notes and
// sources, the pairs measured on neighbouring melts, the composition,
// values worked from the compilation's texts, ranges, the expansion and the
// digits of the texts, the lines carried on along their groups and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p199() {
  static const Mixtures m(199, 199, 83);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> ZNSO4 = {4811, 4812, 4813};
const std::vector<long> KNO3 = {4814, 7863, 4815, 7864, 4816, 7865, 7866};
const std::vector<long> LICLO4 = {4817, 8808};
const std::vector<long> WITH_DENSITY = {4811, 4812, 4813, 4814, 7863, 4815, 4816, 4817, 8808};

}  // namespace

TEST(SaltMix2P199, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(199, {6, 6, 6, -1,
                          7, 7, 7, 3, 7, 2, 2, -1,
                          7, 7});
  expectIds(p199(), joined({ZNSO4, {-1}, KNO3, {-1}, LICLO4}));
  expectHoldsAll(p199(), {"DP", "DP", "DP", "-",
                          "DPV", "DPV", "DPV", "PV", "DPV", "P", "P", "-",
                          "DPV", "DPV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p199());
  expectSeparatorBetween(p199().record(3), {"KCl", "ZnSO4"}, {"KClO4", "KNO3"});
  expectSeparatorBetween(p199().record(11), {"KClO4", "KNO3"}, {"KClO4", "LiClO4"});
  for (const std::vector<long>& group : {ZNSO4, KNO3, LICLO4}) expectRisingFirstSalt(p199(), group);
  expectNamesMarkedUp(p199());
}

// The zinc sulfate group goes on from the class before and the lithium
// perchlorate group into the class after, with no separator at either
// bound; KCl lightens the zinc sulfate melts across the bound.
TEST(SaltMix2P199, ItsFirstAndLastGroupsRunOnAcrossTheClasses) {
  expectGroupRunsOnFrom(199, 4810);
  expectGroupRunsOnFrom(200, 8808);
  expectRunsAlong(Mixtures(198, 199), {4810, 4811, 4812, 4813}, RHO, 780, -1);
}

// 67 sets: nine densities with their expansion, twelve pairs (two measured
// on neighbouring melts) and seven viscosities.
TEST(SaltMix2P199, NotesSourcesAndVersions) {
  expectNotedSets(p199(), RHO, {7863, 8808});
  expectNotedSets(p199(), RES, {4811, 8808});
  expectNotedSets(p199(), VIS, {7863, 7864, 4817});
  expectExpansionFromDensity(p199(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p199(), {{4812, RES, 56.87, true}, {4813, RES, 58.89, true}});
  expectEutectics(p199(), {});
  expectVersionsAndSources(p199(), {{"878", 67}}, {{"1988", 67}});
  expectPairFits(p199(), {});
}

// Four oxygen atoms to a ZnSO4 or KClO4, three to a KNO3: 56.41 KCl -
// 43.59 ZnSO4 is 174.36 O in 374.36 atoms, 5 KClO4 - 95 KNO3 305 O in 505;
// every perchlorate - lithium perchlorate melt holds 100 Cl in 600 atoms.
// The 57.18 mol % KCl melt keeps its own composition while its pair
// carries that of 56.87 mol % KCl.
TEST(SaltMix2P199, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 174.36 / 374.36, atomPercent(p199().byId(4811).getComposition(), "O"), 0.006);
  EXPECT_NEAR(100 * 305 / 505.0, atomPercent(p199().byId(4814).getComposition(), "O"), 0.006);
  for (long uid : LICLO4) {
    EXPECT_NEAR(100 / 6.0, atomPercent(p199().byId(uid).getComposition(), "Cl"), 0.006) << uid;
  }
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 57.18}, {"ZnSO4", 42.82}}),
            listBefore(str(p199().byId(4812).getComposition()), " (mol %)"));
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 56.87}, {"ZnSO4", 43.13}}),
            listBefore(str(p199().at(4812, SIGMA, LIQUID).getComposition()), " (mol %)"));
  EXPECT_EQ((std::map<std::string, double>{{"KClO4", 14}, {"LiClO4", 86}}),
            listBefore(str(p199().byId(8808).getComposition()), " (mol %)"));
}

TEST(SaltMix2P199, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p199(), {{4811, RHO, LIQUID, 800, 2.14082, 1e-9},
                              {4811, RES, LIQUID, 750, 0.0304238685, 1e-8},
                              {4812, SIGMA, LIQUID, 820, 48.9834654, 1e-8},
                              {4813, RES, LIQUID, 750, 0.0274154393, 1e-8},
                              {4814, VIS, LIQUID, 630, 2.63187165e-3, 1e-8},
                              {8808, SIGMA, LIQUID, 612, 98.7460884, 1e-8}});
}

TEST(SaltMix2P199, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p199(), ZNSO4, p, 750, 820);
    expectOneRange(p199(), {4814}, p, 610, 670);
    expectOneRange(p199(), {7863, 4815}, p, 630, 670);
    expectOneRange(p199(), {4816}, p, 680, 692);
    expectOneRange(p199(), LICLO4, p, 520, 620);
  }
  expectOneRange(p199(), ZNSO4, RES, 750, 820);
  expectOneRange(p199(), {4814, 7863}, RES, 620, 700);
  expectOneRange(p199(), {7864, 4816}, RES, 700, 750);
  expectRanges(p199(), {{4815, RES, 650, 700},
                        {7865, RES, 750, 800},
                        {7866, RES, 800, 875},
                        {4817, RES, 530, 630},
                        {8808, RES, 521, 612},
                        {4814, VIS, 630, 690},
                        {7863, VIS, 640, 700},
                        {4815, VIS, 650, 710},
                        {7864, VIS, 663, 714},
                        {4816, VIS, 690, 720},
                        {4817, VIS, 526, 693.16},
                        {8808, VIS, 520, 680}});
}

// Every dL/L a cubic, the coefficient its derivative.
TEST(SaltMix2P199, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p199());
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p199(), degrees);
  expectDecimals(p199(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p199(), p, 8);
}

// The zinc sulfate densities fitted here run straight with the mol % of
// KCl from the compilation's 56.41 mol % line, as it and the compilation's
// 24.74 mol % line (in the class before) do; the lithium perchlorate
// melts' lines run straight with the mol % of KClO4 through the
// compilation's 15 and 25 mol % lines (in the class after).
TEST(SaltMix2P199, TheFittedLinesRunAlongTheirGroups) {
  expectLinesAlongMolPercent(p199(), ZNSO4, RHO);
  expectLinesAlongMolPercent(Mixtures(198, 199), {4801, 4811, 4813}, RHO);
  const Mixtures withNext(199, 200);
  for (int p : {RHO, VIS}) expectLinesAlongMolPercent(withNext, {4818, 4817, 8808, 4819}, p);
  expectLinesAlongMolPercent(withNext, {4818, 4817, 4819}, RES);
}

// KClO4 makes the nitrate melts denser and more viscous and lowers their
// conductance; the viscosities fitted here keep the compilation's 5 mol %
// line's slope.
TEST(SaltMix2P199, TheNitrateMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p199(), {4814, 7863, 4815, 4816}, RHO, 650, 1);
  expectRunsAlong(p199(), {4814, 7863, 4815, 7864, 4816}, VIS, 690, 1);
  expectRunsAlong(p199(), KNO3, SIGMA, 700, -1);
  for (long uid : {7863, 4815, 7864, 4816}) {
    EXPECT_NEAR(lineOf(p199(), 4814, VIS).at(1), lineOf(p199(), uid, VIS).at(1), 1e-9) << uid;
  }
}
