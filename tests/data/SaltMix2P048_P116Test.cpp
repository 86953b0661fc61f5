// zDefine2SaltMixP116: the cadmium nitrate - rubidium nitrate melts from
// 22.7 mol % Cd(NO3)2 on, a separator and the first cadmium nitrate -
// thallium(I) nitrate melts; its table of counts, notes, the pair measured
// on a neighbouring melt, values worked from the texts, the ranges and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p116() {
  static const Mixtures m(116, 116, 241);
  return m;
}

// Each group in order of its Cd(NO3)2 content; the rubidium nitrate melts
// but the last two have a pair.
const std::vector<long> RBNO3 = {6307, 7212, 7213, 7214, 7215, 6308, 6309, 7216, 7217, 7218,
                                 6310, 7219, 7220, 7221, 6311, 7222, 7223, 7224, 6312, 6313};
const std::vector<long> RBNO3_PAIR = {RBNO3.begin(), RBNO3.end() - 2};
const std::vector<long> TLNO3 = {7225, 7226};

}  // namespace

TEST(SaltMix2P116, AppendsItsRecordsInOrder) {
  expectClassCounts(116, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, -1, 2, 2});
  expectIds(p116(), joined({RBNO3, {-1}, TLNO3}));
  expectHoldsAll(p116(), {"PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS",
                          "PS", "PS", "PS", "PS", "PS", "PS", "S",  "S",  "-",  "P",  "P"});
  expectSeparatorsBetweenGroups(p116());
}

// The melts numbered from 7212 to 7224 have a measured pair and an
// estimated surface tension; of the others three have an estimated pair
// and the 30.72 mol % melt one measured on 31.2 mol %.
TEST(SaltMix2P116, NotesSourcesAndVersions) {
  expectNotedSets(p116(), ST, {7212, 7213, 7214, 7215, 7216, 7217, 7218, 7219, 7220, 7221, 7222, 7223, 7224});
  expectNotedSets(p116(), RES, {6307, 6310, 6311});
  expectMeasuredOn(p116(), {{6308, RES, 31.2, true}});
  expectEutectics(p116(), {});
  expectVersionsAndSources(p116(), {{"878", 60}}, {{"1988", 60}});
}

// The 5.3 mol % thallium nitrate melt's pair at 500 K and the first
// rubidium nitrate melt's surface tension.
TEST(SaltMix2P116, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p116(), {{7225, RES, LIQUID, 500, 2.6173965e-2, 1e-6},
                              {7225, SIGMA, LIQUID, 500, 38.205904, 1e-6},
                              {6307, ST, LIQUID, 500, 0.1055, 1e-9}});
}

// Every surface tension ends at 630 K but the 23.1 mol % melt's, at
// 631 K; every rubidium nitrate pair ends at 594 K, from 453 K up to
// 42.9 mol % and from 493 to 573 K above; the thallium nitrate pairs span
// 460 - 570 K.
TEST(SaltMix2P116, EachSetKeepsItsOwnRange) {
  bool above = false;
  for (long uid : RBNO3) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid == 7212 ? 631 : 630, high(p116().at(uid, ST, LIQUID)));
    const BlockOfData* pair = DataTest::dataSet(p116().byId(uid), RES, LIQUID);
    if (!pair) continue;
    EXPECT_EQ(594, high(*pair));
    above = above || uid == 7220;
    if (above) {
      EXPECT_GE(low(*pair), 493);
    } else {
      EXPECT_EQ(453, low(*pair));
    }
  }
  expectRanges(p116(), {{7212, ST, 433, 631},
                        {7220, RES, 493, 594},
                        {7224, SIGMA, 573, 594},
                        {6313, ST, 590, 630},
                        {7225, RES, 460, 570},
                        {7226, SIGMA, 460, 570}});
}

// The rubidium nitrate pairs' lower ends rise with Cd(NO3)2 from 42.9 mol %
// on; Cd(NO3)2 lowers the thallium nitrate melts' conductance.
TEST(SaltMix2P116, TheMeltsRunAsTheirMakeUpGoes) {
  const std::vector<long> upper = {7219, 7220, 7221, 6311, 7222, 7223, 7224};
  for (size_t i = 1; i < upper.size(); ++i) {
    EXPECT_GT(low(p116().at(upper[i], RES, LIQUID)), low(p116().at(upper[i - 1], RES, LIQUID))) << upper[i];
  }
  expectRunsAlong(p116(), TLNO3, SIGMA, 500, -1);
}
