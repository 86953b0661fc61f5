// zDefine2SaltMixP322: the sodium metaphosphate - sodium orthophosphate
// melts from 90 to 97.5 mol % NaPO3, going on with the group the class
// before opens, and, after a separator, the sodium metaphosphate - sodium
// pyrophosphate melts from 26 to 79.6 mol % NaPO3.  Its table of counts,
// the atoms of each melt, notes, sources and versions, ranges kept as they
// stand, values worked from the quoted texts, the two viscosity cubics and
// the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P322, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(
      322, {4, 4, 4, 4, -1, 3, 3, 4, 4, 4, 1, 1, 5, 5, 5, 5, 5},
      {5756, 5757, 5758, 5759, -1, 6630, 6631, 8894, 6632, 6633, 8895, 8896, 5760, 8897, 5761, 8902, 8898},
      {"D", "D", "D", "D", "-", "PS", "PS", "PVS", "PVS", "PVS", "V", "V", "DV", "DV", "DV", "DV", "DV"});
  expectMarkup(melts(322), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P322, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(322), {{5756, {{"Na", 120}, {"P", 100}, {"O", 310}}},
                                    {5759, {{"Na", 105}, {"P", 100}, {"O", 302.5}}},
                                    {6630, {{"Na", 322}, {"P", 174}, {"O", 596}}},
                                    {8898, {{"Na", 161.2}, {"P", 120.4}, {"O", 381.6}}}});
}

TEST(SaltMix2P322, NotesSourcesAndVersions) {
  expectNotesAndSources(322, {{RHO, {8897, 8902, 8898}}, {ST, {8894}}, {VIS, {6632, 6633, 5760, 5761}}}, 61);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P322, EachSetKeepsItsOwnRange) {
  expectRanges(melts(322), {{6633, VIS, 1233, 1328.16},
                            {5760, VIS, 1089, 1297},
                            {8897, VIS, 1110, 1270},
                            {5761, VIS, 1010, 1290},
                            {8902, VIS, 930, 1320},
                            {8898, VIS, 870, 1110}});
}

TEST(SaltMix2P322, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(322), {{5761, VIS, LIQUID, 1200, 0.0463050102, 1e-7},
                                  {5760, VIS, LIQUID, 1200, 0.0461797326, 1e-7},
                                  {8902, VIS, LIQUID, 1000, 0.1042, 1e-7},
                                  {5756, RHO, LIQUID, 1050, 2.2214, 1e-7},
                                  {6630, ST, LIQUID, 1070, 0.2206112, 1e-7},
                                  {6630, RES, LIQUID, 1070, 0.00739366052, 1e-7},
                                  {6630, SIGMA, LIQUID, 1140, 171.629704, 1e-7},
                                  {8894, VIS, LIQUID, 1305, 0.0243461015, 1e-7}});
}

TEST(SaltMix2P322, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(322, {}, {8897, 8902, 8898}); }

// 75 and 76.1 mol % NaPO3 - Na4P2O7 keep the cubic viscosities of T the
// correlations fit; at 1200 K 75 mol % flows as its Arrhenius neighbour
// at 70 mol % does, within 0.3 %.
TEST(SaltMix2P322, TheViscosityCubics) {
  for (long uid : {5761, 8902}) {
    const BlockOfData &v = melts(322).at(uid, VIS, LIQUID);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, v.getEquationType()) << uid;
    EXPECT_EQ(3, degreeOf(v)) << uid;
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melts(322).at(8897, VIS, LIQUID).getEquationType());
  EXPECT_NEAR(valueAt(melts(322).at(5760, VIS, LIQUID), VIS, 1200),
              valueAt(melts(322).at(5761, VIS, LIQUID), VIS, 1200),
              0.003 * valueAt(melts(322).at(5760, VIS, LIQUID), VIS, 1200));
}

// The orthophosphate-richest melts hold their density alone; the
// pyrophosphate-rich ones no density.
TEST(SaltMix2P322, TheMeltsWithoutADensity) {
  expectNoSetsOf(melts(322), {5756, 5757, 5758, 5759}, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(melts(322), {6630, 6631, 8894, 6632, 6633, 8895, 8896}, {RHO, DLL, MTE, CTE});
}
