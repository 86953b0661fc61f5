// zDefine2SaltMixP253: the separator that closes the lithium chloride -
// lithium carbonate group of the class before, then the lithium chloride -
// magnesium chloride melts from 22.6 to 69.2 mol % LiCl, whose group the
// class after goes on with.  Its table of counts, its separator, notes,
// sources, the eutectic and the pair measured on a neighbouring melt,
// ranges, values worked from the quoted texts, the way the melts run with
// lithium chloride and the expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p253() {
  static const Mixtures m(253, 253, 23);
  return m;
}

const std::vector<long> MAGNESIUM = {5247, 6535, 8837, 5248, 6536, 8838, 5249, 8068, 6537, 5250};
const std::vector<long> PAIRED = {8068, 6537, 5250};

}  // namespace

TEST(SaltMix2P253, AppendsItsRecordsInOrder) {
  expectClassCounts(253, {-1, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8});
  expectIds(p253(), joined({{-1}, MAGNESIUM}));
  std::vector<std::string> holds = {"-"};
  holds.insert(holds.end(), 7, "DVS");
  holds.insert(holds.end(), PAIRED.size(), "DPVS");
  expectHoldsAll(p253(), holds);
  expectNoSetsOf(p253(), MAGNESIUM, {VP, TC});
  expectLiquidIdentifiers(p253());
}

// The separator stands between the carbonate group of the class before
// and the magnesium chloride group, naming both groups' salts and elements;
// the group goes on in the class after.
TEST(SaltMix2P253, ItsSeparatorClosesTheGroupBefore) {
  const Mixtures both(252, 253);
  expectSeparatorsBetweenGroups(both, {0, 4, 6});
  const long first = both.count() - p253().count();
  EXPECT_EQ(5246, both.record(first - 1).getUniqueID());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " C O Li Cl Mg LiCl Li2CO3 MgCl2",
            str(p253().record(0).getElementFamily()));
  expectSeparatorNaming(p253().record(0), {"LiCl", "Li2CO3", "MgCl2", " C ", " O ", " Mg "});
  expectEndsWithTheGroupAfter(253);
}

// The estimates: the densities of 28.4, 49.1 and 60 mol % LiCl, the
// viscosities of six melts, the surface tensions of five and the
// conductance of 63.8 mol %; the 69.2 mol % melt's conductance measured on
// 70 mol %, named in its notes.  The 60 mol % melt is the eutectic.
TEST(SaltMix2P253, NotesSourcesAndTheEutectic) {
  expectNotedSets(p253(), RHO, {8837, 8838, 8068});
  expectNotedSets(p253(), VIS, {5247, 6535, 5248, 6536, 5249, 6537});
  expectNotedSets(p253(), ST, {5247, 8837, 8838, 8068, 5250});
  expectNotedSets(p253(), RES, {6537});
  expectExpansionFromDensity(p253(), {MAGNESIUM.begin(), MAGNESIUM.end()});
  expectMeasuredOn(p253(), {{5250, RES, 70, true}});
  expectEutectics(p253(), {{8068, 570}});
  expectVersionsAndSources(p253(), {{"878", 66}}, {{"1988", 66}});
}

// Each set keeps its own range; the pairs share one.
TEST(SaltMix2P253, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p253(), PAIRED, p, 910, 1130);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectRanges(p253(), {{5247, p, 970, 1030}, {6535, p, 980, 1030}, {8837, p, 980, 1030}, {5248, p, 980, 1070},
                          {6536, p, 980, 1070}, {8838, p, 980, 1070}, {5249, p, 980, 1080}, {8068, p, 1020, 1080},
                          {6537, p, 1020, 1080}, {5250, p, 1020, 1120}});
  }
  expectRanges(p253(), {{5247, ST, 962, 1080}, {8837, ST, 952, 1063.16}, {5250, ST, 943, 1027},
                        {5247, VIS, 954, 1037}, {8068, VIS, 930, 1030}, {5250, VIS, 940, 1010}});
}

// The correlations' own figures for the eutectic's estimated density: its
// dL/L at 1080 K and its mean coefficient at 1020 K, the limit of the
// density's slope there.
TEST(SaltMix2P253, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p253(), {{5247, RHO, LIQUID, 1000, 1.69194, 1e-6},
                              {8068, DLL, LIQUID, 1080, 6.25729e-3, 2e-6},
                              {8068, MTE, LIQUID, 1020, 1.029965e-4, 2e-6},
                              {8068, SIGMA, LIQUID, 1000, 316.47935, 1e-6},
                              {8068, VIS, LIQUID, 1000, 1.3904839e-3, 1e-6},
                              {5250, ST, LIQUID, 1000, 0.09440379, 1e-6}});
}

// As LiCl takes the place of MgCl2 the melts grow lighter, conduct more,
// flow more freely and hold a higher surface tension, toward molten LiCl's.
TEST(SaltMix2P253, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p253(), MAGNESIUM, RHO, 1050, -1);
  expectRunsAlong(p253(), PAIRED, RES, 1000, -1);
  expectRunsAlong(p253(), MAGNESIUM, VIS, 1000, -1);
  expectRunsAlong(p253(), MAGNESIUM, ST, 1000, 1);
  expectPairFits(p253(), {});
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L, the mean coefficient printed to six decimals where the
// density is an estimate printed to eight.
TEST(SaltMix2P253, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p253(), MAGNESIUM);
  expectDecimals(p253(), RHO, 6, {{8837, 8}, {8838, 8}, {8068, 8}});
  expectDecimals(p253(), MTE, 8, {{8837, 6}, {8838, 6}, {8068, 6}});
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(p253(), p, 8);
  expectDecimals(p253(), ST, 6);
}
