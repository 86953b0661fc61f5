// zDefine2SaltMixP119: the cerium(III) fluoride - sodium fluoride melts
// from 20 mol % CeF3 on, cobalt(II) bromide and chloride in molten
// potassium nitrate and the first cobalt sulfide - copper(I) sulfide
// melts, between three separators; its table of counts, notes, the
// viscosities measured on neighbouring melts, values worked from the
// texts, the ranges, the expansion and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p119() {
  static const Mixtures m(119, 119, 307);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> CEF3 = {4342, 4343, 4344, 4345};
const std::vector<long> COBR2 = {7245, 7246, 7247, 7248};
const std::vector<long> COCL2 = {7249, 7250, 7251, 7252};
const std::vector<long> SULFIDES = {7254, 7255, 7256, 7257, 7258, 7259, 8734, 8735};

}  // namespace

TEST(SaltMix2P119, AppendsItsRecordsInOrder) {
  expectClassCounts(119, {6, 6, 6, 6, -1, 2, 2, 2, 2, -1, 2, 2, 2, 2, -1, 3, 3, 3, 3, 3, 3, 1, 1});
  expectIds(p119(), joined({CEF3, {-1}, COBR2, {-1}, COCL2, {-1}, SULFIDES}));
  expectHoldsAll(p119(), {"DP", "DP", "DP", "DP", "-",  "P",  "P",  "P",  "P",  "-", "P", "P",
                          "P",  "P",  "-",  "PV", "PV", "PV", "PV", "PV", "PV", "V", "V"});
  expectSeparatorsBetweenGroups(p119());
}

// Five sulfide viscosities were measured on neighbouring melts, the
// 5.08 mol % one on 5.08 and 94.97 mol % (the composition gives them in
// proportion).
TEST(SaltMix2P119, NotesSourcesAndVersions) {
  expectNotedSets(p119(), RHO, {});
  expectExpansionFromDensity(p119(), {CEF3.begin(), CEF3.end()});
  expectNotedSets(p119(), RES, {4343});
  expectNotedSets(p119(), VIS, {});
  expectMeasuredOn(p119(), {{7254, VIS, 5.08, true, 94.97},
                            {7255, VIS, 10.66, true},
                            {7257, VIS, 24.3, true},
                            {7258, VIS, 32.47, true},
                            {7259, VIS, 41.9, true}});
  expectEutectics(p119(), {});
  expectVersionsAndSources(p119(), {{"878", 60}}, {{"1988", 60}});
}

// The first melt of the fluoride, bromide and sulfide groups.
TEST(SaltMix2P119, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p119(), {{4342, RHO, LIQUID, 1200, 2.89264, 1e-9},
                              {4342, RES, LIQUID, 1200, 2.8831610e-3, 1e-6},
                              {4342, SIGMA, LIQUID, 1200, 346.84154, 1e-6},
                              {7245, SIGMA, LIQUID, 680, 82.824060, 1e-6},
                              {7254, VIS, LIQUID, 1600, 3.1806277e-3, 1e-6}});
}

// The sulfide viscosities span 1473 - 1773.16 K, their pairs 1470 -
// 1770 K; the cobalt bromide pairs 670 - 690 K and the chloride ones
// 670 - 700 K.
TEST(SaltMix2P119, EachSetKeepsItsOwnRange) {
  for (long uid : SULFIDES) {
    SCOPED_TRACE(uid);
    expectRanges(p119(), {{uid, VIS, 1473, 1773.16}});
    if (DataTest::dataSet(p119().byId(uid), RES, LIQUID)) expectRanges(p119(), {{uid, RES, 1470, 1770}});
  }
  for (long uid : COBR2) expectRanges(p119(), {{uid, SIGMA, 670, 690}});
  for (long uid : COCL2) expectRanges(p119(), {{uid, RES, 670, 700}});
  expectRanges(p119(), {{4342, RHO, 1110, 1350}, {4343, RES, 1104, 1340}, {4345, DLL, 1185, 1350}});
}

// Cubic dL/L under every density.
TEST(SaltMix2P119, TheExpansionIsDerivedFromEachDensity) { expectExpansionDerived(p119(), {CEF3}); }

// CeF3 raises the density of the fluoride melts and lowers their
// conductance.
TEST(SaltMix2P119, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p119(), CEF3, RHO, 1250, 1);
  expectRunsAlong(p119(), CEF3, SIGMA, 1250, -1);
}
