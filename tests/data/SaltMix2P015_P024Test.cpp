// Silver nitrate with magnesium nitrate and sodium nitrate,
// zDefine2SaltMixP024: the class's table of counts (one separator), what
// each melt holds, the estimated sets, the three pairs measured on a
// neighbouring melt and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p024() {
  static const Mixtures m(24, 24, 67);
  return m;
}

}  // namespace

TEST(SaltMix2P024, AppendsElevenMixturesInTwoGroups) {
  expectClassCounts(24, {6, 6, 6, 6, 6, 6, 6, 6, 6, -1, 7, 7});
  EXPECT_EQ(3710, p024().record(0).getUniqueID());
  EXPECT_EQ(8534, p024().record(p024().count() - 1).getUniqueID());
}

TEST(SaltMix2P024, EachMeltHoldsItsOwnSets) {
  expectHolds(p024(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "-", "DPV", "DPV"});
}

TEST(SaltMix2P024, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p024(), RHO, {8534});
  expectEstimated(p024(), SIGMA, {3710, 3711, 3712, 3713, 3715, 3718, 8534});
  expectEstimated(p024(), VIS, {3719});
}

// 95, 97 and 98 AgNO3 - Mg(NO3)2 carry the conductance of the 94.74,
// 97.44 and 98.48 mol % melts.
TEST(SaltMix2P024, PairsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredPairs(p024(), {{3714, 94.74}, {3716, 97.44}, {3717, 98.48}});
}

TEST(SaltMix2P024, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p024());
}

// The magnesium nitrate pairs cover 490 to 590 K against their densities'
// 485 to 590 K; 25 AgNO3 - 75 NaNO3's pair 568 to 630 K against 573 to 623
// K, and its dL/L alone is cubic.
TEST(SaltMix2P024, RangesAreTheSetsOwn) {
  for (long uid = 3710; uid <= 3718; ++uid) {
    EXPECT_EQ(490, low(p024().at(uid, SIGMA, LIQUID))) << uid;
    EXPECT_EQ(485, low(p024().at(uid, RHO, LIQUID))) << uid;
    EXPECT_EQ(3u, powerTerms(p024().at(uid, DLL, LIQUID).getEquation(0)).size()) << uid;
  }
  EXPECT_EQ(568, low(p024().at(8534, SIGMA, LIQUID)));
  EXPECT_EQ(630, high(p024().at(8534, SIGMA, LIQUID)));
  EXPECT_EQ(573, low(p024().at(8534, RHO, LIQUID)));
  EXPECT_EQ(623, high(p024().at(8534, RHO, LIQUID)));
  EXPECT_EQ(1u, powerTerms(p024().at(8534, DLL, LIQUID).getEquation(0)).count(3));
}
