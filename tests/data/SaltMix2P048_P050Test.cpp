// zDefine2SaltMixP050: its table of counts (no separator), what each melt
// holds, notes, the pairs measured on neighbouring melts, sources and
// versions, values worked from the texts, ranges of their own and the
// expansion computed from each density; the group runs on from
// zDefine2SaltMixP049.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p050() {
  static const Mixtures m(50, 50, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P050, AppendsItsRecordsInOrder) {
  expectClassCounts(50, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p050(), {6109, 3893, 6879, 6110, 3894, 6111, 3895, 3896, 6112});
  expectHoldsAll(p050(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// The whole-number melts have estimated densities; 50 and 64.83 mol %
// (6109, 3894) have their pairs from 49.05 and 64 mol %, and 55 mol %
// (6879) a pair with no note of its own.
TEST(SaltMix2P050, NotesSourcesAndVersions) {
  const std::set<long> estimatedDensity = {6109, 6879, 6110, 6111, 6112};
  expectNotedSets(p050(), RHO, estimatedDensity);
  expectNotedSets(p050(), ST, {3893, 6879, 3894, 3895, 3896});
  expectNotedSets(p050(), RES, {3893, 6110, 6111, 3895, 3896, 6112});
  expectNotedSets(p050(), VIS, {6109, 6879, 6110, 6111, 3895, 6112});
  expectMeasuredOn(p050(), {{6109, RES, 49.05, true}, {3894, RES, 64, true}});
  expectVersionsAndSources(p050(), {{"878", 72}}, {{"1988", 72}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p050().at(6879, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p050(), estimatedDensity);
}

// 50 BaCl2 - 50 CsCl: dL/L 0.035256 at 1270 K where the density has fallen
// from 2.958656 to 2.666558 g/cm3, and its mean coefficient times 290 K.
TEST(SaltMix2P050, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p050(), {{6109, RHO, LIQUID, 980, 2.958656, 1e-6},
                              {6109, RHO, LIQUID, 1270, 2.666558, 1e-6},
                              {6109, DLL, LIQUID, 1270, 0.035256, 1e-5},
                              {6109, RES, LIQUID, 1040, 9.697554e-3, 1e-6},
                              {6109, SIGMA, LIQUID, 1280, 151.8829, 1e-6},
                              {6109, VIS, LIQUID, 1030, 3.405734e-3, 1e-6},
                              {6109, VIS, LIQUID, 1200, 1.864140e-3, 1e-6},
                              {6109, ST, LIQUID, 1100, 8.489e-2, 1e-6},
                              {3894, RES, LIQUID, 1040, 9.425831e-3, 1e-6},
                              {3894, SIGMA, LIQUID, 1280, 161.4230, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p050().at(6109, DLL, LIQUID), DLL, 980), 1e-9);
  EXPECT_NEAR(0.035256, valueAt(p050().at(6109, MTE, LIQUID), MTE, 1270) * 290, 2e-6);
}

TEST(SaltMix2P050, GroupsKeepTheirOwnRanges) {
  expectRanges(p050(), {{6109, ST, 1100, 1260},  {6879, ST, 1110, 1260},  {6879, VIS, 1040, 1206},
                {6110, VIS, 1070, 1224}, {3894, ST, 1130, 1270},  {6111, RES, 1070, 1280},
                {3895, ST, 1154, 1285},  {3896, VIS, 1130, 1290}, {6112, SIGMA, 1120, 1280},
                {6112, CTE, 980, 1270}});
}

// The estimated densities' coefficients are quadratics fitted to their
// quartic dL/L's derivative; the group runs on from zDefine2SaltMixP048
// through zDefine2SaltMixP049 with no separator.
TEST(SaltMix2P050, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p050(), {6109, 6879, 6110, 6111, 6112});
  const Mixtures seam(48, 50, 6);
  expectSeparatorsBetweenGroups(seam);
  const long start = Mixtures(48, 48, 6).count() - 2;
  ASSERT_TRUE(isSeparator(seam.record(start - 1)));
  for (long i = start; i < seam.count(); ++i) EXPECT_FALSE(isSeparator(seam.record(i))) << i;
  EXPECT_EQ(20, seam.count() - start);
}
