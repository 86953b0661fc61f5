// zDefine2SaltMixP348: tin(II) chloride with zinc chloride from 20 to 90
// mol % SnCl2, going on with the melt the class before ends with; after a
// separator, tin(IV) chloride with titanium(IV) chloride, liquid at room
// temperature; after a second, the first thallium bromide - thallium
// chloride melts.  Its table of counts, groups and separators, the names
// without formula markup, atoms, notes, ranges, values worked from the
// quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p348Melts() {
  static const Mixtures m(348, 348, 31);
  return m;
}

const std::vector<long> TIN_ZINC = {5955, 5956, 5957, 5958, 5959, 5960, 5961, 5962};
const std::vector<long> TETRACHLORIDES = {5963, 5964, 5965, 5966};

}  // namespace

TEST(SaltMix2P348, AppendsItsRecordsInOrder) {
  expectClassCounts(348, {4, 4, 4, 4, 4, 4, 4, 4, -1, 5, 5, 5, 5, -1, 1, 5});
  expectIds(p348Melts(), joined({TIN_ZINC, {-1}, TETRACHLORIDES, {-1, 8909, 5969}}));
  expectHoldsAll(p348Melts(), {"D", "D", "D", "D", "D", "D", "D", "D", "-", "DV", "DV", "DV", "DV", "-", "V", "DV"});
  expectNoSetsOf(p348Melts(), joined({TIN_ZINC, TETRACHLORIDES, {8909, 5969}}), {RES, SIGMA, ST});
  expectNoSetsOf(p348Melts(), {8909}, {RHO, DLL, MTE, CTE});
}

// The thallium halides' names carry no formula markup (neither formula
// has a digit); each separator names the salts on either side of it.
TEST(SaltMix2P348, ItsGroupsSeparatorsAndNames) {
  expectOpensWithTheGroupBefore(348);
  expectEndsWithTheGroupAfter(348);
  expectSeparatorsBetweenGroups(p348Melts());
  expectSeparatorNaming(p348Melts().record(8), {"SnCl2", "ZnCl2", "SnCl4", "TiCl4", " Zn ", " Sn ", " Ti "});
  expectSeparatorNaming(p348Melts().record(13), {"SnCl4", "TiCl4", "TlBr", "TlCl", " Ti ", " Tl ", " Br "});
  EXPECT_EQ("8.7 TlBr - 91.3 TlCl (mol %)", str(p348Melts().byId(8909).getFullName()));
  EXPECT_EQ("10 TlBr - 90 TlCl (mol %)", str(p348Melts().byId(5969).getFullName()));
  expectAtomsPer100Mol(p348Melts(), {{5955, {{"Sn", 20}, {"Cl", 200}, {"Zn", 80}}},
                                     {5966, {{"Sn", 80}, {"Cl", 400}, {"Ti", 20}}},
                                     {8909, {{"Tl", 100}, {"Br", 8.7}, {"Cl", 91.3}}}});
}

// Only the viscosity of 10 mol % TlBr is estimated from the melts beside
// it.
TEST(SaltMix2P348, NotesSourcesAndVersions) {
  expectNotedSets(p348Melts(), RHO, {});
  expectNotedSets(p348Melts(), VIS, {5969});
  expectEutectics(p348Melts(), {});
  expectVersionsAndSources(p348Melts(), {{"878", 58}}, {{"1988", 58}});
  expectLiquidIdentifiers(p348Melts());
}

// The viscosities keep ranges of their own beside the densities'.
TEST(SaltMix2P348, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p348Melts(), {5955, 5956}, p, 560, 630);
    expectOneRange(p348Melts(), {5959, 5961}, p, 540, 620);
    expectOneRange(p348Melts(), {5962}, p, 550, 610);
    expectOneRange(p348Melts(), TETRACHLORIDES, p, 295, 330);
    expectOneRange(p348Melts(), {5969}, p, 786, 923.16);
  }
  expectOneRange(p348Melts(), TETRACHLORIDES, VIS, 293, 333.16);
  expectRanges(p348Melts(), {{8909, VIS, 733, 1073.16}, {5969, VIS, 733, 1088.71}});
}

TEST(SaltMix2P348, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p348Melts(), {{5955, RHO, LIQUID, 600, 2.6922, 1e-9},
                                   {5955, DLL, LIQUID, 630, 6.10368062e-3, 1e-8},
                                   {5963, VIS, LIQUID, 300, 7.92207615e-4, 1e-8}});
}

// Tin(II) chloride weighs the tin - zinc melts down, tin(IV) chloride the
// tetrachlorides, and makes the latter more viscous.
TEST(SaltMix2P348, TheMeltsRunWithTheirTinChloride) {
  expectRunsAlong(p348Melts(), TIN_ZINC, RHO, 580, 1);
  expectRunsAlong(p348Melts(), TETRACHLORIDES, RHO, 300, 1);
  expectRunsAlong(p348Melts(), TETRACHLORIDES, VIS, 300, 1);
}

TEST(SaltMix2P348, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p348Melts(), {});
  for (int p : {DLL, MTE, CTE, VIS}) expectDecimals(p348Melts(), p, 8);
  expectDecimals(p348Melts(), RHO, 6);
}
