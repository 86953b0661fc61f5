// zDefine2SaltMixP321: the last two sodium hydroxide - sodium carbonate
// melts, going on with the group the class before opens, and, each after a
// separator, sodium hydroxide with sodium arsenate and with sodium
// antimonate, sodium metaphosphate with sodium sulfate and the first sodium
// metaphosphate - sodium orthophosphate melts.  Its table of counts, the
// atoms of each melt, notes, sources and versions, ranges kept as they
// stand, values worked from the quoted texts and the expansion of each
// density, 96 mol % NaPO3 - Na2SO4's the correlations' own quartic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P321, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(321, {3, 3, -1, 1, 1, -1, 1, 1, 1, 1, 1, -1, 5, 5, 5, 5, 5, 5, -1, 4, 4, 4},
                       {8367, 8368, -1,   8887, 8888, -1,   8889, 8890, 8891, 8892, 8893,
                        -1,   5747, 5748, 5749, 5750, 5751, 5752, -1,   5753, 5754, 5755},
                       {"PV", "PV", "-",  "V",  "V",  "-",  "V",  "V", "V", "V", "V",
                        "-",  "DS", "DS", "DS", "DS", "DS", "DS", "-", "D", "D", "D"});
  expectMarkup(melts(321), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P321, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(321), {{8367, {{"Na", 101.7}, {"O", 103.4}, {"H", 98.3}, {"C", 1.7}}},
                                    {8368, {{"Na", 100.6}, {"O", 101.2}, {"H", 99.4}, {"C", 0.6}}},
                                    {8887, {{"Na", 221.2}, {"O", 281.8}, {"H", 39.4}, {"As", 60.6}}},
                                    {8888, {{"Na", 202.2}, {"O", 253.3}, {"H", 48.9}, {"As", 51.1}}},
                                    {8889, {{"Na", 208}, {"O", 262}, {"H", 46}, {"Sb", 54}}},
                                    {8893, {{"Na", 164}, {"O", 196}, {"H", 68}, {"Sb", 32}}},
                                    {5747, {{"Na", 125}, {"P", 75}, {"O", 325}, {"S", 25}}},
                                    {5752, {{"Na", 101}, {"P", 99}, {"O", 301}, {"S", 1}}},
                                    {5753, {{"Na", 150}, {"P", 100}, {"O", 325}}},
                                    {5755, {{"Na", 130}, {"P", 100}, {"O", 315}}}});
}

TEST(SaltMix2P321, NotesSourcesAndVersions) {
  expectNotesAndSources(321, {{ST, {5749, 5750, 5751}}, {VIS, {8367, 8368}}}, 55);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P321, EachSetKeepsItsOwnRange) {
  expectRanges(melts(321), {{5747, ST, 940, 1120},
                            {5748, ST, 910, 1030},
                            {5749, ST, 898, 1030},
                            {5750, ST, 887, 1030},
                            {5751, ST, 882, 1030},
                            {5752, ST, 880, 1030}});
}

TEST(SaltMix2P321, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(321), {{8367, RES, LIQUID, 650, 0.00443278092, 1e-7},
                                  {8367, SIGMA, LIQUID, 710, 273.20635, 1e-7},
                                  {8367, VIS, LIQUID, 725, 0.00222472903, 1e-7},
                                  {5747, RHO, LIQUID, 1010, 2.20245, 1e-7},
                                  {5747, ST, LIQUID, 1030, 0.196327, 1e-7}});
}

TEST(SaltMix2P321, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(321, {5750}, {}); }

// The coefficient of 96 mol % NaPO3 - Na2SO4 is the correlations' own
// quadratic beside its quartic dL/L, within 2.4e-5 of its derivative.
TEST(SaltMix2P321, TheQuarticKeepsItsOwnCoefficient) { expectCoefficientBesideTheQuartic(321, {5750}, 3e-5); }

// The arsenate and antimonate melts hold a viscosity alone; the
// orthophosphate melts their density and its expansion alone.
TEST(SaltMix2P321, TheMeltsHoldingOneProperty) {
  expectNoSetsOf(melts(321), {8887, 8888, 8889, 8890, 8891, 8892, 8893}, {RHO, DLL, MTE, CTE, RES, SIGMA, ST});
  expectNoSetsOf(melts(321), {5753, 5754, 5755}, {RES, SIGMA, VIS, ST});
}

// Sodium hydroxide thins the antimonate melt.
TEST(SaltMix2P321, TheAntimonateMeltsRunWithSodiumHydroxide) {
  expectRunsAlong(melts(321), {8889, 8890, 8891, 8892, 8893}, VIS, 700, -1);
}
