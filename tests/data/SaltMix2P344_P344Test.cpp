// zDefine2SaltMixP344: the 80 mol % rubidium chloride - zinc chloride melt,
// going on with the group the class before opens, and, each after a
// separator, rubidium nitrate with thallium nitrate, the equimolar rubidium
// sulfate - thallium sulfate melt and antimony tribromide with antimony
// triiodide, a group the next class goes on with.  Its table of counts,
// groups and separators, the atoms of each melt, notes, ranges kept as they
// stand, values worked from the quoted texts and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p344Melts() {
  static const Mixtures m(344, 344, 41);
  return m;
}

const std::vector<long> NITRATES = {5925, 5926, 5927, 5928};
// In the order the class appends them (not that of their IDs).
const std::vector<long> HALIDES = {8489, 8490, 5930, 8491, 5931, 8492, 5932};

}  // namespace

TEST(SaltMix2P344, AppendsItsRecordsInOrder) {
  expectClassCounts(344, {4, -1, 6, 6, 6, 6, -1, 2, -1, 2, 2, 6, 6, 6, 6, 6});
  expectIds(p344Melts(), joined({{5924, -1}, NITRATES, {-1, 8488, -1}, HALIDES}));
  expectHoldsAll(p344Melts(), {"D", "-", "DP", "DP", "DP", "DP", "-", "P", "-", "P", "P", "DP", "DP", "DP", "DP",
                               "DP"});
  expectNoSetsOf(p344Melts(), {5924}, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(p344Melts(), {8488, 8489, 8490}, {RHO, DLL, MTE, CTE, VIS, ST});
  for (long i = 0; i < p344Melts().count(); ++i) EXPECT_NE(5929, p344Melts().record(i).getUniqueID());
}

// The class opens with a chloride melt and ends with a bromide - iodide
// one; the separators on either side of the sulfate melt carry one text,
// which names the nitrates and the bromide - iodide salts but not the
// sulfates.
TEST(SaltMix2P344, ItsGroupsAndSeparators) {
  expectOpensWithTheGroupBefore(344);
  expectEndsWithTheGroupAfter(344);
  expectSeparatorsBetweenGroups(p344Melts(), {6, 8});
  expectSeparatorNaming(p344Melts().record(1), {"RbCl", "ZnCl2", "RbNO3", "TlNO3", " Zn ", " Rb ", " N ", " Tl"});
  EXPECT_EQ(str(p344Melts().record(6).getElementFamily()), str(p344Melts().record(8).getElementFamily()));
  expectSeparatorNaming(p344Melts().record(6), {"RbNO3", "TlNO3", "SbBr3", "SbI3", " Sb ", " Br ", " I "});
  expectSeparatorLeavingOut(p344Melts().record(6), {"Rb2SO4", "Tl2SO4", " S "});
}

// Each atom amount is the two salts' atoms added.
TEST(SaltMix2P344, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p344Melts(), {{5924, {{"Rb", 80}, {"Cl", 120}, {"Zn", 20}}},
                                     {5925, {{"Rb", 20}, {"N", 100}, {"O", 300}, {"Tl", 80}}},
                                     {5928, {{"Rb", 80}, {"N", 100}, {"O", 300}, {"Tl", 20}}},
                                     {8488, {{"Rb", 100}, {"S", 100}, {"O", 400}, {"Tl", 100}}},
                                     {8489, {{"Sb", 100}, {"Br", 15}, {"I", 285}}},
                                     {5932, {{"Sb", 100}, {"Br", 180}, {"I", 120}}}});
  EXPECT_EQ("SALTS Rb S O Tl", str(p344Melts().byId(8488).getElementFamily()));
}

// Only the densities of 30 and 50 mol % SbBr3 are estimated from the melts
// beside them; no pair carries a note of its own, no melt a melting point.
TEST(SaltMix2P344, NotesSourcesAndVersions) {
  expectNotedSets(p344Melts(), RHO, {8491, 8492});
  expectNotedSets(p344Melts(), RES, {});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(p344Melts().at(8491, DLL, LIQUID).getNote()));
  EXPECT_EQ("calculated as the reciprocal of the conductivity", str(p344Melts().at(8488, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p344Melts().at(8488, SIGMA, LIQUID).getNote()));
  expectEutectics(p344Melts(), {});
  expectVersionsAndSources(p344Melts(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p344Melts());
}

// Each pair keeps its own range beside its density's.
TEST(SaltMix2P344, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p344Melts(), {5924}, p, 860, 950);
    expectOneRange(p344Melts(), {5925}, p, 493, 613.16);
    expectOneRange(p344Melts(), {5930, 8491}, p, 430, 550);
    expectOneRange(p344Melts(), {5931, 8492, 5932}, p, 370, 550);
  }
  expectRanges(p344Melts(), {{5925, RES, 490, 610},
                             {5928, SIGMA, 540, 620},
                             {8488, RES, 1120, 1190},
                             {8489, SIGMA, 460, 520},
                             {8492, RES, 410, 520},
                             {5932, SIGMA, 400, 520}});
}

TEST(SaltMix2P344, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p344Melts(), {{5925, RHO, LIQUID, 550, 4.326, 1e-9},
                                   {5925, DLL, LIQUID, 613.16, 0.0155094642, 1e-9},
                                   {5925, RES, LIQUID, 550, 0.0210142, 2e-6},
                                   {5925, SIGMA, LIQUID, 550, 47.5868, 2e-6},
                                   {8491, RHO, LIQUID, 500, 3.73825, 1e-9},
                                   {8488, SIGMA, LIQUID, 1150, 120.406454, 1e-7}});
}

// Rubidium nitrate lightens the melt and lowers its conductance.
TEST(SaltMix2P344, TheNitratesRunWithRubidiumNitrate) {
  expectRunsAlong(p344Melts(), NITRATES, RHO, 560, -1);
  expectRunsAlong(p344Melts(), NITRATES, SIGMA, 560, -1);
}

// Cubic dL/L but for the bromide - iodide melts, whose coefficient the
// correlations fitted apart from their quartic; the mean coefficient of the
// estimated densities printed to six decimals.
TEST(SaltMix2P344, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p344Melts(), {5930, 8491, 5931, 8492, 5932});
  for (int p : {DLL, CTE, RES}) expectDecimals(p344Melts(), p, 8);
  expectDecimals(p344Melts(), RHO, 6);
  expectDecimals(p344Melts(), MTE, 8, {{8491, 6}, {8492, 6}});
}
