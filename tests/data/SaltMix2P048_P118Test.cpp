// zDefine2SaltMixP118: the last cerium(III) chloride - potassium chloride
// melts and the cerium(III) fluoride melts with potassium, lithium and
// sodium fluoride, between three separators; its table of counts, notes,
// values worked from the texts, the ranges, the expansion and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p118() {
  static const Mixtures m(118, 118, 292);
  return m;
}

// Each group in order of its cerium salt's content; every melt has a
// density, the fluoride melts a pair.
const std::vector<long> CECL3 = {4329, 4330, 4331};
const std::vector<long> KF = {4333, 4334, 4335, 4336};
const std::vector<long> LIF = {4337, 4338, 4339, 4340};
const std::vector<long> NAF = {4341};

const std::vector<long>& fluorides() {
  static const std::vector<long> uids = joined({KF, LIF, NAF});
  return uids;
}

}  // namespace

TEST(SaltMix2P118, AppendsItsRecordsInOrder) {
  expectClassCounts(118, {4, 4, 4, -1, 6, 6, 6, 6, -1, 6, 6, 6, 6, -1, 6});
  expectIds(p118(), joined({CECL3, {-1}, KF, {-1}, LIF, {-1}, NAF}));
  expectHoldsAll(p118(), {"D", "D", "D", "-", "DP", "DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "-", "DP"});
  expectSeparatorsBetweenGroups(p118());
}

TEST(SaltMix2P118, NotesSourcesAndVersions) {
  expectNotedSets(p118(), RHO, {});
  expectExpansionFromDensity(p118(), {CECL3.begin(), CECL3.end()});
  expectExpansionFromDensity(p118(), {fluorides().begin(), fluorides().end()});
  expectNotedSets(p118(), RES, {});
  expectMeasuredOn(p118(), {});
  expectEutectics(p118(), {});
  expectVersionsAndSources(p118(), {{"878", 66}}, {{"1988", 66}});
}

// The 10 mol % potassium fluoride melt and the sodium fluoride melt.
TEST(SaltMix2P118, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p118(), {{4333, RHO, LIQUID, 1200, 2.17364, 1e-9},
                              {4333, RES, LIQUID, 1200, 3.2866617e-3, 1e-6},
                              {4333, SIGMA, LIQUID, 1200, 304.26009, 1e-6},
                              {4341, RHO, LIQUID, 1300, 2.3815, 1e-9}});
}

// A pair's range may begin below its density's or above it; every pair
// ends at 1340 K, every fluoride density at 1350 K and the chloride
// densities span 1075 - 1170 K.
TEST(SaltMix2P118, EachSetKeepsItsOwnRange) {
  for (long uid : fluorides()) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(1340, high(p118().at(uid, RES, LIQUID)));
    EXPECT_EQ(1350, high(p118().at(uid, RHO, LIQUID)));
  }
  for (long uid : CECL3) expectRanges(p118(), {{uid, RHO, 1075, 1170}, {uid, MTE, 1075, 1170}});
  expectRanges(p118(), {{4333, RHO, 1080, 1350},
                        {4333, RES, 1110, 1340},
                        {4334, RHO, 1065, 1350},
                        {4334, SIGMA, 1040, 1340},
                        {4335, DLL, 1050, 1350},
                        {4335, RES, 1030, 1340},
                        {4340, CTE, 1200, 1350}});
}

// Cubic dL/L under every density.
TEST(SaltMix2P118, TheExpansionIsDerivedFromEachDensity) {
  expectExpansionDerived(p118(), {joined({CECL3, fluorides()})});
}

// The cerium salt raises the density of every group and lowers the
// fluoride melts' conductance.
TEST(SaltMix2P118, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p118(), CECL3, RHO, 1100, 1);
  for (const std::vector<long>& group : {KF, LIF}) {
    expectRunsAlong(p118(), group, RHO, 1250, 1);
    expectRunsAlong(p118(), group, SIGMA, 1250, -1);
  }
}
