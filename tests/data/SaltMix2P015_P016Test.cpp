// Silver nitrate with cadmium nitrate, 60 to 82.3 mol % AgNO3,
// zDefine2SaltMixP016: the class's table of counts (no separator), what
// each melt holds, the estimated sets, the two pairs measured on a
// neighbouring melt and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p016() {
  static const Mixtures m(16, 16, 29);
  return m;
}

}  // namespace

TEST(SaltMix2P016, AppendsTwelveMixturesOfOneGroup) {
  expectClassCounts(16, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  EXPECT_EQ(3658, p016().record(0).getUniqueID());
  EXPECT_EQ(6723, p016().record(p016().count() - 1).getUniqueID());
}

TEST(SaltMix2P016, EachMeltHoldsItsOwnSets) {
  expectHolds(p016(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
}

// The densities between 61, 70, 80 and 90 mol % AgNO3 are estimated; of
// the pairs those of 61 and 80 mol %.
TEST(SaltMix2P016, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p016(), RHO, {6716, 6717, 6718, 6719, 6720, 6721, 6722, 6723});
  expectEstimated(p016(), SIGMA, {3659, 3661});
}

// 60 and 70 AgNO3 - Cd(NO3)2 carry the conductance of the 59.6 and 70.9
// mol % melts.
TEST(SaltMix2P016, PairsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredPairs(p016(), {{3658, 59.6}, {3660, 70.9}});
}

TEST(SaltMix2P016, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p016());
}
