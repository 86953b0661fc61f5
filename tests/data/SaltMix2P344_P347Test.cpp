// zDefine2SaltMixP347: antimony trichloride with antimony pentachloride
// from 80.8 to 96.34 mol % SbCl3, ending the group zDefine2SaltMixP345
// opens, and, after a separator, the 10 mol % tin(II) chloride - zinc
// chloride melt, a group the next class goes on with.  Its table of
// counts, the one melt that stores its viscosity before its pair, groups,
// atoms, notes, ranges, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p347Melts() {
  static const Mixtures m(347, 347, 23);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> CHLORIDES = {5950, 8498, 5951, 8499, 8908, 8500, 5952, 8501, 5953, 8502};

}  // namespace

TEST(SaltMix2P347, AppendsItsRecordsInOrder) {
  expectClassCounts(347, {7, 7, 7, 7, 7, 7, 7, 7, 7, 3, -1, 4});
  expectIds(p347Melts(), joined({CHLORIDES, {-1, 5954}}));
  expectHoldsAll(p347Melts(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "PV", "-", "D"});
  expectNoSetsOf(p347Melts(), {8502}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p347Melts(), {5954}, {RES, SIGMA, VIS});
}

TEST(SaltMix2P347, ItsGroupsAndSeparator) {
  expectOpensWithTheGroupBefore(347);
  expectEndsWithTheGroupAfter(347);
  expectSeparatorsBetweenGroups(p347Melts());
  expectSeparatorNaming(p347Melts().record(10), {"SbCl3", "SbCl5", "SnCl2", "ZnCl2", " Sb ", " Sn ", " Cl ", " Zn"});
}

// 3x + 5y in double arithmetic: 324.46000000000004 for 87.77 mol % SbCl3
// and 314.64000000000004 for 92.68; Sn x, Cl 200, Zn y for the tin melt.
TEST(SaltMix2P347, EachMeltCarriesItsOwnAtoms) {
  expectComposedFrom(p347Melts(), 8908, {{50, 100}, {16, 3 * 87.77 + 5 * 12.23}});
  expectComposedFrom(p347Melts(), 5952, {{50, 100}, {16, 3 * 92.68 + 5 * 7.32}});
  expectComposedFrom(p347Melts(), 5954, {{49, 10}, {16, 200}, {29, 90}});
  expectAtomsPer100Mol(p347Melts(), {{8502, {{"Sb", 100}, {"Cl", 307.32}}}});
}

// The estimated densities carry estimated viscosities too, but 87.77 mol
// %; 96.34 mol % has no density and an estimated viscosity; the pairs are
// noted on records of their own.
TEST(SaltMix2P347, NotesSourcesAndVersions) {
  expectNotedSets(p347Melts(), RHO, {8498, 8499, 8908, 8500, 8501});
  expectNotedSets(p347Melts(), VIS, {8498, 8499, 8500, 8501, 8502});
  expectNotedSets(p347Melts(), RES, {5950, 5951, 5952});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
            str(p347Melts().at(5950, RES, LIQUID).getNote()));
  expectEutectics(p347Melts(), {});
  expectVersionsAndSources(p347Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p347Melts());
}

// The estimated viscosities end at 354 K, the others at 353.16 K (that of
// 87.77 mol % too); the tin melt's density spans 570 to 620 K.
TEST(SaltMix2P347, EachSetKeepsItsOwnRange) {
  const std::vector<long> withDensity = {5950, 8498, 5951, 8499, 8908, 8500, 5952, 8501, 5953};
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p347Melts(), withDensity, p, 325, 350);
    expectOneRange(p347Melts(), {5954}, p, 570, 620);
  }
  expectOneRange(p347Melts(), CHLORIDES, RES, 325, 350);
  expectOneRange(p347Melts(), {8498, 8499, 8500, 8501, 8502}, VIS, 323, 354);
  expectOneRange(p347Melts(), {5950, 5951, 8908, 5952, 5953}, VIS, 323, 353.16);
}

// The densities of 80.8 to 81.75 mol % SbCl3 meet at 350 K.
TEST(SaltMix2P347, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p347Melts(), {{8502, RES, LIQUID, 325, 45.9626888, 1e-8},
                                   {8502, SIGMA, LIQUID, 325, 0.0217567777, 1e-8},
                                   {5954, RHO, LIQUID, 570, 2.62536, 1e-9},
                                   {5954, RHO, LIQUID, 620, 2.59276, 1e-9},
                                   {5950, RHO, LIQUID, 350, 2.608965, 1e-9},
                                   {8498, RHO, LIQUID, 350, 2.608965, 1e-7},
                                   {5951, RHO, LIQUID, 350, 2.608965, 1e-9}});
}

TEST(SaltMix2P347, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p347Melts(), {});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p347Melts(), p, 8);
  expectDecimals(p347Melts(), MTE, 8, {{8498, 6}, {8499, 6}, {8908, 6}, {8500, 6}, {8501, 6}});
}
