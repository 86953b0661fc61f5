// zDefine2SaltMixP326: the sodium metaphosphate - zinc metaphosphate melts
// from 35.8 to 95.5 mol % NaPO3, going on with the group the class before
// opens, and, after a separator, the first sodium metavanadate - vanadium
// pentoxide melts.  Its table of counts, the atoms of each melt, notes,
// sources and versions, the sets measured on a neighbouring melt, ranges
// kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P326, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(326, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -1, 3, 3, 3, 3},
                       {6635, 5784, 5785, 5786, 6636, 6637, 6638, 5787, 6640, 6639, -1, 8382, 8383, 8384, 8385},
                       {"DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "-", "PV", "PV", "PV", "PV"});
  expectMarkup(melts(326), {6635, 5784, 5785, 5786, 6636, 6637, 6638, 5787, 6640, 6639, 8382, 8383, 8384, 8385});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P326, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(326), {{6635, {{"Na", 35.8}, {"P", 164.2}, {"O", 492.6}, {"Zn", 64.2}}},
                                    {6639, {{"Na", 95.5}, {"P", 104.5}, {"O", 313.5}, {"Zn", 4.5}}},
                                    {8382, {{"Na", 1}, {"V", 199}, {"O", 498}}},
                                    {8385, {{"Na", 9.9}, {"V", 190.1}, {"O", 480.2}}}});
}

TEST(SaltMix2P326, NotesSourcesAndVersions) {
  expectNotesAndSources(
      326, {{RHO, {6635, 6636, 6637, 6638, 6640, 6639}}, {ST, {5784, 5785, 5786}}, {VIS, {8382, 8383, 8384}}}, 62);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P326, EachSetKeepsItsOwnRange) {
  expectRanges(melts(326), {{6635, ST, 1170, 1350},
                            {5784, ST, 1163, 1350},
                            {5785, ST, 1160, 1350},
                            {5786, ST, 1150, 1350},
                            {6636, ST, 1130, 1350},
                            {6637, ST, 1110, 1310},
                            {6640, ST, 1074, 1353.16}});
}

TEST(SaltMix2P326, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(326), {{6635, RHO, LIQUID, 1230, 2.67506085, 1e-7},
                                  {6635, ST, LIQUID, 1260, 0.170592, 1e-7},
                                  {8382, RES, LIQUID, 1050, 0.035733008, 1e-7},
                                  {8382, SIGMA, LIQUID, 1100, 42.1499673, 1e-7},
                                  {8382, VIS, LIQUID, 1048, 0.0385205519, 1e-7}});
}

TEST(SaltMix2P326, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(326, {}, {}); }

// The surface tension of 78.7 mol % NaPO3 was measured on 78.4 mol %, the
// viscosity of 9.9 mol % NaVO3 on 10 mol %: each carries that melt's
// composition, the record its own.
TEST(SaltMix2P326, SetsMeasuredOnANeighbouringMelt) {
  expectMeasuredOnNeighbours(melts(326), {{5787, ST, 78.4}, {8385, VIS, 10}});
}

// The metavanadate melts hold no density and no tension, the zinc
// metaphosphate melts no pair and no viscosity.
TEST(SaltMix2P326, TheZincMeltsAndTheVanadates) {
  expectNoSetsOf(melts(326), {8382, 8383, 8384, 8385}, {RHO, DLL, MTE, CTE, ST});
  expectNoSetsOf(melts(326), {6635, 5784, 5785, 5786, 6636, 6637, 6638, 5787, 6640, 6639}, {RES, SIGMA, VIS});
}
