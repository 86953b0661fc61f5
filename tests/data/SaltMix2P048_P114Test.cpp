// zDefine2SaltMixP114: a separator, the cadmium nitrate - lithium nitrate
// melts with their conductances alone, a separator and the first cadmium
// nitrate - sodium nitrate melts; its table of counts, notes, values worked
// from the texts, the ranges and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p114() {
  static const Mixtures m(114, 114, 195);
  return m;
}

// Each group in order of its Cd(NO3)2 content.
const std::vector<long> LINO3 = {7177, 7178, 7179, 7180, 7181, 7182, 7183, 7184, 7185,
                                 7186, 7187, 7188, 7189, 7190, 7191, 7192, 7193, 7194};
const std::vector<long> NANO3 = {6295, 7195, 6296, 6297, 7196, 7197, 6298, 6299};
const std::vector<long> NANO3_PAIR = {NANO3.begin() + 1, NANO3.end()};

}  // namespace

TEST(SaltMix2P114, AppendsItsRecordsInOrder) {
  expectClassCounts(114, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 1, 3, 3, 3, 3, 3, 3, 3});
  expectIds(p114(), joined({{-1}, LINO3, {-1}, NANO3}));
  expectHoldsAll(p114(), {"-", "P", "P", "P", "P", "P", "P", "P",  "P",  "P",  "P",  "P",  "P",  "P",
                          "P", "P", "P", "P", "P", "-", "S", "PS", "PS", "PS", "PS", "PS", "PS", "PS"});
  expectSeparatorsBetweenGroups(p114());
}

// Among the sodium nitrate melts those numbered from 7195 on have a
// measured pair and an estimated surface tension, three of the others an
// estimated pair and a measured surface tension.
TEST(SaltMix2P114, NotesSourcesAndVersions) {
  expectNotedSets(p114(), ST, {7195, 7196, 7197});
  expectNotedSets(p114(), RES, {6296, 6297, 6298});
  expectMeasuredOn(p114(), {});
  expectEutectics(p114(), {});
  expectVersionsAndSources(p114(), {{"878", 58}}, {{"1988", 58}});
}

// The 5.3 mol % lithium nitrate melt's pair at 560 K (about 0.01377 ohm-m
// and 72.62 S/m) and the 14.2 mol % sodium nitrate melt's surface tension.
TEST(SaltMix2P114, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p114(), {{7177, RES, LIQUID, 560, 1.3770181e-2, 1e-6},
                              {7177, SIGMA, LIQUID, 560, 72.620686, 1e-6},
                              {6296, ST, LIQUID, 600, 0.11024, 1e-9}});
}

// Every lithium nitrate pair ends at 590 K, every sodium nitrate pair at
// 594 K and surface tension at 620 K; the narrowest ranges are the last
// two lithium nitrate melts' pairs.
TEST(SaltMix2P114, EachSetKeepsItsOwnRange) {
  for (long uid : LINO3) {
    EXPECT_EQ(590, high(p114().at(uid, SIGMA, LIQUID))) << uid;
  }
  for (long uid : NANO3) {
    EXPECT_EQ(620, high(p114().at(uid, ST, LIQUID))) << uid;
  }
  for (long uid : NANO3_PAIR) {
    EXPECT_EQ(594, high(p114().at(uid, RES, LIQUID))) << uid;
  }
  expectRanges(p114(), {{7193, RES, 580, 590},
                        {7194, SIGMA, 580, 590},
                        {7177, RES, 540, 590},
                        {6295, ST, 580, 620},
                        {6299, RES, 513, 594},
                        {7197, ST, 524, 620}});
}

// Cd(NO3)2 lowers the conductance of both nitrate melts.
TEST(SaltMix2P114, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p114(), LINO3, SIGMA, 590, -1);
  expectRunsAlong(p114(), NANO3_PAIR, SIGMA, 594, -1);
}
