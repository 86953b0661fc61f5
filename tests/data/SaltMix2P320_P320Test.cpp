// zDefine2SaltMixP320: 90 mol % sodium nitrate - thallium nitrate, going on
// with the group the class before opens, and, after a separator, the sodium
// hydroxide - sodium carbonate melts from 90.6 to 98.2 mol % NaOH with their
// eutectic.  Its table of counts, the atoms of each melt, notes, sources and
// versions, ranges kept as they stand, values worked from the quoted texts
// and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P320, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(320, {6, -1, 4, 6, 7, 7, 7, 7, 7, 7, 7, 3},
                       {5736, -1, 5737, 5738, 8884, 5739, 5740, 5741, 5742, 5743, 5744, 8885},
                       {"DP", "-", "D", "DP", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "PV"});
  expectMarkup(melts(320), {});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P320, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(320), {{5736, {{"Na", 90}, {"N", 100}, {"O", 300}, {"Tl", 10}}},
                                    {5737, {{"Na", 109.4}, {"O", 118.8}, {"H", 90.6}, {"C", 9.4}}},
                                    {8885, {{"Na", 101.8}, {"O", 103.6}, {"H", 98.2}, {"C", 1.8}}}});
}

TEST(SaltMix2P320, NotesSourcesAndVersions) {
  expectNotesAndSources(
      320, {{RHO, {8884}}, {RES, {8884, 5739, 5742, 5743, 8885}}, {VIS, {5739, 5740, 5741, 5742, 5743, 5744}}}, 68,
      {{5739, 283}});
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P320, EachSetKeepsItsOwnRange) {
  expectRanges(melts(320), {{5736, SIGMA, 573, 631},
                            {5738, SIGMA, 630, 710},
                            {8884, VIS, 630, 820},
                            {8884, SIGMA, 630, 710},
                            {5739, SIGMA, 630, 710},
                            {5739, VIS, 630, 820}});
}

TEST(SaltMix2P320, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(320), {{5736, RHO, LIQUID, 600, 2.2438, 1e-7},
                                  {5736, RES, LIQUID, 600, 0.0103469144, 1e-7},
                                  {5736, SIGMA, LIQUID, 600, 96.6471709, 1e-7},
                                  {5736, RES, LIQUID, 573, 0.0117348283, 1e-7},
                                  {5736, SIGMA, LIQUID, 573, 85.2164148, 1e-7},
                                  {8885, VIS, LIQUID, 700, 0.00251954092, 1e-7},
                                  {5736, RHO, LIQUID, 615, 2.23057, 1e-7},
                                  {5736, RES, LIQUID, 602, 0.0102554943, 1e-7},
                                  {5736, SIGMA, LIQUID, 631, 110.200742, 1e-7},
                                  {8884, VIS, LIQUID, 725, 0.00214625878, 1e-7}});
}

TEST(SaltMix2P320, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(320, {}, {8884}); }

// The eutectic melts at 283 C, below the range of every set it holds; the
// hydroxide-richest melt holds no density and so no expansion, and 90 mol %
// NaOH - Na2CO3 holds its density alone.
TEST(SaltMix2P320, TheEutecticAndTheMeltsWithoutADensity) {
  EXPECT_NEAR(556.15, melts(320).byId(5739).getTmp(), 1e-9);
  for (int p : {RHO, RES, VIS}) EXPECT_LT(melts(320).byId(5739).getTmp(), low(melts(320).at(5739, p, LIQUID)));
  expectNoSetsOf(melts(320), {8885}, {RHO, DLL, MTE, CTE, ST});
  expectNoSetsOf(melts(320), {5737}, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(melts(320), {5736}, {VIS, ST});
}

// 90 mol % NaNO3 - TlNO3 keeps the correlations' own expansion: 0 at 580 K,
// 0.93 % at 650 K.
TEST(SaltMix2P320, TheNitrateKeepsItsOwnExpansion) {
  EXPECT_NEAR(0.0, valueAt(melts(320).at(5736, DLL, LIQUID), DLL, 580), 1e-10);
  EXPECT_NEAR(0.0092696204, valueAt(melts(320).at(5736, DLL, LIQUID), DLL, 650), 1e-9);
  EXPECT_NEAR(1.3242311e-4, valueAt(melts(320).at(5736, MTE, LIQUID), MTE, 650), 1e-10);
  EXPECT_NEAR(1.30006e-4, valueAt(melts(320).at(5736, MTE, LIQUID), MTE, 580), 1e-9);
  EXPECT_NEAR(valueAt(melts(320).at(5736, CTE, LIQUID), CTE, 580), valueAt(melts(320).at(5736, MTE, LIQUID), MTE, 580),
              1e-9);
}

// Sodium hydroxide lightens the hydroxide - carbonate melt.
TEST(SaltMix2P320, TheHydroxideMeltsRunWithSodiumHydroxide) {
  expectRunsAlong(melts(320), {5737, 5738, 8884, 5739, 5740, 5741}, RHO, 650, -1);
}
