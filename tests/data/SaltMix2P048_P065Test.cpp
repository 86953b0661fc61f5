// zDefine2SaltMixP065: its table of counts (one separator), what each melt
// holds, notes, the viscosities measured on neighbouring melts, sources and
// versions, values worked from the texts, ranges of their own and the
// groups over the class seams.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p065() {
  static const Mixtures m(65, 65, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P065, AppendsItsRecordsInOrder) {
  std::vector<int> counts(25, 3);
  counts[16] = -1;
  for (int i = 17; i < 25; ++i) counts[i] = 2;
  expectClassCounts(65, counts);
  expectIds(p065(), {8600, 6956, 6957, 6958, 6959, 8601, 6960, 8602, 6961, 6962, 8603, 6963, 8604,
                     6964, 6965, 8605, -1,   6966, 6967, 6968, 6969, 6970, 6971, 6972, 6973});
  std::vector<std::string> holds(25, "PV");
  holds[16] = "-";
  for (int i = 17; i < 25; ++i) holds[i] = "P";
  expectHoldsAll(p065(), holds);
}

// The melts of the one ID series (8600 to 8605) have estimated pairs and
// measured viscosities, the others measured pairs and estimated
// viscosities, three of those measured on 30, 50 and 70 mol %.
TEST(SaltMix2P065, NotesSourcesAndVersions) {
  expectNotedSets(p065(), RES, {8600, 8601, 8602, 8603, 8604, 8605});
  expectNotedSets(p065(), VIS, {6956, 6957, 6959, 6960, 6962, 6963, 6965});
  expectMeasuredOn(p065(), {{6958, VIS, 30, true}, {6961, VIS, 50, true}, {6964, VIS, 70, true}});
  expectVersionsAndSources(p065(), {{"878", 64}}, {{"1988", 64}});
}

// 29.8 Ba(NO2)2 - 70.2 NaNO2 (6958), given whole by the compilation.
TEST(SaltMix2P065, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p065(), {{6958, RES, LIQUID, 520, 2.176422e-2, 1e-6},
                              {6958, SIGMA, LIQUID, 610, 88.77234, 1e-6},
                              {6958, VIS, LIQUID, 513, 1.162809e-2, 1e-6},
                              {6958, VIS, LIQUID, 614, 4.620932e-3, 1e-6}});
}

// The pair of 81 mol % ends at 588.71 K; the viscosities and pairs of a
// melt keep ranges of their own.
TEST(SaltMix2P065, GroupsKeepTheirOwnRanges) {
  expectRanges(p065(), {{8600, VIS, 513, 614}, {8600, RES, 520, 610}, {8601, SIGMA, 520, 596},
                        {6960, VIS, 513, 601}, {6963, VIS, 519, 594}, {8604, RES, 531, 590},
                        {8605, RES, 542, 588.71}, {6966, RES, 660, 690}, {6973, SIGMA, 600, 690}});
}

// The sodium nitrite group holds 22 melts from the last separator of
// zDefine2SaltMixP064; the separator after it names barium nitrite, not
// the barium nitrate of the group it opens, as the compilation's table
// does.
TEST(SaltMix2P065, TheGroupsRunOnOverTheClassSeams) {
  expectSeparatorsBetweenGroups(p065(), {16});
  const Mixtures seam(64, 65, 6);
  const long first = Mixtures(64, 64, 6).count();
  expectSeparatorsBetweenGroups(seam, {first + 16});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(22, first + 16 - start);
}
