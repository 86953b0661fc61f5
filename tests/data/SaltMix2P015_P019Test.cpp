// Silver nitrate with mercury(II) iodide, 35 to 52.5 mol % AgNO3,
// zDefine2SaltMixP019: the class's table of counts (no separator: the
// group runs on from the class before), what each melt holds, the
// estimated sets, the two pairs measured on a neighbouring melt and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p019() {
  static const Mixtures m(19, 19, 43);
  return m;
}

}  // namespace

TEST(SaltMix2P019, AppendsTenMixturesOfOneGroup) {
  expectClassCounts(19, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(3675, p019().record(0).getUniqueID());
  EXPECT_EQ(3682, p019().record(p019().count() - 1).getUniqueID());
}

TEST(SaltMix2P019, EachMeltHoldsItsOwnSets) {
  expectHolds(p019(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
}

// Every viscosity is estimated, of the densities only 46's and 49's.
TEST(SaltMix2P019, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p019(), RHO, {6730, 6731});
  expectEstimated(p019(), VIS, {3675, 3676, 3677, 3678, 3679, 6730, 3680, 6731, 3681, 3682});
  expectEstimated(p019(), SIGMA, {});
}

// 42.5 and 52.5 AgNO3 - HgI2 carry the conductance of the 42 and 52 mol %
// melts, five elements each.
TEST(SaltMix2P019, PairsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredPairs(p019(), {{3678, 42}, {3682, 52}});
}

// 3679's and 3680's printed coefficients are lines beside a cubic dL/L.
TEST(SaltMix2P019, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p019(), {3679, 3680});
}

// The pairs span 398 to 548.16 K, 35 AgNO3 - 65 HgI2's from 423 K; the
// densities end at 510 K.
TEST(SaltMix2P019, RangesAreTheSetsOwn) {
  for (long i = 0; i < p019().count(); ++i) {
    const long uid = p019().record(i).getUniqueID();
    EXPECT_EQ(uid == 3675 ? 423 : 398, low(p019().at(uid, SIGMA, LIQUID))) << uid;
    EXPECT_EQ(548.16, high(p019().at(uid, SIGMA, LIQUID))) << uid;
    EXPECT_EQ(510, high(p019().at(uid, RHO, LIQUID))) << uid;
  }
}
