// zDefine2SaltMixP327: the sodium metavanadate - vanadium pentoxide melts
// from 15.5 to 56.9 mol % NaVO3, going on with the group of the class
// before and on in the class after.  Its table of counts, the atoms of each
// melt, notes, sources and versions, the viscosity measured on a
// neighbouring melt, ranges kept as they stand, values worked from the
// quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P327, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(327, {3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7},
                       {8386, 8387, 5788, 8388, 8389, 8390, 8903, 8391, 5789, 8392, 8393},
                       {"PV", "PV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectMarkup(melts(327), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P327, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(327), {{8386, {{"Na", 15.5}, {"V", 184.5}, {"O", 469}}},
                                    {8393, {{"Na", 56.9}, {"V", 143.1}, {"O", 386.2}}}});
}

TEST(SaltMix2P327, NotesSourcesAndVersions) {
  expectNotesAndSources(327,
                        {{RHO, {8388, 8389, 8390, 8903, 8391, 8392, 8393}},
                         {RES, {5789}},
                         {VIS, {8386, 8387, 8388, 8389, 8390, 8391, 5789, 8392}}},
                        69);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P327, EachSetKeepsItsOwnRange) {
  expectRanges(melts(327), {{5788, SIGMA, 1000, 1100},
                            {8388, VIS, 1035, 1160},
                            {8389, SIGMA, 1000, 1100},
                            {8389, VIS, 1021, 1160},
                            {8390, SIGMA, 1000, 1100},
                            {8390, VIS, 998, 1160}});
}

TEST(SaltMix2P327, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(327), {{8386, RES, LIQUID, 1050, 0.0161022683, 1e-7},
                                  {8386, SIGMA, LIQUID, 1100, 80.4820171, 1e-7},
                                  {8386, VIS, LIQUID, 1086, 0.0390630222, 1e-7},
                                  {5788, RHO, LIQUID, 1100, 2.386, 1e-7}});
}

TEST(SaltMix2P327, ExpansionFollowsEachDensity) {
  expectExpansionOfEachDensity(327, {}, {8388, 8389, 8390, 8903, 8391, 8392, 8393});
}

// The viscosity of 56.9 mol % NaVO3 was measured on 57 mol % and carries
// that melt's composition; 32 mol % sets its viscosity before its pair.
TEST(SaltMix2P327, TheViscosityMeasuredOnANeighbouringMelt) {
  expectMeasuredOnNeighbours(melts(327), {{8393, VIS, 57}});
  expectNoSetsOf(melts(327), {8386, 8387}, {RHO, DLL, MTE, CTE, ST});
}

// Sodium metavanadate makes the melt denser at 1100 K.
TEST(SaltMix2P327, TheMeltsRunWithSodiumMetavanadate) {
  expectRunsAlong(melts(327), {5788, 8388, 8389, 8390, 8903, 8391, 5789}, RHO, 1100, 1);
}
