// zDefine2SaltMixP123: the last caesium chloride - caesium fluoride melts
// and the caesium chloride - caesium iodide melts, every set the
// compilation's; its table of counts, the group that runs on from the class
// before, notes and sources, values worked from the texts, ranges, the
// expansion (quartic dL/L with a coefficient of its own at 75 and
// 88 mol % CsCl with CsF and in every iodide melt) and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p123() {
  static const Mixtures m(123, 123, 91);
  return m;
}

// Each group in order of its CsCl content.
const std::vector<long> CSF = {4351, 4352, 4353, 4354, 4355};
const std::vector<long> CSI = {6324, 4356, 6325, 4357, 6326, 4358};
// The quartic dL/L, each with a quadratic coefficient of its own.
const std::vector<long> QUARTIC = {4354, 4355, 6324, 4356, 6325, 4357, 6326, 4358};

}  // namespace

TEST(SaltMix2P123, AppendsItsRecordsInOrder) {
  expectClassCounts(123, {6, 6, 6, 6, 6, -1, 7, 7, 7, 7, 7, 7});
  expectIds(p123(), joined({CSF, {-1}, CSI}));
  expectHoldsAll(p123(), {"DP", "DP", "DP", "DP", "DP", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p123());
}

// The caesium fluoride group of the class before goes on here without a
// separator between the classes.
TEST(SaltMix2P123, TheCaesiumFluorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(122, 123);
  const long first = both.count() - p123().count();
  EXPECT_EQ(4350, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4349, 4350, 4351}, RHO, 1000, -1);
}

TEST(SaltMix2P123, NotesSourcesAndVersions) {
  expectNotedSets(p123(), RHO, {});
  expectNotedSets(p123(), ST, {});
  expectNotedSets(p123(), RES, {6324, 6325, 6326});
  expectExpansionFromDensity(p123(), {4351, 4352, 4353, 4354, 4355, 6324, 4356, 6325, 4357, 6326, 4358});
  expectMeasuredOn(p123(), {});
  expectEutectics(p123(), {});
  expectVersionsAndSources(p123(), {{"878", 72}}, {{"1988", 72}});
}

TEST(SaltMix2P123, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p123(), {{4351, RHO, LIQUID, 1000, 3.2803, 1e-9},
                              {4351, RES, LIQUID, 1100, 4.8925973e-3, 1e-6},
                              {4355, SIGMA, LIQUID, 1100, 158.5, 1e-3},
                              {6324, RHO, LIQUID, 1000, 3.070386, 1e-9},
                              {4357, DLL, LIQUID, 1000, 5.34722871e-3, 1e-8},
                              {4358, ST, LIQUID, 1000, 0.0806, 1e-9}});
}

// The iodide melts' surface tensions share one range of their own; 4358's
// density starts 10 K below its neighbours'.
TEST(SaltMix2P123, EachSetKeepsItsOwnRange) {
  expectOneRange(p123(), CSF, RHO, 930, 1070);
  expectOneRange(p123(), CSI, ST, 930, 1070);
  expectOneRange(p123(), {6324, 4356, 6325, 4357, 6326}, RHO, 960, 1130);
  expectRanges(p123(), {{4358, RHO, 950, 1130},
                        {4358, DLL, 950, 1130},
                        {4351, SIGMA, 980, 1180},
                        {4354, RES, 960, 1240},
                        {4357, SIGMA, 948, 1108.16},
                        {4358, SIGMA, 933, 1104}});
  EXPECT_EQ(950, p123().at(4358, MTE, LIQUID).getRefTemperatureK());
}

TEST(SaltMix2P123, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p123(), {QUARTIC.begin(), QUARTIC.end()});
  expectExpansionWithinComputedBounds(p123(), joined({CSF, CSI}));
  std::map<long, int> degrees;
  for (long uid : joined({CSF, CSI})) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p123(), degrees);
  // The coefficients of 50 and 75 mol % CsCl with CsI, quadratics of a
  // steeper curve than their neighbours', lie up to 7.4e-8 1/K (0.06 %) off
  // their dL/L's derivative at the ends of the range, the others within
  // 2e-8.
  expectCoefficientNearDerivative(p123(), {4354, 4355, 6324, 4356, 6325, 6326}, 2e-8);
  expectCoefficientNearDerivative(p123(), {4357, 4358}, 8e-8);
  // The mean coefficients to nine digits, but those of the iodide melts at
  // 12, 37 and 63 mol %, printed to seven.
  expectMeanCoefficientDigits(p123(), {4351, 4352, 4353, 4354, 4355, 4356, 4357, 4358});
  for (long uid : {6324, 6325, 6326}) {
    const std::string text = str(p123().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(8u, text.find('E')) << text;
  }
}

// CsCl lowers the density and the conductance of molten CsF; it lowers the
// density of molten CsI and raises its surface tension and conductance.
TEST(SaltMix2P123, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p123(), CSF, RHO, 1000, -1);
  expectRunsAlong(p123(), CSF, SIGMA, 1100, -1);
  expectRunsAlong(p123(), CSI, RHO, 1000, -1);
  expectRunsAlong(p123(), CSI, ST, 1000, 1);
  expectRunsAlong(p123(), CSI, SIGMA, 1000, 1);
}
