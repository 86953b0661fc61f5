// zDefine2SaltMixP104: the last cadmium chloride - sodium chloride melts,
// the lead bromide group and the first lead chloride melts, with two
// separators; its table of counts, notes, values worked from the texts, the
// ranges, the expansion within the bounds it was computed to, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p104() {
  static const Mixtures m(104, 104, 91);
  return m;
}

// Each group in order of its CdCl2 content.
const std::vector<long> NACL = {8718, 4264, 6272, 4265, 6273, 8717, 4266, 6274, 6275};
const std::vector<long> PBBR2 = {8719, 8720, 8721, 8722};
const std::vector<long> PBCL2 = {6276, 7137};
const std::vector<long> WITH_DENSITY = {8718, 4264, 6272, 4265, 6273, 8717, 4266};

}  // namespace

// No separator at either end: the class sits inside two groups.
TEST(SaltMix2P104, AppendsItsRecordsInOrder) {
  expectClassCounts(104, {8, 8, 8, 6, 6, 6, 6, 2, 2, -1, 1, 1, 1, 1, -1, 4, 4});
  expectIds(p104(), joined({NACL, {-1}, PBBR2, {-1}, PBCL2}));
  expectHoldsAll(p104(), {"DPVS", "DPVS", "DPVS", "DVS", "DVS", "DVS", "DVS", "VS", "VS", "-", "V", "V", "V", "V", "-",
                          "PVS", "PVS"});
  expectSeparatorsBetweenGroups(p104());
}

// No set measured on a neighbouring melt.
TEST(SaltMix2P104, NotesSourcesAndVersions) {
  expectNotedSets(p104(), RHO, {8718, 6272, 6273, 8717});
  expectExpansionFromDensity(p104(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p104(), RES, {8718, 4264, 6276});
  expectNotedSets(p104(), ST, {8718, 4264, 4265, 8717, 4266, 7137});
  expectNotedSets(p104(), VIS, {4264, 4265, 6273, 4266, 6274, 6275, 6276, 7137});
  expectMeasuredOn(p104(), {});
  expectEutectics(p104(), {});
  expectVersionsAndSources(p104(), {{"878", 64}}, {{"1988", 64}});
}

// The first melt's sets as the compilation gives them.
TEST(SaltMix2P104, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p104(), {{8718, RHO, LIQUID, 900, 2.53617826, 1e-9},
                              {8718, ST, LIQUID, 1000, 0.091787, 1e-9},
                              {8718, RES, LIQUID, 900, 0.004562222335, 1e-7},
                              {8718, SIGMA, LIQUID, 900, 219.1914218, 1e-7},
                              {8718, VIS, LIQUID, 950, 0.001373320352, 1e-7}});
}

// The bounds that break the patterns stored as written.
TEST(SaltMix2P104, EachSetKeepsItsOwnRange) {
  expectOneRange(p104(), NACL, ST, 973, 1073.16);
  expectOneRange(p104(), PBCL2, ST, 873, 973.16);
  expectOneRange(p104(), PBBR2, VIS, 733, 793.16);
  expectOneRange(p104(), {8718, 4264, 6272}, SIGMA, 823, 973.16);
  for (long uid : {8718L, 4264L, 6272L, 4265L, 6273L, 8717L, 4266L}) {
    EXPECT_EQ(970, high(p104().at(uid, VIS, LIQUID))) << uid;
  }
  expectRanges(p104(), {{6274, VIS, 798, 969},
                        {6275, VIS, 830, 966},
                        {4265, DLL, 820, 950},
                        {4266, MTE, 860, 970},
                        {4264, CTE, 850, 950},
                        {6276, RES, 761, 790},
                        {7137, SIGMA, 755, 790},
                        {6276, VIS, 784, 950},
                        {7137, VIS, 777, 950}});
}

TEST(SaltMix2P104, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p104()); }

TEST(SaltMix2P104, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p104(), WITH_DENSITY); }

// Every dL/L a cubic; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P104, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p104(), degrees);
  expectMeanCoefficientDigits(p104(), WITH_DENSITY);
}

// The heavier CdCl2 raises the density and the viscosity and lowers the
// surface tension; the sodium chloride melts conduct a little less.
TEST(SaltMix2P104, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p104(), WITH_DENSITY, RHO, 900, 1);
  expectRunsAlong(p104(), NACL, ST, 1000, -1);
  expectRunsAlong(p104(), PBCL2, ST, 900, -1);
  expectRunsAlong(p104(), NACL, VIS, 950, 1);
  expectRunsAlong(p104(), PBBR2, VIS, 765, 1);
  expectRunsAlong(p104(), {8718, 4264, 6272}, SIGMA, 900, -1);
}
