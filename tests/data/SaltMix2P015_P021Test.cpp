// Silver nitrate with mercury(II) iodide and potassium nitrate,
// zDefine2SaltMixP021: the class's table of counts (one separator), what
// each melt holds, the estimated sets and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p021() {
  static const Mixtures m(21, 21, 53);
  return m;
}

}  // namespace

TEST(SaltMix2P021, AppendsTwelveMixturesInTwoGroups) {
  expectClassCounts(21, {6, 6, 6, 2, 2, 2, -1, 8, 8, 8, 8, 8, 8});
  EXPECT_EQ(6737, p021().record(0).getUniqueID());
  EXPECT_EQ(3694, p021().record(p021().count() - 1).getUniqueID());
}

// The mercury(II) iodide melts from 86 mol % AgNO3 on hold only their
// pair.
TEST(SaltMix2P021, EachMeltHoldsItsOwnSets) {
  expectHolds(p021(), {"DP", "DP", "DP", "P", "P", "P", "-", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV"});
}

TEST(SaltMix2P021, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p021(), RHO, {6737, 6738, 8531});
  expectEstimated(p021(), SIGMA, {8531});
  expectEstimated(p021(), VIS, {3690, 3691, 3692, 3693});
  expectEstimated(p021(), ST, {8531});
}

TEST(SaltMix2P021, NoSetCarriesAComposition) {
  expectMeasuredPairs(p021(), {});
}

// 3694's printed coefficient is not its dL/L's derivative term by term.
TEST(SaltMix2P021, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p021(), {3694});
}

// Each set keeps its own range: the surface tension of 10 AgNO3 - 90 KNO3
// runs from 460 to 820 K, its density from 593 to 653.16 K; the mercury(II)
// iodide melts' expansion starts at 370 K.
TEST(SaltMix2P021, RangesAreTheSetsOwn) {
  EXPECT_EQ(460, low(p021().at(3690, ST, LIQUID)));
  EXPECT_EQ(820, high(p021().at(3690, ST, LIQUID)));
  EXPECT_EQ(593, low(p021().at(3690, RHO, LIQUID)));
  EXPECT_EQ(653.16, high(p021().at(3690, RHO, LIQUID)));
  for (long uid : {6737, 6738, 3689}) EXPECT_EQ(370, p021().at(uid, DLL, LIQUID).getRefTemperatureK()) << uid;
}
