// Silver nitrate with lithium nitrate and magnesium nitrate,
// zDefine2SaltMixP023: the class's table of counts (one separator), what
// each melt holds, the estimated sets and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p023() {
  static const Mixtures m(23, 23, 61);
  return m;
}

}  // namespace

TEST(SaltMix2P023, AppendsTenMixturesInTwoGroups) {
  expectClassCounts(23, {8, 8, 8, 8, 8, 8, 8, 8, -1, 2, 6});
  EXPECT_EQ(3702, p023().record(0).getUniqueID());
  EXPECT_EQ(3709, p023().record(p023().count() - 1).getUniqueID());
}

// 88.89 AgNO3 - 11.11 Mg(NO3)2 holds only its pair.
TEST(SaltMix2P023, EachMeltHoldsItsOwnSets) {
  expectHolds(p023(), {"DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "-", "P", "DP"});
}

TEST(SaltMix2P023, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p023(), RHO, {6093});
  expectEstimated(p023(), SIGMA, {6093, 3709});
  expectEstimated(p023(), VIS, {3702, 3703, 3705, 3706, 3707, 3708});
  expectEstimated(p023(), ST, {});
}

TEST(SaltMix2P023, NoSetCarriesAComposition) {
  expectMeasuredPairs(p023(), {});
}

TEST(SaltMix2P023, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p023());
}
