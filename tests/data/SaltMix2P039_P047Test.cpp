// zDefine2SaltMixP047: its table of counts (1 separator), what each melt
// holds, sources and versions, values worked from the texts and the
// expansion computed from each density.
#include <cmath>

#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p047() {
  static const Mixtures m(47, 47, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P047, AppendsItsRecordsInOrder) {
  expectClassCounts(47, {6, 6, 6, 6, 6, 6, 6, -1, 4, 4, 4, 4, 4, 4});
  EXPECT_EQ(3879, p047().record(0).getUniqueID());
  EXPECT_EQ(3885, p047().record(6).getUniqueID());
  EXPECT_EQ(3907, p047().record(8).getUniqueID());
  EXPECT_EQ(3912, p047().record(p047().count() - 1).getUniqueID());
}

TEST(SaltMix2P047, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p047(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "-", "D", "D", "D", "D", "D", "D"});
}

// Each barium bromide melt's pair lies on its density's range.
TEST(SaltMix2P047, SourcesVersionsAndRanges) {
  expectNotedSets(p047(), RHO, {});
  expectNotedSets(p047(), RES, {});
  expectMeasuredOn(p047(), {});
  expectVersionsAndSources(p047(), {{"878", 66}}, {{"1988", 66}});
  for (long i = 0; i < 7; ++i) {
    const Material& m = p047().record(i);
    const BlockOfData& rho = *DataTest::dataSet(m, RHO, LIQUID);
    const BlockOfData& res = *DataTest::dataSet(m, RES, LIQUID);
    EXPECT_EQ(low(rho), low(res)) << i;
    EXPECT_EQ(high(rho), high(res)) << i;
  }
}

TEST(SaltMix2P047, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p047(), {{3879, RHO, LIQUID, 930, 2.76643, 1e-5},
                              {3879, RHO, LIQUID, 1120, 2.60512, 1e-5},
                              {3879, RES, LIQUID, 930, 9.68933e-3, 1e-5},
                              {3879, SIGMA, LIQUID, 930, 103.206, 1e-5},
                              {3879, RES, LIQUID, 1120, 6.76020e-3, 1e-5},
                              {3879, SIGMA, LIQUID, 1120, 147.925, 1e-5}});
  const BlockOfData& rho = p047().at(3879, RHO, LIQUID);
  const double fromDensity = std::cbrt(valueAt(rho, RHO, 930) / valueAt(rho, RHO, 1120)) - 1;
  EXPECT_NEAR(fromDensity, valueAt(p047().at(3879, DLL, LIQUID), DLL, 1120), 1e-6);
  EXPECT_NEAR(0.0, valueAt(p047().at(3879, DLL, LIQUID), DLL, 930), 1e-10);
}

// The coefficient of 40 BaCl2 - 60 AlCl3 (3909) is the source's own fit,
// up to 0.5 % off the dL/L's derivative term by term and within 0.7 % of
// the density's slope.
TEST(SaltMix2P047, ExpansionFollowsEachDensityAndTheSeparatorStandsBetweenGroups) {
  expectExpansionAsPrinted(p047(), {3909});
  expectSeparatorsBetweenGroups(p047());
}
