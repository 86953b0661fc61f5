// zDefine2SaltMixP208: the potassium iodide - lithium iodide melts from
// 49.7 to 77 mol % KI, closing the group of the class before, the sodium
// chloride and sodium iodide melts, and the neodymium iodide melts from 10
// to 30 mol % KI, a group the class after goes on with; every set the
// compilation's.  Its table of counts, the groups across the classes'
// bounds, notes and sources, the pair measured on the neighbouring melt,
// values worked from the texts, ranges, the expansion (one quartic dL/L
// with coefficients of its own) and the digits of its texts, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p208() {
  static const Mixtures m(208, 208, 23);
  return m;
}

// Each group in order of its KI content.
const std::vector<long> LII = {4892, 4893, 7887, 7888};
const std::vector<long> NACL = {4894, 4895, 4896, 4897, 4898};
const std::vector<long> NAI = {7889, 7890, 7891, 7892};
const std::vector<long> NDI3 = {7893, 4899, 7894};
// The melts with a density; that of 85 mol % KI - NaCl has a quartic dL/L,
// printed with a coefficient of its own, the others a cubic.
const std::vector<long> QUARTIC = {4898};
const std::vector<long> CUBIC = {4892, 4893, 4894, 4895, 4896, 4897, 4899, 7894};

}  // namespace

TEST(SaltMix2P208, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(208, {6, 6, 2, 2, -1,
                          6, 6, 6, 6, 6, -1,
                          2, 2, 2, 2, -1,
                          2, 6, 6});
  expectIds(p208(), joined({LII, {-1}, NACL, {-1}, NAI, {-1}, NDI3}));
  expectHoldsAll(p208(), {"DP", "DP", "P", "P", "-",
                          "DP", "DP", "DP", "DP", "DP", "-",
                          "P", "P", "P", "P", "-",
                          "P", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p208());
  for (long uid : {7887, 7888, 7889, 7890, 7891, 7892, 7893})
    for (int p : {RHO, DLL, MTE, CTE}) {
      EXPECT_EQ(nullptr, p208().find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

// The lithium iodide group runs on from the class before and the
// neodymium iodide group into the class after, with no separator between
// the classes.
TEST(SaltMix2P208, ItsGroupsRunOnAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(208);
  expectEndsWithTheGroupAfter(208);
  if (DataTest::isRegistered(classNames(207, 207)[0])) {
    expectRunsAlong(Mixtures(207, 208), {4890, 4891, 7884, 7885, 7886, 4892, 4893, 7887, 7888}, SIGMA, 1000, -1);
  }
}

TEST(SaltMix2P208, NotesSourcesAndVersions) {
  expectNotedSets(p208(), RHO, {7894});
  expectNotedSets(p208(), RES, {4892, 4893});
  const std::vector<long> withDensity = joined({QUARTIC, CUBIC});
  expectExpansionFromDensity(p208(), {withDensity.begin(), withDensity.end()});
  expectEutectics(p208(), {});
  expectVersionsAndSources(p208(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p208());
}

// The melt at 19 mol % KI - NdI3 carries the pair measured on that at
// 20 mol %, with its composition; it keeps its own.
TEST(SaltMix2P208, OnePairIsMeasuredOnTheNeighbouringMelt) { expectMeasuredOn(p208(), {{4899, RES, 20, true}}); }

TEST(SaltMix2P208, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p208(), {{4892, RHO, LIQUID, 1000, 2.4564, 1e-12},
                              {4892, RES, LIQUID, 1000, 4.74319421e-3, 1e-8},
                              {4892, SIGMA, LIQUID, 1000, 210.828390, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p208().at(4892, DLL, LIQUID), DLL, 910), 1e-10);
}

// A pair's range is its own: that of 49.7 mol % KI - LiI ends at
// 1088.71 K, past its density's 1080 K.
TEST(SaltMix2P208, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) {
    expectOneRange(p208(), NAI, p, 950, 1120);
    expectOneRange(p208(), NDI3, p, 1093, 1197);
  }
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p208(), {4899, 7894}, p, 1020, 1190);
  expectRanges(p208(), {{4892, RHO, 910, 1080},
                        {4892, RES, 910, 1088.71},
                        {4893, SIGMA, 917, 1057},
                        {7887, RES, 920, 1040},
                        {4894, MTE, 1000, 1070},
                        {4896, RES, 830, 1070},
                        {4897, DLL, 850, 1070},
                        {4898, CTE, 910, 1070}});
}

// Each melt's expansion as the compilation computed it from its density: a
// cubic dL/L with its derivative for the coefficient, or a quartic whose
// coefficient is a quadratic of its own within 1.7e-4 (3e-8 1/K) of the
// derivative.
TEST(SaltMix2P208, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p208(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p208(), joined({QUARTIC, CUBIC}), 2e-7, 1e-6);
  expectCoefficientNearDerivative(p208(), QUARTIC, 3e-8);
  expectCubicsAndQuartics(p208(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p208(), joined({QUARTIC, CUBIC}));
  expectPairFits(p208(), {});
  expectDecimals(p208(), RHO, 6, {{7894, 8}});
  expectDecimals(p208(), MTE, 8, {{7894, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p208(), p, 8);
}

// KI makes the sodium chloride melts denser and each of its groups but the
// neodymium iodide melts poorer conducting; those it makes better
// conducting.
TEST(SaltMix2P208, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p208(), NACL, RHO, 1050, 1);
  expectRunsAlong(p208(), NACL, SIGMA, 1050, -1);
  expectRunsAlong(p208(), LII, SIGMA, 1000, -1);
  expectRunsAlong(p208(), NAI, SIGMA, 1000, -1);
  expectRunsAlong(p208(), NDI3, SIGMA, 1150, 1);
}
