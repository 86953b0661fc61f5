// zDefine2SaltMixP352: thallium chloride with zinc sulfate from 36.98 to 64
// mol % TlCl, going on with the group the class before opens, and, after a
// separator, thallium nitrite with thallium nitrate from 20 to 40 mol %
// TlNO2.  Its table of counts, groups, atoms, notes, ranges, values worked
// from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p352Melts() {
  static const Mixtures m(352, 352, 29);
  return m;
}

const std::vector<long> ZINC_SULFATE = {6001, 6002, 6003, 8507, 8508};
const std::vector<long> NITRITES = {6005, 8509, 8510};

}  // namespace

TEST(SaltMix2P352, AppendsItsRecordsInOrder) {
  expectClassCounts(352, {6, 6, 6, 2, 2, -1, 6, 6, 6});
  expectIds(p352Melts(), joined({ZINC_SULFATE, {-1}, NITRITES}));
  expectHoldsAll(p352Melts(), {"DP", "DP", "DP", "P", "P", "-", "DP", "DP", "DP"});
  expectNoSetsOf(p352Melts(), {8507, 8508}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p352Melts(), joined({ZINC_SULFATE, NITRITES}), {VIS, ST});
}

TEST(SaltMix2P352, ItsGroupsSeparatorAndAtoms) {
  expectOpensWithTheGroupBefore(352);
  expectEndsWithTheGroupAfter(352);
  expectSeparatorsBetweenGroups(p352Melts());
  expectSeparatorNaming(p352Melts().record(5), {"TlCl", "ZnSO4", "TlNO2", "TlNO3", " Zn ", " S ", " Tl ", " N "});
  expectAtomsPer100Mol(p352Melts(), {{6002, {{"Tl", 43.1}, {"Cl", 43.1}, {"Zn", 56.9}, {"S", 56.9}, {"O", 227.6}}},
                                     {8508, {{"Tl", 64}, {"Cl", 64}, {"Zn", 36}, {"S", 36}, {"O", 144}}},
                                     {8509, {{"Tl", 100}, {"N", 100}, {"O", 274}}}});
}

TEST(SaltMix2P352, NotesSourcesAndVersions) {
  expectNotedSets(p352Melts(), RHO, {8509, 8510});
  expectNotedSets(p352Melts(), RES, {6001, 6002, 6005});
  expectDecimals(p352Melts(), MTE, 8, {{8509, 6}, {8510, 6}});
  expectEutectics(p352Melts(), {});
  expectVersionsAndSources(p352Melts(), {{"878", 40}}, {{"1988", 40}});
  expectLiquidIdentifiers(p352Melts());
}

// The nitrite pairs start below their densities and end above them.
TEST(SaltMix2P352, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p352Melts(), {6001, 6002}, p, 720, 770);
    expectOneRange(p352Melts(), {6003}, p, 750, 770);
    expectOneRange(p352Melts(), NITRITES, p, 513, 553.16);
  }
  expectOneRange(p352Melts(), ZINC_SULFATE, RES, 720, 820);
  expectOneRange(p352Melts(), {6005}, SIGMA, 482, 554);
  expectOneRange(p352Melts(), {8509, 8510}, RES, 473, 554);
}

// Thallium chloride raises the sulfate melts' conductance, thallium
// nitrite the nitrate melts'.
TEST(SaltMix2P352, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p352Melts(), {{6005, RHO, LIQUID, 513, 4.869763, 1e-9},
                                   {6005, RHO, LIQUID, 553.16, 4.79952316, 1e-9}});
  expectRunsAlong(p352Melts(), ZINC_SULFATE, SIGMA, 770, 1);
  expectRunsAlong(p352Melts(), NITRITES, SIGMA, 540, 1);
}

TEST(SaltMix2P352, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p352Melts(), {});
  for (int p : {DLL, CTE, RES}) expectDecimals(p352Melts(), p, 8);
  expectDecimals(p352Melts(), RHO, 6);
}
