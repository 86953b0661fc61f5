// zDefine2SaltMixP339: lead chloride - rubidium chloride at 85 and 96.04 mol
// % PbCl2, closing their group; after a separator, the lead chloride -
// thallium chloride melts from 10 to 60 mol % PbCl2.  Its table of counts,
// the separators, the atoms, notes and the sets measured on a neighbouring
// melt, ranges kept as they stand, values worked from the quoted texts, the
// melts along their composition and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(339); }

}  // namespace

TEST(SaltMix2P339, AppendsItsRecordsInOrder) {
  expectClassCounts(339, {7, 7, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(melts(), {8453, 6661, -1, 5883, 8454, 5884, 8455, 5885, 5886, 8456, 5887, 5888});
  expectHoldsAll(melts(), {"DPS", "DPS", "-", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectOpensWithTheGroupBefore(339);
  expectEndsWithTheGroupAfter(339);
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P339, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(2), {"PbCl2", "RbCl", "TlCl", " Pb ", " Cl ", " Tl "});
  expectAtomsPer100Mol(melts(), {{8453, {{"Pb", 85}, {"Cl", 185}, {"Rb", 15}}},
                                 {6661, {{"Pb", 96.04}, {"Cl", 196.04}, {"Rb", 3.96}}},
                                 {5883, {{"Pb", 10}, {"Cl", 110}, {"Tl", 90}}},
                                 {5888, {{"Pb", 60}, {"Cl", 160}, {"Tl", 40}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P339, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 68);
  expectNotedSets(melts(), RHO, {8453, 6661, 8454, 8455, 8456});
  expectNotedSets(melts(), ST, {8453});
  expectNotedSets(melts(), RES, {6661, 5884, 5885, 5886, 5888});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P339, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8453, SIGMA, 740, 1120},
                         {8453, ST, 800, 847},
                         {6661, ST, 800, 850},
                         {6661, SIGMA, 814, 1076},
                         {5883, SIGMA, 730, 970},
                         {8454, SIGMA, 730, 970},
                         {5884, SIGMA, 730, 970},
                         {8455, SIGMA, 730, 970},
                         {5885, SIGMA, 730, 970},
                         {5886, SIGMA, 730, 970},
                         {8456, SIGMA, 730, 970},
                         {5887, SIGMA, 730, 970}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P339, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8453, RHO, LIQUID, 1030, 4.18851133, 1e-6},
                               {8453, SIGMA, LIQUID, 930, 185.884497, 1e-6},
                               {8453, RES, LIQUID, 740, 0.0084613428, 1e-6},
                               {8453, ST, LIQUID, 824, 0.119253786, 1e-6},
                               {5888, RHO, LIQUID, 770, 5.046, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P339, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5883, 8454, 5884, 8455, 5885, 5886, 8456, 5887, 5888}, RHO, 740, -1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P339, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {8453, 6661, 5883, 8454, 5884, 8455, 5885, 5886, 8456, 5887, 5888}, {});
  expectExpansionOfItsDensityLine(melts(), {8453, 6661, 5883, 8454, 5884, 8455, 5885, 5886, 8456, 5887, 5888});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, CTE, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 8, {{8453, 6}, {8454, 6}, {8455, 6}, {8456, 6}});
}
