// zDefine2SaltMixP043: its table of counts (6 separators), what each melt
// holds, the estimated sets, sources and versions, values worked from the
// texts, the expansion computed from each density and the separators.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p043() {
  static const Mixtures m(43, 43, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P043, AppendsItsRecordsInOrder) {
  expectClassCounts(43, {-1, 2, -1, 2, -1, 2, 6, 6, 6, 1, -1, 2, 2, 2, -1, 4, 4, -1, 5, 6, 5, 6, 6});
  EXPECT_EQ(6841, p043().record(1).getUniqueID());
  EXPECT_EQ(6102, p043().record(p043().count() - 1).getUniqueID());
}

TEST(SaltMix2P043, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p043(), {"-", "P", "-", "P", "-", "P", "DP", "DP", "DP", "V", "-", "P", "P", "P", "-", "D", "D", "-",
                          "DS", "DQS", "DS", "DVS", "DVS"});
}

// 5 Al2O3 - 95 Na3AlF6 is the later revision's estimate: all six of its
// sets carry 990, its expansion curves the note calculated, then estimated.
TEST(SaltMix2P043, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p043(), RHO, {18378, 8585, 6102});
  expectNotedSets(p043(), RES, {});
  expectNotedSets(p043(), VIS, {6102});
  expectNotedSets(p043(), ST, {3869, 18378, 3870, 8585});
  expectNotedSets(p043(), VP, {}, {18378});
  expectMeasuredOn(p043(), {});
  expectVersionsAndSources(p043(), {{"878", 61}, {"990", 6}}, {{"1988", 66}, {"1981", 1}});
  const std::string calculatedThenEstimated =
      std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " + estimated();
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(calculatedThenEstimated, str(p043().at(18378, p, LIQUID).getNote()));
}

TEST(SaltMix2P043, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p043(), {{3851, RHO, LIQUID, 1670, 2.745, 1e-9},
                              {3851, RHO, LIQUID, 1730, 2.685, 1e-9},
                              {3851, DLL, LIQUID, 1730, 0.007394, 2e-4},
                              {6843, RES, LIQUID, 1720, 2.5896e-3, 5e-5},
                              {6843, SIGMA, LIQUID, 1720, 386.16, 5e-5},
                              {6843, RES, LIQUID, 1960, 2.1003e-3, 5e-5},
                              {6843, SIGMA, LIQUID, 1960, 476.11, 5e-5},
                              {18378, VP, LIQUID, 1370, 11.59, 5e-4},
                              {18378, VP, LIQUID, 1430, 24.60, 5e-4}});
  EXPECT_NEAR(0.0, valueAt(p043().at(3851, DLL, LIQUID), DLL, 1670), 1e-9);
  EXPECT_NEAR(0.007394 / 60, valueAt(p043().at(3851, MTE, LIQUID), MTE, 1730), 2e-4 * 0.007394 / 60);
  EXPECT_EQ(1366.51, high(p043().at(3869, ST, LIQUID)));
}

TEST(SaltMix2P043, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p043());
  expectSeparatorsBetweenGroups(p043());
}
