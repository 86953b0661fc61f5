// zDefine2SaltMixP331: the sodium sulfide - antimony sulfide melts from
// 71.5 to 86.5 mol % Na2S, going on with the group the class before opens,
// and, each after a separator, sodium sulfide with thallium sulfide, sodium
// sulfate with rubidium, thallium and zinc sulfate, sodium fluorotitanate
// with titanium dioxide and the first sodium tungstate - tungsten trioxide
// melt.  Its table of counts, the atoms of each melt, notes, sources and
// versions, ranges kept as they stand, values worked from the quoted texts
// and the expansion of each density.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P331, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(331, {2, 2, 2, -1, 2, 2, 2, 2, 2, 2, 2, 2, -1, 3, 1, -1, 2, -1, 2, 2, 6, 2, 2, -1, 4, -1, 7},
                       {8410, 8411, 8412, -1, 8413, 8414, 8415, 8416, 8417, 8418, 8419, 8420, -1,  6644,
                        6645, -1,   8421, -1, 8422, 8423, 5811, 8424, 8425, -1,   5817, -1,   5818},
                       {"P", "P", "P", "-", "P", "P", "P",  "P", "P", "P", "P", "P", "-",  "PS",
                        "S", "-", "P", "-", "P", "P", "DP", "P", "P", "-", "D", "-", "DPS"});
  expectMarkup(melts(331), {5817});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P331, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(331), {{8410, {{"Na", 143}, {"S", 157}, {"Sb", 57}}},
                                    {8412, {{"Na", 173}, {"S", 127}, {"Sb", 27}}},
                                    {8413, {{"Na", 20}, {"S", 100}, {"Tl", 180}}},
                                    {8420, {{"Na", 160}, {"S", 100}, {"Tl", 40}}},
                                    {6644, {{"Na", 100}, {"S", 100}, {"O", 400}, {"Rb", 100}}},
                                    {6645, {{"Na", 150}, {"S", 100}, {"O", 400}, {"Rb", 50}}},
                                    {8421, {{"Na", 100}, {"S", 100}, {"O", 400}, {"Tl", 100}}},
                                    {8422, {{"Na", 50}, {"S", 100}, {"O", 400}, {"Zn", 75}}},
                                    {8425, {{"Na", 150}, {"S", 100}, {"O", 400}, {"Zn", 25}}},
                                    {5817, {{"Na", 127}, {"Ti", 100}, {"F", 381}, {"O", 73}}},
                                    {5818, {{"Na", 80}, {"W", 100}, {"O", 340}}}});
}

TEST(SaltMix2P331, NotesSourcesAndVersions) { expectNotesAndSources(331, {}, 53); }

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P331, EachSetKeepsItsOwnRange) {
  expectRanges(melts(331), {{5811, SIGMA, 860, 1040}, {5818, ST, 1130, 1280}});
}

TEST(SaltMix2P331, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(331), {{8410, RES, LIQUID, 1120, 0.00493439804, 1e-7},
                                  {8410, SIGMA, LIQUID, 1320, 281.707504, 1e-7},
                                  {6644, ST, LIQUID, 1270, 0.14641, 1e-7},
                                  {5811, RHO, LIQUID, 865, 2.6372335, 1e-7}});
}

TEST(SaltMix2P331, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(331, {}, {}); }

// Two systems of one melt each stand between two separators; sodium
// sulfide raises the thallium sulfide melt's resistivity at 1000 K.
TEST(SaltMix2P331, TheGroupsOfOneMelt) {
  for (long i : {16, 24}) {
    EXPECT_TRUE(isSeparator(melts(331).record(i - 1)));
    EXPECT_TRUE(isSeparator(melts(331).record(i + 1)));
  }
  expectRunsAlong(melts(331), {8413, 8414, 8415, 8416, 8417}, RES, 1000, 1);
  expectNoSetsOf(melts(331), {6645}, {RHO, DLL, MTE, CTE, RES, SIGMA});
}

// The twelve classes of these melts loaded one after another append 188
// records, 21 of them separators, with no separator where one class hands
// its group on to the next; each unique ID is found once.
TEST(SaltMix2P331, TheLineLoadsWhole) {
  if (p320::landedParts().size() != 12u) GTEST_SKIP() << "the line has not landed whole";
  const Mixtures line(320, 331, 53);
  ASSERT_EQ(188, line.count());
  long separators = 0;
  std::set<long> ids;
  for (long i = 0; i < line.count(); ++i) {
    const Material& m = line.record(i);
    if (isSeparator(m)) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << m.getUniqueID();
    EXPECT_EQ(&m, &line.byId(m.getUniqueID()));
  }
  EXPECT_EQ(21, separators);
  expectSeparatorsBetweenGroups(line);
}
