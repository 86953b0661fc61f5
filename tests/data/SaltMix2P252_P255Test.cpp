// zDefine2SaltMixP255: the separator that closes the lithium chloride -
// magnesium chloride group of the two classes before, the lithium chloride
// - manganese(II) chloride melts from 10 to 90 mol % LiCl, and after
// another separator the lithium chloride - sodium chloride melts from 40 to
// 80 mol % LiCl, whose group ends with the class.  Its table of counts, its
// separators, the estimates alternating between density and conductance,
// ranges, values worked from the quoted texts, the way the melts run with
// lithium chloride and the expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p255() {
  static const Mixtures m(255, 255, 23);
  return m;
}

const std::vector<long> MANGANESE = {5253, 8072, 5254, 5255, 5256, 8073, 5257, 8074, 5258, 8075};
const std::vector<long> MANGANESE_DENSITY = {5253, 8072, 5254, 5255, 5256, 8073, 5257, 8074, 5258};
const std::vector<long> SODIUM = {6539, 5259, 6540, 6541};

}  // namespace

TEST(SaltMix2P255, AppendsItsRecordsInOrder) {
  expectClassCounts(255, {-1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2, -1, 1, 7, 1, 1});
  expectIds(p255(), joined({{-1}, MANGANESE, {-1}, SODIUM}));
  std::vector<std::string> holds = {"-"};
  holds.insert(holds.end(), MANGANESE_DENSITY.size(), "DP");
  for (const char* h : {"P", "-", "S", "DPS", "S", "S"}) holds.push_back(h);
  expectHoldsAll(p255(), holds);
  expectNoSetsOf(p255(), joined({MANGANESE, SODIUM}), {VIS, VP, TC});
  expectNoSetsOf(p255(), {8075, 6539, 6540, 6541}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p255(), {6539, 6540, 6541}, {RES});
  expectLiquidIdentifiers(p255());
}

// The first separator closes the magnesium chloride group of the class
// before, the second stands between the manganese and sodium groups; each
// names the salts and elements of the groups beside it.
TEST(SaltMix2P255, ItsSeparatorsStandBetweenTheGroups) {
  const Mixtures both(254, 255);
  expectSeparatorsBetweenGroups(both);
  EXPECT_EQ(8842, both.record(both.count() - p255().count() - 1).getUniqueID());
  expectSeparatorNaming(p255().record(0), {"LiCl", "MgCl2", "MnCl2", " Mg ", " Li ", " Cl ", " Mn "});
  expectSeparatorNaming(p255().record(11), {"LiCl", "MnCl2", "NaCl", " Mn ", " Na "});
  EXPECT_FALSE(isSeparator(p255().record(p255().count() - 1)));
}

// In the manganese group the estimates alternate: a measured density with
// an estimated pair, or an estimated density with a measured pair; in the
// sodium group only the equimolar melt's surface tension is estimated.
// The expansion of an estimated density carries its own note alone.
TEST(SaltMix2P255, NotesAndSources) {
  expectNotedSets(p255(), RHO, {8072, 8073, 8074});
  expectNotedSets(p255(), RES, {5253, 5254, 5255, 5256, 5257, 5258});
  expectNotedSets(p255(), ST, {5259});
  for (long uid : {8072, 8073, 8074})
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(), str(p255().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  const std::vector<long> dense = joined({MANGANESE_DENSITY, {5259}});
  expectExpansionFromDensity(p255(), {dense.begin(), dense.end()});
  expectMeasuredOn(p255(), {});
  expectEutectics(p255(), {});
  expectVersionsAndSources(p255(), {{"878", 66}}, {{"1988", 66}});
}

TEST(SaltMix2P255, EachSetKeepsItsOwnRange) {
  expectOneRange(p255(), SODIUM, ST, 980, 1170);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p255(), {8072, 8073, 5257, 8074}, p, 950, 1020);
    expectOneRange(p255(), {5254, 5256, 5258}, p, 940, 1020);
    expectRanges(p255(), {{5253, p, 950, 1040}, {5255, p, 930, 1020}, {5259, p, 900, 1120}});
  }
  for (int p : {RES, SIGMA}) {
    expectRanges(p255(), {{5253, p, 913, 1076}, {8072, p, 899, 1052}, {5254, p, 897, 1049}, {5255, p, 889, 1039},
                          {5256, p, 881, 1029}, {8073, p, 871, 1016}, {5257, p, 874, 1016}, {8074, p, 878, 1016},
                          {5258, p, 905, 1020}, {8075, p, 934, 1024}, {5259, p, 920, 1130}});
  }
}

TEST(SaltMix2P255, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p255(), {{5253, RHO, LIQUID, 1000, 2.263, 1e-6},
                              {8074, RHO, LIQUID, 1000, 1.8250095, 1e-6},
                              {5253, SIGMA, LIQUID, 1000, 186.27093, 1e-6},
                              {8075, SIGMA, LIQUID, 1000, 591.72528, 1e-6},
                              {5259, SIGMA, LIQUID, 1000, 431.33906, 1e-6},
                              {6541, ST, LIQUID, 1100, 0.1172879, 1e-6}});
}

// As LiCl takes the place of MnCl2 the melts grow lighter and conduct
// more; with more LiCl in place of NaCl they hold a higher surface tension,
// toward molten LiCl's.
TEST(SaltMix2P255, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p255(), MANGANESE_DENSITY, RHO, 1000, -1);
  expectRunsAlong(p255(), MANGANESE, RES, 1000, -1);
  expectRunsAlong(p255(), SODIUM, ST, 1100, 1);
  expectPairFits(p255(), {});
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L, the mean coefficient printed to six decimals where the
// density is an estimate printed to eight.
TEST(SaltMix2P255, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p255(), joined({MANGANESE_DENSITY, {5259}}));
  expectDecimals(p255(), RHO, 6, {{8072, 8}, {8073, 8}, {8074, 8}});
  expectDecimals(p255(), MTE, 8, {{8072, 6}, {8073, 6}, {8074, 6}});
  for (int p : {DLL, CTE, RES}) expectDecimals(p255(), p, 8);
  expectDecimals(p255(), ST, 6);
}
