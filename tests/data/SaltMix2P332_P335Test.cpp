// zDefine2SaltMixP335: 96.5 mol % sodium pyrophosphate - tungsten trioxide,
// closing its group; after a separator, the ammonium phosphate - ammonium
// nitrate melts from 3.5 to 51.1 mol % NH4H2PO4; after a second, lead
// bromide - lead chloride at 19.7 and 23.1 mol % PbBr2.  Its table of
// counts, the separators, the atoms, notes and the sets measured on a
// neighbouring melt, ranges kept as they stand, values worked from the
// quoted texts, the melts along their composition and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(335); }

}  // namespace

TEST(SaltMix2P335, AppendsItsRecordsInOrder) {
  expectClassCounts(335, {8, -1, 5, 5, 5, 5, 5, 5, 5, 5, -1, 7, 7});
  expectIds(melts(), {5846, -1, 5861, 5862, 5863, 5864, 5865, 5866, 5867, 5868, -1, 5870, 8904});
  expectHoldsAll(melts(), {"DPVS", "-", "DV", "DV", "DV", "DV", "DV", "DV", "DV", "DV", "-", "DPV", "DPV"});
  expectOpensWithTheGroupBefore(335);
  expectEndsWithTheGroupAfter(335);
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P335, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(1), {"Na4P2O7", "WO3", "NH4H2PO4", "NH4NO3", " N ", " H ", " P ", " O "});
  expectSeparatorNaming(melts().record(10), {"NH4H2PO4", "NH4NO3", "PbBr2", "PbCl2", " Pb ", " Br ", " Cl "});
  expectAtomsPer100Mol(melts(), {{5846, {{"Na", 386}, {"P", 193}, {"O", 686}, {"W", 3.5}}},
                                 {5861, {{"N", 196.5}, {"H", 407}, {"P", 3.5}, {"O", 303.5}}},
                                 {5868, {{"N", 148.9}, {"H", 502.2}, {"P", 51.1}, {"O", 351.1}}},
                                 {5870, {{"Pb", 100}, {"Br", 39.4}, {"Cl", 160.6}}},
                                 {8904, {{"Pb", 100}, {"Br", 46.2}, {"Cl", 153.8}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P335, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 62);
  expectNotedSets(melts(), RHO, {8904});
  expectNotedSets(melts(), ST, {5846});
  expectNotedSets(melts(), RES, {});
  expectNotedSets(melts(), VIS, {5846, 5870});
  expectMeasuredOn(melts(), {{5870, RES, 19, true}});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P335, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{5846, ST, 1275, 1370},
                         {5846, SIGMA, 1280, 1370},
                         {5846, VIS, 1280, 1370},
                         {5866, VIS, 440, 450},
                         {5867, VIS, 440, 450},
                         {5868, VIS, 440, 450},
                         {5870, SIGMA, 750, 820},
                         {5870, VIS, 754, 820},
                         {8904, VIS, 750, 820},
                         {8904, SIGMA, 746, 820}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P335, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5846, RHO, LIQUID, 1290, 2.169892, 1e-6},
                               {5846, ST, LIQUID, 1322, 0.23800128, 1e-6},
                               {5846, SIGMA, LIQUID, 1325, 189.767047, 1e-6},
                               {5846, RES, LIQUID, 1280, 0.00565845975, 1e-6},
                               {5846, VIS, LIQUID, 1325, 0.0526085829, 1e-6},
                               {8904, RHO, LIQUID, 890, 4.92078963, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P335, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5861, 5862, 5863, 5864, 5865, 5866, 5867, 5868}, RHO, 445, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P335, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5846, 5861, 5862, 5863, 5864, 5865, 5866, 5867, 5868, 5870, 8904}, {});
  expectExpansionOfItsDensityLine(melts(), {5846, 5861, 5862, 5863, 5864, 5865, 5866, 5867, 5868, 5870, 8904});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 8, {{8904, 6}});
}
