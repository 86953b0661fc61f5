// zDefine2SaltMixP140: the last caesium nitrate - lithium nitrate melts
// and, after a separator, the first caesium nitrate - sodium nitrate melts,
// every set the compilation's; its table of counts, the lithium nitrate
// group that runs on from the class before, the estimated sets and the
// 75 mol % density taken as its neighbours' mean, values worked from the
// texts, ranges, the expansion (quartic dL/L at 75 mol %, the 50 mol %
// melt's as printed) and the way the melts run with their CsNO3 content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p140() {
  static const Mixtures m(140, 140, 91);
  return m;
}

// Each group in order of its CsNO3 content.
const std::vector<long> LINO3 = {4455, 4456, 4457, 6343, 4458, 4459};
const std::vector<long> NANO3 = {4460, 4461, 4462};
const std::vector<long> ALL = joined({LINO3, NANO3});

}  // namespace

TEST(SaltMix2P140, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(140, {8, 8, 8, 8, 8, 8,
                          -1, 8, 8, 8});
  expectIds(p140(), joined({LINO3, {-1}, NANO3}));
  expectHoldsAll(p140(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS",
                          "-", "DPVS", "DPVS", "DPVS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p140());
}

// The lithium nitrate group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P140, TheLithiumNitrateGroupRunsOnFromTheClassBefore) {
  const Mixtures both(139, 140);
  const long first = both.count() - p140().count();
  EXPECT_EQ(4454, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4453, 4454, 4455, 4456}, RHO, 650, 1);
}

TEST(SaltMix2P140, NotesSourcesAndVersions) {
  expectNotedSets(p140(), RHO, {6343});
  expectNotedSets(p140(), RES, {4456, 4457, 4458, 4459, 4461, 4462});
  expectNotedSets(p140(), VIS, {4455, 4457, 6343, 4459, 4461});
  expectNotedSets(p140(), ST, {4456, 4457, 4458, 4459, 4461});
  expectExpansionFromDensity(p140(), {ALL.begin(), ALL.end()});
  expectMeasuredOn(p140(), {});
  expectEutectics(p140(), {});
  expectVersionsAndSources(p140(), {{"878", 72}}, {{"1988", 72}});
}

// The 75 mol % density is the mean of the 70 and 80 mol % lines on their
// common range.
TEST(SaltMix2P140, TheEstimatedDensityIsItsNeighboursMean) {
  const BlockOfData& mean = p140().at(6343, RHO, LIQUID);
  const BlockOfData& below = p140().at(4457, RHO, LIQUID);
  const BlockOfData& above = p140().at(4458, RHO, LIQUID);
  EXPECT_EQ(low(below), low(mean));
  EXPECT_EQ(high(above), high(mean));
  for (double T = low(mean); T <= high(mean); T += 15) {
    EXPECT_NEAR((valueAt(below, RHO, T) + valueAt(above, RHO, T)) / 2, valueAt(mean, RHO, T), 1e-6) << T;
  }
}

TEST(SaltMix2P140, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p140(), {{4455, RHO, LIQUID, 530, 2.5243516, 1e-9},
                              {4455, RHO, LIQUID, 710, 2.3641012, 1e-9},
                              {4455, RES, LIQUID, 600, 0.0197096, 1e-5},
                              {4455, SIGMA, LIQUID, 600, 50.7367, 1e-5},
                              {4455, VIS, LIQUID, 600, 0.00282542, 1e-5},
                              {4455, ST, LIQUID, 600, 0.0995, 1e-9}});
}

TEST(SaltMix2P140, EveryPairIsAnArrheniusLine) {
  expectPairsOfFit(p140(), ALL, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
}

// From 60 mol % CsNO3 in LiNO3 on the surface tensions lie wholly above the
// densities' ranges.
TEST(SaltMix2P140, EachSetKeepsItsOwnRange) {
  expectRanges(p140(), {{4455, RHO, 530, 710},
                        {4455, ST, 540, 673.16},
                        {4456, RHO, 515, 695},
                        {4456, ST, 744, 810},
                        {4456, RES, 546, 648.16},
                        {4457, ST, 812, 855},
                        {6343, ST, 880, 900},
                        {6343, VIS, 572, 690},
                        {4458, ST, 841, 894},
                        {4459, ST, 762, 882},
                        {4459, SIGMA, 648, 708.16},
                        {4459, VIS, 640, 730},
                        {4460, RHO, 545, 740},
                        {4461, SIGMA, 576, 672},
                        {4462, ST, 500, 673.16}});
  for (long uid : {4456, 4457, 6343, 4458, 4459}) {
    EXPECT_GT(low(p140().at(uid, ST, LIQUID)), high(p140().at(uid, RHO, LIQUID))) << uid;
  }
}

TEST(SaltMix2P140, ExpansionFollowsEachDensity) { expectDerivedExpansion(p140(), ALL, {6343}); }

// CsNO3 makes molten LiNO3 and NaNO3 denser and lowers NaNO3's surface
// tension.
TEST(SaltMix2P140, TheMeltsRunAsTheirCsNO3ContentGoes) {
  expectRunsAlong(p140(), LINO3, RHO, 650, 1);
  expectRunsAlong(p140(), NANO3, RHO, 650, 1);
  expectRunsAlong(p140(), NANO3, ST, 620, -1);
}
