// zDefine2SaltMixP242: the potassium hexafluorozirconate - sodium chloride
// melts at 80, 85 and 90 mol % K2ZrF6, closing the group of the class
// before, and the separator before the sodium tetraborate melts.  Its
// table of counts, the group across the classes' bound, notes, sources and
// identifiers, ranges, the values of the 80 mol % melt worked from its
// texts, the 85 mol % melt estimated from its neighbours, the expansion
// derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p242() {
  static const Mixtures m(242, 242, 41);
  return m;
}

// The fluorozirconate - chloride melts in order of their K2ZrF6 content;
// the one estimated from its neighbours takes an ID of its own series.
const std::vector<long> NACL = {5160, 8030, 5161};
constexpr long ESTIMATED = 8030;

}  // namespace

TEST(SaltMix2P242, AppendsItsRecordsInOrder) {
  expectClassCounts(242, {8, 8, 8, -1});
  expectIds(p242(), joined({NACL, {-1}}));
  expectHoldsAll(p242(), {"DPVS", "DPVS", "DPVS", "-"});
  expectSeparatorsBetweenGroups(p242());
  expectNoSetsOf(p242(), NACL, {VP, TC, SH, TD});
}

// The fluorozirconate group goes on from the class before, with no
// separator between the classes; its separator names the chloride's and
// the borate's salts (and the borate's elements), with neither a melt of
// its own.
TEST(SaltMix2P242, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(242);
  const Material& separator = p242().record(3);
  ASSERT_TRUE(isSeparator(separator));
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0.0, separator.getMolecularWeight());
  const std::string family = str(separator.getElementFamily());
  for (const char* word : {"K2ZrF6", "NaCl", "Na2B4O7", " B ", " O "})
    EXPECT_NE(std::string::npos, (family + " ").find(word)) << word;
}

// Only the 85 mol % melt is estimated: its density, viscosity and surface
// tension carry the estimate's note, its conductance pair the plain ones;
// every set is the 1988 correlations' with their version.
TEST(SaltMix2P242, NotesSourcesAndVersions) {
  for (int p : {RHO, VIS, ST}) expectNotedSets(p242(), p, {ESTIMATED});
  expectNotedSets(p242(), RES, {});
  expectExpansionFromDensity(p242(), {NACL.begin(), NACL.end()});
  expectMeasuredOn(p242(), {});
  expectEutectics(p242(), {});
  expectVersionsAndSources(p242(), {{"878", 24}}, {{"1988", 24}});
  expectLiquidIdentifiers(p242());
}

// The surface tension starts 50 K above the density and ends at
// 1223.16 K (the estimate's at 1224 K); the viscosity ends at 1174 K.
TEST(SaltMix2P242, EachSetKeepsItsOwnRange) {
  for (long uid : NACL)
    for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) expectRanges(p242(), {{uid, p, 1073, 1173.16}});
  expectOneRange(p242(), NACL, VIS, 1073, 1174);
  expectRanges(p242(), {{5160, ST, 1123, 1223.16}, {ESTIMATED, ST, 1123, 1224}, {5161, ST, 1123, 1223.16}});
}

// The values the correlations give the 80 mol % melt.
TEST(SaltMix2P242, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p242(), {{5160, RHO, LIQUID, 1073, 2.2876, 1e-4},
                              {5160, DLL, LIQUID, 1173.16, 0.010888, 1e-4},
                              {5160, MTE, LIQUID, 1173.16, 1.0871e-4, 1e-4},
                              {5160, CTE, LIQUID, 1073, 1.0639e-4, 1e-4},
                              {5160, ST, LIQUID, 1123, 0.10408, 1e-4},
                              {5160, RES, LIQUID, 1073, 4.5050e-3, 1e-4},
                              {5160, SIGMA, LIQUID, 1073, 221.97, 1e-4},
                              {5160, VIS, LIQUID, 1073, 3.0064e-3, 1e-4}});
}

// The 85 mol % melt takes the mean of its neighbours' lines, property by
// property; the melts grow denser, conduct less and flow less easily as
// K2ZrF6 takes the place of NaCl.
TEST(SaltMix2P242, TheEstimateLiesBetweenItsNeighbours) {
  const std::vector<Between> between = {{ESTIMATED, 5160, 5161, 85, 80, 90}};
  for (int p : {RHO, RES, VIS, ST}) expectInterpolatedLines(p242(), p, between);
  expectRunsAlong(p242(), NACL, RHO, 1100, 1);
  expectRunsAlong(p242(), NACL, RES, 1100, 1);
  expectRunsAlong(p242(), NACL, VIS, 1100, 1);
  expectRunsAlong(p242(), NACL, ST, 1150, -1);
}

// The expansion keeps to each density: the correlations' cubic for the
// 80 mol % melt, that derived here for the others; every coefficient the
// cubic's derivative, every pair an Arrhenius line.  The estimated
// density is printed to eight decimals and its mean coefficient to six.
TEST(SaltMix2P242, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p242(), NACL, {}, {1e-7, 1.5e-4, 1e-7, 3e-8});
  expectDecimals(p242(), RHO, 6, {{ESTIMATED, 8}});
  expectDecimals(p242(), MTE, 8, {{ESTIMATED, 6}});
  expectDecimals(p242(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p242(), p, 8);
}
