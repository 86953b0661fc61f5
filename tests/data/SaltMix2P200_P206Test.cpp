// zDefine2SaltMixP206: the potassium fluoride - samarium fluoride melts at
// 70 to 90 mol % KF, going on with the group the class before opens, and
// the thorium and yttrium fluoride melts; every set the compilation's, a
// density with its expansion and the conductance on a range of its own.
// Its table of counts, groups, sources, values worked from the texts,
// ranges, the expansion (one quartic dL/L with coefficients of its own)
// and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p206() {
  static const Mixtures m(206, 206, 23);
  return m;
}

// Each group in order of its KF content.
const std::vector<long> SMF3 = {4874, 4875, 4876};
const std::vector<long> THF4 = {4877, 4878, 4879, 4880};
const std::vector<long> YF3 = {4881, 4882, 4883, 4884, 4885};
// The melt whose dL/L is a quartic, printed with a coefficient of its own;
// the others' dL/L is a cubic.
const std::vector<long> QUARTIC = {4880};
const std::vector<long> CUBIC = {4874, 4875, 4876, 4877, 4878, 4879, 4881, 4882, 4883, 4884, 4885};

}  // namespace

TEST(SaltMix2P206, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(206, {6, 6, 6, -1,
                          6, 6, 6, 6, -1,
                          6, 6, 6, 6, 6});
  expectIds(p206(), joined({SMF3, {-1}, THF4, {-1}, YF3}));
  expectHoldsAll(p206(), {"DP", "DP", "DP", "-",
                          "DP", "DP", "DP", "DP", "-",
                          "DP", "DP", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p206());
  for (long uid : joined({SMF3, THF4, YF3}))
    for (int p : {VIS, ST, TC, SH, TD}) {
      EXPECT_EQ(nullptr, p206().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The class opens with a material of the samarium fluoride group, which
// runs on from the class before, and ends with the yttrium fluoride group.
TEST(SaltMix2P206, ItOpensAndEndsWithAMaterial) {
  EXPECT_FALSE(isSeparator(p206().record(0)));
  EXPECT_FALSE(isSeparator(p206().record(p206().count() - 1)));
}

TEST(SaltMix2P206, NotesSourcesAndVersions) {
  for (int p : {RHO, RES}) expectNotedSets(p206(), p, {});
  const std::vector<long> all = joined({SMF3, THF4, YF3});
  expectExpansionFromDensity(p206(), {all.begin(), all.end()});
  expectMeasuredOn(p206(), {});
  expectEutectics(p206(), {});
  expectVersionsAndSources(p206(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p206());
}

TEST(SaltMix2P206, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p206(),
                     {{4874, RES, LIQUID, 1265, 5.15763054e-3, 1e-8}, {4874, SIGMA, LIQUID, 1265, 193.887482, 1e-8}});
}

// A pair's range is not its density's: the densities end at 1340 K
// (samarium fluoride) or 1350 K, every pair at 1340 K.
TEST(SaltMix2P206, EachSetKeepsItsOwnRange) {
  for (long uid : joined({SMF3, THF4, YF3})) {
    EXPECT_EQ(1340.0, high(p206().at(uid, RES, LIQUID))) << uid;
    EXPECT_EQ(uid <= 4876 ? 1340.0 : 1350.0, high(p206().at(uid, RHO, LIQUID))) << uid;
  }
  expectRanges(p206(), {{4874, RHO, 1130, 1340},
                        {4874, RES, 1190, 1340},
                        {4876, SIGMA, 1070, 1340},
                        {4876, CTE, 1100, 1340},
                        {4880, DLL, 1100, 1350},
                        {4882, RES, 1240, 1340},
                        {4885, MTE, 1080, 1350}});
}

// Each melt's expansion as the compilation computed it from its density: a
// cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 1.7e-4 (3e-8 1/K) of the
// derivative.
TEST(SaltMix2P206, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p206(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p206(), joined({QUARTIC, CUBIC}), 2e-7, 1e-6);
  expectCoefficientNearDerivative(p206(), QUARTIC, 3e-8);
  expectCubicsAndQuartics(p206(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p206(), joined({QUARTIC, CUBIC}));
  expectPairFits(p206(), {});
  expectDecimals(p206(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p206(), p, 8);
}

// KF makes each group lighter: the heavy samarium, thorium and yttrium
// fluorides go.
TEST(SaltMix2P206, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p206(), SMF3, RHO, 1200, -1);
  expectRunsAlong(p206(), THF4, RHO, 1200, -1);
  expectRunsAlong(p206(), YF3, RHO, 1240, -1);
}
