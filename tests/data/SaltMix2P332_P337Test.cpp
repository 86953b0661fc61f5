// zDefine2SaltMixP337: the lead chloride - lead sulfide melts from 60.68 to
// 97.21 mol % PbCl2, going on from the class before, eight with their
// conductance alone; after a separator, the lead chloride - rubidium
// chloride melts from 10 to 30.3 mol % PbCl2.  Its table of counts, the
// separators, the atoms, notes and the sets measured on a neighbouring melt,
// ranges kept as they stand, values worked from the quoted texts, the melts
// along their composition and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(337); }

}  // namespace

TEST(SaltMix2P337, AppendsItsRecordsInOrder) {
  expectClassCounts(337, {6, 6, 6, 2, 2, 2, 2, 2, 6, 2, 2, -1, 2, 7, 6, 7, 7});
  expectIds(melts(),
            {8440, 8441, 5876, 8442, 8443, 8444, 8445, 8446, 5877, 8447, 8448, -1, 8449, 5878, 8450, 6655, 5879});
  expectHoldsAll(melts(),
                 {"DP", "DP", "DP", "P", "P", "P", "P", "P", "DP", "P", "P", "-", "P", "DPS", "DP", "DPS", "DPS"});
  expectOpensWithTheGroupBefore(337);
  expectEndsWithTheGroupAfter(337);
  // From 67.29 to 83.97 mol % PbCl2, and at 89.42, 97.21 and 10 mol %
  // PbCl2 - RbCl, the pair alone.
  expectNoSetsOf(melts(), {8442, 8443, 8444, 8445, 8446, 8447, 8448, 8449}, {RHO, DLL, MTE, CTE, ST, VIS});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P337, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(11), {"PbCl2", "PbS", "RbCl", " Pb ", " Cl ", " Rb "});
  expectAtomsPer100Mol(melts(), {{8440, {{"Pb", 100}, {"Cl", 121.36}, {"S", 39.32}}},
                                 {8448, {{"Pb", 100}, {"Cl", 194.42}, {"S", 2.79}}},
                                 {8449, {{"Pb", 10}, {"Cl", 110}, {"Rb", 90}}},
                                 {5879, {{"Pb", 30.3}, {"Cl", 130.3}, {"Rb", 69.7}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P337, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 67);
  expectNotedSets(melts(), RHO, {8440, 8441, 8450, 6655});
  expectNotedSets(melts(), ST, {5878, 5879});
  expectNotedSets(melts(), RES, {5876, 5877, 5878, 6655, 5879});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P337, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8440, SIGMA, 970, 1170},
                         {8441, SIGMA, 850, 1110},
                         {5876, SIGMA, 850, 1120},
                         {8442, SIGMA, 850, 1130},
                         {8443, SIGMA, 850, 1110},
                         {8444, SIGMA, 850, 1110},
                         {8445, SIGMA, 790, 990},
                         {8446, SIGMA, 770, 970},
                         {5877, SIGMA, 774, 973.16},
                         {8447, SIGMA, 790, 990},
                         {8448, SIGMA, 790, 990},
                         {8449, SIGMA, 940, 1120}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P337, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8440, RHO, LIQUID, 1073, 5.07016694, 1e-6},
                               {8440, SIGMA, LIQUID, 1070, 95.3855114, 1e-6},
                               {8440, RES, LIQUID, 970, 0.0109703767, 1e-6},
                               {5878, ST, LIQUID, 952, 0.0970248552, 1e-6},
                               {5879, RHO, LIQUID, 1070, 2.87547, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P337, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5878, 8450, 6655, 5879}, RHO, 1050, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P337, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {8440, 8441, 5876, 5877, 5878, 8450, 6655, 5879}, {});
  expectExpansionOfItsDensityLine(melts(), {8440, 8441, 5876, 5877, 5878, 8450, 6655, 5879});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, CTE, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 8, {{8440, 6}, {8441, 6}, {8450, 6}});
}
