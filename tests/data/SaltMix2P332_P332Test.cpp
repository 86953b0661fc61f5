// zDefine2SaltMixP332: the sodium tungstate - tungsten trioxide melts from
// 44.98 to 89.67 mol % Na2WO4, going on from the class before; after a
// separator, the sodium - rubidium cryolite melts from 10 to 50 mol %
// Na3AlF6.  Its table of counts, the separators, the atoms, notes and the
// sets measured on a neighbouring melt, ranges kept as they stand, values
// worked from the quoted texts, the melts along their composition and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(332); }

}  // namespace

TEST(SaltMix2P332, AppendsItsRecordsInOrder) {
  expectClassCounts(332, {7, 7, 7, 7, 7, 7, 2, -1, 4, 4, 4, 4, 4});
  expectIds(melts(), {5819, 5820, 6653, 6654, 5821, 5822, 8433, -1, 5823, 5824, 5825, 5826, 5827});
  expectHoldsAll(melts(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "P", "-", "D", "D", "D", "D", "D"});
  expectOpensWithTheGroupBefore(332);
  expectEndsWithTheGroupAfter(332);
  // 89.67 mol % Na2WO4 carries its pair alone, the cryolite melts their
  // density group alone.
  expectNoSetsOf(melts(), {8433}, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(melts(), {5823, 5824, 5825, 5826, 5827}, {ST, VIS, RES});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P332, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(7), {"Na2WO4", "WO3", "Na3AlF6", "Rb3AlF6", " Na ", " Al ", " F ", " Rb "});
  expectAtomsPer100Mol(melts(), {{5819, {{"Na", 89.96}, {"W", 100}, {"O", 344.98}}},
                                 {8433, {{"Na", 179.34}, {"W", 100}, {"O", 389.67}}},
                                 {5823, {{"Na", 30}, {"Al", 100}, {"F", 600}, {"Rb", 270}}},
                                 {5827, {{"Na", 150}, {"Al", 100}, {"F", 600}, {"Rb", 150}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P332, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 64);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), ST, {5819, 5820});
  expectNotedSets(melts(), RES, {6653});
  expectMeasuredOn(melts(), {{6654, RES, 59.6, true}, {5821, ST, 70, true}, {5822, ST, 80, true}});
  // 44.98 mol % Na2WO4 weighs 259.73 g/mol (the salts' weights in proportion).
  EXPECT_NEAR(259.73, melts().byId(5819).getMolecularWeight(), 0.005);
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P332, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{5819, ST, 1120, 1270},
                         {5819, SIGMA, 1050, 1140},
                         {5820, ST, 1110, 1260},
                         {6653, ST, 1100, 1250},
                         {6653, SIGMA, 1024, 1144.31},
                         {6654, ST, 1100, 1220},
                         {6654, SIGMA, 1010, 1130},
                         {5821, ST, 1070, 1250},
                         {5821, SIGMA, 970, 1110},
                         {5822, ST, 1040, 1250},
                         {5822, SIGMA, 920, 1070},
                         {8433, SIGMA, 990, 1130}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P332, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5819, RHO, LIQUID, 1070, 4.732042, 1e-6},
                               {5819, ST, LIQUID, 1195, 0.154128721, 1e-6},
                               {5819, SIGMA, LIQUID, 1095, 95.6647981, 1e-6},
                               {5819, RES, LIQUID, 1050, 0.0126819768, 1e-6},
                               {5827, RHO, LIQUID, 1330, 2.21325, 1e-6},
                               {5819, RES, LIQUID, 1100, 0.010241067, 1e-6},
                               {5819, SIGMA, LIQUID, 1100, 97.6460754, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P332, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5819, 5820, 6653, 6654, 5821, 5822}, RHO, 1100, -1);
  expectRunsAlong(melts(), {5823, 5824, 5825, 5826, 5827}, RHO, 1273, -1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P332, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5819, 5820, 6653, 6654, 5821, 5822, 5823, 5824}, {5825, 5826, 5827});
  expectExpansionOfItsDensityLine(melts(), {5819, 5820, 6653, 6654, 5821, 5822, 5823, 5824, 5825, 5826, 5827});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(melts(), p, 8);
}
