// Silver nitrate with potassium nitrate and lithium nitrate,
// zDefine2SaltMixP022: the class's table of counts (one separator), the
// estimated sets and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& p022() {
  static const Mixtures m(22, 22, 59);
  return m;
}

}  // namespace

TEST(SaltMix2P022, AppendsNineMixturesInTwoGroups) {
  expectClassCounts(22, {8, 8, 8, 8, 8, 8, -1, 8, 8, 8});
  EXPECT_EQ(3695, p022().record(0).getUniqueID());
  EXPECT_EQ(8533, p022().record(p022().count() - 1).getUniqueID());
}

TEST(SaltMix2P022, EachMeltHoldsItsOwnSets) {
  expectHolds(p022(), {"DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "DSPV", "-", "DSPV", "DSPV", "DSPV"});
}

TEST(SaltMix2P022, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectEstimated(p022(), RHO, {8532, 8533});
  expectEstimated(p022(), SIGMA, {3696, 8532, 8533});
  expectEstimated(p022(), VIS, {3695, 3696, 3697, 3698, 3699, 3700, 3701});
  expectEstimated(p022(), ST, {8532, 8533});
}

TEST(SaltMix2P022, NoSetCarriesAComposition) {
  expectMeasuredPairs(p022(), {});
}

// 75 AgNO3 - 25 KNO3's dL/L is quartic, its printed coefficient a quadratic.
TEST(SaltMix2P022, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassInvariants(p022(), {8532});
}

// Only 75 AgNO3 - 25 KNO3 has a quartic dL/L; the pair of 63 AgNO3 - 37
// KNO3 starts at 433 K, below its density's 490 K.
TEST(SaltMix2P022, EdgesOfTheTables) {
  for (long i = 0; i < p022().count(); ++i) {
    const Material& m = p022().record(i);
    if (isSeparator(m)) continue;
    EXPECT_EQ(m.getUniqueID() == 8532, powerTerms(p022().at(m.getUniqueID(), DLL, LIQUID).getEquation(0)).count(4) > 0)
        << m.getUniqueID();
  }
  EXPECT_EQ(433, low(p022().at(3696, SIGMA, LIQUID)));
  EXPECT_EQ(490, low(p022().at(3696, RHO, LIQUID)));
}
