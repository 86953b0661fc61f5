// zDefine2SaltMixP095: the last cadmium bromide - cadmium chloride melts,
// the separator and the first cadmium bromide - potassium bromide melts;
// its table of counts, notes, the conductance measured on a neighbouring
// melt, values worked from the texts, the expansion (the 20 mol % melt's
// coefficient a quadratic of its own) within the bounds it was computed to,
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p095() {
  static const Mixtures m(95, 95, 91);
  return m;
}

// The potassium bromide melts in order of their CdBr2 content.
const std::vector<long> KBR = {4208, 4209, 4210, 7116, 4211, 7117, 7118, 4212, 7119};

}  // namespace

TEST(SaltMix2P095, AppendsItsRecordsInOrder) {
  expectClassCounts(95, {4, 4, -1, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  std::vector<long> ids = {6257, 6258, -1};
  ids.insert(ids.end(), KBR.begin(), KBR.end());
  expectIds(p095(), ids);
  expectHoldsAll(p095(), {"PVS", "PVS", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p095());
}

TEST(SaltMix2P095, NotesSourcesAndVersions) {
  expectNotedSets(p095(), RHO, {7116, 7117, 7118, 7119});
  expectExpansionFromDensity(p095(), {KBR.begin(), KBR.end()});
  expectNotedSets(p095(), RES, {4209, 4211, 4212});
  expectNotedSets(p095(), ST, {7116, 7117, 7118, 7119});
  expectNotedSets(p095(), VIS, {});
  expectMeasuredOn(p095(), {{4210, RES, 30, true}});
  expectEutectics(p095(), {});
  expectVersionsAndSources(p095(), {{"878", 71}}, {{"1988", 71}});
}

// The 25.5 mol % melt as the compilation works it, the 80 mol % CdBr2 -
// CdCl2 melt's resistivity and viscosity at 900 K, and the 20 mol % melt's
// coefficient at the top of its range, a little below the derivative of its
// dL/L there (1.35551e-4 1/K).
TEST(SaltMix2P095, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p095(), {{6257, RES, LIQUID, 900, 0.0075726381, 1e-7},
                              {6257, VIS, LIQUID, 900, 0.0023347378, 1e-7},
                              {4209, SIGMA, LIQUID, 950, 118.11505, 1e-6},
                              {4209, ST, LIQUID, 1000, 0.07807, 1e-9},
                              {4209, RHO, LIQUID, 870, 2.694038, 1e-9},
                              {4208, CTE, LIQUID, 1170, 1.35512e-4, 1e-5}});
}

TEST(SaltMix2P095, EachSetKeepsItsOwnRange) {
  expectRanges(p095(), {{6257, ST, 873, 973.16},
                        {6257, RES, 873, 914},
                        {6258, VIS, 873, 933.16},
                        {4208, RHO, 940, 1170},
                        {4208, ST, 950, 1090},
                        {4211, RHO, 780, 1010},
                        {4211, DLL, 780, 1010},
                        {7116, ST, 814, 1038.16},
                        {7117, ST, 797, 1037},
                        {7118, ST, 820, 1075},
                        {7119, ST, 830, 1043.16}});
  expectOneRange(p095(), KBR, RES, 890, 1020);
}

TEST(SaltMix2P095, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p095(), {4208}); }

// The expansion curves follow the cube-root relation to the bounds they
// were computed to: the dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and
// the mean coefficient times (T - x0) within 6.2e-7 of it, over the whole
// range.
TEST(SaltMix2P095, ExpansionWithinItsComputedBounds) { expectExpansionWithinComputedBounds(p095(), KBR); }

// The heavier CdBr2 raises the density and lowers the surface tension.
TEST(SaltMix2P095, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p095(), KBR, RHO, 960, 1);
  expectRunsAlong(p095(), KBR, ST, 960, -1);
  expectRunsAlong(p095(), {6257, 6258}, ST, 900, -1);
  expectRunsAlong(p095(), {6257, 6258}, VIS, 900, 1);
}

// The mean coefficient is printed to seven significant digits where the
// density is estimated and to nine where it is measured.
TEST(SaltMix2P095, MeanCoefficientDigitsFollowTheDensitysSource) { expectMeanCoefficientDigits(p095(), KBR); }
