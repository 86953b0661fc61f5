// zDefine2SaltMixP106: the last cadmium chloride - lead chloride melts, a
// separator and the first rubidium chloride melts; its table of counts,
// notes, the pair and the surface tension measured on neighbouring melts,
// values worked from the texts, the ranges, the expansion within the bounds
// it was computed to, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p106() {
  static const Mixtures m(106, 106, 91);
  return m;
}

// Each group in order of its CdCl2 content.
const std::vector<long> PBCL2 = {6279, 4269, 6280, 7140, 6281, 8726, 4270, 6282};
const std::vector<long> RBCL = {4271, 4272, 4273, 4274};
const std::vector<long> PBCL2_WITH_DENSITY = {6279, 4269, 6280, 7140, 6281, 8726, 4270};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({PBCL2_WITH_DENSITY, RBCL});
  return uids;
}

}  // namespace

TEST(SaltMix2P106, AppendsItsRecordsInOrder) {
  expectClassCounts(106, {8, 8, 8, 8, 6, 6, 6, 2, -1, 4, 4, 4, 4});
  expectIds(p106(), joined({PBCL2, {-1}, RBCL}));
  expectHoldsAll(p106(), {"DPVS", "DPVS", "DPVS", "DPVS", "DVS", "DVS", "DVS", "VS", "-", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p106());
}

// The 50 mol % melt's pair and the 79.9 mol % melt's surface tension
// measured on neighbouring melts; the 60.3 mol % melt's pair measured on
// its own.
TEST(SaltMix2P106, NotesSourcesAndVersions) {
  expectNotedSets(p106(), RHO, {6279, 6280, 7140, 6281, 8726});
  expectExpansionFromDensity(p106(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p106(), RES, {4269, 6280});
  expectNotedSets(p106(), ST, {4269, 7140, 8726});
  expectNotedSets(p106(), VIS, {6279, 4269, 6280, 7140, 6281, 4270, 6282});
  expectMeasuredOn(p106(), {{6279, RES, 50.3, true}, {4270, ST, 80, true}});
  expectEutectics(p106(), {});
  expectVersionsAndSources(p106(), {{"878", 68}}, {{"1988", 68}});
}

// The first melt's sets as the compilation gives them.
TEST(SaltMix2P106, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p106(), {{6279, RHO, LIQUID, 900, 4.1038345, 1e-9},
                              {6279, ST, LIQUID, 900, 0.10152, 1e-9},
                              {6279, RES, LIQUID, 775, 0.005977632096, 1e-7},
                              {6279, SIGMA, LIQUID, 775, 167.2903223, 1e-7},
                              {6279, VIS, LIQUID, 850, 0.002613583184, 1e-7}});
}

// The pairs end at or below the start of their densities; the bounds
// between whole kelvins stored as written.
TEST(SaltMix2P106, EachSetKeepsItsOwnRange) {
  expectOneRange(p106(), PBCL2, ST, 873, 973.16);
  expectOneRange(p106(), {6279, 4269, 6280, 7140}, SIGMA, 735, 790);
  for (long uid : {6279L, 4269L, 6280L, 7140L}) {
    EXPECT_LE(high(p106().at(uid, RES, LIQUID)), low(p106().at(uid, RHO, LIQUID))) << uid;
  }
  expectRanges(p106(), {{4269, DLL, 790, 950},
                        {6280, MTE, 820, 950},
                        {4270, CTE, 820, 950},
                        {4270, VIS, 845, 953.16},
                        {6282, VIS, 854, 958.16},
                        {4271, RHO, 1010, 1175},
                        {4272, DLL, 935, 1085},
                        {4273, RHO, 905, 1023.16},
                        {4274, MTE, 875, 1055}});
}

TEST(SaltMix2P106, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p106()); }

TEST(SaltMix2P106, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p106(), withDensity()); }

// Every dL/L a cubic; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P106, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : withDensity()) degrees[uid] = 3;
  expectExpansionDegrees(p106(), degrees);
  expectMeanCoefficientDigits(p106(), withDensity());
}

// CdCl2 lowers the density of the lead chloride melts, their surface
// tension, viscosity and conductance, and raises that of the rubidium
// chloride melts.
TEST(SaltMix2P106, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p106(), PBCL2_WITH_DENSITY, RHO, 900, -1);
  expectRunsAlong(p106(), PBCL2, ST, 900, -1);
  expectRunsAlong(p106(), PBCL2, VIS, 850, -1);
  expectRunsAlong(p106(), {6279, 4269, 6280, 7140}, SIGMA, 775, -1);
  expectRunsAlong(p106(), RBCL, RHO, 1000, 1);
}
