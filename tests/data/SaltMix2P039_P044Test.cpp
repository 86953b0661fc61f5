// zDefine2SaltMixP044: its table of counts (1 separator), what each melt
// holds, the estimated sets, sources and versions, the pair measured on a
// neighbouring melt, the ln y pairs, values worked from the texts and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p044() {
  static const Mixtures m(44, 44, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P044, AppendsItsRecordsInOrder) {
  expectClassCounts(44, {9, 8, 6, 8, 8, 7, 2, 6, 6, 6, 1, 1, -1, 2, 2, 2, 2});
  EXPECT_EQ(3871, p044().record(0).getUniqueID());
  EXPECT_EQ(6851, p044().record(p044().count() - 1).getUniqueID());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Al O Na F As S K Al2O3 Na3AlF6 As2S3 K2S",
            str(p044().record(12).getElementFamily()));
}

TEST(SaltMix2P044, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p044(), {"DPVQS", "DPVS", "DQS", "DPVS", "DPVS", "DVQS", "VS", "DVS", "DVS", "DVS", "V", "Q", "-", "P",
                          "P", "P", "P"});
}

TEST(SaltMix2P044, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p044(), RHO, {18377, 8586, 6845}, {3873});
  expectNotedSets(p044(), RES, {3872, 8586});
  expectNotedSets(p044(), VIS, {3871, 3872, 6845, 3873, 3874, 3876});
  expectNotedSets(p044(), ST, {3872, 18377, 8586, 6845, 8587, 3875});
  expectNotedSets(p044(), VP, {}, {3871, 18377, 3873, 18379});
  expectVersionsAndSources(p044(), {{"878", 67}, {"990", 9}}, {{"1988", 72}, {"1981", 4}});
}

// The pair of 9.8 Al2O3 - 90.2 Na3AlF6 was measured on 9.7 mol % Al2O3.
TEST(SaltMix2P044, ThePairMeasuredOnANeighbouringMeltCarriesItsComposition) {
  expectMeasuredOn(p044(), {{3871, RES, 9.7, true}});
  EXPECT_EQ(str(p044().at(3871, RES, LIQUID).getComposition()), str(p044().at(3871, SIGMA, LIQUID).getComposition()));
}

// The three ln y pairs hold seven terms reaching 1.5e6 that cancel: the
// resistivity of 40 As2S3 - 60 K2S from its printed digits.
TEST(SaltMix2P044, TheLnYPairsKeepEveryDigit) {
  for (long uid : {6849, 6850, 6851})
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, p044().at(uid, RES, LIQUID).getEquationType()) << uid;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p044().at(6848, RES, LIQUID).getEquationType());
  expectWorkedValues(p044(), {{6849, RES, LIQUID, 730, 1.19096, 1e-4},
                              {6849, RES, LIQUID, 980, 0.022907, 1e-4},
                              {6849, SIGMA, LIQUID, 730, 0.839656, 1e-4},
                              {6849, SIGMA, LIQUID, 980, 43.6556, 1e-4}});
}

TEST(SaltMix2P044, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p044(), {{3871, RHO, LIQUID, 1273, 2.075596, 1e-6}, {3871, RHO, LIQUID, 1360, 1.996295, 1e-6}});
}

TEST(SaltMix2P044, ExpansionFollowsEachDensityAndTheSeparatorStandsBetweenGroups) {
  expectExpansionAsPrinted(p044());
  expectSeparatorsBetweenGroups(p044());
}
