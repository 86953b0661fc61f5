// zDefine2SaltMixP316: after a separator, the sodium nitrate - sodium
// sulfate melts near pure NaNO3; after a second, the sodium nitrate -
// sodium tungstate melts from 10 to 85 mol % NaNO3, with the density of 70
// mol % mended.  Its table of counts, the separators, the atoms, notes,
// ranges kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p316Melts() {
  static const Mixtures m(316, 316, 11);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> SULFATES = {8352, 8353, 8354};
const std::vector<long> TUNGSTATES = {5703, 5704, 5705, 5706, 5707, 5708, 5709, 5710, 5711, 5712};
const long AS_PRINTED = 5709;

}  // namespace

TEST(SaltMix2P316, AppendsItsRecordsInOrder) {
  expectClassCounts(316, {-1, 2, 2, 2, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p316Melts(), joined({{-1}, SULFATES, {-1}, TUNGSTATES}));
  std::vector<std::string> holds(15, "DP");
  holds[0] = holds[4] = "-";
  holds[1] = holds[2] = holds[3] = "P";
  expectHoldsAll(p316Melts(), holds);
  expectThePairAlone(p316Melts(), SULFATES);
}

// The first separator follows the last molybdate of zDefine2SaltMixP315;
// the sulfate melts keep their two-decimal atoms.
TEST(SaltMix2P316, ItsSeparatorsAndAtoms) {
  expectOpensWithSeparatorAfter(316, 8351);
  expectSeparatorNaming(p316Melts().record(0), {"NaNO3", "Na2MoO4", "Na2SO4", " Mo ", " Na ", " N ", " O "});
  expectSeparatorNaming(p316Melts().record(4), {"NaNO3", "Na2SO4", "Na2WO4", " W "});
  expectAtomsPer100Mol(p316Melts(), {{8352, {{"Na", 104.78}, {"N", 95.22}, {"O", 304.78}, {"S", 4.78}}},
                                     {8354, {{"Na", 101.03}, {"N", 98.97}, {"O", 301.03}, {"S", 1.03}}},
                                     {5703, {{"Na", 190}, {"N", 10}, {"O", 390}, {"W", 90}}},
                                     {AS_PRINTED, {{"Na", 130}, {"N", 70}, {"O", 330}, {"W", 30}}}});
  const std::string composition = str(p316Melts().byId(8352).getComposition());
  for (const char* part : {"95.22 CC(NaNO3)CC", "4.78 CC(Na2SO4)CC (mol %)"})
    EXPECT_NE(std::string::npos, composition.find(part)) << part << " in " << composition;
}

TEST(SaltMix2P316, NotesSourcesAndVersions) {
  expectNotedSets(p316Melts(), RHO, {});
  expectNotedSets(p316Melts(), RES, {5703, 5704, 5706, 5708, AS_PRINTED, 5710, 5712});
  expectExpansionFromDensity(p316Melts(), {TUNGSTATES.begin(), TUNGSTATES.end()});
  expectCorrelationsOwn(p316Melts(), 66);
}

TEST(SaltMix2P316, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p316Melts(), {5703}, p, 930, 1110);
    expectOneRange(p316Melts(), {5704}, p, 950, 1110);
    expectOneRange(p316Melts(), {5708, AS_PRINTED}, p, 830, 1070);
    expectOneRange(p316Melts(), {5711}, p, 790, 950);
    expectOneRange(p316Melts(), {5712}, p, 770, 970);
  }
  for (int p : {RES, SIGMA}) expectOneRange(p316Melts(), SULFATES, p, 620, 640);
  expectRanges(p316Melts(), {{5703, RES, 957, 1110},
                             {5704, SIGMA, 943, 1080},
                             {5706, RES, 900, 1036},
                             {5712, SIGMA, 815, 923.16}});
}

// 95.22 mol % NaNO3 - Na2SO4 conducts 1.08 S/cm at 630 K.
TEST(SaltMix2P316, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p316Melts(), {{8352, SIGMA, LIQUID, 630, 107.977473, 1e-6},
                                   {5712, SIGMA, LIQUID, 923.16, 195.097586, 1e-6},
                                   {5703, RHO, LIQUID, 930, 3.97198, 1e-7}});
}

// The correlations print 70 mol %'s density with the constant 2.264, which
// makes the melt lighter than molten NaNO3, and so it is stored, its
// expansion derived from that line; the other densities of the group fall
// with sodium nitrate, the conductance rising.
TEST(SaltMix2P316, TheDensityOf70MolPercentAsPrinted) {
  const BlockOfData& d = p316Melts().at(AS_PRINTED, RHO, LIQUID);
  EXPECT_EQ("-6.587000E-04x + 2.264000E+00", str(d.getEquation(0)));
  EXPECT_NEAR(1.638235, valueAt(d, RHO, 950), 1e-6);
  EXPECT_LT(valueAt(d, RHO, 950), nitrateMeltDensity("NaNO3", 950));
  std::vector<long> others;
  for (long id : TUNGSTATES)
    if (id != AS_PRINTED) others.push_back(id);
  expectRunsAlong(p316Melts(), others, RHO, 950, -1);
  expectRunsAlong(p316Melts(), others, RHO, 1050, -1);
  expectRunsAlong(p316Melts(), TUNGSTATES, SIGMA, 950, 1);
  expectRunsAlong(p316Melts(), SULFATES, SIGMA, 630, 1);
}

// A cubic dL/L for every density but 70 mol %'s, a quartic.
TEST(SaltMix2P316, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p316Melts(), {5703, 5704, 5705, 5706, 5707, 5708, 5710, 5711, 5712}, {AS_PRINTED});
  expectExpansionOfItsDensity(p316Melts(), TUNGSTATES);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p316Melts(), p, 8);
  expectDecimals(p316Melts(), RHO, 6);
}
