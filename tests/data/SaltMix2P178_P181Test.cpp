// zDefine2SaltMixP181: the potassium chloride - manganese(II) chloride
// melts from 50 to 80 mol % KCl, closing that group, a separator and the
// potassium chloride - ammonium nitrate melts; its table of counts, the
// group that runs on from the class before, notes, sources and versions,
// values worked from the texts, ranges, the expansion (on the nitrate
// melts' narrow ranges too) and the digits of its texts, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p181() {
  static const Mixtures m(181, 181, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> MNCL2 = {4705, 4706, 4707, 4708, 4709, 4710};
const std::vector<long> NH4NO3 = {4750, 8784, 4751, 8785, 4752, 4753};

}  // namespace

TEST(SaltMix2P181, AppendsItsRecordsInOrder) {
  expectClassCounts(181, {6, 6, 6, 6, 6, 6, -1, 4, 5, 5, 5, 5, 5});
  expectIds(p181(), joined({MNCL2, {-1}, NH4NO3}));
  expectHoldsAll(p181(), {"DP", "DP", "DP", "DP", "DP", "DP", "-", "D", "DV", "DV", "DV", "DV", "DV"});
  expectSeparatorsBetweenGroups(p181());
  expectRisingFirstSalt(p181(), MNCL2);
  expectRisingFirstSalt(p181(), NH4NO3);
}

// No separator between the classes: the manganese chloride group goes on
// from the 45 mol % KCl melt of the class before.
TEST(SaltMix2P181, TheGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(181, 4704); }

TEST(SaltMix2P181, NotesSourcesAndVersions) {
  expectNotedSets(p181(), RHO, {8784, 8785});
  expectNotedSets(p181(), RES, {});
  expectNotedSets(p181(), VIS, {4751, 4752});
  const std::vector<long> all = joined({MNCL2, NH4NO3});
  expectExpansionFromDensity(p181(), {all.begin(), all.end()});
  expectMeasuredOn(p181(), {});
  expectEutectics(p181(), {});
  expectVersionsAndSources(p181(), {{"878", 65}}, {{"1988", 65}});
}

TEST(SaltMix2P181, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p181(), {{4705, RHO, LIQUID, 780, 2.059354, 1e-9},
                              {4705, RES, LIQUID, 1000, 7.3909486e-3, 1e-7},
                              {4705, SIGMA, LIQUID, 1000, 1 / 7.3909486e-3, 1e-7}});
}

// Each manganese chloride pair keeps its density's range.
TEST(SaltMix2P181, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) expectOneRange(p181(), {4705, 4706, 4707, 4708}, p, 780, 1120);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p181(), {4750, 8784, 4751, 8785, 4753}, p, 430, 450);
  expectRanges(p181(), {{4709, RES, 840, 1120},
                        {4709, RHO, 840, 1120},
                        {4710, SIGMA, 940, 1120},
                        {4710, CTE, 940, 1120},
                        {4752, RHO, 410, 450},
                        {4752, MTE, 410, 450},
                        {8784, VIS, 430, 450},
                        {4751, VIS, 424, 450},
                        {8785, VIS, 420, 450},
                        {4752, VIS, 425, 450},
                        {4753, VIS, 430, 450}});
}

// dL/L within 4e-7 of the cube-root relation (a cubic on 340 K) and the
// mean coefficient within 1.2e-4 of it, on 20 K as on 340 K; the mean
// coefficient to seven digits where the density is estimated.
TEST(SaltMix2P181, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p181(), 4e-7, 1.2e-4);
  const std::vector<long> all = joined({MNCL2, NH4NO3});
  expectExpansionWithinComputedBounds(p181(), all, 4e-7, 1e-6);
  std::map<long, int> degrees, meanDigits;
  for (long uid : all) {
    degrees[uid] = 3;
    meanDigits[uid] = 8;
  }
  meanDigits.erase(8784);
  meanDigits.erase(8785);
  expectExpansionDegrees(p181(), degrees);
  expectMeanCoefficientDigits(p181(), all);
  expectDecimals(p181(), MTE, 6, meanDigits);
  expectDecimals(p181(), RHO, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p181(), p, 8);
}

// KCl makes the manganese chloride melts lighter and better conducting,
// and the ammonium nitrate melts denser and more viscous.
TEST(SaltMix2P181, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p181(), MNCL2, RHO, 1000, -1);
  expectRunsAlong(p181(), MNCL2, SIGMA, 1000, 1);
  expectRunsAlong(p181(), NH4NO3, RHO, 440, 1);
  expectRunsAlong(p181(), {8784, 4751, 8785, 4752, 4753}, VIS, 440, 1);
}
