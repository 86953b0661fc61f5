// zDefine2SaltMixP201: the potassium perchlorate - sodium nitrate melts at
// 40 and 50 mol % KClO4, closing the group of the class before, the
// potassium fluoride - potassium iodide melts from 12 to 88 mol % KF, the
// one hexafluorosilicate melt and the first hexafluorozirconate melts, a
// group the class after goes on with; every set the compilation's.  Its
// table of counts, the groups across the classes' bounds, notes and
// sources, values worked from the texts, ranges, the expansion (quadratic
// and quartic dL/L with coefficients of their own) and the digits of its
// texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p201() {
  static const Mixtures m(201, 201, 29);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> NANO3 = {4827, 8811};
const std::vector<long> KI = {4828, 4829, 4830, 4831, 4832, 4833, 4834};
const std::vector<long> K2ZRF6 = {4835, 4836, 7871};
const std::vector<long> WITH_DENSITY = {4827, 4828, 4829, 4830, 4831, 4832, 4833, 4834, 4835, 4836, 7871};
// The melts whose dL/L is a quadratic or a quartic, printed with a
// coefficient of its own; the others' dL/L is a cubic.
const std::vector<long> QUADRATIC = {4829, 4832};
const std::vector<long> QUARTIC = {4833, 4835};
const std::vector<long> CUBIC = {4827, 4828, 4830, 4831, 4834, 4836, 7871};
// The density estimated from the neighbouring melts.
constexpr long ESTIMATED = 7871;

}  // namespace

TEST(SaltMix2P201, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(201, {7, 1, -1,
                          6, 6, 6, 6, 6, 6, 6, -1,
                          2, -1,
                          6, 6, 6});
  expectIds(p201(), joined({NANO3, {-1}, KI, {-1}, {7870}, {-1}, K2ZRF6}));
  expectHoldsAll(p201(), {"DPV", "V", "-",
                          "DP", "DP", "DP", "DP", "DP", "DP", "DP", "-",
                          "P", "-",
                          "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p201());
}

// The nitrate group goes on from the class before and the
// hexafluorozirconate group into the class after, with no separator at
// either bound.
TEST(SaltMix2P201, ItsFirstAndLastGroupsRunOnAcrossTheClasses) {
  expectOpensWithTheGroupBefore(201);
  expectEndsWithTheGroupAfter(201);
  expectRunsAlong(Mixtures(200, 201), {4825, 4826, 4827}, RHO, 660, 1);
}

TEST(SaltMix2P201, NotesSourcesAndVersions) {
  expectNotedSets(p201(), RHO, {ESTIMATED});
  expectNotedSets(p201(), RES, {});
  expectNotedSets(p201(), VIS, {});
  expectExpansionFromDensity(p201(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p201(), {});
  expectEutectics(p201(), {});
  expectVersionsAndSources(p201(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p201());
}

TEST(SaltMix2P201, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p201(), {{4827, RHO, LIQUID, 660, 1.903852, 1e-9},
                              {4827, RES, LIQUID, 660, 0.0119769942, 1e-8},
                              {4827, SIGMA, LIQUID, 660, 83.4934030, 1e-8},
                              {4827, VIS, LIQUID, 620, 3.09600804e-3, 1e-8},
                              {8811, VIS, LIQUID, 650, 2.72062056e-3, 1e-8}});
}

// The hexafluorozirconate pairs end at 1254 K, their densities at
// 1253.16 K; only the nitrate melt's pair keeps its density's range.
TEST(SaltMix2P201, EachSetKeepsItsOwnRange) {
  expectOneRange(p201(), K2ZRF6, RES, 1233, 1254);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p201(), K2ZRF6, p, 1233, 1253.16);
  expectRanges(p201(), {{4827, RHO, 640, 680},
                        {4827, SIGMA, 640, 680},
                        {4827, VIS, 540, 700},
                        {8811, VIS, 600, 700},
                        {4828, RHO, 1010, 1130},
                        {4828, RES, 980, 1200},
                        {4829, MTE, 1050, 1170},
                        {4829, SIGMA, 980, 1220},
                        {4830, RES, 1000, 1190},
                        {4831, CTE, 1020, 1150},
                        {4831, RES, 1030, 1280},
                        {4832, DLL, 1040, 1190},
                        {4832, RES, 1040, 1290},
                        {4833, RHO, 1060, 1190},
                        {4833, RES, 1110, 1310},
                        {4834, RHO, 1100, 1220},
                        {4834, SIGMA, 1120, 1300},
                        {7870, RES, 1100, 1170}});
}

// Each melt's expansion as the compilation computed it from its density:
// a cubic dL/L with its derivative for the coefficient, or a quadratic or
// quartic whose coefficient is a quadratic of its own within 1.3e-7 1/K
// (0.11 %) of the derivative; the quadratic dL/L keep within 2.7e-6 of
// the cube-root relation, the others within 1.5e-7.
TEST(SaltMix2P201, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p201(), {QUADRATIC[0], QUADRATIC[1], QUARTIC[0], QUARTIC[1]});
  expectExpansionWithinComputedBounds(p201(), joined({CUBIC, QUARTIC}), 1.5e-7, 1e-6);
  expectExpansionWithinComputedBounds(p201(), QUADRATIC, 2.7e-6, 1e-6);
  expectCoefficientNearDerivative(p201(), joined({QUADRATIC, QUARTIC}), 1.3e-7);
  expectCubicsAndQuartics(p201(), CUBIC, QUARTIC);
  for (long uid : QUADRATIC)
    for (int p : {DLL, MTE, CTE}) {
      EXPECT_EQ(2, degreeOf(p201().at(uid, p, LIQUID))) << uid << ", property " << p;
    }
  expectMeanCoefficientDigits(p201(), joined({CUBIC, QUARTIC}));
  expectPairFits(p201(), {});
  expectDecimals(p201(), RHO, 6, {{ESTIMATED, 8}});
  expectDecimals(p201(), MTE, 8, {{ESTIMATED, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p201(), p, 8);
}

// KF makes the iodide melts lighter and better conducting, and the
// hexafluorozirconate melts lighter.
TEST(SaltMix2P201, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p201(), {4828, 4829, 4830, 4831, 4832, 4833}, RHO, 1100, -1);
  expectRunsAlong(p201(), {4831, 4832, 4833, 4834}, SIGMA, 1200, 1);
  expectRunsAlong(p201(), K2ZRF6, RHO, 1240, -1);
}
