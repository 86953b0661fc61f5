// zDefine2SaltMixP108: the last cadmium chloride - thallium(I) chloride
// melts, a separator and the cadmium chloride - zinc bromide melts; its
// table of counts, notes, values worked from the texts, the ranges, the
// expansion (quadratic dL/L under the measured thallium chloride
// densities) within the bounds it was computed to, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p108() {
  static const Mixtures m(108, 108, 104);
  return m;
}

// Each group in order of its CdCl2 content; every melt has a density, the
// first three thallium chloride melts a pair.
const std::vector<long> TLCL = {7146, 4282, 7147, 4283, 4284};
const std::vector<long> TLCL_PAIR = {7146, 4282, 7147};
const std::vector<long> ZNBR2 = {4285, 4286, 4287, 4288, 4289, 4290, 4291, 4292, 4293};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({TLCL, ZNBR2});
  return uids;
}

}  // namespace

TEST(SaltMix2P108, AppendsItsRecordsInOrder) {
  expectClassCounts(108, {6, 6, 6, 4, 4, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p108(), joined({TLCL, {-1}, ZNBR2}));
  expectHoldsAll(p108(), {"DP", "DP", "DP", "D", "D", "-", "D", "D", "D", "D", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p108());
}

// The separator names the zinc bromide melts' elements and both groups'
// salts, but not thallium.
TEST(SaltMix2P108, TheSeparatorLeavesOutThallium) {
  const Material& separator = p108().record(5);
  ASSERT_TRUE(isSeparator(separator));
  const std::string family = str(separator.getElementFamily());
  EXPECT_EQ(std::string::npos, family.find(" Tl "));
  for (const char* word : {" Cd ", " Cl ", " Zn ", " Br ", " CdCl2 ", " TlCl "}) {
    EXPECT_NE(std::string::npos, family.find(word)) << word;
  }
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("", str(separator.getComposition()));
}

TEST(SaltMix2P108, NotesSourcesAndVersions) {
  expectNotedSets(p108(), RHO, {7146, 7147});
  expectExpansionFromDensity(p108(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p108(), RES, {});
  expectMeasuredOn(p108(), {});
  expectEutectics(p108(), {});
  expectVersionsAndSources(p108(), {{"878", 62}}, {{"1988", 62}});
}

// The first melt of each group, the 55 mol % melt's pair at 750 K
// (8.88353e-3 ohm-m, 112.568 S/m) and the last zinc bromide melt.
TEST(SaltMix2P108, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p108(), {{7146, RHO, LIQUID, 750, 4.24725, 1e-9},
                              {7146, RES, LIQUID, 750, 8.88353e-3, 5e-6},
                              {7146, SIGMA, LIQUID, 750, 112.568, 5e-6},
                              {4285, RHO, LIQUID, 850, 3.3105, 1e-9},
                              {4293, RHO, LIQUID, 900, 3.3254, 1e-9}});
  const BlockOfData& dll = p108().at(4282, DLL, LIQUID);
  EXPECT_NEAR(0, valueAt(dll, DLL, 720), 3e-10);
}

// The pairs start 15 K above the 55 and 60 mol % melts' densities and
// 5 K above the 65 mol % melt's, and end with them.
TEST(SaltMix2P108, EachSetKeepsItsOwnRange) {
  expectOneRange(p108(), TLCL_PAIR, SIGMA, 735, 770);
  expectOneRange(p108(), TLCL_PAIR, RES, 735, 770);
  expectRanges(p108(), {{7146, RHO, 720, 770},
                        {4282, MTE, 720, 770},
                        {7147, RHO, 730, 770},
                        {4283, DLL, 730, 780},
                        {4284, CTE, 790, 820},
                        {4288, RHO, 800, 910},
                        {4289, MTE, 790, 900},
                        {4290, DLL, 820, 920}});
}

// Quadratic dL/L under the three measured thallium chloride densities,
// cubics under the others; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P108, TheExpansionIsDerivedFromEachDensity) {
  expectExpansionDerived(p108(), {withDensity(), {{4282, 2}, {4283, 2}, {4284, 2}}});
}

// CdCl2 lowers the density of the thallium chloride melts and raises their
// conductance; the zinc bromide melts are densest at their CdCl2 end.
TEST(SaltMix2P108, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p108(), TLCL, RHO, 760, -1);
  expectRunsAlong(p108(), TLCL_PAIR, SIGMA, 750, 1);
  expectRunsAlong(p108(), {4289, 4290, 4291, 4292, 4293}, RHO, 850, 1);
}
