// zDefine2SaltMixP174 so far: the potassium chloride - lanthanum chloride
// melts closing that group and the separator before the potassium
// chloride - lithium chloride melts, every set the compilation's; its table of
// counts, the group that runs on from the class before, the separator,
// notes and sources, the pairs measured on melts close by, the estimated
// densities between their neighbours, ranges, the expansion (four quartic
// dL/L with coefficients of their own) and the digits of its texts, and
// the way the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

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

}  // namespace

TEST(SaltMix2P174, AppendsItsRecordsInOrder) {
  expectClassCounts(174, {7, 7, 7, 7, 7, 3, -1});
  expectIds(p174(), joined({LACL3, {-1}}));
  expectHoldsAll(p174(), {"DPS", "DPS", "DPS", "DPS", "DPS", "PS", "-"});
  expectSeparatorsBetweenGroups(p174());
  expectRisingFirstSalt(p174(), LACL3);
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
  expectNotedSets(p174(), RHO, {6376, 6377, 6378});
  expectNotedSets(p174(), ST, {4663, 4664, 7778});
  expectNotedSets(p174(), RES, {6376, 4663, 6378});
  expectExpansionFromDensity(p174(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p174(), {{6377, RES, 75.1, true}, {4664, RES, 86.1, true}});
  expectEutectics(p174(), {});
  expectPairFits(p174(), {});
  expectVersionsAndSources(p174(), {{"878", 38}}, {{"1988", 38}});
}

TEST(SaltMix2P174, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(Mixtures(173, 174), 4662, 4663, {6376});
  expectInterpolatedBetween(p174(), 4663, 4664, {6377});
}

// Range ends such as 1273.16 and 1218.16 K are kept as printed.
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
}

// Four quartic dL/L with quadratic coefficients of their own; every other
// dL/L a cubic with its derivative as the coefficient.
TEST(SaltMix2P174, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p174(), 3.6e-7);
  expectExpansionWithinComputedBounds(p174(), WITH_DENSITY, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p174(), degrees);
  expectCoefficientNearDerivative(p174(), QUARTICS, 1.6e-4);
  expectMeanCoefficientDigits(p174(), WITH_DENSITY);
  expectDecimals(p174(), RHO, 6);
  expectDecimals(p174(), MTE, 6, {{4663, 8}, {4664, 8}});
  for (int p : {DLL, CTE, RES}) expectDecimals(p174(), p, 8);
  expectDecimals(p174(), ST, 6);
}
