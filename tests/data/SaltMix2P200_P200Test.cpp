// zDefine2SaltMixP200: the potassium perchlorate - lithium perchlorate melts
// from 15 to 60 mol % KClO4, going on with the group of the class before,
// the lithium nitrate melts from 5 to 50 mol % KClO4 and the first sodium
// nitrate melts, a group the class after goes on with; every set the
// compilation's.  Its table of counts, the groups across the classes'
// bounds, notes and sources, identifiers, values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p200() {
  static const Mixtures m(200, 200, 53);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> LICLO4 = {4818, 4819, 4820, 8809, 8810};
const std::vector<long> LINO3 = {4821, 4822, 4823, 7867, 4824, 7868};
const std::vector<long> NANO3 = {4825, 4826};
const std::vector<long> WITH_DENSITY = {4818, 4819, 4820, 4821, 4822, 4823, 4824, 4825, 4826};

}  // namespace

TEST(SaltMix2P200, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(200, {7, 7, 7, 1, 1, -1,
                          6, 6, 6, 2, 6, 2, -1,
                          7, 7});
  expectIds(p200(), joined({LICLO4, {-1}, LINO3, {-1}, NANO3}));
  expectHoldsAll(p200(), {"DPV", "DPV", "DPV", "V", "V", "-",
                          "DP", "DP", "DP", "P", "DP", "P", "-",
                          "DPV", "DPV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p200());
}

// The perchlorate group goes on from the class before and the sodium
// nitrate group into the class after, with no separator at either bound.
TEST(SaltMix2P200, ItsFirstAndLastGroupsRunOnAcrossTheClasses) {
  expectOpensWithTheGroupBefore(200);
  expectEndsWithTheGroupAfter(200);
}

TEST(SaltMix2P200, NotesSourcesAndVersions) {
  expectNotedSets(p200(), RHO, {});
  expectNotedSets(p200(), RES, {4824});
  expectNotedSets(p200(), VIS, {4818, 4820});
  expectExpansionFromDensity(p200(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p200(), {});
  expectEutectics(p200(), {});
  expectVersionsAndSources(p200(), {{"878", 65}}, {{"1988", 65}});
  expectLiquidIdentifiers(p200());
  for (long i = 0; i < p200().count(); ++i) {
    EXPECT_EQ("", str(p200().record(i).getMaterialNote())) << i;
  }
}

TEST(SaltMix2P200, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p200(), {{4818, RES, LIQUID, 600, 0.0108103, 1e-5},
                              {4818, SIGMA, LIQUID, 600, 92.5045, 1e-5},
                              {4818, VIS, LIQUID, 600, 0.00365285, 1e-5},
                              {4818, RHO, LIQUID, 570, 1.997468, 1e-9},
                              {4818, DLL, LIQUID, 620, 0.0125554, 1e-5},
                              {4824, RHO, LIQUID, 670, 1.842166, 1e-9},
                              {4826, VIS, LIQUID, 700, 1.91133632e-3, 1e-8}});
  const BlockOfData& res = p200().at(4818, RES, LIQUID);
  const BlockOfData& sigma = p200().at(4818, SIGMA, LIQUID);
  for (double T : {520.0, 565.0, 610.0}) {
    EXPECT_NEAR(1.0, valueAt(res, RES, T) * valueAt(sigma, SIGMA, T), 1e-12) << T;
  }
  EXPECT_NEAR(0.0, valueAt(p200().at(4818, DLL, LIQUID), DLL, 520), 1e-9);
}

// The pairs of the lithium nitrate melts from 40 mol % KClO4 on share one
// short range; every other set keeps a range of its own.
TEST(SaltMix2P200, EachSetKeepsItsOwnRange) {
  expectOneRange(p200(), {7867, 4824, 7868}, RES, 660, 680);
  expectRanges(p200(), {{4818, RHO, 520, 620},
                        {4818, RES, 520, 610},
                        {4818, VIS, 524, 682},
                        {4819, CTE, 500, 620},
                        {4819, SIGMA, 500, 640},
                        {4819, VIS, 560, 700},
                        {4820, MTE, 540, 630},
                        {4820, RES, 550, 630},
                        {8809, VIS, 600, 700},
                        {8810, VIS, 660, 700},
                        {4822, DLL, 520, 680},
                        {4823, RHO, 580, 680},
                        {4824, CTE, 660, 680},
                        {4825, VIS, 580, 700},
                        {4826, RES, 540, 680},
                        {4826, VIS, 540, 700}});
}

// Every melt's expansion as the compilation computed it from its density:
// a cubic dL/L, its coefficient the dL/L's derivative.
TEST(SaltMix2P200, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p200());
  expectExpansionWithinComputedBounds(p200(), WITH_DENSITY, 1.5e-7, 1e-6);
  expectMeanCoefficientDigits(p200(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p200(), degrees);
  expectPairFits(p200(), {});
  expectDecimals(p200(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p200(), p, 8);
}

// KClO4 makes each melt denser; it slows the lithium nitrate melts'
// conductance and thickens the perchlorate melts.
TEST(SaltMix2P200, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p200(), {4818, 4819, 4820}, RHO, 600, 1);
  expectRunsAlong(p200(), {4821, 4822, 4823, 4824}, RHO, 670, 1);
  expectRunsAlong(p200(), NANO3, RHO, 600, 1);
  expectRunsAlong(p200(), LINO3, SIGMA, 670, -1);
  expectRunsAlong(p200(), LICLO4, VIS, 680, 1);
}
