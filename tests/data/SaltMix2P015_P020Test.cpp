// Silver nitrate with mercury(II) iodide, 55 to 75 mol % AgNO3,
// zDefine2SaltMixP020: the class's table of counts (no separator), what
// each melt holds, the estimated sets, the three pairs measured on a
// neighbouring melt and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p020() {
  static const Mixtures m(20, 20, 47);
  return m;
}

}  // namespace

TEST(SaltMix2P020, AppendsElevenMixturesOfOneGroup) {
  expectClassCounts(20, {7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6});
  EXPECT_EQ(3683, p020().record(0).getUniqueID());
  EXPECT_EQ(3688, p020().record(p020().count() - 1).getUniqueID());
}

// Only the first five melts have a viscosity.
TEST(SaltMix2P020, EachMeltHoldsItsOwnSets) {
  expectHolds(p020(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DP", "DP", "DP", "DP", "DP", "DP"});
}

TEST(SaltMix2P020, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p020(), RHO, {6732, 6733, 6734, 6735, 6736});
  expectEstimated(p020(), VIS, {6732, 3685});
  expectEstimated(p020(), SIGMA, {});
}

// 62.5, 67.5 and 75 AgNO3 - HgI2 carry the conductance of the 62, 67 and
// 76 mol % melts (the last above the melt's own content).
TEST(SaltMix2P020, PairsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredPairs(p020(), {{3685, 62}, {3686, 67}, {3688, 76}});
}

TEST(SaltMix2P020, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p020());
}
