// zDefine2SaltMixP329: the borax - tungsten trioxide melts from 81.8 to
// 98.3 mol % Na2B4O7, going on with the group the class before opens, and,
// after a separator, 4.6 mol % sodium oxide - zinc metaphosphate.  Its table
// of counts, the atoms of each melt, notes, sources and versions, ranges
// kept as they stand, values worked from the quoted texts and the expansion
// of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P329, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(329, {8, 8, 8, 8, 8, 8, 8, 8, -1, 5}, {5799, 5800, 5801, 5802, 5803, 5804, 5805, 5806, -1, 5807},
                       {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-", "DS"});
  expectMarkup(melts(329), {5807});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P329, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(329), {{5799, {{"Na", 163.6}, {"B", 327.2}, {"O", 627.2}, {"W", 18.2}}},
                                    {5806, {{"Na", 196.6}, {"B", 393.2}, {"O", 693.2}, {"W", 1.7}}},
                                    {5807, {{"Na", 9.2}, {"O", 577}, {"Zn", 95.4}, {"P", 190.8}}}});
}

TEST(SaltMix2P329, NotesSourcesAndVersions) {
  expectNotesAndSources(329, {{ST, {5800, 5804, 5806, 5807}}, {VIS, {5800, 5801, 5803, 5804, 5805, 5806}}}, 69);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P329, EachSetKeepsItsOwnRange) {
  expectRanges(melts(329), {{5799, ST, 1070, 1370},
                            {5799, VIS, 1123, 1373.16},
                            {5800, ST, 1070, 1370},
                            {5800, VIS, 1123, 1373.16},
                            {5801, ST, 1070, 1370},
                            {5801, VIS, 1123, 1373.16},
                            {5802, VIS, 1123, 1373.16},
                            {5803, VIS, 1123, 1373.16},
                            {5804, VIS, 1123, 1373.16},
                            {5805, VIS, 1123, 1373.16},
                            {5806, VIS, 1123, 1373.16}});
}

TEST(SaltMix2P329, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(329), {{5799, RHO, LIQUID, 1170, 2.268575, 1e-7},
                                  {5799, ST, LIQUID, 1220, 0.195991, 1e-7},
                                  {5799, RES, LIQUID, 1170, 0.0288778244, 1e-7},
                                  {5799, SIGMA, LIQUID, 1270, 51.3546919, 1e-7},
                                  {5799, VIS, LIQUID, 1248, 0.274688838, 1e-7}});
}

TEST(SaltMix2P329, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(329, {}, {}); }

// Borax lightens the melt at 1200 K; the zinc metaphosphate melt holds no
// pair or viscosity.
TEST(SaltMix2P329, TheMeltsRunWithBorax) {
  expectRunsAlong(melts(329), {5799, 5800, 5801, 5802, 5803, 5804, 5805, 5806}, RHO, 1200, -1);
  expectNoSetsOf(melts(329), {5807}, {RES, SIGMA, VIS});
}
