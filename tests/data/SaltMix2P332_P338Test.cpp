// zDefine2SaltMixP338: the lead chloride - rubidium chloride melts from 33.3
// to 80.2 mol % PbCl2, the middle of their group, with no separator.  Its
// table of counts, the separators, the atoms, notes and the sets measured on
// a neighbouring melt, ranges kept as they stand, values worked from the
// quoted texts, the melts along their composition and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(338); }

}  // namespace

TEST(SaltMix2P338, AppendsItsRecordsInOrder) {
  expectClassCounts(338, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(melts(), {8451, 5880, 6656, 6657, 6658, 5881, 8452, 6659, 5882, 6660});
  expectHoldsAll(melts(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectOpensWithTheGroupBefore(338);
  expectEndsWithTheGroupAfter(338);
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P338, ItsSeparatorsAndAtoms) {
  expectAtomsPer100Mol(melts(), {{8451, {{"Pb", 33.3}, {"Cl", 133.3}, {"Rb", 66.7}}},
                                 {6660, {{"Pb", 80.2}, {"Cl", 180.2}, {"Rb", 19.8}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P338, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 70);
  expectNotedSets(melts(), RHO, {8451, 6656, 6657, 6658, 8452, 6659, 6660});
  expectNotedSets(melts(), ST, {8451, 5880, 5881, 8452, 5882});
  expectNotedSets(melts(), RES, {5880, 6656, 6657, 5881, 6659, 5882, 6660});
  expectMeasuredOn(melts(), {{6658, RES, 50, true}});
  // The record's own composition is that of its name, 49.08 mol % PbCl2.
  expectAtomsPer100Mol(melts(), {{6658, {{"Pb", 49.08}, {"Cl", 149.08}, {"Rb", 50.92}}}});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P338, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8451, SIGMA, 740, 1120},
                         {8451, ST, 824, 845},
                         {5880, ST, 810, 831},
                         {5880, SIGMA, 740, 1120},
                         {6656, ST, 800, 820},
                         {6656, SIGMA, 740, 1120},
                         {6657, ST, 800, 850},
                         {6657, SIGMA, 740, 1120},
                         {6658, ST, 800, 845},
                         {6658, SIGMA, 740, 1120},
                         {5881, ST, 800, 845},
                         {5881, SIGMA, 740, 1120}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P338, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8451, RHO, LIQUID, 1030, 2.98266593, 1e-6},
                               {8451, SIGMA, LIQUID, 930, 115.828383, 1e-6},
                               {8451, RES, LIQUID, 740, 0.0158566068, 1e-6},
                               {8451, ST, LIQUID, 834, 0.104295394, 1e-6},
                               {6660, RHO, LIQUID, 1060, 4.0228258, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P338, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {8451, 5880, 6656, 6657, 6658, 5881, 8452, 6659, 5882, 6660}, RHO, 1045, 1);
  expectRunsAlong(melts(), {8451, 5880, 6656, 6657, 6658, 5881, 8452, 6659, 5882, 6660}, SIGMA, 930, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P338, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {8451, 5880, 6656, 6657, 6658, 5881, 8452, 6659, 5882, 6660}, {});
  expectExpansionOfItsDensityLine(melts(), {8451, 5880, 6656, 6657, 6658, 5881, 8452, 6659, 5882, 6660});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, CTE, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 8, {{8451, 6}, {8452, 6}});
}
