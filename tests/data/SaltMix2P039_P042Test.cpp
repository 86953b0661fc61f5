// zDefine2SaltMixP042: its table of counts (4 separators), what each melt
// holds, the estimated sets, sources and versions, values worked from the
// texts, the expansion computed from each density and the separators.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p042() {
  static const Mixtures m(42, 42, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P042, AppendsItsRecordsInOrder) {
  expectClassCounts(42, {5, 4, 5, 4, 5, 1, -1, 7, 7, 7, 7, 5, 5, -1, 4, -1, 2, -1, 2});
  EXPECT_EQ(8583, p042().record(0).getUniqueID());
  EXPECT_EQ(6840, p042().record(p042().count() - 1).getUniqueID());
}

TEST(SaltMix2P042, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p042(), {"DV", "D", "DQ", "D", "DQ", "Q", "-", "DPV", "DPV", "DPV", "DPV", "DV", "DV", "-", "D", "-",
                          "P", "-", "P"});
}

TEST(SaltMix2P042, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p042(), RHO, {8583, 18312, 6837, 6838});
  expectNotedSets(p042(), RES, {3846, 3847});
  expectNotedSets(p042(), VIS, {6837, 6838});
  expectNotedSets(p042(), VP, {}, {18312, 3845, 18313});
  expectMeasuredOn(p042(), {});
  expectVersionsAndSources(p042(), {{"878", 63}, {"990", 7}}, {{"1988", 67}, {"1981", 3}});
}

// 42.86 AlF3 - 57.14 NaF stores the coefficient before the mean coefficient;
// the dL/L and mean coefficient take the lower end of each range.
TEST(SaltMix2P042, ReferenceTemperaturesAreTheLowerEnds) {
  const std::map<long, double> lowerEnd = {{8583, 1275}, {18312, 1275}, {3846, 1300}, {3849, 1300}, {3850, 1273}};
  for (const auto& r : lowerEnd)
    for (int p : {DLL, MTE}) EXPECT_EQ(r.second, p042().at(r.first, p, LIQUID).getRefTemperatureK()) << r.first;
  for (int p : {RHO, CTE}) EXPECT_EQ(0.0, p042().at(18312, p, LIQUID).getRefTemperatureK());
}

TEST(SaltMix2P042, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p042(), {{3843, RHO, LIQUID, 1275, 1.85735, 1e-6},
                              {3843, RHO, LIQUID, 1370, 1.7728, 1e-6},
                              {3843, DLL, LIQUID, 1370, 0.015651, 1e-4}});
  EXPECT_NEAR(0.0, valueAt(p042().at(3843, DLL, LIQUID), DLL, 1275), 1e-9);
}

// The separator before aluminium iodide with cadmium iodide names CdI, the
// compilation's own text.
TEST(SaltMix2P042, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p042());
  expectSeparatorsBetweenGroups(p042(), {15});
}
