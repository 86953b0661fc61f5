// zDefine2SaltMixP328: the sodium metavanadate - vanadium pentoxide melts
// from 60 to 80 mol % NaVO3, closing the group, and, after a separator, the
// borax - tungsten trioxide melts from 50 to 78.5 mol % Na2B4O7.  Its table
// of counts, the atoms of each melt, notes, sources and versions, the pair
// measured on a neighbouring melt, ranges kept as they stand, values worked
// from the quoted texts and the expansion of each density, 66.7 mol %
// Na2B4O7's the correlations' own quartic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P328, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(328, {7, 7, 7, -1, 2, 7, 8, 8, 8, 8, 8},
                       {5790, 8394, 5791, -1, 8395, 5793, 5794, 5795, 5796, 5797, 5798},
                       {"DPV", "DPV", "DPV", "-", "P", "DPS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectMarkup(melts(328), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P328, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(328), {{5790, {{"Na", 60}, {"V", 140}, {"O", 380}}},
                                    {5791, {{"Na", 80}, {"V", 120}, {"O", 340}}},
                                    {8395, {{"Na", 100}, {"B", 200}, {"O", 500}, {"W", 50}}},
                                    {5798, {{"Na", 157}, {"B", 314}, {"O", 614}, {"W", 21.5}}}});
}

TEST(SaltMix2P328, NotesSourcesAndVersions) {
  expectNotesAndSources(
      328, {{RHO, {8394}}, {ST, {5796, 5798}}, {RES, {5790, 5791}}, {VIS, {5790, 8394, 5795, 5796, 5798}}}, 70);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P328, EachSetKeepsItsOwnRange) {
  expectRanges(melts(328), {{5791, SIGMA, 920, 1162},
                            {5793, ST, 1070, 1370},
                            {5794, ST, 1070, 1370},
                            {5794, VIS, 1123, 1373.16},
                            {5795, ST, 1070, 1370},
                            {5795, VIS, 1123, 1373.16},
                            {5796, VIS, 1123, 1373.16},
                            {5797, ST, 1073, 1373.16},
                            {5797, VIS, 1123, 1373.16},
                            {5798, VIS, 1123, 1373.16}});
}

TEST(SaltMix2P328, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(328), {{5790, RHO, LIQUID, 1040, 2.39976, 1e-7},
                                  {5790, RES, LIQUID, 1040, 0.0118496924, 1e-7},
                                  {5790, SIGMA, LIQUID, 1160, 111.77417, 1e-7},
                                  {5790, VIS, LIQUID, 1040, 0.0183196537, 1e-7},
                                  {5793, ST, LIQUID, 1220, 0.17234414, 1e-7}});
}

TEST(SaltMix2P328, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(328, {5795}, {8394}); }

// The pair of 78.5 mol % Na2B4O7 was measured on 79 mol %: both sets carry
// that melt's composition.
TEST(SaltMix2P328, ThePairMeasuredOnANeighbouringMelt) { expectMeasuredOnNeighbours(melts(328), {{5798, RES, 79}}); }

// 66.7 mol % Na2B4O7 keeps the correlations' own expansion: a quartic dL/L
// and a coefficient within 6.8e-5 of its derivative.
TEST(SaltMix2P328, TheQuarticKeepsItsOwnCoefficient) {
  expectCoefficientBesideTheQuartic(328, {5795}, 7e-5);
  expectNoSetsOf(melts(328), {8395}, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(melts(328), {5790, 8394, 5791}, {ST});
}
