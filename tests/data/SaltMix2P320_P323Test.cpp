// zDefine2SaltMixP323: the sodium metaphosphate - sodium pyrophosphate
// melts from 80 to 95.9 mol % NaPO3, going on with the group the class
// before opens, and, each after a separator, sodium metaphosphate with
// rubidium sulfate and the first sodium metaphosphate - tungsten trioxide
// melts.  Its table of counts, the atoms of each melt, notes, sources and
// versions, ranges kept as they stand, values worked from the quoted
// texts and the expansion of each density, the rubidium sulfate melts'
// the correlations' own quartics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P323, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(323, {5, 5, 5, 5, 5, 5, 1, -1, 5, 5, -1, 2, 6, 6, 6},
                       {5762, 5763, 8899, 5764, 8900, 5765, 8901, -1, 5766, 5767, -1, 8371, 5768, 5769, 8372},
                       {"DV", "DV", "DV", "DV", "DV", "DV", "V", "-", "DS", "DS", "-", "P", "DP", "DP", "DP"});
  expectMarkup(melts(323), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P323, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(323), {{5762, {{"Na", 160}, {"P", 120}, {"O", 380}}},
                                    {8901, {{"Na", 112.3}, {"P", 104.1}, {"O", 316.4}}},
                                    {5766, {{"Na", 75}, {"P", 75}, {"O", 325}, {"Rb", 50}, {"S", 25}}},
                                    {5767, {{"Na", 87.5}, {"P", 87.5}, {"O", 312.5}, {"Rb", 25}, {"S", 12.5}}},
                                    {8371, {{"Na", 40}, {"P", 40}, {"O", 300}, {"W", 60}}},
                                    {8372, {{"Na", 50}, {"P", 50}, {"O", 300}, {"W", 50}}}});
}

TEST(SaltMix2P323, NotesSourcesAndVersions) {
  expectNotesAndSources(323, {{RHO, {8899, 8900, 8372}}, {RES, {5769}}, {VIS, {5762, 5763, 5764, 5765}}}, 61);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P323, EachSetKeepsItsOwnRange) {
  expectRanges(melts(323), {{5762, VIS, 875, 1110},
                            {5763, VIS, 939, 1110},
                            {8899, VIS, 950, 1110},
                            {5764, VIS, 961, 1195},
                            {8900, VIS, 970, 1270},
                            {5765, VIS, 982, 1176}});
}

TEST(SaltMix2P323, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(323), {{5762, RHO, LIQUID, 1060, 2.237762, 1e-7},
                                  {5762, VIS, LIQUID, 992, 0.163438479, 1e-7},
                                  {5766, ST, LIQUID, 930, 0.15971, 1e-7},
                                  {8371, RES, LIQUID, 1195, 0.0372621614, 1e-7},
                                  {8371, SIGMA, LIQUID, 1210, 30.9002705, 1e-7}});
}

TEST(SaltMix2P323, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(323, {5766, 5767}, {8899, 8900, 8372}); }

// The rubidium sulfate melts' coefficients are the correlations' own
// quadratics beside their quartic dL/L, within 2.3e-5 of its derivative.
TEST(SaltMix2P323, TheQuarticsKeepTheirOwnCoefficients) { expectCoefficientBesideTheQuartic(323, {5766, 5767}, 3e-5); }

// The second separator names tungsten twice, as the correlations' tables
// do: it stands between the rubidium sulfate and the tungsten trioxide
// melts all the same.
TEST(SaltMix2P323, TheSecondSeparatorNamesTungstenTwice) {
  const std::string family = str(melts(323).record(10).getElementFamily()) + " ";
  EXPECT_NE(family.find(" W "), family.rfind(" W "));
  expectNoSetsOf(melts(323), {8901}, {RHO, DLL, MTE, CTE, RES, SIGMA, ST});
  expectNoSetsOf(melts(323), {8371}, {RHO, DLL, MTE, CTE, VIS, ST});
}

// Tungsten trioxide makes the melt denser.
TEST(SaltMix2P323, TheTungstateMeltsRunWithTungstenTrioxide) {
  expectRunsAlong(melts(323), {5768, 5769}, RHO, 1200, -1);
}
