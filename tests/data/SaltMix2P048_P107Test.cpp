// zDefine2SaltMixP107: the last cadmium chloride - rubidium chloride melts,
// a separator and the first thallium(I) chloride melts; its table of
// counts, notes, values worked from the texts, the ranges, the expansion
// (quadratic dL/L under the measured thallium chloride densities) within
// the bounds it was computed to, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p107() {
  static const Mixtures m(107, 107, 91);
  return m;
}

// Each group in order of its CdCl2 content; every melt has a density.
const std::vector<long> RBCL = {4275, 4276};
const std::vector<long> TLCL = {4277, 4278, 7141, 4279, 7142, 4280, 7143, 7144, 7145, 4281};
const std::vector<long> MEASURED_TLCL = {4277, 4278, 4279, 4280, 4281};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({RBCL, TLCL});
  return uids;
}

}  // namespace

TEST(SaltMix2P107, AppendsItsRecordsInOrder) {
  expectClassCounts(107, {4, 4, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p107(), joined({RBCL, {-1}, TLCL}));
  expectHoldsAll(p107(), {"D", "D", "-", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p107());
}

// The sources of a density and of its melt's pair are independent.
TEST(SaltMix2P107, NotesSourcesAndVersions) {
  expectNotedSets(p107(), RHO, {7141, 7142, 7143, 7144, 7145});
  expectExpansionFromDensity(p107(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p107(), RES, {4277, 4278});
  expectMeasuredOn(p107(), {});
  expectEutectics(p107(), {});
  expectVersionsAndSources(p107(), {{"878", 68}}, {{"1988", 68}});
}

// The first melt of each group and the first with an estimated density as
// the compilation gives them.
TEST(SaltMix2P107, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p107(), {{4275, RHO, LIQUID, 950, 2.81255, 1e-9},
                              {4277, RHO, LIQUID, 750, 5.2415, 1e-9},
                              {4277, RES, LIQUID, 750, 0.008320839731, 1e-7},
                              {7141, RHO, LIQUID, 750, 4.847, 1e-9},
                              {7141, SIGMA, LIQUID, 750, 108.8653383, 1e-7}});
}

// Every thallium chloride melt's pair starts 15 K above its density's
// range and ends with it.
TEST(SaltMix2P107, EachSetKeepsItsOwnRange) {
  expectOneRange(p107(), TLCL, RHO, 720, 770);
  expectOneRange(p107(), TLCL, SIGMA, 735, 770);
  expectOneRange(p107(), TLCL, MTE, 720, 770);
  expectRanges(p107(),
               {{4275, RHO, 860, 1040}, {4275, DLL, 860, 1040}, {4276, CTE, 890, 1070}, {4276, MTE, 890, 1070}});
}

TEST(SaltMix2P107, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p107()); }

TEST(SaltMix2P107, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p107(), withDensity()); }

// Quadratic dL/L under the five measured thallium chloride densities,
// cubics under the others; the mean coefficient to seven digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P107, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : withDensity()) degrees[uid] = 3;
  for (long uid : MEASURED_TLCL) degrees[uid] = 2;
  expectExpansionDegrees(p107(), degrees);
  expectMeanCoefficientDigits(p107(), withDensity());
}

// CdCl2 raises the density of the rubidium chloride melts and lowers that
// of the thallium chloride melts; their conductance falls to the measured
// 25 mol % melt (7141) and rises from there to the measured 55 mol % melt
// of the group's next class, 7146 (a set that ran the other way would leave
// a step there).
TEST(SaltMix2P107, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p107(), RBCL, RHO, 1000, 1);
  expectRunsAlong(p107(), TLCL, RHO, 750, -1);
  expectRunsAlong(p107(), {4277, 4278, 7141}, SIGMA, 750, -1);
  static const Mixtures group(107, 108, 91);
  expectRunsAlong(group, {7141, 4279, 7142, 4280, 7143, 7144, 7145, 4281, 7146}, SIGMA, 750, 1);
}
