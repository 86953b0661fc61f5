// zDefine2SaltMixP336: the lead bromide - lead chloride melts from 38.5 to
// 84.6 mol % PbBr2, going on from the class before; after a separator, the
// lead chloride - lead sulfide melts from 29.46 to 55.39 mol % PbCl2.  Its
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

const Mixtures& melts() { return classRun(336); }

}  // namespace

TEST(SaltMix2P336, AppendsItsRecordsInOrder) {
  expectClassCounts(336, {7, 7, 7, 7, 7, 7, 7, -1, 4, 4, 6, 6});
  expectIds(melts(), {8435, 5871, 8905, 8436, 8906, 8437, 5872, -1, 5874, 5875, 8438, 8439});
  expectHoldsAll(melts(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "-", "D", "D", "DP", "DP"});
  expectOpensWithTheGroupBefore(336);
  expectEndsWithTheGroupAfter(336);
  // The two sulfide melts poorest in PbCl2 carry their density group alone,
  // the others no viscosity.
  expectNoSetsOf(melts(), {5874, 5875}, {RES, VIS, ST});
  expectNoSetsOf(melts(), {8438, 8439}, {VIS, ST});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P336, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(7), {"PbBr2", "PbCl2", "PbS", " Pb ", " Cl ", " S "});
  expectAtomsPer100Mol(melts(), {{8435, {{"Pb", 100}, {"Br", 77}, {"Cl", 123}}},
                                 {5872, {{"Pb", 100}, {"Br", 169.2}, {"Cl", 30.8}}},
                                 {5874, {{"Pb", 100}, {"Cl", 58.92}, {"S", 70.54}}},
                                 {8439, {{"Pb", 100}, {"Cl", 110.78}, {"S", 44.61}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P336, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 69);
  expectNotedSets(melts(), RHO, {8435, 8905, 8436, 8906, 8437, 8438, 8439});
  expectNotedSets(melts(), RES, {5871, 5872});
  expectNotedSets(melts(), VIS, {8435, 5871, 8436, 8437, 5872});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P336, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8435, SIGMA, 730, 820},
                         {8435, VIS, 727, 820},
                         {5871, SIGMA, 714, 820},
                         {5871, VIS, 709, 820},
                         {8905, VIS, 700, 820},
                         {8905, SIGMA, 705, 820},
                         {8436, SIGMA, 700, 820},
                         {8436, VIS, 700, 820},
                         {8906, VIS, 700, 820},
                         {8906, SIGMA, 700, 820},
                         {8437, SIGMA, 700, 820},
                         {8437, VIS, 700, 820}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P336, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8435, RHO, LIQUID, 770, 5.18959813, 1e-6},
                               {8435, SIGMA, LIQUID, 775, 124.758477, 1e-6},
                               {8435, RES, LIQUID, 730, 0.00945117065, 1e-6},
                               {8435, VIS, LIQUID, 774, 0.00426101513, 1e-6},
                               {8439, RHO, LIQUID, 1113.16, 5.11847895, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P336, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {8435, 5871, 8905, 8436, 8906, 8437, 5872}, RHO, 820, 1);
  expectRunsAlong(melts(), {8435, 5871, 8905, 8436, 8906, 8437, 5872}, SIGMA, 775, -1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P336, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {8435, 5871, 8905, 8436, 8906, 8437, 5872, 5874, 5875, 8438, 8439}, {});
  expectExpansionOfItsDensityLine(melts(), {8435, 5871, 8905, 8436, 8906, 8437, 5872, 5874, 5875, 8438, 8439});
  expectDecimals(melts(), RHO, 6);
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 6, {{5871, 8}, {5872, 8}, {5874, 8}, {5875, 8}});
}
