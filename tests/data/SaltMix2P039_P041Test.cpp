// zDefine2SaltMixP041: its table of counts (no separator), what each melt
// holds, the estimated sets, sources and versions, the sets measured on a
// neighbouring melt, values worked from the texts and the expansion
// computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p041() {
  static const Mixtures m(41, 41, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P041, AppendsItsRecordsInOrder) {
  expectClassCounts(41, {9, 9, 9, 9, 10, 10, 9, 8, 8, 7, 6, 5});
  const long ids[] = {6097, 3838, 6098, 3839, 3840, 18310, 6099, 8582, 3841, 6836, 18311, 3842};
  for (long i = 0; i < p041().count(); ++i) EXPECT_EQ(ids[i], p041().record(i).getUniqueID()) << i;
}

TEST(SaltMix2P041, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p041(), {"DKPVS", "DKPVS", "DKPVS", "DKPVS", "DKPVQS", "DKPVQS", "DKPVS", "DKPV", "DKPV", "DPV",
                          "DVQ", "DV"});
}

TEST(SaltMix2P041, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p041(), RHO, {6097, 6098, 18310, 6099, 8582, 6836, 18311});
  expectNotedSets(p041(), RES, {6097, 3839, 18310, 6099, 8582});
  expectNotedSets(p041(), VIS, {6097, 3838, 3839, 18310, 6099, 3841, 6836, 18311, 3842});
  expectNotedSets(p041(), ST, {3838, 3839, 18310});
  expectNotedSets(p041(), TC, {6097, 3838, 6098, 3839, 18310, 6099, 8582}, {3840, 3841});
  expectNotedSets(p041(), VP, {}, {3840, 18310, 18311});
  expectVersionsAndSources(p041(), {{"878", 74}, {"990", 25}}, {{"1988", 87}, {"1981", 12}});
}

// The viscosity of 21.9 AlF3 - 78.1 NaF was measured on 21.42 mol %, the
// pair of 30 AlF3 - 70 NaF on 29.7 mol %; the next record builds its own
// composition again.
TEST(SaltMix2P041, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOn(p041(), {{6098, VIS, 21.42, true}, {3841, RES, 29.7, true}});
  expectCompositionOf(str(p041().byId(3839).getComposition()), str(p041().byId(3839).getFullName()));
}

TEST(SaltMix2P041, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p041(), {{6097, RHO, LIQUID, 1275, 2.092865, 1e-6}, {6097, RHO, LIQUID, 1370, 2.010082, 1e-6}});
  for (long i = 0; i < p041().count(); ++i) {
    const Material& m = p041().record(i);
    for (int p : {DLL, MTE}) EXPECT_EQ(1275, DataTest::dataSet(m, p, LIQUID)->getRefTemperatureK()) << i;
  }
}

TEST(SaltMix2P041, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p041()); }
