// zDefine2SaltMixP193: the last potassium chloride - thorium(IV) chloride
// melts, a separator and the first potassium chloride - yttrium(III)
// chloride melts; its table of counts, the group that runs on from the
// class before, the separator, notes and sources, the pairs measured on
// neighbouring melts, the composition, values worked from the
// compilation's texts, ranges, the expansion and the digits of the texts,
// the lines fitted here along each group, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p193() {
  static const Mixtures m(193, 193, 47);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> THCL4 = {7849, 4779, 7850, 4780, 4781};
const std::vector<long> YCL3 = {8918, 4782, 8919, 4783, 8920, 7851, 4784};
const std::vector<long> WITH_DENSITY = {7849, 4779, 7850, 4780, 4781, 4782, 8919, 4783, 8920, 7851, 4784};

}  // namespace

TEST(SaltMix2P193, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(193, {6, 6, 6, 6, 6, -1,
                          3, 7, 7, 7, 7, 7, 7});
  expectIds(p193(), joined({THCL4, {-1}, YCL3}));
  expectHoldsAll(p193(), {"DP", "DP", "DP", "DP", "DP", "-",
                          "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p193());
  expectSeparatorBetween(p193().record(5), {"KCl", "ThCl4"}, {"KCl", "YCl3"});
  for (const std::vector<long>& group : {THCL4, YCL3}) expectRisingFirstSalt(p193(), group);
  expectNamesMarkedUp(p193());
}

// The thorium group goes on from the class before without a separator.
TEST(SaltMix2P193, TheThoriumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(193, 4778);
  const Mixtures both(192, 193);
  expectRunsAlong(both, {4778, 7849, 4779, 7850, 4780, 4781}, SIGMA, 1100, 1);
}

// 75 sets: eleven densities with their expansion, seven surface tensions
// and twelve pairs, two of them measured on neighbouring melts.
TEST(SaltMix2P193, NotesSourcesAndVersions) {
  expectNotedSets(p193(), RHO, {7849, 7850, 8919, 8920, 7851});
  expectNotedSets(p193(), ST, {4782, 4783, 7851, 4784});
  expectNotedSets(p193(), RES, {4779, 4780, 4781, 8918, 8919, 8920});
  expectExpansionFromDensity(p193(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p193(), {{4782, RES, 19.64, true}, {4783, RES, 37.41, true}});
  expectEutectics(p193(), {});
  expectVersionsAndSources(p193(), {{"878", 75}}, {{"1988", 75}});
  expectPairFits(p193(), {});
}

// Four chlorine atoms to a ThCl4, three to a YCl3: 79.4 KCl - 20.6 ThCl4
// is 161.8 Cl in 261.8 atoms, 19.8 KCl - 80.2 YCl3 260.4 Cl in 360.4, and
// the melt 19.8 KCl - 80.2 YCl3's pair was measured on holds 260.72 Cl in
// 360.72.
TEST(SaltMix2P193, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 161.8 / 261.8, atomPercent(p193().byId(7849).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 260.4 / 360.4, atomPercent(p193().byId(4782).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 260.72 / 360.72, atomPercent(p193().at(4782, RES, LIQUID).getComposition(), "Cl"), 0.006);
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 19.8}, {"YCl3", 80.2}}),
            listBefore(str(p193().byId(4782).getComposition()), " (mol %)"));
}

TEST(SaltMix2P193, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p193(), {{7849, RHO, LIQUID, 1100, 2.135409094, 1e-9},
                              {7849, RES, LIQUID, 973, 9.27758199e-3, 1e-8},
                              {7849, SIGMA, LIQUID, 1124, 137.352517, 1e-8},
                              {4782, RES, LIQUID, 903, 0.0247426151, 1e-8},
                              {4783, SIGMA, LIQUID, 934, 57.8290569, 1e-8}});
}

TEST(SaltMix2P193, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p193(), {7849}, p, 1003, 1123.16);
    expectOneRange(p193(), {8919, 4783, 8920, 7851}, p, 1092, 1263.16);
  }
  expectOneRange(p193(), {8919, 4783, 8920, 7851, 4784}, ST, 1123, 1248.16);
  expectRanges(
      p193(),
      {{4779, RHO, 973, 1123.16}, {7850, DLL, 973, 1123.16},  {4780, RHO, 925, 1123.16}, {4781, CTE, 1053, 1123.16},
       {4782, RHO, 1073, 1276},   {4784, MTE, 1073, 1273.16}, {7849, RES, 973, 1124},    {4779, SIGMA, 966, 1124},
       {7850, RES, 953, 1124},    {4780, RES, 964, 1128.16},  {4781, SIGMA, 1039, 1159}, {8918, ST, 1048, 1248.16},
       {8918, RES, 938, 1078.16}, {4782, ST, 1092, 1248.16},  {4782, RES, 903, 1024},    {8919, SIGMA, 879, 996},
       {4783, RES, 823, 934},     {8920, RES, 795, 925},      {7851, SIGMA, 723, 904},   {4784, RES, 762, 933.16}});
}

// dL/L of degree 4 for the 79.4, 83.8 and 95.2 mol % KCl - ThCl4 melts,
// their coefficients quadratics of their own; of degree 3 elsewhere, the
// coefficient the cubic's derivative.
TEST(SaltMix2P193, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p193());
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = uid == 7849 || uid == 7850 || uid == 4781 ? 4 : 3;
  expectExpansionDegrees(p193(), degrees);
  expectQuarticWithItsOwnCoefficient(p193(), {7849, 7850, 4781}, 1.5e-7, 1.5e-7, 2e-6);
  expectDecimals(p193(), RHO, 6, {{7849, 8}});
  for (int p : {MTE, ST}) expectDecimals(p193(), p, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p193(), p, 8);
}

// The thorium melts' lines run straight with the mol % of KCl from the
// compilation's 79.4 mol % melt, the yttrium melts' surface tensions
// along the whole group and their lines of ln resistivity from 42 mol %
// KCl on.
TEST(SaltMix2P193, TheFittedLinesRunAlongEachGroup) {
  expectLinesAlongMolPercent(p193(), THCL4, RES);
  expectLinesAlongMolPercent(p193(), YCL3, ST);
  expectLinesAlongMolPercent(p193(), {8920, 7851, 4784}, RES);
}

// KCl makes both groups lighter and more conducting, and lowers the
// yttrium melts' surface tension.
TEST(SaltMix2P193, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p193(), THCL4, RHO, 1100, -1);
  expectRunsAlong(p193(), THCL4, SIGMA, 1100, 1);
  expectRunsAlong(p193(), {4782, 8919, 4783, 8920, 7851, 4784}, RHO, 1150, -1);
  expectRunsAlong(p193(), YCL3, SIGMA, 950, 1);
  expectRunsAlong(p193(), YCL3, ST, 1200, -1);
}
