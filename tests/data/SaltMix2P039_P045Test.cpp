// zDefine2SaltMixP045: its table of counts (7 separators), what each melt
// holds, the estimated sets, the viscosity measured on a neighbouring melt,
// the boron oxide - sodium chloride melt whose amounts were reversed, values
// worked from the texts and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p045() {
  static const Mixtures m(45, 45, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P045, AppendsItsRecordsInOrder) {
  expectClassCounts(45, {2, 2, 2, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 1, 1, -1, 1, 1, -1, 1, -1, 1, 1, 1, -1, 1, 1, -1, 1,
                         5, 5, 5});
  EXPECT_EQ(6852, p045().record(0).getUniqueID());
  EXPECT_EQ(8645, p045().record(p045().count() - 1).getUniqueID());
}

TEST(SaltMix2P045, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p045(), {"P", "P", "P", "-", "P", "P", "P", "P", "P", "P", "P", "P", "P", "-", "V", "V", "-", "V", "V",
                          "-", "V", "-", "V", "V", "V", "-", "V", "V", "-", "V", "DV", "DV", "DV"});
}

TEST(SaltMix2P045, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p045(), RHO, {8645});
  expectNotedSets(p045(), RES, {});
  expectNotedSets(p045(), VIS, {4026});
  expectMeasuredOn(p045(), {{4025, VIS, 87.9, true}});
  expectVersionsAndSources(p045(), {{"878", 50}}, {{"1988", 50}});
  for (long uid : {6852, 6853, 6854})
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, p045().at(uid, RES, LIQUID).getEquationType()) << uid;
}

// The table names 8642 "2 B2O3 - 98 NaCl", and its name and composition say
// so, odd as it is: its viscosity at 870 K, far below the melting point of
// sodium chloride, is that of its neighbour 99 B2O3 - 1 NaCl, a boron
// oxide melt's.
TEST(SaltMix2P045, TheSodiumChlorideMeltKeepsItsTablesName) {
  const std::vector<Salt> salts = saltsOf(str(p045().byId(8642).getFullName()));
  EXPECT_EQ("B2O3", salts.at(0).formula);
  EXPECT_EQ(2, salts.at(0).molPercent);
  EXPECT_EQ(0u, str(p045().byId(8642).getComposition()).find("2.37 CC(B2O3)CC, 97.63 NaCl (wt %)"));
  const double own = valueAt(p045().at(8642, VIS, LIQUID), VIS, 870);
  const double neighbour = valueAt(p045().at(8643, VIS, LIQUID), VIS, 870);
  EXPECT_NEAR(neighbour, own, 0.05 * neighbour);
}

TEST(SaltMix2P045, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p045(), {{6852, RES, LIQUID, 670, 0.81891, 1e-4},
                              {6852, RES, LIQUID, 980, 0.019225, 1e-4},
                              {6852, SIGMA, LIQUID, 670, 1.2211, 1e-4},
                              {6852, SIGMA, LIQUID, 980, 52.016, 1e-4},
                              {6855, RES, LIQUID, 830, 7.95097e-3, 1e-5},
                              {6855, SIGMA, LIQUID, 830, 125.771, 1e-5},
                              {8634, VIS, LIQUID, 873, 93.835, 1e-4},
                              {8634, VIS, LIQUID, 1023, 12.060, 1e-4},
                              {4025, RHO, LIQUID, 870, 1.7833, 1e-6},
                              {4025, RHO, LIQUID, 1070, 1.7213, 1e-6},
                              {4025, DLL, LIQUID, 1070, 0.011865, 1e-4}});
  EXPECT_NEAR(0.0, valueAt(p045().at(4025, DLL, LIQUID), DLL, 870), 1e-10);
}

// The coefficient of 4025 carries a rounding remnant, -1.3e-23 x2, beside
// the dL/L's derivative.
TEST(SaltMix2P045, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p045(), {4025});
  expectSeparatorsBetweenGroups(p045());
}
