// Silver nitrate with cesium nitrate, mercury(II) bromide and mercury(II)
// iodide, zDefine2SaltMixP018: the class's table of counts (two
// separators), what each melt holds, the estimated sets and the expansion
// computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p018() {
  static const Mixtures m(18, 18, 41);
  return m;
}

}  // namespace

TEST(SaltMix2P018, AppendsFifteenMixturesInThreeGroups) {
  expectClassCounts(18, {8, 8, 8, 8, 8, -1, 1, 1, 1, 1, -1, 2, 2, 2, 2, 7, 7});
  EXPECT_EQ(3670, p018().record(0).getUniqueID());
  EXPECT_EQ(8530, p018().record(p018().count() - 1).getUniqueID());
}

// The mercury(II) bromide melts hold only a viscosity, the first four
// mercury(II) iodide melts only their pair.
TEST(SaltMix2P018, EachMeltHoldsItsOwnSets) {
  expectHolds(p018(), {"DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "-", "V", "V", "V", "V", "-", "P", "P", "P", "P", "DPV", "DPV"});
}

TEST(SaltMix2P018, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p018(), RHO, {8530});
  expectEstimated(p018(), SIGMA, {3670, 6092, 3672, 3673, 8530});
  expectEstimated(p018(), VIS, {3670, 3671, 3672, 3673});
  expectEstimated(p018(), ST, {3671, 3672});
}

TEST(SaltMix2P018, NoSetCarriesAComposition) {
  expectMeasuredPairs(p018(), {});
}

// The separator before the mercury(II) bromide group names iodine, as its
// tables do, where its melts hold bromine.
TEST(SaltMix2P018, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p018(), {}, {"Br"});
}

// The mercury(II) bromide viscosities cover 530 to 550 K, the mercury(II)
// iodide pairs end at 548.16 K.
TEST(SaltMix2P018, RangesAreTheSetsOwn) {
  for (long uid : {8526, 8527, 8528, 8529}) {
    EXPECT_EQ(530, low(p018().at(uid, VIS, LIQUID))) << uid;
    EXPECT_EQ(550, high(p018().at(uid, VIS, LIQUID))) << uid;
  }
  for (long uid : {6726, 6727, 6728, 6729, 3674, 8530}) EXPECT_EQ(548.16, high(p018().at(uid, SIGMA, LIQUID))) << uid;
}
