// Silver nitrate with cadmium nitrate and cesium nitrate,
// zDefine2SaltMixP017: the class's table of counts (one separator), what
// each melt holds, the estimated sets and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p017() {
  static const Mixtures m(17, 17, 31);
  return m;
}

}  // namespace

TEST(SaltMix2P017, AppendsTenMixturesInTwoGroups) {
  expectClassCounts(17, {6, 6, 2, -1, 7, 7, 8, 8, 8, 8, 8});
  EXPECT_EQ(6724, p017().record(0).getUniqueID());
  EXPECT_EQ(3669, p017().record(p017().count() - 1).getUniqueID());
}

// 91.8 AgNO3 - 8.2 Cd(NO3)2 holds only its pair; the cesium nitrate melts
// from 25 mol % AgNO3 on a surface tension too.
TEST(SaltMix2P017, EachMeltHoldsItsOwnSets) {
  expectHolds(p017(), {"DP", "DP", "P", "-", "DPV", "DPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV"});
}

TEST(SaltMix2P017, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p017(), RHO, {6724, 6091});
  expectEstimated(p017(), SIGMA, {3662, 3664, 3665, 3666, 3667, 3669});
  expectEstimated(p017(), VIS, {3664, 3665, 3666, 3667, 3669});
  expectEstimated(p017(), ST, {3666, 3667, 3669});
}

TEST(SaltMix2P017, NoSetCarriesAComposition) {
  expectMeasuredPairs(p017(), {});
}

TEST(SaltMix2P017, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p017());
}

// The viscosities all cover 550 to 670 K; a range may end off the whole
// kelvin (the pair of 3665 at 668.16 K).
TEST(SaltMix2P017, RangesAreTheSetsOwn) {
  for (long uid : {3664, 3665, 6091, 3666, 3667, 3668, 3669}) {
    EXPECT_EQ(550, low(p017().at(uid, VIS, LIQUID))) << uid;
    EXPECT_EQ(670, high(p017().at(uid, VIS, LIQUID))) << uid;
  }
  EXPECT_EQ(668.16, high(p017().at(3665, SIGMA, LIQUID)));
}
