// zDefine2SaltMixP171: the potassium chloride - potassium sulfate melts
// closing that group, a separator and the first potassium chloride -
// potassium hexafluorozirconate melts, every set the compilation's; its
// table of counts, the group that runs on from the class before, the
// separator, notes and sources, the surface tension measured on a melt
// close by, the estimated densities and surface tensions between their
// neighbours, values worked from the texts, ranges, the expansion (the
// 56.9 mol % KCl melt's quartic dL/L with a coefficient of its own) and the
// digits of its texts, and the way the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p171() {
  static const Mixtures m(171, 171, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> K2SO4 = {4645, 6371, 4646, 4647, 4648};
const std::vector<long> K2ZRF6 = {4650, 7771, 4651, 7772, 4652};
// The 56.9 mol % KCl melt, its dL/L a quartic.
constexpr long QUARTIC = 4645;
// The estimated densities: their mean coefficients printed to six decimals.
const std::map<long, int> ESTIMATED_MEANS = {{6371, 6}, {7771, 6}, {7772, 6}};

}  // namespace

TEST(SaltMix2P171, AppendsItsRecordsInOrder) {
  expectClassCounts(171, {5, 5, 5, 5, 5, -1, 8, 8, 8, 8, 8});
  expectIds(p171(), joined({K2SO4, {-1}, K2ZRF6}));
  expectHoldsAll(p171(), {"DS", "DS", "DS", "DS", "DS", "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p171());
  expectRisingFirstSalt(p171(), K2SO4);
  expectRisingFirstSalt(p171(), K2ZRF6);
}

// The sulfate group goes on from the class before without a separator
// between the classes, KCl making each melt lighter and lowering its
// surface tension.
TEST(SaltMix2P171, TheSulfateGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(171, 4644);
  const Mixtures both(170, 171);
  expectRunsAlong(both, joined({{4641, 4642, 4643, 4644}, K2SO4}), RHO, 1150, -1);
  expectRunsAlong(both, joined({{4644}, K2SO4}), ST, 1100, -1);
  expectSeparatorBetween(p171().record(5), {"KCl", "K2SO4"}, {"KCl", "K2ZrF6"});
  expectNamesMarkedUp(p171());
}

TEST(SaltMix2P171, NotesSourcesAndVersions) {
  expectNotedSets(p171(), RHO, {6371, 7771, 7772});
  expectNotedSets(p171(), ST, {4645, 4646, 7771, 7772});
  expectNotedSets(p171(), RES, {4650, 4651, 4652});
  expectNotedSets(p171(), VIS, {7771, 7772});
  const std::vector<long> all = joined({K2SO4, K2ZRF6});
  expectExpansionFromDensity(p171(), {all.begin(), all.end()});
  expectMeasuredOn(p171(), {{4647, ST, 78.7, true}});
  expectEutectics(p171(), {});
  expectPairFits(p171(), {});
  expectVersionsAndSources(p171(), {{"878", 65}}, {{"1988", 65}});
}

// The estimated densities lie on the line between their measured
// neighbours; the estimated surface tensions between those of their
// neighbours, the 67.6 mol % KCl melt's with its range ends rounded to
// whole kelvin, the 56.9 mol % melt's range kept as printed.
TEST(SaltMix2P171, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(p171(), 4645, 4646, {6371});
  expectInterpolatedBetween(p171(), 4650, 4651, {7771});
  expectInterpolatedBetween(p171(), 4651, 4652, {7772});
  const Mixtures both(170, 171);
  expectInterpolatedCoefficients(both, ST, 4645, 56.9, 4644, 55.3, 6371, 64.6);
  expectInterpolatedLine(both, ST, 4646, 67.6, 6371, 64.6, 4647, 78.7);
}

TEST(SaltMix2P171, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p171(), {{4650, RES, LIQUID, 1073, 0.00475431375, 1e-8},
                              {4650, SIGMA, LIQUID, 1073, 210.335298, 1e-8},
                              {4650, VIS, LIQUID, 1073, 0.00300317319, 1e-8},
                              {7772, RES, LIQUID, 1174, 0.00434499317, 1e-8},
                              {QUARTIC, ST, LIQUID, 1100, 0.115849007, 1e-9},
                              {7771, RHO, LIQUID, 1100, 2.261445, 1e-9}});
}

// The hexafluorozirconate melts' densities end at 1173.16 K as printed;
// the 10 mol % KCl melt's pair reaches 1200 K, its viscosity 1174 K; the
// estimated surface tensions of the 15 and 25 mol % melts end at 1174 K.
TEST(SaltMix2P171, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p171(), K2ZRF6, p, 1073, 1173.16);
  expectOneRange(p171(), {4650, 4651, 4652}, ST, 1073, 1173.16);
  expectOneRange(p171(), {7771, 7772}, ST, 1073, 1174);
  expectOneRange(p171(), K2ZRF6, VIS, 1073, 1174);
  for (int p : {RES, SIGMA}) {
    expectOneRange(p171(), {4650}, p, 1073, 1200);
    expectOneRange(p171(), {7771, 4651, 7772, 4652}, p, 1073, 1174);
  }
  expectRanges(p171(), {{4645, RHO, 1110, 1180},
                        {4645, ST, 1055.6, 1222.2},
                        {6371, MTE, 1110, 1150},
                        {6371, ST, 1020, 1240},
                        {4646, CTE, 1090, 1150},
                        {4646, ST, 1022, 1249},
                        {4647, DLL, 1070, 1180},
                        {4647, ST, 1030, 1280},
                        {4648, RHO, 1090, 1180},
                        {4648, ST, 1050, 1230}});
}

// Cubic dL/L with its derivative as the coefficient throughout, but the
// 56.9 mol % KCl melt's quartic with a quadratic coefficient of its own.
TEST(SaltMix2P171, ExpansionFollowsEachDensity) {
  const std::vector<long> all = joined({K2SO4, K2ZRF6});
  expectExpansionWithinItsBounds(p171(), 3.6e-7);
  expectExpansionWithinComputedBounds(p171(), all, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : all) degrees[uid] = 3;
  degrees[QUARTIC] = 4;
  expectExpansionDegrees(p171(), degrees);
  expectCoefficientNearDerivative(p171(), {QUARTIC}, 1.6e-4);
  expectMeanCoefficientDigits(p171(), all);
  expectDecimals(p171(), RHO, 6, {{7771, 8}, {7772, 8}});
  expectDecimals(p171(), MTE, 8, ESTIMATED_MEANS);
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p171(), p, 8);
  expectDecimals(p171(), ST, 6);
}

// In the hexafluorozirconate melts KCl lowers the density, the viscosity
// and the surface tension, and raises the conductance.
TEST(SaltMix2P171, TheMeltsRunAsTheirKClContentGoes) {
  expectRunsAlong(p171(), K2ZRF6, RHO, 1100, -1);
  expectRunsAlong(p171(), K2ZRF6, VIS, 1100, -1);
  expectRunsAlong(p171(), K2ZRF6, ST, 1100, -1);
  expectRunsAlong(p171(), K2ZRF6, SIGMA, 1100, 1);
}
