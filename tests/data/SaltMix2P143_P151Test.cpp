// zDefine2SaltMixP151: the last gadolinium(III) iodide - potassium iodide
// melts, the gadolinium iodide - sodium iodide, germanium(IV) sulfide -
// potassium sulfide and first mercury(II) bromide - mercury(II) iodide
// melts, each of those after a separator, every set the compilation's;
// its table of counts, the group that runs on from the class before, notes
// and sources, the fits of the pairs, values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p151() {
  static const Mixtures m(151, 151, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> KI = {7522, 7523, 4529, 7524, 7525, 7526};
const std::vector<long> NAI = {7527, 7528, 7529, 7530, 7531, 7532, 7533, 7534, 7535};
const std::vector<long> K2S = {7537, 7538, 7539, 7540, 7541, 7542};
const std::vector<long> HGI2 = {7543, 7544, 7545, 7546};
const std::vector<long> WITH_DENSITY = {7522, 7523, 4529};

}  // namespace

TEST(SaltMix2P151, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(151, {6, 6, 6, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2});
  expectIds(p151(), joined({KI, {-1}, NAI, {-1}, K2S, {-1}, HGI2}));
  expectHoldsAll(p151(), {"DP", "DP", "DP", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p151());
}

// The potassium iodide group goes on from the class before without a
// separator between the classes, GdI3 making each melt denser.
TEST(SaltMix2P151, TheIodideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(151, 4528);
  expectRunsAlong(Mixtures(150, 151), joined({{4527, 7521, 4528}, WITH_DENSITY}), RHO, 1100, 1);
}

TEST(SaltMix2P151, NotesSourcesAndVersions) {
  expectNotedSets(p151(), RHO, {7522, 7523});
  expectNotedSets(p151(), RES, {4529});
  expectExpansionFromDensity(p151(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p151(), {});
  expectEutectics(p151(), {});
  expectVersionsAndSources(p151(), {{"878", 62}}, {{"1988", 62}});
}

// The 83.4 mol % GeS2 pair is a sextic of ln y, the mercury halide pairs a
// quintic and sextics of T; every other pair an Arrhenius line.
TEST(SaltMix2P151, TheFitsOfThePairs) {
  const std::map<long, std::pair<int, int>> fitted = {{7542, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                                                      {7543, {EquationTypeEnums::POLYNOMINAL, 5}},
                                                      {7544, {EquationTypeEnums::POLYNOMINAL, 6}},
                                                      {7545, {EquationTypeEnums::POLYNOMINAL, 6}},
                                                      {7546, {EquationTypeEnums::POLYNOMINAL, 6}}};
  expectPairFits(p151(), fitted);
}

TEST(SaltMix2P151, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p151(), {{7522, RHO, LIQUID, 1100, 3.500043511, 1e-9},
                              {7527, SIGMA, LIQUID, 1300, 239.89611, 1e-8},
                              {7537, RES, LIQUID, 1000, 0.0219932362, 1e-8},
                              {7542, RES, LIQUID, 1000, 0.0931541156, 1e-6},
                              {7543, RES, LIQUID, 700, 0.783305048, 1e-6},
                              {7546, RES, LIQUID, 700, 1.69315358, 1e-6}});
}

// The gadolinium iodide pairs share their ranges but the 64.63 mol % one,
// which ends at 1332 K.
TEST(SaltMix2P151, EachSetKeepsItsOwnRange) {
  expectOneRange(p151(), {7522, 7523, 7524, 7525, 7526}, RES, 1247, 1331);
  expectOneRange(p151(), NAI, SIGMA, 1233, 1325);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p151(), WITH_DENSITY, p, 1050, 1170);
  expectOneRange(p151(), {7543, 7544, 7545}, RES, 550, 800);
  expectRanges(p151(), {{4529, SIGMA, 1247, 1332},
                        {7537, RES, 923, 1123.16},
                        {7538, SIGMA, 920, 1120},
                        {7542, RES, 880, 1120},
                        {7546, SIGMA, 500, 800}});
}

TEST(SaltMix2P151, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p151());
  expectExpansionDegrees(p151(), {{7522, 3}, {7523, 3}, {4529, 3}});
  expectMeanCoefficientDigits(p151(), WITH_DENSITY);
  expectDecimals(p151(), RHO, 6, {{7522, 8}, {7523, 8}});
  expectDecimals(p151(), MTE, 8, {{7522, 6}, {7523, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p151(), p, 8);
}

// The mercury halide melts conduct less as they heat from 600 K on.
TEST(SaltMix2P151, TheMercuryHalideMeltsConductLessAsTheyHeat) {
  for (long uid : HGI2) {
    const BlockOfData& d = p151().at(uid, RES, LIQUID);
    EXPECT_GT(valueAt(d, RES, 800), valueAt(d, RES, 700)) << uid;
    EXPECT_GT(valueAt(d, RES, 700), valueAt(d, RES, 600)) << uid;
  }
}
