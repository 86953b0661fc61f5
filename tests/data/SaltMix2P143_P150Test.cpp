// zDefine2SaltMixP150: the gallium(I) iodide - gallium(III) iodide melts
// from 40 to 69 mol % GaI, closing that group, a separator and the first
// gadolinium(III) iodide - potassium iodide melts, every set the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the pairs measured on neighbouring
// melts, values worked from the texts, ranges, the expansion (the 50 mol %
// GaI melt's quadratic dL/L printed to nine decimals) and the digits of
// its texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p150() {
  static const Mixtures m(150, 150, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> GAI3 = {4522, 7515, 4523, 7516, 4524, 7517, 4525, 4526};
const std::vector<long> KI = {7520, 4527, 7521, 4528};
const std::vector<long> WITH_DENSITY = {4522, 7515, 4523, 7516, 4524, 7517, 4525, 4526, 4527, 7521, 4528};
// The 50 mol % GaI melt, printed to nine decimals.
constexpr long NINE_DECIMALS = 4523;

}  // namespace

TEST(SaltMix2P150, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(150, {6, 6, 6, 6, 6, 6, 6, 6, -1,
                          2, 6, 6, 6});
  expectIds(p150(), joined({GAI3, {-1}, KI}));
  expectHoldsAll(p150(), {"DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "-",
                          "P", "DP", "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p150());
}

// The iodide group goes on from the class before without a separator
// between the classes, GaI making each melt denser.
TEST(SaltMix2P150, TheIodideGroupRunsOnFromTheClassBefore) {
  // The third separator of the class before names the sodium chloride
  // melts, as the compilation prints it.
  expectGroupRunsOnFrom(150, 7514, {14});
  expectRunsAlong(Mixtures(149, 150), joined({{7514}, GAI3}), RHO, 480, 1);
}

TEST(SaltMix2P150, NotesSourcesAndVersions) {
  expectNotedSets(p150(), RHO, {7515, 7521});
  expectNotedSets(p150(), RES, {4522, 4524, 4525});
  expectExpansionFromDensity(p150(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p150(), {{4526, RES, 68.5, true}, {4527, RES, 20, true}, {4528, RES, 40, true}});
  expectEutectics(p150(), {});
  expectVersionsAndSources(p150(), {{"878", 68}}, {{"1988", 68}});
}

TEST(SaltMix2P150, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p150(), {{4522, RES, LIQUID, 425, 0.294086423, 1e-8},
                              {4522, SIGMA, LIQUID, 425, 3.40036099, 1e-8},
                              {4522, RES, LIQUID, 631, 0.0381554563, 1e-8},
                              {4522, SIGMA, LIQUID, 631, 26.2085714, 1e-8},
                              {4522, RHO, LIQUID, 500, 3.934, 1e-9},
                              {NINE_DECIMALS, RHO, LIQUID, 500, 3.997, 1e-9},
                              {4526, SIGMA, LIQUID, 500, 8.82927655, 1e-8},
                              {4527, RHO, LIQUID, 1100, 2.91356, 1e-9},
                              {4527, RES, LIQUID, 1300, 7.59020556e-3, 1e-8}});
}

// The gadolinium iodide pairs share one range above that of their
// densities.
TEST(SaltMix2P150, EachSetKeepsItsOwnRange) {
  expectOneRange(p150(), KI, RES, 1247, 1331);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p150(), {4523, 7516, 4524, 7517, 4525}, p, 455, 535);
  expectRanges(p150(), {{4522, RHO, 450, 525},
                        {4522, SIGMA, 425, 631},
                        {7515, CTE, 455, 525},
                        {4526, DLL, 465, 535},
                        {4526, RES, 480, 540},
                        {4527, RHO, 1050, 1180},
                        {7521, MTE, 1050, 1185},
                        {4528, CTE, 1050, 1180}});
}

// The 50 mol % GaI melt's nine-decimal quadratic dL/L keeps within
// 6e-7 of the cube-root relation and its mean coefficient within 2.4e-4;
// every other melt's within 1.5e-7 and 1.2e-4.
TEST(SaltMix2P150, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p150(), 6e-7, 2.4e-4);
  std::vector<long> others, ownDigits;
  for (long uid : WITH_DENSITY)
    if (uid != NINE_DECIMALS) others.push_back(uid);
  expectExpansionWithinComputedBounds(p150(), others, 1.5e-7, 1e-6);
  // The 56 and 61 mol % GaI melts print their mean coefficient to seven
  // digits without a note on their density, as the compilation does.
  for (long uid : others)
    if (uid != 7516 && uid != 7517) ownDigits.push_back(uid);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[NINE_DECIMALS] = 2;
  expectExpansionDegrees(p150(), degrees);
  expectMeanCoefficientDigits(p150(), ownDigits);
  expectDecimals(p150(), RHO, 6, {{NINE_DECIMALS, 9}});
  expectDecimals(p150(), MTE, 8, {{NINE_DECIMALS, 9}, {7515, 6}, {7516, 6}, {7517, 6}, {7521, 6}});
  for (int p : {DLL, CTE}) expectDecimals(p150(), p, 8, {{NINE_DECIMALS, 9}});
  for (int p : {RES, SIGMA}) expectDecimals(p150(), p, 8);
}

// GdI3 makes the potassium iodide melts denser.
TEST(SaltMix2P150, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p150(), GAI3, RHO, 480, 1);
  expectRunsAlong(p150(), {4527, 7521, 4528}, RHO, 1100, 1);
}
