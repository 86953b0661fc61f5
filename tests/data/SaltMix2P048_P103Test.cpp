// zDefine2SaltMixP103: the last cadmium chloride - potassium chloride
// melts, the lithium chloride and sodium bromide groups and the first
// sodium chloride melts, with three separators; its table of counts, notes,
// values worked from the texts, the ranges, the expansion within the bounds
// it was computed to, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p103() {
  static const Mixtures m(103, 103, 91);
  return m;
}

// Each group in order of its CdCl2 content.
const std::vector<long> KCL = {7135, 4258, 7136};
const std::vector<long> LICL = {4259, 4260, 4261};
const std::vector<long> NABR = {8714, 8715};
const std::vector<long> NACL = {8716, 4262, 6270, 4263, 6271};
const std::vector<long> WITH_DENSITY = {7135, 4258, 4259, 4260, 4261, 4262, 6270, 4263, 6271};

}  // namespace

// A separator before each group after the potassium chloride melts.
TEST(SaltMix2P103, AppendsItsRecordsInOrder) {
  expectClassCounts(103, {7, 8, 3, -1, 6, 6, 6, -1, 1, 1, -1, 1, 5, 8, 8, 8});
  expectIds(p103(), joined({KCL, {-1}, LICL, {-1}, NABR, {-1}, NACL}));
  expectHoldsAll(p103(),
                 {"DPV", "DPVS", "PV", "-", "DP", "DP", "DP", "-", "V", "V", "-", "V", "DV", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p103());
}

// No set measured on a neighbouring melt.
TEST(SaltMix2P103, NotesSourcesAndVersions) {
  expectNotedSets(p103(), RHO, {7135, 6270, 6271});
  expectExpansionFromDensity(p103(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p103(), RES, {4258, 4263});
  expectNotedSets(p103(), ST, {4258, 4263});
  expectNotedSets(p103(), VIS, {7135, 4258, 7136, 4262, 6270, 4263});
  expectMeasuredOn(p103(), {});
  expectEutectics(p103(), {});
  expectVersionsAndSources(p103(), {{"878", 68}}, {{"1988", 68}});
}

// The first melt's sets as the compilation gives them.
TEST(SaltMix2P103, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p103(), {{7135, RHO, LIQUID, 900, 2.96040634, 1e-9},
                              {7135, RES, LIQUID, 950, 0.005198045806, 1e-7},
                              {7135, SIGMA, LIQUID, 980, 200.8218612, 1e-7},
                              {7135, VIS, LIQUID, 900, 0.001983147661, 1e-7}});
}

// The lithium chloride melts' pairs span their densities' ranges; the
// bounds between whole kelvins stored as written.
TEST(SaltMix2P103, EachSetKeepsItsOwnRange) {
  for (long uid : LICL) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(low(p103().at(uid, RHO, LIQUID)), low(p103().at(uid, RES, LIQUID)));
    EXPECT_EQ(1020, high(p103().at(uid, RES, LIQUID)));
  }
  expectOneRange(p103(), {6270, 4263, 6271}, ST, 973, 1073.16);
  expectOneRange(p103(), {6270, 4263, 6271}, SIGMA, 823, 973.16);
  expectOneRange(p103(), NABR, VIS, 735, 793.16);
  expectOneRange(p103(), {7135, 4258, 7136}, RES, 850, 990);
  expectRanges(p103(), {{4258, ST, 873, 1017},
                        {4258, VIS, 803, 969},
                        {7136, VIS, 829, 966},
                        {4258, DLL, 810, 970},
                        {4263, MTE, 780, 960},
                        {4262, CTE, 860, 960},
                        {8716, VIS, 930, 970},
                        {6271, VIS, 730, 970}});
}

TEST(SaltMix2P103, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p103()); }

TEST(SaltMix2P103, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p103(), WITH_DENSITY); }

// Every dL/L a cubic; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P103, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p103(), degrees);
  expectMeanCoefficientDigits(p103(), WITH_DENSITY);
}

// The heavier CdCl2 raises the density and the viscosity and lowers the
// surface tension; the potassium chloride melts conduct more towards molten
// CdCl2, the lithium and sodium chloride melts less.
TEST(SaltMix2P103, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p103(), {7135, 4258}, RHO, 900, 1);
  expectRunsAlong(p103(), LICL, RHO, 900, 1);
  expectRunsAlong(p103(), {4262, 6270, 4263, 6271}, RHO, 900, 1);
  expectRunsAlong(p103(), KCL, VIS, 900, 1);
  expectRunsAlong(p103(), NABR, VIS, 765, 1);
  expectRunsAlong(p103(), NACL, VIS, 950, 1);
  expectRunsAlong(p103(), {6270, 4263, 6271}, ST, 1000, -1);
  expectRunsAlong(p103(), KCL, SIGMA, 980, 1);
  expectRunsAlong(p103(), LICL, SIGMA, 950, -1);
  expectRunsAlong(p103(), {6270, 4263, 6271}, SIGMA, 900, -1);
}
