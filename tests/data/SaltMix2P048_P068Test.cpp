// zDefine2SaltMixP068: its table of counts (two separators), what each melt
// holds, notes, the pairs measured on neighbouring melts, sources and
// versions, values worked from the texts, ranges of their own, the
// densities interpolated between the measured lines and the expansion in
// three degrees; the barium sulfate group that runs on from
// zDefine2SaltMixP067 ends here.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p068() {
  static const Mixtures m(68, 68, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P068, AppendsItsRecordsInOrder) {
  expectClassCounts(68, {2, -1, 2, 2, 6, 6, 6, 2, 2, 6, 6, 6, 4, 4, -1, 2, 2, 2, 2, 2});
  expectIds(p068(), {6987, -1,   6988, 6989, 3991, 6990, 3992, 6991, 6992, 3993,
                     6993, 6994, 3994, 3995, -1,   6995, 6996, 6997, 6998, 6999});
  expectHoldsAll(p068(), {"P", "-", "P", "P", "DP", "DP", "DP", "P", "P", "DP",
                          "DP", "DP", "D", "D", "-", "P", "P", "P", "P", "P"});
}

// 20.4, 33 and 55.3 mol % BeCl2 (3991, 3992, 3993) have their pairs from
// 21, 32 and 55 mol %.
TEST(SaltMix2P068, NotesSourcesAndVersions) {
  expectNotedSets(p068(), RHO, {6990, 6993, 6994});
  expectNotedSets(p068(), RES, {});
  expectMeasuredOn(p068(), {{3991, RES, 21, true}, {3992, RES, 32, true}, {3993, RES, 55, true}});
  expectVersionsAndSources(p068(), {{"878", 64}}, {{"1988", 64}});
  expectExpansionFromDensity(p068(), {3991, 6990, 3992, 3993, 6993, 6994, 3994, 3995});
}

// 20.4 BeCl2 - 79.6 KCl (3991), given whole by the compilation.
TEST(SaltMix2P068, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p068(), {{3991, RHO, LIQUID, 933, 1.57153, 1e-9},
                              {3991, RHO, LIQUID, 1033, 1.51253, 1e-9},
                              {3991, RES, LIQUID, 893, 8.137214e-3, 1e-6},
                              {3991, SIGMA, LIQUID, 1003, 153.9212, 1e-6},
                              {6987, RES, LIQUID, 1100, 2.772944e-3, 1e-6}});
  for (long uid : {3991L, 3993L, 3995L}) {
    const BlockOfData& d = p068().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

TEST(SaltMix2P068, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(p068(), {{6990, 3991, 3992, 26, 20.4, 33},
                                       {6993, 3993, 3994, 57, 55.3, 72.7},
                                       {6994, 3993, 3994, 64, 55.3, 72.7}});
}

TEST(SaltMix2P068, GroupsKeepTheirOwnRanges) {
  expectRanges(p068(), {{6987, RES, 1100, 1220}, {3991, RHO, 933, 1033}, {3991, RES, 893, 1003},
                        {6990, RHO, 933, 973},   {6990, RES, 863, 1003}, {3993, RHO, 673, 753},
                        {3993, RES, 673, 733},   {6993, MTE, 723, 753},  {3994, CTE, 723, 813},
                        {6999, SIGMA, 620, 770}});
}

// 55.3 mol % (3993) has a quadratic dL/L, 85.8 mol % (3995) a quartic whose
// coefficient was fitted apart, the others cubics differentiated term by
// term.  The barium sulfate group holds four melts, from
// zDefine2SaltMixP067's last separator.
TEST(SaltMix2P068, ExpansionFollowsEachDensityAndTheGroupEnds) {
  expectExpansionAsPrinted(p068(), {3995});
  for (long uid : {3991L, 6990L, 3992L, 3993L, 6993L, 6994L, 3994L, 3995L})
    EXPECT_EQ(uid == 3993 ? 2 : uid == 3995 ? 4 : 3, powerTerms(p068().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first)
        << uid;
  expectSeparatorsBetweenGroups(p068());
  const Mixtures seam(67, 68, 6);
  const long first = Mixtures(67, 67, 6).count();
  expectSeparatorsBetweenGroups(seam);
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(4, first + 1 - start);
}
