// Silver nitrate with calcium nitrate and cadmium nitrate,
// zDefine2SaltMixP015: the class's table of counts (one separator), what
// each melt holds, the estimated sets, the two pairs measured on a
// neighbouring melt and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p015() {
  static const Mixtures m(15, 15, 23);
  return m;
}

}  // namespace

TEST(SaltMix2P015, AppendsTwelveMixturesInTwoGroups) {
  expectClassCounts(15, {6, 6, 6, 6, 6, 6, -1, 4, 6, 6, 6, 6, 6});
  EXPECT_EQ(3650, p015().record(0).getUniqueID());
  EXPECT_EQ(6715, p015().record(12).getUniqueID());
}

// The 40 mol % cadmium nitrate melt has no conductance.
TEST(SaltMix2P015, EachMeltHoldsItsOwnSets) {
  expectHolds(p015(), {"DP", "DP", "DP", "DP", "DP", "DP", "-", "D", "DP", "DP", "DP", "DP", "DP"});
}

// The cadmium nitrate densities between 40, 50 and 60 mol % AgNO3 are
// estimated; so are the calcium nitrate pairs not measured on a
// neighbouring melt, and that of 50 AgNO3 - 50 Cd(NO3)2.
TEST(SaltMix2P015, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p015(), RHO, {6712, 6713, 6714, 6715});
  expectEstimated(p015(), SIGMA, {3650, 3652, 3654, 3655, 3657});
}

// 95 and 97 AgNO3 - Ca(NO3)2 carry the conductance of the 94.75 and
// 97.44 mol % melts.
TEST(SaltMix2P015, TwoPairsWereMeasuredOnANeighbouringMelt) {
  expectMeasuredPairs(p015(), {{3651, 94.75}, {3653, 97.44}});
}

TEST(SaltMix2P015, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p015());
  EXPECT_EQ(low(p015().at(3650, RHO, LIQUID)) + 5, low(p015().at(3650, SIGMA, LIQUID)));
}
