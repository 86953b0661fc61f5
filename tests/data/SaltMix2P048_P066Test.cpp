// zDefine2SaltMixP066: its table of counts (three separators), what each
// melt holds, notes, sources and versions, values worked from the texts,
// ranges of their own, the densities interpolated between the measured
// lines and the expansion, one quartic among cubics; the caesium nitrite
// group that runs on from zDefine2SaltMixP065 ends here.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p066() {
  static const Mixtures m(66, 66, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P066, AppendsItsRecordsInOrder) {
  expectClassCounts(66, {2, -1, 2, 2, 2, -1, 2, 2, 2, 2, 2, -1, 3, 7, 7, 7, 7, 7, 6, 4});
  expectIds(p066(), {6974, -1,   6975, 6976, 6977, -1,   6978, 6979, 6980, 6981,
                     6982, -1,   8606, 3977, 8607, 8608, 3978, 8609, 3979, 3980});
  expectHoldsAll(p066(), {"P",  "-",   "P",   "P",   "P",   "-",   "P",  "P", "P", "P",
                          "P",  "-",   "PV",  "DPV", "DPV", "DPV", "DPV", "DPV", "DP", "D"});
}

// The potassium nitrate melts of the one ID series (8606 to 8609) have
// estimated pairs and measured viscosities, 10 and 20 mol % the reverse.
TEST(SaltMix2P066, NotesSourcesAndVersions) {
  expectNotedSets(p066(), RHO, {8607, 8608, 8609});
  expectNotedSets(p066(), RES, {8606, 8607, 8608, 8609});
  expectNotedSets(p066(), VIS, {3977, 3978});
  expectMeasuredOn(p066(), {});
  expectVersionsAndSources(p066(), {{"878", 66}}, {{"1988", 66}});
  expectExpansionFromDensity(p066(), {3977, 8607, 8608, 3978, 8609, 3979, 3980});
}

// 10 Ba(NO3)2 - 90 KNO3 (3977), given whole by the compilation.
TEST(SaltMix2P066, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p066(), {{3977, RHO, LIQUID, 630, 2.02898, 1e-9},
                              {3977, RHO, LIQUID, 770, 1.91922, 1e-9},
                              {3977, RES, LIQUID, 620, 1.761310e-2, 1e-6},
                              {3977, SIGMA, LIQUID, 710, 81.97515, 1e-6},
                              {3977, VIS, LIQUID, 576, 4.352748e-3, 1e-6},
                              {3977, VIS, LIQUID, 694, 2.250490e-3, 1e-6}});
  for (long uid : {3977L, 8607L, 3980L}) {
    const BlockOfData& d = p066().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

TEST(SaltMix2P066, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(p066(), {{8607, 3977, 3978, 11, 10, 20},
                                       {8608, 3977, 3978, 18, 10, 20},
                                       {8609, 3978, 3979, 23, 20, 30}});
}

// The 40 mol % density group lies on 680-770 K, the others' on 630-770.
TEST(SaltMix2P066, GroupsKeepTheirOwnRanges) {
  expectRanges(p066(), {{6974, RES, 640, 690}, {6977, SIGMA, 650, 720}, {6980, RES, 533, 593},
                        {8606, VIS, 593, 694}, {8606, RES, 620, 720},   {8607, VIS, 573, 694},
                        {8608, RES, 612, 718}, {8609, SIGMA, 631, 726}, {3979, RES, 680, 740},
                        {3979, MTE, 630, 770}, {3980, RHO, 680, 770},   {3980, DLL, 680, 770}});
}

// 11 mol % (8607) alone has a quartic dL/L, its coefficient a quadratic
// fitted apart; the others' are their cubic dL/L differentiated term by
// term.  The caesium nitrite group holds nine melts from the separator in
// zDefine2SaltMixP065.
TEST(SaltMix2P066, ExpansionFollowsEachDensityAndTheGroupEnds) {
  expectExpansionAsPrinted(p066(), {8607});
  for (long uid : {3977L, 8607L, 8608L, 3978L, 8609L, 3979L, 3980L})
    EXPECT_EQ(uid == 8607 ? 4 : 3, powerTerms(p066().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first) << uid;
  expectSeparatorsBetweenGroups(p066());
  const Mixtures seam(65, 66, 6);
  const long first = Mixtures(65, 65, 6).count();
  expectSeparatorsBetweenGroups(seam, {16});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(9, first + 1 - start);
  EXPECT_TRUE(isSeparator(seam.record(first + 1)));
}
