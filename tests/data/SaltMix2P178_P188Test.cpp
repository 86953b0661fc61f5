// zDefine2SaltMixP188: the last potassium chloride - lead(II) chloride
// melts, a separator and the first potassium chloride - praseodymium(III)
// chloride melts; its table of counts, the group that runs on from the
// class before, the separator, notes, sources and versions, the pair
// measured on a neighbouring melt, values worked from the texts, ranges,
// the expansion and the digits of its texts, and the way the melts run
// with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p188() {
  static const Mixtures m(188, 188, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> PBCL2 = {8798, 7808, 7809, 7810, 7811};
const std::vector<long> PRCL3 = {6427, 4757, 7812, 6428, 4758, 7813, 6429, 4759};
// The praseodymium chloride melts whose dL/L is a quartic.
const std::vector<long> QUARTIC = {7812, 7813, 6429};

}  // namespace

TEST(SaltMix2P188, AppendsItsRecordsInOrder) {
  expectClassCounts(188, {3, 2, 2, 2, 2, -1, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p188(), joined({PBCL2, {-1}, PRCL3}));
  expectHoldsAll(p188(), {"PV", "P", "P", "P", "P", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p188());
  expectRisingFirstSalt(p188(), PBCL2);
  expectRisingFirstSalt(p188(), PRCL3);
}

// No separator between the classes: the lead chloride group goes on from
// the 70 mol % KCl melt of the class before; from the compilation's
// 74.1 mol % KCl line on the melts conduct better toward molten KCl.
TEST(SaltMix2P188, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(188, 7807);
  expectRunsAlong(p188(), PBCL2, SIGMA, 1000, 1);
}

TEST(SaltMix2P188, NotesSourcesAndVersions) {
  expectNotedSets(p188(), RHO, {6427, 7812, 6428, 7813, 6429});
  expectNotedSets(p188(), RES, {8798, 6427, 4757, 6428, 4758, 6429});
  expectNotedSets(p188(), ST, {4757, 7812, 4758, 7813, 4759});
  expectNotedSets(p188(), VIS, {});
  expectExpansionFromDensity(p188(), {PRCL3.begin(), PRCL3.end()});
  expectMeasuredOn(p188(), {{4759, RES, 50.3, true}});
  expectEutectics(p188(), {});
  expectVersionsAndSources(p188(), {{"878", 67}}, {{"1988", 67}});
}

// A pair without a base note: the resistivity says only that it is the
// reciprocal, the conductivity carries no note.
TEST(SaltMix2P188, PairsWithoutABaseNote) { expectPairsWithoutABaseNote(p188(), {7808, 7809, 7810, 7811, 7812, 7813}); }

TEST(SaltMix2P188, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p188(),
                     {{8798, VIS, LIQUID, 950, 1.630065e-3, 1e-6}, {8798, RES, LIQUID, 1000, 5.918984e-3, 1e-6}});
}

TEST(SaltMix2P188, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p188(), {4757, 7812, 6428}, p, 1093, 1273.16);
    expectOneRange(p188(), {4758, 7813, 6429, 4759}, p, 1073, 1273.16);
  }
  expectOneRange(p188(), {8798, 7808}, RES, 780, 980);
  expectRanges(p188(), {{8798, VIS, 930, 970},
                        {7809, RES, 780, 960},
                        {7810, SIGMA, 960, 1060},
                        {7811, RES, 980, 1060},
                        {6427, RHO, 1120, 1250},
                        {6427, RES, 1022, 1255.41},
                        {6428, SIGMA, 948, 1248.16},
                        {6429, RES, 883, 1243.16},
                        {7812, ST, 1110, 1223.16},
                        {7813, ST, 1106, 1218.16},
                        {4759, ST, 1104, 1215}});
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; the quartics' coefficient the cubic's derivative;
// the mean coefficient to seven digits where the density is estimated.
TEST(SaltMix2P188, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p188(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p188(), PRCL3, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : PRCL3) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p188(), degrees);
  expectMeanCoefficientDigits(p188(), PRCL3);
  expectDecimals(p188(), MTE, 6, {{4757, 8}, {4758, 8}, {4759, 8}});
  for (int p : {RHO, ST}) expectDecimals(p188(), p, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p188(), p, 8);
}

// KCl makes the praseodymium chloride melts lighter and better conducting
// and lowers their surface tension toward molten KCl's.
TEST(SaltMix2P188, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p188(), PRCL3, RHO, 1150, -1);
  expectRunsAlong(p188(), PRCL3, SIGMA, 1150, 1);
  expectRunsAlong(p188(), PRCL3, ST, 1150, -1);
}
