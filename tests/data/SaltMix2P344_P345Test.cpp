// zDefine2SaltMixP345: antimony tribromide with antimony triiodide from 70
// to 95 mol % SbBr3, going on with the group the class before ends with,
// and, after a separator, antimony trichloride with antimony
// pentachloride, a group the next classes go on with.  Its table of
// counts, groups, the chlorine amounts worked in double arithmetic, notes,
// ranges, values worked from the quoted texts and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p345Melts() {
  static const Mixtures m(345, 345, 19);
  return m;
}

const std::vector<long> HALIDES = {8493, 5933, 8494, 8495};
const std::vector<long> CHLORIDES = {5934, 5935, 5936, 5937, 5938, 5939, 5940, 5941};

}  // namespace

TEST(SaltMix2P345, AppendsItsRecordsInOrder) {
  expectClassCounts(345, {6, 6, 2, 2, -1, 5, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p345Melts(), joined({HALIDES, {-1}, CHLORIDES}));
  expectHoldsAll(p345Melts(), {"DP", "DP", "P", "P", "-", "DV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectNoSetsOf(p345Melts(), HALIDES, {VIS, ST});
  expectNoSetsOf(p345Melts(), {8494, 8495}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p345Melts(), {5934}, {RES, SIGMA});
}

TEST(SaltMix2P345, ItsGroupsAndSeparator) {
  expectOpensWithTheGroupBefore(345);
  expectEndsWithTheGroupAfter(345);
  expectSeparatorsBetweenGroups(p345Melts());
  expectSeparatorNaming(p345Melts().record(4), {"SbBr3", "SbI3", "SbCl3", "SbCl5", " Br ", " I ", " Sb ", " Cl"});
}

// The chlorine of x SbCl3 - y SbCl5 is 3x + 5y worked in double
// arithmetic, one unit of the last place off the two-decimal sum for two
// of the melts.
TEST(SaltMix2P345, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p345Melts(), {{8493, {{"Sb", 100}, {"Br", 210}, {"I", 90}}},
                                     {8495, {{"Sb", 100}, {"Br", 285}, {"I", 15}}},
                                     {5934, {{"Sb", 100}, {"Cl", 491.04}}},
                                     {5941, {{"Sb", 100}, {"Cl", 406.08}}}});
  expectComposedFrom(p345Melts(), 5934, {{50, 100}, {16, 3 * 4.48 + 5 * 95.52}});
  expectComposedFrom(p345Melts(), 5935, {{50, 100}, {16, 3 * 25.77 + 5 * 74.23}});
}

// The 70 mol % SbBr3 density and the pairs of 33.4 to 46.5 mol % SbCl3 are
// estimated from the melts beside them.
TEST(SaltMix2P345, NotesSourcesAndVersions) {
  expectNotedSets(p345Melts(), RHO, {8493});
  expectNotedSets(p345Melts(), RES, {5936, 5937, 5938, 5939, 5940});
  expectNotedSets(p345Melts(), VIS, {});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS),
            str(p345Melts().at(5936, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
            str(p345Melts().at(5936, RES, LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY),
            str(p345Melts().at(5935, RES, LIQUID).getNote()));
  expectEutectics(p345Melts(), {});
  expectVersionsAndSources(p345Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p345Melts());
}

// The chlorides' viscosities span 323 to 353.16 K, their densities and
// pairs 325 to 350 K.
TEST(SaltMix2P345, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p345Melts(), {8493, 5933}, p, 380, 550);
    expectOneRange(p345Melts(), CHLORIDES, p, 325, 350);
  }
  expectOneRange(p345Melts(), CHLORIDES, VIS, 323, 353.16);
  expectRanges(p345Melts(), {{8493, RES, 390, 520}, {8495, SIGMA, 380, 520}, {5941, RES, 325, 350}});
}

// The chloride melts conduct some 1e-3 S/m, the correlations' own.
TEST(SaltMix2P345, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p345Melts(), {{5936, RES, LIQUID, 340, 878.764962, 1e-8},
                                   {5936, SIGMA, LIQUID, 340, 0.00113796071, 1e-8},
                                   {5934, RHO, LIQUID, 340, 2.272366, 1e-9},
                                   {5934, DLL, LIQUID, 350, 0.00835768435, 1e-9},
                                   {5934, VIS, LIQUID, 340, 0.0012068549, 1e-8},
                                   {8493, RHO, LIQUID, 450, 3.566, 1e-9}});
}

// Cubic dL/L for the chlorides, quartics with a coefficient fitted apart
// for the bromide - iodide melts; the mean coefficient of the estimated
// density printed to six decimals.
TEST(SaltMix2P345, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p345Melts(), {8493, 5933});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p345Melts(), p, 8);
  expectDecimals(p345Melts(), RHO, 6);
  expectDecimals(p345Melts(), MTE, 8, {{8493, 6}});
}
