// zDefine2SaltMixP324: the sodium metaphosphate - tungsten trioxide melts
// from 54 to 80 mol % NaPO3, going on with the group of the class before and
// on in the class after.  Its table of counts, the atoms of each melt,
// notes, sources and versions, ranges kept as they stand, values worked
// from the quoted texts, the fits of the pairs and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P324, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(324, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                       {5770, 8373, 5771, 8374, 5772, 8375, 5773, 8380, 5774, 8376, 5775, 8381},
                       {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectMarkup(melts(324), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P324, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(324), {{5770, {{"Na", 54}, {"P", 54}, {"O", 300}, {"W", 46}}},
                                    {8381, {{"Na", 80}, {"P", 80}, {"O", 300}, {"W", 20}}}});
}

TEST(SaltMix2P324, NotesSourcesAndVersions) {
  expectNotesAndSources(324, {{RHO, {8373, 8374, 8375, 8380, 8376, 8381}}, {RES, {5770, 5771, 5772, 5773, 5774, 5775}}},
                        72);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P324, EachSetKeepsItsOwnRange) {
  expectRanges(melts(324), {{5770, SIGMA, 1180, 1210},
                            {8373, SIGMA, 1180, 1210},
                            {5771, SIGMA, 1144, 1210},
                            {8374, SIGMA, 1120, 1210},
                            {5772, SIGMA, 1144, 1210},
                            {8375, SIGMA, 1160, 1210}});
}

TEST(SaltMix2P324, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(324), {{8380, RES, LIQUID, 1100, 0.0244053089, 1e-7},
                                  {8380, SIGMA, LIQUID, 1100, 40.9746914, 1e-7},
                                  {5774, RES, LIQUID, 1100, 0.0219974442, 1e-7},
                                  {5774, SIGMA, LIQUID, 1100, 45.4598266, 1e-7},
                                  {8376, RES, LIQUID, 1100, 0.0204086222, 1e-7},
                                  {8376, SIGMA, LIQUID, 1100, 48.9988981, 1e-7},
                                  {5770, RHO, LIQUID, 1225, 3.6751825, 1e-7},
                                  {5770, RES, LIQUID, 1195, 0.0202661492, 1e-7},
                                  {5770, SIGMA, LIQUID, 1210, 55.4012023, 1e-7}});
}

TEST(SaltMix2P324, ExpansionFollowsEachDensity) {
  expectExpansionOfEachDensity(324, {}, {8373, 8374, 8375, 8380, 8376, 8381});
}

// The pairs of 70 and 80 mol % NaPO3 are sextics of ln y in T, those of 73
// and 77 mol % a quintic and a quartic of T, the others Arrhenius lines.
TEST(SaltMix2P324, ThePairsKeepTheirFits) {
  expectPairFits(melts(324), {{8380, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                              {8381, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                              {5774, {EquationTypeEnums::POLYNOMINAL, 5}},
                              {5775, {EquationTypeEnums::POLYNOMINAL, 4}}});
}

// Sodium metaphosphate lightens the melt and every pair ends at 1210 K.
TEST(SaltMix2P324, TheMeltsRunWithSodiumMetaphosphate) {
  expectRunsAlong(melts(324), {5770, 8373, 5771, 8374, 5772, 8375, 5773, 8380, 5774, 8376, 5775, 8381}, RHO, 1200, -1);
  for (long i = 0; i < melts(324).count(); ++i)
    EXPECT_EQ(1210.0, high(melts(324).at(melts(324).record(i).getUniqueID(), RES, LIQUID)));
}
