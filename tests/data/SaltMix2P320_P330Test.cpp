// zDefine2SaltMixP330: the sodium oxide - zinc metaphosphate melts from 9.4
// to 58.8 mol % Na2O, going on with the group the class before opens, and,
// each after a separator, sodium sulfide with lead sulfide and the first
// sodium sulfide - antimony sulfide melts.  Its table of counts, the atoms
// of each melt, notes, sources and versions, the surface tension measured
// on a neighbouring melt, ranges kept as they stand, values worked from the
// quoted texts, the fits of the pairs and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P330, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(330, {5, 5, 5, 5, 5, 5, -1, 2, 2, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2},
                       {6641, 5808, 6642, 5809, 6643, 5810, -1,   8396, 8397, 8398, 8399,
                        8400, 8401, 8402, 8403, -1,   8404, 8405, 8406, 8407, 8408, 8409},
                       {"DS", "DS", "DS", "DS", "DS", "DS", "-", "P", "P", "P", "P",
                        "P",  "P",  "P",  "P",  "-",  "P",  "P", "P", "P", "P", "P"});
  expectMarkup(melts(330), {6641, 5808, 6642, 5809, 6643, 5810, 8396, 8397, 8398, 8399,
                            8400, 8401, 8402, 8403, 8404, 8405, 8406, 8407, 8408, 8409});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P330, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(330), {{6641, {{"Na", 18.8}, {"O", 553}, {"Zn", 90.6}, {"P", 181.2}}},
                                    {5810, {{"Na", 117.6}, {"O", 306}, {"Zn", 41.2}, {"P", 82.4}}},
                                    {8396, {{"Na", 14.6}, {"S", 100}, {"Pb", 92.7}}},
                                    {8403, {{"Na", 140}, {"S", 100}, {"Pb", 30}}},
                                    {8404, {{"Na", 30.4}, {"S", 269.6}, {"Sb", 169.6}}},
                                    {8409, {{"Na", 130}, {"S", 170}, {"Sb", 70}}}});
}

TEST(SaltMix2P330, NotesSourcesAndVersions) {
  expectNotesAndSources(330, {{RHO, {6641, 6642, 6643}}, {ST, {5808, 5809}}}, 58);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P330, EachSetKeepsItsOwnRange) {
  expectRanges(melts(330), {{6641, ST, 1200, 1440},
                            {5808, ST, 1200, 1427},
                            {6642, ST, 1200, 1380},
                            {5809, ST, 1176, 1357},
                            {6643, ST, 1170, 1350},
                            {5810, ST, 1290, 1380},
                            {8396, SIGMA, 1383, 1483.16}});
}

TEST(SaltMix2P330, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(330), {{6641, RHO, LIQUID, 1270, 2.76751574, 1e-7},
                                  {6641, ST, LIQUID, 1320, 0.188914, 1e-7},
                                  {8396, RES, LIQUID, 1433, 7.73622582e-05, 1e-7},
                                  {8396, SIGMA, LIQUID, 1483.16, 14006.927, 1e-7}});
}

TEST(SaltMix2P330, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(330, {}, {}); }

// The surface tension of 58.8 mol % Na2O was measured on 57.9 mol %; its
// composition lists the elements Na, P, O, Zn, as the correlations give
// them, while the record's own lists Na, O, Zn, P.
TEST(SaltMix2P330, TheTensionMeasuredOnANeighbouringMelt) {
  expectMeasuredOnNeighbours(melts(330), {{5810, ST, 57.9}});
  const std::string tested = str(melts(330).at(5810, ST, LIQUID).getComposition());
  const std::string own = str(melts(330).byId(5810).getComposition());
  EXPECT_LT(tested.find(" P, "), tested.find(" O, "));
  EXPECT_GT(own.find(" P (wt %)"), own.find(" O, "));
}

// Three sulfide pairs are polynomials of T; 60 and 70 mol % Na2S - PbS
// carry the one pair, as the correlations give it.
TEST(SaltMix2P330, TheSulfidePairs) {
  expectPairFits(melts(330), {{8399, {EquationTypeEnums::POLYNOMINAL, 6}},
                              {8406, {EquationTypeEnums::POLYNOMINAL, 6}},
                              {8407, {EquationTypeEnums::POLYNOMINAL, 5}}});
  for (int p : {RES, SIGMA})
    ElementTest::expectSameSegments(melts(330).at(8402, p, LIQUID), melts(330).at(8403, p, LIQUID));
  expectNoSetsOf(melts(330), {8396, 8397, 8398, 8399, 8400, 8401, 8402, 8403, 8404, 8405, 8406, 8407, 8408, 8409},
                 {RHO, DLL, MTE, CTE, ST, VIS});
  EXPECT_NEAR(227.49, melts(330).byId(8396).getMolecularWeight(), 0.005);
}
