// zDefine2SaltMixP111: a separator, the cadmium nitrate - caesium nitrate
// melts, a separator and the first cadmium nitrate - potassium nitrate
// melts, with surface tensions and conductances only; its table of counts,
// notes, the pair measured on a neighbouring melt, values worked from the
// texts, the ranges and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p111() {
  static const Mixtures m(111, 111, 146);
  return m;
}

// Each group in order of its Cd(NO3)2 content.
const std::vector<long> CSNO3 = {6283, 7156, 7157, 7158, 7159, 6284, 7160, 7161, 7162,
                                 7163, 6285, 6286, 7164, 7165, 6287, 6288, 7166, 6289};
const std::vector<long> KNO3 = {7167, 6290, 7168};
// The caesium nitrate melts from 20 to 50 mol %.
const std::vector<long> CSNO3_TO_HALF = {CSNO3.begin(), CSNO3.begin() + 15};

}  // namespace

TEST(SaltMix2P111, AppendsItsRecordsInOrder) {
  expectClassCounts(111, {-1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, -1, 3, 3, 3});
  expectIds(p111(), joined({{-1}, CSNO3, {-1}, KNO3}));
  expectHoldsAll(p111(), {"-",  "S",  "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS", "PS",
                          "PS", "PS", "PS", "PS", "PS", "PS", "S",  "-",  "PS", "PS", "PS"});
  expectSeparatorsBetweenGroups(p111());
}

// The melts numbered from 7156 on have a measured pair and an estimated
// surface tension; of the others three have an estimated pair and the
// 40 mol % melt one measured on 40.4 mol %.
TEST(SaltMix2P111, NotesSourcesAndVersions) {
  expectNotedSets(p111(), ST, {7156, 7157, 7158, 7159, 7160, 7161, 7162, 7163, 7164, 7165, 7166, 7167, 7168});
  expectNotedSets(p111(), RES, {6284, 6285, 6287});
  expectMeasuredOn(p111(), {{6286, RES, 40.4, true}});
  expectEutectics(p111(), {});
  expectVersionsAndSources(p111(), {{"878", 59}}, {{"1988", 59}});
}

// The 21.2 mol % melt's pair at 550 K (about 4.654e-2 ohm-m and
// 21.49 S/m) and the 20 mol % melt's surface tension at 600 K.
TEST(SaltMix2P111, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p111(), {{7156, RES, LIQUID, 550, 4.654110e-2, 1e-6},
                              {7156, SIGMA, LIQUID, 550, 21.486383, 1e-6},
                              {6283, ST, LIQUID, 600, 0.0915966, 1e-9}});
}

// Every surface tension ends at 630 K, every pair at 590 K among the
// caesium nitrate melts and at 594 K among the potassium nitrate melts;
// the narrowest range is the 66.7 mol % melt's pair.
TEST(SaltMix2P111, EachSetKeepsItsOwnRange) {
  for (long uid : joined({CSNO3, KNO3})) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(630, high(p111().at(uid, ST, LIQUID)));
    const BlockOfData* pair = DataTest::dataSet(p111().byId(uid), SIGMA, LIQUID);
    if (pair) {
      EXPECT_EQ(uid == 7167 || uid == 6290 || uid == 7168 ? 594 : 590, high(*pair));
    }
  }
  expectRanges(p111(), {{7166, RES, 570, 590},
                        {7166, ST, 547, 630},
                        {6286, SIGMA, 430, 590},
                        {6286, ST, 460, 630},
                        {7167, RES, 573, 594},
                        {7168, ST, 457, 630}});
}

// Up to 50 mol % Cd(NO3)2 lowers the caesium nitrate melts' surface
// tension.
TEST(SaltMix2P111, TheMeltsRunAsTheirMakeUpGoes) { expectRunsAlong(p111(), CSNO3_TO_HALF, ST, 600, -1); }
