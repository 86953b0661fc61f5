// zDefine2SaltMixP341: the lead molybdate - lead oxide melts from 12 to 80
// mol % PbMoO4; after a separator, rubidium bromide - rubidium chloride;
// after a second, rubidium bromide - rubidium iodide, each at 25, 50 and 75
// mol % RbBr.  Its table of counts, the separators, the atoms, notes and the
// sets measured on a neighbouring melt, ranges kept as they stand, values
// worked from the quoted texts, the melts along their composition and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(341); }

}  // namespace

TEST(SaltMix2P341, AppendsItsRecordsInOrder) {
  expectClassCounts(341, {7, 7, 7, 7, -1, 7, 7, 7, -1, 6, 6, 6});
  expectIds(melts(), {5895, 5896, 5897, 5898, -1, 5899, 5900, 5901, -1, 5902, 5903, 5904});
  expectHoldsAll(melts(), {"DPS", "DPS", "DPS", "DPS", "-", "DPS", "DPS", "DPS", "-", "DP", "DP", "DP"});
  expectOpensWithTheGroupBefore(341);
  // The iodide melts carry no surface tension.
  expectNoSetsOf(melts(), {5902, 5903, 5904}, {ST, VIS});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P341, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(4), {"PbMoO4", "PbO", "RbBr", "RbCl", " Rb ", " Br ", " Cl "});
  expectSeparatorNaming(melts().record(8), {"RbBr", "RbCl", "RbI", " Rb ", " Br ", " I "});
  expectAtomsPer100Mol(melts(), {{5895, {{"Pb", 100}, {"Mo", 12}, {"O", 136}}},
                                 {5898, {{"Pb", 100}, {"Mo", 80}, {"O", 340}}},
                                 {5899, {{"Rb", 100}, {"Br", 25}, {"Cl", 75}}},
                                 {5901, {{"Rb", 100}, {"Br", 75}, {"Cl", 25}}},
                                 {5902, {{"Rb", 100}, {"Br", 25}, {"I", 75}}},
                                 {5904, {{"Rb", 100}, {"Br", 75}, {"I", 25}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P341, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 67);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), ST, {5899, 5901});
  expectNotedSets(melts(), RES, {});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P341, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{5895, ST, 1140, 1220},
                         {5895, SIGMA, 1130, 1230},
                         {5896, SIGMA, 1270, 1370},
                         {5897, ST, 1240, 1360},
                         {5897, SIGMA, 1270, 1350},
                         {5898, ST, 1360, 1440},
                         {5898, SIGMA, 1370, 1450},
                         {5899, ST, 1005, 1150},
                         {5899, SIGMA, 973, 1183.16},
                         {5900, ST, 1000, 1170},
                         {5900, SIGMA, 873, 1178.16},
                         {5901, ST, 1000, 1140}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P341, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5895, RHO, LIQUID, 1140, 7.078528, 1e-6},
                               {5895, ST, LIQUID, 1180, 0.135554, 1e-6},
                               {5895, SIGMA, LIQUID, 1180, 113.462314, 1e-6},
                               {5895, RES, LIQUID, 1130, 0.0109014304, 1e-6},
                               {5904, RHO, LIQUID, 1110, 2.573701, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P341, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5899, 5900, 5901}, RHO, 1050, 1);
  expectRunsAlong(melts(), {5899, 5900, 5901}, SIGMA, 1073, -1);
  expectRunsAlong(melts(), {5902, 5903, 5904}, RHO, 1045, -1);
  expectRunsAlong(melts(), {5902, 5903, 5904}, SIGMA, 1063, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P341, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5895, 5896, 5897, 5898, 5899, 5900, 5902}, {5901, 5903, 5904});
  expectExpansionOfItsDensityLine(melts(), {5895, 5896, 5897, 5898, 5899, 5900, 5902, 5901, 5903, 5904});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(melts(), p, 8);
}
