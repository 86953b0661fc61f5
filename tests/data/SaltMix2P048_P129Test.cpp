// zDefine2SaltMixP129: the last caesium chloride - manganese chloride
// melts, caesium chloride with sodium bromide and with sodium chloride,
// every set the compilation's; its table of counts, the group that runs on
// from the class before, notes and sources, values worked from the texts,
// ranges, the expansion (quartic dL/L at 25 mol % CsCl with NaCl) and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p129() {
  static const Mixtures m(129, 129, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> MNCL2 = {4386, 4387, 7324, 4388, 4389};
const std::vector<long> NABR = {7325, 7326, 7327, 7328, 7329, 7330, 7331, 7332, 7333};
const std::vector<long> NACL = {4390, 4391, 4392};
const std::vector<long> WITH_DENSITY = {4386, 4387, 4388, 4389, 4390, 4391, 4392};

}  // namespace

TEST(SaltMix2P129, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(129, {6, 6, 2, 6, 6, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          7, 7, 7});
  expectIds(p129(), joined({MNCL2, {-1}, NABR, {-1}, NACL}));
  expectHoldsAll(p129(), {"DP", "DP", "P", "DP", "DP", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "DPS", "DPS", "DPS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p129());
}

// The manganese chloride group of the class before goes on here without a
// separator between the classes.
TEST(SaltMix2P129, TheManganeseChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(128, 129);
  const long first = both.count() - p129().count();
  EXPECT_EQ(4385, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4384, 4385, 4386, 4387, 4388, 4389}, RHO, 950, 1);
}

TEST(SaltMix2P129, NotesSourcesAndVersions) {
  expectNotedSets(p129(), RHO, {});
  expectNotedSets(p129(), ST, {});
  expectNotedSets(p129(), RES, {4387});
  expectExpansionFromDensity(p129(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p129(), {});
  expectEutectics(p129(), {});
  expectVersionsAndSources(p129(), {{"878", 65}}, {{"1988", 65}});
}

TEST(SaltMix2P129, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p129(), {{4386, RHO, LIQUID, 950, 2.46765, 1e-9},
                              {4386, SIGMA, LIQUID, 1000, 221.89, 1e-4},
                              {7324, RES, LIQUID, 1000, 1 / 88.92, 1e-4},
                              {7329, SIGMA, LIQUID, 1100, 158.82, 1e-4},
                              {4390, RHO, LIQUID, 1100, 1.91484, 1e-9},
                              {4391, ST, LIQUID, 1100, 0.0869, 1e-9},
                              {4392, SIGMA, LIQUID, 1100, 163.26, 1e-4}});
}

// The sodium bromide pairs share one range; the sodium chloride surface
// tensions end with their densities, starting lower as CsCl is added.
TEST(SaltMix2P129, EachSetKeepsItsOwnRange) {
  expectOneRange(p129(), NABR, SIGMA, 1073, 1123.16);
  expectRanges(p129(), {{4386, RHO, 880, 970},
                        {4386, SIGMA, 852, 1096},
                        {4387, DLL, 860, 970},
                        {7324, SIGMA, 834, 1052},
                        {4388, MTE, 820, 970},
                        {4389, RHO, 940, 1000},
                        {4389, RES, 934, 1096},
                        {4390, RHO, 1030, 1140},
                        {4390, ST, 1000, 1140},
                        {4390, SIGMA, 1050, 1140},
                        {4391, CTE, 1010, 1140},
                        {4391, ST, 860, 1140},
                        {4392, ST, 820, 1140},
                        {4392, SIGMA, 1050, 1150}});
  EXPECT_EQ(1030, p129().at(4390, DLL, LIQUID).getRefTemperatureK());
}

TEST(SaltMix2P129, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p129(), {4390});
  expectExpansionWithinComputedBounds(p129(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[4390] = 4;
  expectExpansionDegrees(p129(), degrees);
  expectCoefficientNearDerivative(p129(), {4390}, 2e-8);
  expectMeanCoefficientDigits(p129(), WITH_DENSITY);
}

// CsCl lowers the conductance of molten NaBr and NaCl, makes molten NaCl
// denser and lowers its surface tension.
TEST(SaltMix2P129, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p129(), NABR, SIGMA, 1100, -1);
  expectRunsAlong(p129(), NACL, SIGMA, 1100, -1);
  expectRunsAlong(p129(), NACL, RHO, 1100, 1);
  expectRunsAlong(p129(), NACL, ST, 1100, -1);
}
