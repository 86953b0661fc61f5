// zDefine2SaltMixP131: the last caesium chloride - lead chloride melt,
// caesium chloride with rubidium chloride, scandium chloride and strontium
// chloride, and the first caesium chloride - zinc chloride melt, every set
// the compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, values worked from the texts, ranges,
// the expansion (quartic dL/L at 50 mol % CsCl with RbCl) and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p131() {
  static const Mixtures m(131, 131, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> RBCL = {4398, 4399, 4400};
const std::vector<long> SCCL3 = {7338, 7339, 7340, 7341, 7342, 7343, 7344};
const std::vector<long> SRCL2 = {7345, 7346, 7347, 7348, 7349, 7350, 7351, 7352, 7353};
const std::vector<long> WITH_DENSITY = {4397, 4398, 4399, 4400, 4401};

}  // namespace

TEST(SaltMix2P131, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(131, {5, -1,
                          7, 7, 7, -1,
                          2, 2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          4});
  expectIds(p131(), joined({{4397, -1}, RBCL, {-1}, SCCL3, {-1}, SRCL2, {-1, 4401}}));
  expectHoldsAll(p131(), {"DS", "-",
                          "DPV", "DPV", "DPV", "-",
                          "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "D"});
  // clang-format on
  expectSeparatorsBetweenGroups(p131());
}

// The lead chloride group of the class before ends here with its
// 83.2 mol % melt, without a separator between the classes.
TEST(SaltMix2P131, TheLeadChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(130, 131);
  const long first = both.count() - p131().count();
  EXPECT_EQ(4396, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4395, 4396, 4397}, RHO, 1000, -1);
}

TEST(SaltMix2P131, NotesSourcesAndVersions) {
  expectNotedSets(p131(), RHO, {});
  expectNotedSets(p131(), ST, {4397});
  expectNotedSets(p131(), VIS, {4398, 4400});
  expectNotedSets(p131(), RES, {});
  expectExpansionFromDensity(p131(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p131(), {});
  expectEutectics(p131(), {});
  expectVersionsAndSources(p131(), {{"878", 62}}, {{"1988", 62}});
}

// The zinc chloride melt's composition keeps its fraction of a mol % of
// CsCl.
TEST(SaltMix2P131, TheZincChlorideMeltKeepsItsSmallAmount) {
  const Material& m = p131().byId(4401);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  EXPECT_NEAR(0.62, listBefore(str(m.getComposition()), " (mol %)").at("CsCl"), 1e-9);
}

TEST(SaltMix2P131, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p131(), {{4397, RHO, LIQUID, 1000, 2.987, 1e-9},
                              {4397, ST, LIQUID, 900, 0.092255, 1e-5},
                              {4398, VIS, LIQUID, 1050, 1.2056121e-3, 1e-6},
                              {4399, SIGMA, LIQUID, 1100, 158.29, 1e-4},
                              {7338, SIGMA, LIQUID, 1200, 56.27, 1e-4},
                              {7353, RES, LIQUID, 1100, 1 / 129.24, 1e-4},
                              {4401, RHO, LIQUID, 700, 2.475, 1e-9}});
}

TEST(SaltMix2P131, EachSetKeepsItsOwnRange) {
  expectRanges(p131(), {{4397, RHO, 930, 1030},
                        {4397, ST, 836, 957},
                        {4398, RHO, 1030, 1150},
                        {4398, SIGMA, 1050, 1160},
                        {4398, VIS, 1013, 1113.16},
                        {4399, DLL, 1000, 1160},
                        {4399, VIS, 943, 1118.16},
                        {4400, MTE, 980, 1140},
                        {4400, VIS, 963, 1083.16},
                        {7338, SIGMA, 1113, 1233.16},
                        {7342, RES, 1073, 1213.16},
                        {7344, SIGMA, 993, 1233.16},
                        {7345, SIGMA, 1123, 1273.16},
                        {7352, SIGMA, 1023, 1273.16},
                        {7353, SIGMA, 973, 1273.16},
                        {4401, CTE, 600, 780}});
}

TEST(SaltMix2P131, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p131(), {4399});
  expectExpansionWithinComputedBounds(p131(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[4399] = 4;
  expectExpansionDegrees(p131(), degrees);
  expectCoefficientNearDerivative(p131(), {4399}, 2e-8);
  expectMeanCoefficientDigits(p131(), WITH_DENSITY);
}

// CsCl makes molten RbCl denser and lowers its conductance and viscosity;
// it raises the conductance of molten ScCl3.  The strontium chloride melts
// conduct least at 60 mol % CsCl.
TEST(SaltMix2P131, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p131(), RBCL, RHO, 1100, 1);
  expectRunsAlong(p131(), RBCL, SIGMA, 1100, -1);
  expectRunsAlong(p131(), RBCL, VIS, 1050, -1);
  expectRunsAlong(p131(), SCCL3, SIGMA, 1200, 1);
  expectRunsAlong(p131(), {7345, 7346, 7347, 7348, 7349, 7350}, SIGMA, 1200, -1);
  expectRunsAlong(p131(), {7350, 7351, 7352, 7353}, SIGMA, 1200, 1);
}

// The twelve classes from zDefine2SaltMixP120 on, loaded together, append
// one block of entries: 226 records, 28 of them separators, with 773 sets.
TEST(SaltMix2P131, TheTwelveClassesFromPart120AppendTheirEntries) {
  const Mixtures all(120, 131, 13);
  long separators = 0, sets = 0;
  for (long i = 0; i < all.count(); ++i) {
    if (isSeparator(all.record(i))) ++separators;
    sets += DataTest::countDataSets(all.record(i));
  }
  EXPECT_EQ(226, all.count());
  EXPECT_EQ(28, separators);
  EXPECT_EQ(773, sets);
  EXPECT_EQ(-1, all.materials()[(FXint)all.end()].getUniqueID());
}
