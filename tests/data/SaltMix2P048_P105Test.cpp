// zDefine2SaltMixP105: the middle cadmium chloride - lead chloride melts,
// without a separator; its table of counts, notes, values worked from the
// texts, the ranges, the expansion within the bounds it was computed to,
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p105() {
  static const Mixtures m(105, 105, 91);
  return m;
}

// In order of their CdCl2 content; every melt has all eight sets.
const std::vector<long> PBCL2 = {4267, 8723, 7138, 6277, 4268, 8724, 7139, 6278, 8725};

}  // namespace

TEST(SaltMix2P105, AppendsItsRecordsInOrder) {
  expectClassCounts(105, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p105(), PBCL2);
  expectHoldsAll(p105(), std::vector<std::string>(PBCL2.size(), "DPVS"));
  expectSeparatorsBetweenGroups(p105());
}

// No set measured on a neighbouring melt.
TEST(SaltMix2P105, NotesSourcesAndVersions) {
  expectNotedSets(p105(), RHO, {8723, 7138, 6277, 8724, 7139, 6278, 8725});
  expectExpansionFromDensity(p105(), {PBCL2.begin(), PBCL2.end()});
  expectNotedSets(p105(), RES, {4267, 8723, 6277, 4268, 8724, 6278, 8725});
  expectNotedSets(p105(), ST, {8723, 7138, 4268, 8724, 7139, 8725});
  expectNotedSets(p105(), VIS, {4267, 7138, 6277, 4268, 7139, 6278});
  expectMeasuredOn(p105(), {});
  expectEutectics(p105(), {});
  expectVersionsAndSources(p105(), {{"878", 72}}, {{"1988", 72}});
}

// The first melt's sets as the compilation gives them.
TEST(SaltMix2P105, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p105(), {{4267, RHO, LIQUID, 900, 4.506, 1e-9},
                              {4267, ST, LIQUID, 900, 0.11434, 1e-9},
                              {4267, RES, LIQUID, 775, 0.006079508286, 1e-7},
                              {4267, SIGMA, LIQUID, 775, 164.4869869, 1e-7},
                              {4267, VIS, LIQUID, 850, 0.002941226156, 1e-7}});
}

// Every density ends at 950 K, every pair at 790 K but the 30 mol % melt's.
TEST(SaltMix2P105, EachSetKeepsItsOwnRange) {
  expectOneRange(p105(), PBCL2, ST, 873, 973.16);
  expectOneRange(p105(), {4267, 8723, 7138, 6277}, DLL, 820, 950);
  expectOneRange(p105(), {8724, 7139, 6278, 8725}, MTE, 790, 950);
  expectRanges(p105(), {{4268, RHO, 760, 950},
                        {4268, CTE, 760, 950},
                        {4267, RES, 746, 790},
                        {8723, SIGMA, 739, 790},
                        {6277, RES, 735, 791},
                        {8725, SIGMA, 735, 790},
                        {8724, VIS, 720, 950},
                        {8725, VIS, 760, 950}});
}

TEST(SaltMix2P105, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p105()); }

TEST(SaltMix2P105, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p105(), PBCL2); }

// Every dL/L a cubic; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P105, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : PBCL2) degrees[uid] = 3;
  expectExpansionDegrees(p105(), degrees);
  expectMeanCoefficientDigits(p105(), PBCL2);
}

// The lighter CdCl2 lowers the density of the lead chloride melts, and with
// it the surface tension and the viscosity fall; the conductance rises a
// little.
TEST(SaltMix2P105, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p105(), PBCL2, RHO, 900, -1);
  expectRunsAlong(p105(), PBCL2, ST, 900, -1);
  expectRunsAlong(p105(), PBCL2, VIS, 850, -1);
  expectRunsAlong(p105(), PBCL2, SIGMA, 775, 1);
}
