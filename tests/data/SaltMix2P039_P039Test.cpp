// zDefine2SaltMixP039: its table of counts (5 separators), what each melt
// holds, the estimated sets, sources and versions, the eutectic melt, values
// worked from the texts and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p039() {
  static const Mixtures m(39, 39, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P039, AppendsItsRecordsInOrder) {
  expectClassCounts(39, {-1, 6, 6, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 4, -1, 2, 2, 6, 2, 2, -1, 5, 7, 7});
  EXPECT_EQ(3823, p039().record(1).getUniqueID());
  EXPECT_EQ(3829, p039().record(p039().count() - 1).getUniqueID());
}

TEST(SaltMix2P039, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p039(), {"-", "DP", "DP", "-", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "P", "-", "D", "-",
                          "P", "P", "DP", "P", "P", "-", "DV", "DPV", "DPV"});
}

TEST(SaltMix2P039, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p039(), RHO, {});
  expectNotedSets(p039(), RES, {3829}, {18315, 18316, 18317, 18318, 3828});
  expectNotedSets(p039(), VIS, {3827, 3829});
  expectMeasuredOn(p039(), {});
  expectVersionsAndSources(p039(), {{"878", 59}, {"990", 10}, {"878 990", 2}}, {{"1988", 59}, {"1981", 12}});
}

// The lithium fluoride eutectic melts at 710 C; it comes last, and its pair
// replaced an estimate of the correlations with the 1981 polynomial.
TEST(SaltMix2P039, TheEutecticMeltCarriesItsMeltingPoint) {
  expectEutectics(p039(), {{3829, 710}});
  EXPECT_EQ(990, p039().at(3829, RES, LIQUID).getLastAddEditHistoryVersion());
  EXPECT_EQ(990, p039().at(3829, SIGMA, LIQUID).getLastAddEditHistoryVersion());
}

TEST(SaltMix2P039, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p039(), {{3823, RHO, LIQUID, 450, 1.8216, 1e-6},
                              {3823, RHO, LIQUID, 495, 1.7784, 1e-6},
                              {3823, DLL, LIQUID, 495, 0.0080323, 1e-4},
                              {3823, MTE, LIQUID, 450, 1.756e-4, 5e-4},
                              {3823, CTE, LIQUID, 450, 1.756e-4, 5e-4},
                              {3823, RES, LIQUID, 448, 0.102191, 1e-5},
                              {3823, SIGMA, LIQUID, 448, 9.78557, 1e-5},
                              {3823, SIGMA, LIQUID, 498, 14.5841, 1e-5},
                              {18315, RES, LIQUID, 1200, 0.00313475, 1e-5},
                              {18315, SIGMA, LIQUID, 1200, 319.005, 1e-5},
                              {3827, VIS, LIQUID, 1195, 0.00206839, 1e-5},
                              {3827, VIS, LIQUID, 1366.51, 0.0014704, 1e-4}});
}

TEST(SaltMix2P039, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p039());
  expectSeparatorsBetweenGroups(p039());
}
