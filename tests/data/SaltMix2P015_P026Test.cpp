// Silver nitrate with rubidium nitrate and thallium nitrate,
// zDefine2SaltMixP026: the class's table of counts (one separator), what
// each melt holds, the estimated sets and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p026() {
  static const Mixtures m(26, 26, 79);
  return m;
}

}  // namespace

TEST(SaltMix2P026, AppendsNineMixturesInTwoGroups) {
  expectClassCounts(26, {8, 8, 8, 8, 8, 8, -1, 6, 7, 7});
  EXPECT_EQ(3728, p026().record(0).getUniqueID());
  EXPECT_EQ(3735, p026().record(p026().count() - 1).getUniqueID());
}

// The thallium nitrate melts have no surface tension, the 10 mol % AgNO3
// melt no viscosity either.
TEST(SaltMix2P026, EachMeltHoldsItsOwnSets) {
  expectHolds(p026(), {"DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "-", "DP", "DPV", "DPV"});
}

TEST(SaltMix2P026, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p026(), RHO, {6095, 8536});
  expectEstimated(p026(), SIGMA, {6095, 8536, 3735});
  expectEstimated(p026(), VIS, {3729, 3730, 3731, 3732, 3735});
  expectEstimated(p026(), ST, {3729, 3730, 3731});
}

TEST(SaltMix2P026, NoSetCarriesAComposition) {
  expectMeasuredPairs(p026(), {});
}

TEST(SaltMix2P026, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p026());
}
