// zDefine2SaltMixP334: the sodium pyrophosphate - tungsten trioxide melts
// from 65 to 92.5 mol % Na4P2O7, the middle of their group, several measured
// on a neighbouring melt.  Its table of counts, the separators, the atoms,
// notes and the sets measured on a neighbouring melt, ranges kept as they
// stand, values worked from the quoted texts, the melts along their
// composition and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(334); }

}  // namespace

TEST(SaltMix2P334, AppendsItsRecordsInOrder) {
  expectClassCounts(334, {8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(melts(), {5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845});
  expectHoldsAll(melts(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectOpensWithTheGroupBefore(334);
  expectEndsWithTheGroupAfter(334);
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P334, ItsSeparatorsAndAtoms) {
  expectAtomsPer100Mol(melts(), {{5838, {{"Na", 260}, {"P", 130}, {"O", 560}, {"W", 35}}},
                                 {5845, {{"Na", 370}, {"P", 185}, {"O", 670}, {"W", 7.5}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P334, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 64);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), ST, {5838, 5840, 5842, 5844});
  expectNotedSets(melts(), RES, {});
  expectNotedSets(melts(), VIS, {5838, 5840, 5842, 5844});
  expectMeasuredOn(melts(), {{5838, RES, 64.8, true},
                             {5839, ST, 69.3, true},
                             {5839, RES, 69.3, true},
                             {5839, VIS, 69.3, true},
                             {5841, ST, 77.8, true},
                             {5841, RES, 77.8, true},
                             {5843, ST, 85.72, true},
                             {5843, RES, 85.72, true},
                             {5843, VIS, 85.8, true}});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P334, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{5838, ST, 1200, 1366.51},
                         {5838, SIGMA, 1190, 1370},
                         {5838, VIS, 1230, 1370},
                         {5839, ST, 1270, 1370},
                         {5839, SIGMA, 1190, 1370},
                         {5839, VIS, 1230, 1370},
                         {5840, ST, 1270, 1370},
                         {5840, SIGMA, 1220, 1370},
                         {5841, ST, 1270, 1370},
                         {5841, SIGMA, 1220, 1370},
                         {5842, ST, 1270, 1370},
                         {5842, SIGMA, 1280, 1370}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P334, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5838, RHO, LIQUID, 1170, 2.814099, 1e-6},
                               {5838, ST, LIQUID, 1283, 0.205581342, 1e-6},
                               {5838, SIGMA, LIQUID, 1280, 119.754555, 1e-6},
                               {5838, RES, LIQUID, 1190, 0.0094342289, 1e-6},
                               {5838, VIS, LIQUID, 1300, 0.03260864, 1e-6},
                               {5845, RHO, LIQUID, 1370, 2.187533, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P334, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845}, RHO, 1330, -1);
  expectRunsAlong(melts(), {5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845}, SIGMA, 1325, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P334, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845}, {});
  expectExpansionOfItsDensityLine(melts(), {5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, MTE, CTE, VIS, RES}) expectDecimals(melts(), p, 8);
}
