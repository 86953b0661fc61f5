// Silver nitrate with sodium nitrate and rubidium nitrate,
// zDefine2SaltMixP025: the class's table of counts (one separator), what
// each melt holds, the estimated sets and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p025() {
  static const Mixtures m(25, 25, 73);
  return m;
}

}  // namespace

TEST(SaltMix2P025, AppendsTenMixturesInTwoGroups) {
  expectClassCounts(25, {7, 7, 7, 7, 7, -1, 7, 7, 8, 8, 8});
  EXPECT_EQ(3720, p025().record(0).getUniqueID());
  EXPECT_EQ(3727, p025().record(p025().count() - 1).getUniqueID());
}

// From 25 mol % AgNO3 on the rubidium nitrate melts have a surface
// tension too.
TEST(SaltMix2P025, EachMeltHoldsItsOwnSets) {
  expectHolds(p025(), {"DPV", "DPV", "DPV", "DPV", "DPV", "-", "DPV", "DPV", "DSPV", "DSPV", "DSPV"});
}

TEST(SaltMix2P025, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p025(), RHO, {8834, 8535, 6094, 3726});
  expectEstimated(p025(), SIGMA, {8834, 8535, 6094});
  expectEstimated(p025(), VIS, {3720, 8834, 3721, 3722, 3724, 3725, 3726, 3727});
  expectEstimated(p025(), ST, {3726, 3727});
}

TEST(SaltMix2P025, NoSetCarriesAComposition) {
  expectMeasuredPairs(p025(), {});
}

// 3725's printed coefficient is a line beside a cubic dL/L.
TEST(SaltMix2P025, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p025(), {3725});
}

// Every viscosity covers 550 to 670 K.
TEST(SaltMix2P025, RangesAreTheSetsOwn) {
  for (long i = 0; i < p025().count(); ++i) {
    const Material& m = p025().record(i);
    if (isSeparator(m)) continue;
    EXPECT_EQ(550, low(p025().at(m.getUniqueID(), VIS, LIQUID))) << m.getUniqueID();
    EXPECT_EQ(670, high(p025().at(m.getUniqueID(), VIS, LIQUID))) << m.getUniqueID();
  }
}
