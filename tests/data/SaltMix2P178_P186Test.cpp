// zDefine2SaltMixP186: the last potassium chloride - lead(II) bromide
// melts, a separator and the first potassium chloride - lead(II) chloride
// melts; its table of counts, the group that runs on from the class
// before, the separators, notes, sources and versions, the sets measured
// on neighbouring melts, values worked from the texts, ranges and digits,
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p186() {
  static const Mixtures m(186, 186, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> PBBR2 = {8789, 8790};
const std::vector<long> PBCL2 = {7799, 7800, 8791, 4754, 7801, 7802, 6425, 8792, 7803, 4755};
// The lead chloride melts with a density.
const std::vector<long> WITH_DENSITY = {4754, 7801, 7802, 6425, 8792, 7803, 4755};

}  // namespace

TEST(SaltMix2P186, AppendsItsRecordsInOrder) {
  expectClassCounts(186, {1, 1, -1, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p186(), joined({PBBR2, {-1}, PBCL2}));
  expectHoldsAll(p186(), {"V", "V", "-", "PVS", "PVS", "PVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p186());
  expectRisingFirstSalt(p186(), PBBR2);
  expectRisingFirstSalt(p186(), PBCL2);
}

// No separator between the classes: the lead bromide group goes on from
// the 30 mol % KCl melt of the class before, growing more fluid.
TEST(SaltMix2P186, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(186, 8788);
  expectRunsAlong(Mixtures(185, 186), joined({{8786, 8787, 8788}, PBBR2}), VIS, 760, -1);
}

TEST(SaltMix2P186, NotesSourcesAndVersions) {
  expectNotedSets(p186(), RHO, {7801, 7802, 6425, 8792, 7803});
  expectExpansionFromDensity(p186(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p186(), VIS, {7799, 7800, 4754, 7801, 7802, 6425, 4755});
  expectNotedSets(p186(), ST, {7799, 7800, 8791, 4754, 7801, 7802, 8792, 7803});
  expectNotedSets(p186(), RES, {8791, 6425, 8792, 4755});
  expectMeasuredOn(p186(), {{4754, RES, 18.07, true}, {7803, VIS, 33.6, true}, {4755, ST, 35.88, true}});
  expectEutectics(p186(), {});
  expectVersionsAndSources(p186(), {{"878", 70}}, {{"1988", 70}});
}

TEST(SaltMix2P186, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p186(),
                     {{8789, VIS, LIQUID, 750, 3.454830e-3, 1e-6}, {7799, RES, LIQUID, 800, 6.952745e-3, 1e-6}});
}

TEST(SaltMix2P186, EachSetKeepsItsOwnRange) {
  expectOneRange(p186(), {7800, 8791, 4754, 7801, 7802, 6425, 8792, 7803}, RES, 700, 960);
  expectOneRange(p186(), {8791, 4754, 7801, 7802, 6425, 8792, 7803, 4755}, VIS, 880, 970);
  expectRanges(p186(), {{8789, VIS, 703, 791},
                        {8790, VIS, 753, 791},
                        {7799, RES, 780, 920},
                        {4755, SIGMA, 700, 951},
                        {7799, VIS, 847, 970},
                        {7800, VIS, 870, 970},
                        {7800, ST, 776, 803.16},
                        {4754, ST, 772, 793.16},
                        {7803, ST, 773, 828.16},
                        {4755, ST, 775, 845}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p186(), {7801, 7802, 6425, 8792, 7803, 4755}, p, 860, 950);
    expectRanges(p186(), {{4754, p, 840, 970}});
  }
  for (int p : {RES, SIGMA, VIS}) expectDecimals(p186(), p, 8);
  expectDecimals(p186(), ST, 6);
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it, to seven digits where the unique ID is in the
// 6000s to 8000s, to nine for the others.
TEST(SaltMix2P186, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p186(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p186(), WITH_DENSITY, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p186(), degrees);
  expectMeanCoefficientDigits(p186(), WITH_DENSITY);
  expectDecimals(p186(), RHO, 6);
  expectDecimals(p186(), MTE, 6, {{4754, 8}, {4755, 8}});
  for (int p : {DLL, CTE}) expectDecimals(p186(), p, 8);
}

// KCl makes the lead chloride melts lighter, poorer conductors, more fluid and
// lower in surface tension, toward the compilation's 40 mol % KCl lines.
TEST(SaltMix2P186, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p186(), PBCL2, SIGMA, 850, -1);
  expectRunsAlong(p186(), PBCL2, VIS, 920, -1);
  expectRunsAlong(p186(), PBCL2, ST, 780, -1);
  expectRunsAlong(p186(), WITH_DENSITY, RHO, 900, -1);
}
