// zDefine2SaltMixP172: the potassium chloride - potassium
// hexafluorozirconate melts going on from the class before, a separator
// and the first potassium chloride - lanthanum chloride melt, every set
// the compilation's; its table of counts, the group that runs on from the
// class before, the separator, notes and sources, the estimated densities
// and surface tensions between their neighbours, values worked from the
// texts, ranges, the expansion (the 80 and 90 mol % KCl melts' quartic
// dL/L with coefficients of their own) and the digits of its texts, and
// the way the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p172() {
  static const Mixtures m(172, 172, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> K2ZRF6 = {7773, 4653, 4654, 4655, 4656, 7774, 4657, 4658};
// The 12 mol % KCl - lanthanum chloride melt.
constexpr long LACL3 = 6372;
// The 80 and 90 mol % KCl melts, their dL/L quartics.
const std::vector<long> QUARTICS = {4657, 4658};

}  // namespace

TEST(SaltMix2P172, AppendsItsRecordsInOrder) {
  expectClassCounts(172, {8, 8, 8, 8, 8, 8, 8, 8, -1, 7});
  expectIds(p172(), joined({K2ZRF6, {-1, LACL3}}));
  expectHoldsAll(p172(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-", "DPS"});
  expectSeparatorsBetweenGroups(p172());
  expectRisingFirstSalt(p172(), K2ZRF6);
}

// The fluorozirconate group goes on from the class before without a
// separator between the classes, KCl making each melt lighter, less
// viscous and lowering its surface tension.
TEST(SaltMix2P172, TheFluorozirconateGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(172, 4652);
  const Mixtures both(171, 172);
  const std::vector<long> group = joined({{4650, 7771, 4651, 7772, 4652}, K2ZRF6});
  for (int p : {RHO, VIS, ST}) expectRunsAlong(both, group, p, 1100, -1);
  expectSeparatorBetween(p172().record(8), {"KCl", "K2ZrF6"}, {"KCl", "LaCl3"});
  expectNamesMarkedUp(p172());
}

TEST(SaltMix2P172, NotesSourcesAndVersions) {
  expectNotedSets(p172(), RHO, {7773, 7774, LACL3});
  expectNotedSets(p172(), ST, {7773, 7774});
  expectNotedSets(p172(), RES, {4656, 4658, LACL3});
  expectNotedSets(p172(), VIS, {7773, 7774});
  const std::vector<long> all = joined({K2ZRF6, {LACL3}});
  expectExpansionFromDensity(p172(), {all.begin(), all.end()});
  expectMeasuredOn(p172(), {});
  expectEutectics(p172(), {});
  expectPairFits(p172(), {});
  expectVersionsAndSources(p172(), {{"878", 71}}, {{"1988", 71}});
}

// The estimated densities lie on the line between their measured
// neighbours, and so do the slopes and constants of the estimated surface
// tensions, which end at 1174 K where their neighbours end at 1173.16 K.
TEST(SaltMix2P172, EstimatesLieBetweenTheirNeighbours) {
  const Mixtures both(171, 172);
  expectInterpolatedBetween(both, 4652, 4653, {7773});
  expectInterpolatedBetween(p172(), 4656, 4657, {7774});
  expectInterpolatedCoefficients(both, ST, 7773, 33, 4652, 30, 4653, 40);
  expectInterpolatedCoefficients(p172(), ST, 7774, 75, 4656, 70, 4657, 80);
}

TEST(SaltMix2P172, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p172(), {{4653, RHO, LIQUID, 1100, 2.148, 1e-9},
                              {4658, ST, LIQUID, 1100, 0.0952823, 1e-9},
                              {LACL3, RHO, LIQUID, 1200, 3.0210524, 1e-9},
                              {LACL3, RES, LIQUID, 1200, 0.00785325073, 1e-8},
                              {LACL3, SIGMA, LIQUID, 1200, 127.335804, 1e-8},
                              {4654, VIS, LIQUID, 1100, 0.00235375503, 1e-8}});
}

// The lanthanum chloride melt's surface tension ends below the start of
// its density, its pair on a range of its own; the fluorozirconate melts'
// densities end at 1173.16 K as printed.
TEST(SaltMix2P172, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p172(), K2ZRF6, p, 1073, 1173.16);
    expectOneRange(p172(), {LACL3}, p, 1171, 1273.16);
  }
  expectOneRange(p172(), {4653, 4654, 4655, 4656, 4657, 4658}, ST, 1073, 1173.16);
  expectOneRange(p172(), {7773, 7774}, ST, 1073, 1174);
  for (int p : {RES, SIGMA, VIS}) expectOneRange(p172(), K2ZRF6, p, 1073, 1174);
  expectRanges(p172(), {{LACL3, ST, 1080, 1170}, {LACL3, RES, 1162, 1270}, {LACL3, SIGMA, 1162, 1270}});
}

// Cubic dL/L with its derivative as the coefficient throughout, but the
// 80 and 90 mol % KCl melts' quartics with quadratic coefficients of their
// own.
TEST(SaltMix2P172, ExpansionFollowsEachDensity) {
  const std::vector<long> all = joined({K2ZRF6, {LACL3}});
  expectExpansionWithinItsBounds(p172(), 3.6e-7);
  expectExpansionWithinComputedBounds(p172(), all, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : all) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p172(), degrees);
  expectCoefficientNearDerivative(p172(), QUARTICS, 1.6e-4);
  expectMeanCoefficientDigits(p172(), all);
  expectDecimals(p172(), RHO, 6, {{7773, 8}, {7774, 8}});
  expectDecimals(p172(), MTE, 8, {{7773, 6}, {7774, 6}, {LACL3, 6}});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p172(), p, 8);
  expectDecimals(p172(), ST, 6);
}
