// zDefine2SaltMixP055: its table of counts (one separator), what each melt
// holds, notes, sources and versions, values worked from the texts, ranges
// of their own and the expansion computed from each density; the
// magnesium chloride group closes here and the sodium chloride group runs
// on into zDefine2SaltMixP056.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p055() {
  static const Mixtures m(55, 55, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P055, AppendsItsRecordsInOrder) {
  expectClassCounts(55, {8, 7, 7, 7, -1, 8, 8, 8, 8, 8, 8});
  expectIds(p055(), {6144, 6887, 6145, 3924, -1, 3925, 6888, 3926, 3927, 6889, 3928});
  expectHoldsAll(p055(), {"DPVS", "DPS", "DPS", "DPS", "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// 64.5 mol % (6887), 13 and 23.95 mol % (6888, 6889) have pairs with no
// note of their own.
TEST(SaltMix2P055, NotesSourcesAndVersions) {
  const std::set<long> estimatedDensity = {6144, 6887, 6145, 6888, 6889};
  expectNotedSets(p055(), RHO, estimatedDensity);
  expectNotedSets(p055(), ST, {6887, 3924, 3925, 6888, 3926, 3927, 6889, 3928});
  expectNotedSets(p055(), RES, {6144, 6145, 3924, 3925, 3926, 3927, 3928});
  expectNotedSets(p055(), VIS, {3925, 6888, 3926, 6889, 3928});
  expectMeasuredOn(p055(), {});
  expectEutectics(p055(), {});
  expectVersionsAndSources(p055(), {{"878", 77}}, {{"1988", 77}});
  expectExpansionFromDensity(p055(), {6144, 6887, 6145, 3924, 3925, 6888, 3926, 3927, 6889, 3928});
}

// 60 BaCl2 - 40 MgCl2 (6144) at 1100, 1200 and 1050 K.
TEST(SaltMix2P055, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p055(), {{6144, RHO, LIQUID, 1100, 2.774274, 1e-7},
                              {6144, DLL, LIQUID, 1100, 6.2362e-3, 1e-4},
                              {6144, MTE, LIQUID, 1100, 8.90889e-5, 1e-5},
                              {6144, CTE, LIQUID, 1100, 9.02047e-5, 1e-5},
                              {6144, ST, LIQUID, 1100, 0.1191, 1e-9},
                              {6144, RES, LIQUID, 1200, 5.35499e-3, 1e-5},
                              {6144, SIGMA, LIQUID, 1200, 186.742, 1e-5},
                              {6144, VIS, LIQUID, 1050, 3.96614e-3, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(p055().at(6144, DLL, LIQUID), DLL, 1030), 1e-10);
}

// The viscosity of 60 mol % ends at 1073.16 K, the sodium chloride melts'
// at 1140 K; two of their density groups span 20 K, one 10 K.
TEST(SaltMix2P055, GroupsKeepTheirOwnRanges) {
  expectRanges(p055(), {{6144, VIS, 1023, 1073.16}, {6144, RES, 1160, 1331},  {6887, SIGMA, 1180, 1320},
                        {6145, RES, 1204, 1326},    {3924, RES, 1216, 1329},  {3925, RHO, 1050, 1070},
                        {3925, ST, 1074, 1210},     {3925, VIS, 1059, 1140},  {6888, MTE, 1050, 1070},
                        {6888, RES, 1080, 1380},    {3926, SIGMA, 1053, 1344}, {3927, RHO, 1060, 1120},
                        {6889, RHO, 1060, 1070},    {6889, CTE, 1060, 1070},  {6889, VIS, 1009, 1140},
                        {3928, RHO, 1000, 1070},    {3928, VIS, 1004, 1140}});
}

// Every coefficient of the class is its cubic dL/L differentiated term by
// term (to 7 digits where it is printed so).  The magnesium chloride group
// holds the 14 melts from the separator that opens zDefine2SaltMixP054;
// the sodium chloride group opens here and runs on.
TEST(SaltMix2P055, ExpansionFollowsEachDensityAndTheGroupsRunOn) {
  expectExpansionAsPrinted(p055());
  const Mixtures seam(54, 55, 6);
  expectSeparatorsBetweenGroups(seam);
  ASSERT_TRUE(isSeparator(seam.record(0)));
  long end = 1;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(14, end - 1);
  EXPECT_EQ(3924, seam.record(end - 1).getUniqueID());
  for (long i = end + 1; i < seam.count(); ++i) EXPECT_EQ("NaCl", secondSalt(seam.record(i))) << i;
}
