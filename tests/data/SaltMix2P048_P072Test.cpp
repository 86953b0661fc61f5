// zDefine2SaltMixP072: its table of counts (no separator: the beryllium
// fluoride - sodium fluoride group runs on from zDefine2SaltMixP071), what
// each melt holds, notes, the sets measured on named melts, values worked
// from the texts, ranges of their own, the densities interpolated between
// the lines on either side, and the expansion in two degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p072() {
  static const Mixtures m(72, 72, 91);
  return m;
}

const std::vector<long> IDS = {4006, 4007, 8629, 8630, 4008, 4009, 4010, 8631, 4011, 7019, 8632};
const std::set<long> ESTIMATED_DENSITY = {8629, 8630, 8631, 7019, 8632};

}  // namespace

TEST(SaltMix2P072, AppendsItsRecordsInOrder) {
  expectClassCounts(72, {6, 6, 8, 7, 7, 7, 7, 7, 7, 7, 5});
  expectIds(p072(), IDS);
  expectHoldsAll(p072(), {"DVS", "DVS", "DPVS", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DV"});
  // The group runs on from the class before without a separator.
  const Mixtures seam(71, 72);
  long first = 1;
  while (first < seam.count() && seam.record(first).getUniqueID() != 4006) ++first;
  ASSERT_LT(first, seam.count());
  EXPECT_EQ(4005, seam.record(first - 1).getUniqueID());
}

// 43 mol % (8629) has its surface tension from 42.9 mol %, 54 mol % (4011)
// its conductance from 55 mol %.
TEST(SaltMix2P072, NotesSourcesAndVersions) {
  expectNotedSets(p072(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p072(), RES, {8630, 4008, 4009, 8631});
  expectNotedSets(p072(), VIS, {4007, 4008, 4009, 4011, 7019});
  expectNotedSets(p072(), ST, {4007});
  expectMeasuredOn(p072(), {{8629, ST, 42.9, true}, {4011, RES, 55, true}});
  expectVersionsAndSources(p072(), {{"878", 74}}, {{"1988", 74}});
  expectExpansionFromDensity(p072(), std::set<long>(IDS.begin(), IDS.end()));
}

TEST(SaltMix2P072, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p072(), {{4006, RHO, LIQUID, 873, 2.1132227, 1e-9},
                              {4008, RHO, LIQUID, 1073, 2.034275, 1e-9},
                              {4006, VIS, LIQUID, 1073.16, 3.790433e-3, 1e-6},
                              {4006, ST, LIQUID, 780, 0.20465, 1e-4}});
  // The 55 mol % melt's conductance is the one the 54 mol % melt was given.
  EXPECT_EQ(str(p072().at(4011, SIGMA, LIQUID).getEquation(0)), str(p072().at(7019, SIGMA, LIQUID).getEquation(0)));
}

// 43 and 44.41 mol % lie between 40 and 47.1 mol %, 52.2 mol % between the
// 50 and 54 mol % lines.
TEST(SaltMix2P072, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(
      p072(),
      {{8629, 4006, 4008, 43, 40, 47.1}, {8630, 4006, 4008, 44.41, 40, 47.1}, {8631, 4010, 4011, 52.2, 50, 54}});
}

TEST(SaltMix2P072, GroupsKeepTheirOwnRanges) {
  expectRanges(p072(), {{4006, RHO, 873, 1073},
                        {4006, ST, 780, 1060},
                        {4006, VIS, 873, 1073.16},
                        {8629, RES, 630, 820},
                        {8631, RES, 657, 825},
                        {4011, RES, 646, 828},
                        {4011, VIS, 908, 1073.16},
                        {7019, VIS, 928, 1073.16},
                        {8632, VIS, 973, 1073.16}});
}

// 47.1 mol % (4008) has a quadratic dL/L, the others cubics, each
// differentiated term by term; the mean coefficient printed to 6 decimals
// beside an estimated density, to 8 elsewhere.
TEST(SaltMix2P072, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p072());
  for (long uid : IDS) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid == 4008 ? 2 : 3, powerTerms(p072().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
    const std::string text = str(p072().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(ESTIMATED_DENSITY.count(uid) ? 6u : 8u, text.find('E') - text.find('.') - 1) << text;
  }
}

// BeF2 builds the melt's network: the viscosity rises and the conductance
// falls with each melt's BeF2 content (54 and 55 mol % share the 55 mol %
// conductance).
TEST(SaltMix2P072, MoreBeF2FlowsAndConductsLess) {
  double viscosity = 0, conductance = 1e9;
  for (long uid : IDS) {
    SCOPED_TRACE(uid);
    const double eta = valueAt(p072().at(uid, VIS, LIQUID), VIS, 1000);
    EXPECT_GT(eta, viscosity);
    viscosity = eta;
    const BlockOfData* s = DataTest::dataSet(p072().byId(uid), SIGMA, LIQUID);
    if (!s) continue;
    const double sigma = valueAt(*s, SIGMA, 700);
    EXPECT_LE(sigma, conductance);
    conductance = sigma;
  }
}
