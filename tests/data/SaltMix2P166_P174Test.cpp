// zDefine2SaltMixP174: the potassium chloride - lanthanum chloride melts
// closing that group, a separator and the first potassium chloride -
// lithium chloride melts, every set the compilation's; its table of
// counts, the group that runs on from the class before, the separator,
// notes and sources, the pairs measured on melts close by, the estimated
// densities between their neighbours, values worked from the texts,
// ranges, the expansion (four quartic dL/L with coefficients of their
// own) and the digits of its texts, and the way the melts run with their
// KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p174() {
  static const Mixtures m(174, 174, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> LACL3 = {6376, 4663, 6377, 4664, 6378, 7778};
// The melts with a density: all but the 94.8 mol % KCl - LaCl3 melt.
const std::vector<long> WITH_DENSITY = {6376, 4663, 6377, 4664, 6378};
// The 63, 75, 85.9 and 88 mol % KCl - LaCl3 melts, their dL/L quartics.
const std::vector<long> QUARTICS = {6376, 6377, 4664, 6378};
// The lithium chloride melts, in order of their KCl content.
const std::vector<long> LICL = {6379, 4665, 8777, 6380};

}  // namespace

TEST(SaltMix2P174, AppendsItsRecordsInOrder) {
  expectClassCounts(174, {7, 7, 7, 7, 7, 3, -1, 8, 8, 8, 8});
  expectIds(p174(), joined({LACL3, {-1}, LICL}));
  expectHoldsAll(p174(), {"DPS", "DPS", "DPS", "DPS", "DPS", "PS", "-", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p174());
  expectRisingFirstSalt(p174(), LACL3);
  expectRisingFirstSalt(p174(), LICL);
}

// The lithium chloride melts carry no label markup, their atoms those of
// their own names.
TEST(SaltMix2P174, TheLithiumMeltsAtomAmounts) {
  SaltMix2P134Test::expectAtomAmounts(p174(), 4665, {{"K", 18.23}, {"Cl", 100}, {"Li", 81.77}});
  SaltMix2P134Test::expectAtomAmounts(p174(), 6379, {{"K", 10}, {"Cl", 100}, {"Li", 90}});
}

// KCl makes each lithium chloride melt denser, less conducting, less
// viscous and lowers its surface tension.
TEST(SaltMix2P174, TheLithiumMeltsRunWithTheirKclContent) {
  expectRunsAlong(p174(), LICL, RHO, 880, 1);
  expectRunsAlong(p174(), LICL, RES, 870, 1);
  expectRunsAlong(p174(), LICL, VIS, 1000, -1);
  expectRunsAlong(p174(), LICL, ST, 880, -1);
}

// The chloride group goes on from the class before without a separator
// between the classes, KCl making each melt lighter.
TEST(SaltMix2P174, TheLanthanumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(174, 7777);
  const Mixtures both(173, 174);
  expectRunsAlong(both, {7777, 6376, 4663, 6377, 4664, 6378}, RHO, 1200, -1);
  expectSeparatorBetween(p174().record(6), {"KCl", "LaCl3"}, {"KCl", "LiCl"});
  expectNamesMarkedUp(p174());
}

TEST(SaltMix2P174, NotesSourcesAndVersions) {
  expectNotedSets(p174(), RHO, {6376, 6377, 6378, 6379, 8777, 6380});
  expectNotedSets(p174(), ST, {4663, 4664, 7778, 4665, 8777});
  expectNotedSets(p174(), RES, {6376, 4663, 6378, 6379, 8777, 6380});
  expectNotedSets(p174(), VIS, {6379, 4665, 6380});
  const std::vector<long> all = joined({WITH_DENSITY, LICL});
  expectExpansionFromDensity(p174(), {all.begin(), all.end()});
  expectMeasuredOn(p174(), {{6377, RES, 75.1, true}, {4664, RES, 86.1, true}});
  expectEutectics(p174(), {});
  expectPairFits(p174(), {});
  expectVersionsAndSources(p174(), {{"878", 70}}, {{"1988", 70}});
}

TEST(SaltMix2P174, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(Mixtures(173, 174), 4662, 4663, {6376});
  expectInterpolatedBetween(p174(), 4663, 4664, {6377});
}

TEST(SaltMix2P174, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p174(), {{6379, RHO, LIQUID, 900, 1.51393742, 1e-9},
                              {4665, ST, LIQUID, 900, 0.12037191, 1e-9},
                              {6380, RES, LIQUID, 870, 0.00300561678, 1e-8},
                              {8777, VIS, LIQUID, 1000, 0.00108999103, 1e-8}});
}

// Range ends such as 1273.16, 1218.16 and 963.16 K are kept as printed.
TEST(SaltMix2P174, EachSetKeepsItsOwnRange) {
  expectOneRange(p174(), LACL3, ST, 1080, 1170);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p174(), {6376, 4663, 6377}, p, 1073, 1273.16);
    expectOneRange(p174(), {4664, 6378}, p, 1065, 1279);
  }
  expectRanges(p174(), {{6376, RES, 1051, 1211},
                        {4663, RES, 1058, 1218.16},
                        {6377, SIGMA, 1060, 1220},
                        {4664, RES, 1070, 1230},
                        {6378, SIGMA, 1072, 1230},
                        {7778, SIGMA, 1080, 1230}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p174(), {6379}, p, 880, 920);
    expectOneRange(p174(), {4665}, p, 820, 920);
    expectOneRange(p174(), {8777, 6380}, p, 820, 860);
  }
  expectRanges(p174(), {{6379, ST, 880, 1060},
                        {6379, RES, 855, 963.16},
                        {6379, VIS, 905, 1070},
                        {4665, ST, 850, 1031},
                        {4665, SIGMA, 810, 890},
                        {4665, VIS, 909, 1070},
                        {8777, VIS, 910, 1070},
                        {8777, ST, 844, 1024},
                        {8777, RES, 798, 887},
                        {6380, ST, 840, 1020},
                        {6380, SIGMA, 791, 886},
                        {6380, VIS, 909, 1070}});
}

// Four quartic dL/L with quadratic coefficients of their own; every other
// dL/L a cubic with its derivative as the coefficient.
TEST(SaltMix2P174, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p174(), 3.6e-7);
  const std::vector<long> all = joined({WITH_DENSITY, LICL});
  expectExpansionWithinComputedBounds(p174(), all, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : all) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p174(), degrees);
  expectCoefficientNearDerivative(p174(), QUARTICS, 1.6e-4);
  expectMeanCoefficientDigits(p174(), all);
  expectDecimals(p174(), RHO, 6, {{8777, 8}});
  expectDecimals(p174(), MTE, 6, {{4663, 8}, {4664, 8}, {4665, 8}});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p174(), p, 8);
  expectDecimals(p174(), ST, 6);
}
