// zDefine3SaltMixP08: the last potassium chloride - potassium hydroxide -
// potassium carbonate melts, going on with the group the class before
// opens, and, after a separator, the first potassium chloride - lithium
// chloride - lead chloride melts, a group the class after goes on with.
// Its table of counts, its groups and separator, the atoms of each melt,
// the pair measured on a neighbouring melt, sources and versions, ranges
// kept as they stand, values worked from the quoted texts, the expansion
// of each density and the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p08Melts() {
  static const Mixtures m = alone(8);
  return m;
}

// In rising KCl content (not in the order of their IDs).
const std::vector<long> HYDROXIDE = {4620, 7767, 4621, 7768, 8776, 4622, 7769, 7770};
const std::vector<long> LEAD = {4670, 4671, 4672, 4673, 4674, 4675, 4676};

}  // namespace

TEST(SaltMix3P08, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(8, {6, 2, 6, 2, 1, 4, 2, 2, -1, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p08Melts(), joined({HYDROXIDE, {-1}, LEAD}));
  expectHoldsAll(p08Melts(), {"DP", "P", "DP", "P", "V", "D", "P", "P", "-", "DS", "DS", "DS", "DS", "DS", "DS", "DS"});
  expectNoSetsOf(p08Melts(), LEAD, {RES, SIGMA, VIS, HCAP, SPH});
  expectNoSetsOf(p08Melts(), HYDROXIDE, {ST, HCAP, SPH});
}

// Each group is one system in rising KCl (and, at equal KCl, LiCl)
// content; the class opens and ends in the middle of a group.
TEST(SaltMix3P08, ItsGroupsAndSeparator) {
  expectGroupsOfOneSystem(p08Melts());
  for (const std::vector<long>* group : {&HYDROXIDE, &LEAD}) {
    for (size_t i = 1; i < group->size(); ++i) {
      const std::vector<Salt> a = saltsOf(str(p08Melts().byId((*group)[i - 1]).getFullName()));
      const std::vector<Salt> b = saltsOf(str(p08Melts().byId((*group)[i]).getFullName()));
      EXPECT_TRUE(b[0].molPercent > a[0].molPercent ||
                  (b[0].molPercent == a[0].molPercent && b[1].molPercent > a[1].molPercent))
          << (*group)[i];
    }
  }
  expectSeparatorNaming(p08Melts().record(8), {" Pb ", " Li ", "PbCl2", "K2CO3"});
  expectTernaryOpensWithTheGroupBefore(8);
  expectTernaryEndsWithTheGroupAfter(8);
}

TEST(SaltMix3P08, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p08Melts(), {{4620, {{"K", 101.7}, {"Cl", 3.85}, {"O", 99.55}, {"H", 94.45}, {"C", 1.7}}},
                                    {8776, {{"K", 102.1}, {"Cl", 8.9}, {"O", 95.3}, {"H", 89}, {"C", 2.1}}},
                                    {4670, {{"K", 5}, {"Cl", 180}, {"Li", 15}, {"Pb", 80}}}});
  expectAtomsInOrder(p08Melts(), {{7770, {"K", "Cl", "O", "H", "C"}}, {4676, {"K", "Cl", "Li", "Pb"}}});
  for (long i = 0; i < p08Melts().count(); ++i) {
    EXPECT_EQ(0.0, p08Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p08Melts().record(i).getMaterialNote())) << i;
  }
}

// The 3.85 mol % KCl melt's pair was measured on the 3.9 mol % melt: both
// sets carry its composition and name it; its density neither.
TEST(SaltMix3P08, TheFirstPairIsOfTheMeltBesideIt) {
  const Material& m = p08Melts().byId(4620);
  const BlockOfData& res = p08Melts().at(4620, RES, LIQUID);
  const BlockOfData& sigma = p08Melts().at(4620, SIGMA, LIQUID);
  expectMeasuredOnNeighbour(m, sigma);
  expectCompositionOf(str(sigma.getComposition()), "3.9 KCl - 94.4 KOH - 1.7 CC(K2CO3)CC (mol %)");
  EXPECT_EQ(str(sigma.getComposition()), str(res.getComposition()));
  EXPECT_EQ(str(sigma.getNote()) + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(res.getNote()));
  for (int p : {RHO, DLL, MTE, CTE}) {
    EXPECT_EQ("", str(p08Melts().at(4620, p, LIQUID).getComposition())) << p;
  }
  EXPECT_EQ("", str(p08Melts().at(4620, RHO, LIQUID).getNote()));
}

// Every set is the correlations' own (878); every pair gives the
// conductivity as the resistivity's reciprocal.
TEST(SaltMix3P08, NotesSourcesAndVersions) {
  expectVersionsAndSources(p08Melts(), {{"878", 60}}, {{"1988", 60}});
  for (int p : {RHO, ST, VIS}) expectNotedSets(p08Melts(), p, {});
  for (long uid : {7767, 4621, 7768, 7769, 7770}) {
    const BlockOfData& res = p08Melts().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p08Melts().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(), str(res.getNote())) << uid;
    EXPECT_EQ("", str(sigma.getNote())) << uid;
    EXPECT_DOUBLE_EQ(1 / valueAt(res, RES, 750), valueAt(sigma, SIGMA, 750)) << uid;
  }
  expectLiquidIdentifiers(p08Melts());
}

// The 9 mol % KCl melt's density ends at 800 K, every other set of the
// group at 860 K; the lead chloride melts' sets share 723 to 1073.16 K.
TEST(SaltMix3P08, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p08Melts(), {4622}, p, 680, 800);
    expectOneRange(p08Melts(), {4620, 4621}, p, 680, 860);
    expectOneRange(p08Melts(), LEAD, p, 723, 1073.16);
  }
  expectOneRange(p08Melts(), {4620, 7767, 4621, 7768, 7769, 7770}, RES, 680, 860);
  expectOneRange(p08Melts(), {8776}, VIS, 680, 860);
  expectOneRange(p08Melts(), LEAD, ST, 723, 1073.16);
}

// The 3.85 mol % KCl melt conducts 257 S/m at 800 K; 5 KCl - 15 LiCl - 80
// PbCl2 weighs 4.456 g/cm3 there.
TEST(SaltMix3P08, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p08Melts(), {{4620, RES, LIQUID, 800, 3.8877545e-3, 1e-6},
                                  {8776, VIS, LIQUID, 800, 6.3131073e-4, 1e-6},
                                  {4670, RHO, LIQUID, 800, 4.456, 1e-7},
                                  {4622, RHO, LIQUID, 800, 1.6812, 1e-7},
                                  {4676, ST, LIQUID, 1073.16, 0.10541785, 1e-6}});
}

// The expansion is derived here, cubics throughout.
TEST(SaltMix3P08, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{4620, 3}, {4621, 3}, {4622, 3}};
  for (long uid : LEAD) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p08Melts(), degrees);
}

TEST(SaltMix3P08, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p08Melts()); }
