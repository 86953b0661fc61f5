// zDefine2SaltMixP162: the potassium bromide - lead(II) bromide melts from
// 18 to 70 mol % KBr, no separator; its table of counts, notes and
// sources, the pair measured on the 30.9 mol % KBr melt, the compositions,
// values worked from the texts, ranges, the expansion computed from each
// density (the 18 and 20 mol % KBr melts' as the compilation prints it)
// and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p162() {
  static const Mixtures m(162, 162, 91);
  return m;
}

// In order of the KBr content; the unique IDs do not rise with it.
const std::vector<long> PBBR2 = {7727, 4570, 4571, 4572, 4573, 4574, 7728, 4575, 7729, 4576, 7730, 4577};
// The melts whose density is estimated from their neighbours.
const std::set<long> ESTIMATED_DENSITY = {7727, 7728, 7729, 7730};
// The melts whose conductance is.
const std::set<long> ESTIMATED_PAIR = {4570, 4571, 4573, 4574, 4575, 4576, 4577};

/// The molecular weight a composition text ends with.
double molecularWeightOf(const std::string& composition) {
  const size_t at = composition.find("MW =");
  return at == std::string::npos ? 0 : std::stod(composition.substr(at + 4));
}

}  // namespace

TEST(SaltMix2P162, AppendsItsRecordsInOrder) {
  expectClassCounts(162, std::vector<int>(PBBR2.size(), 6));
  expectIds(p162(), PBBR2);
  expectHoldsAll(p162(), std::vector<std::string>(PBBR2.size(), "DP"));
  expectSeparatorsBetweenGroups(p162());
}

TEST(SaltMix2P162, NotesSourcesAndVersions) {
  expectNotedSets(p162(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p162(), RES, ESTIMATED_PAIR);
  expectExpansionFromDensity(p162(), {PBBR2.begin(), PBBR2.end()});
  expectEutectics(p162(), {});
  expectVersionsAndSources(p162(), {{"878", 72}}, {{"1988", 72}});
  expectPairFits(p162(), {});
}

// The 30 mol % KBr melt's pair was measured on the melt of 30.9 mol % KBr:
// both sets carry that melt's composition (MW 290.37 g/mol) and name it,
// the record keeps its own (the 18 mol % KBr melt's is 322.37 g/mol).
TEST(SaltMix2P162, ThePairOfThirtyMolPercentIsTheNeighboursMelt) {
  expectMeasuredOn(p162(), {{4572, RES, 30.9, true}});
  for (int p : {RES, SIGMA}) {
    EXPECT_NEAR(290.37, molecularWeightOf(str(p162().at(4572, p, LIQUID).getComposition())), 1e-9) << p;
  }
  EXPECT_NEAR(322.37, p162().byId(7727).getMolecularWeight(), 1e-9);
  EXPECT_GT(p162().byId(4572).getMolecularWeight(), 290.37);
  expectAtomAmounts(p162(), 7727, {{"K", 18}, {"Br", 182}, {"Pb", 82}});
}

// The printed expansion of 18 mol % KBr at 1000 K; the pairs at the ends
// of their ranges.
TEST(SaltMix2P162, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p162(), {{7727, RES, LIQUID, 840, 0.00878043953, 1e-8},
                              {4572, RES, LIQUID, 660, 0.0164840031, 1e-8},
                              {4571, SIGMA, LIQUID, 1128.16, 1 / 0.00584117186, 1e-8},
                              {4577, RES, LIQUID, 1166, 0.00619325023, 1e-8},
                              {7727, RHO, LIQUID, 900, 4.825828, 1e-9},
                              {4577, RHO, LIQUID, 900, 3.24321, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p162().at(4570, DLL, LIQUID), DLL, 660), 5e-11);
}

// The pairs keep ranges of their own, some starting below the density's.
TEST(SaltMix2P162, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p162(), {7727, 4570}, p, 660, 1000);
  for (int p : {RHO, MTE}) expectOneRange(p162(), {7730, 4577}, p, 840, 1020);
  expectRanges(p162(), {{4571, RES, 742, 1128.16},
                        {4572, RHO, 680, 1000},
                        {4572, SIGMA, 660, 1100},
                        {7729, CTE, 700, 1020},
                        {7729, RES, 680, 1120},
                        {4574, DLL, 660, 1040}});
}

// Quartic dL/L where the density is estimated, cubic elsewhere with the
// coefficient its derivative; all within 4e-4 of the formulas.
TEST(SaltMix2P162, ExpansionFollowsEachDensity) {
  expectExpansionWithinStatedBounds(p162(), PBBR2, 4e-4, 4e-4, 4e-4);
  expectExpansionPrinted(p162(), PBBR2, ESTIMATED_DENSITY, ESTIMATED_DENSITY, 2e-12);
}

// KBr makes the lead bromide melts lighter.
TEST(SaltMix2P162, TheMeltsRunAsTheirMakeUpGoes) { expectRunsAlong(p162(), PBBR2, RHO, 900, -1); }
