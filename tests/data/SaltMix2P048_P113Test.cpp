// zDefine2SaltMixP113: the cadmium nitrate - potassium nitrate melts from
// 45 to 73.92 mol % Cd(NO3)2, no separator; its table of counts, notes,
// values worked from the texts (the pairs of ln y sextics among them), the
// ranges, the expansion and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p113() {
  static const Mixtures m(113, 113, 183);
  return m;
}

// In order of their Cd(NO3)2 content; all but the last have a density,
// the first eight a pair.
const std::vector<long> KNO3 = {4318, 4319, 7175, 4320, 7176, 6292, 4321, 4322, 4323, 6293, 4324, 6294};
const std::vector<long> WITH_DENSITY = {KNO3.begin(), KNO3.end() - 1};
const std::vector<long> WITH_PAIR = {KNO3.begin(), KNO3.begin() + 8};
const std::vector<long> LN_Y = {6292, 4321, 4322};

}  // namespace

TEST(SaltMix2P113, AppendsItsRecordsInOrder) {
  expectClassCounts(113, {7, 7, 7, 7, 7, 7, 7, 7, 5, 5, 5, 1});
  expectIds(p113(), KNO3);
  expectHoldsAll(p113(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DS", "DS", "DS", "S"});
  expectSeparatorsBetweenGroups(p113());
}

TEST(SaltMix2P113, NotesSourcesAndVersions) {
  expectNotedSets(p113(), RHO, {7175, 7176, 6292, 6293});
  expectExpansionFromDensity(p113(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p113(), ST, {4318, 7175, 4320, 7176, 4321, 4322, 4323, 4324});
  expectNotedSets(p113(), RES, {4319, 4320, 4321, 4322});
  expectMeasuredOn(p113(), {});
  expectEutectics(p113(), {});
  expectVersionsAndSources(p113(), {{"878", 72}}, {{"1988", 72}});
}

// The 50 mol % melt as the family's worked record gives it, the 70 mol %
// melt's expansion over its 35 K and the 53.85 mol % melt's ln y sextic at
// 500 K (about 0.1221 ohm-m and 8.192 S/m).
TEST(SaltMix2P113, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p113(), {{4320, RHO, LIQUID, 500, 2.423865, 1e-9},
                              {4320, DLL, LIQUID, 570, 1.246012e-2, 1e-6},
                              {4320, MTE, LIQUID, 570, 1.311590e-4, 1e-6},
                              {4320, CTE, LIQUID, 570, 1.344541e-4, 1e-6},
                              {4320, ST, LIQUID, 600, 0.0960693, 1e-6},
                              {4320, RES, LIQUID, 500, 0.112342, 5e-6},
                              {4320, SIGMA, LIQUID, 500, 8.90138, 5e-6},
                              {4324, DLL, LIQUID, 570, 4.1847e-3, 1e-4},
                              {4324, MTE, LIQUID, 570, 1.1956e-4, 1e-4},
                              {6292, RES, LIQUID, 500, 0.12207702, 1e-6},
                              {6292, SIGMA, LIQUID, 500, 8.1915499, 1e-6}});
}

// Every density ends at 570 K; the ln y pairs end at 593.16 K, the
// Arrhenius ones at 594 K; the surface tensions keep ranges of their own.
TEST(SaltMix2P113, EachSetKeepsItsOwnRange) {
  for (long uid : WITH_DENSITY) {
    EXPECT_EQ(570, high(p113().at(uid, RHO, LIQUID))) << uid;
  }
  for (long uid : WITH_PAIR) {
    const BlockOfData& pair = p113().at(uid, SIGMA, LIQUID);
    const bool lnY = pair.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
    EXPECT_EQ(uid == 6292 || uid == 4321 || uid == 4322, lnY) << uid;
    EXPECT_EQ(lnY ? 593.16 : 594.0, high(pair)) << uid;
    EXPECT_EQ(453, low(pair)) << uid;
  }
  expectRanges(p113(), {{4321, ST, 873, 973.16},
                        {4322, ST, 723, 815},
                        {4323, ST, 848, 947},
                        {6294, ST, 873, 973.16},
                        {4322, RHO, 465, 570},
                        {4324, DLL, 535, 570},
                        {6293, MTE, 535, 570}});
}

// A quadratic dL/L with a quadratic mean coefficient at 70 mol %, cubics
// under the others.
TEST(SaltMix2P113, TheExpansionIsDerivedFromEachDensity) {
  Expansion e{WITH_DENSITY, {{4324, 2}}};
  e.meanDegrees = {{4324, 2}};
  expectExpansionDerived(p113(), e);
}

// Cd(NO3)2 raises the melts' density; the ln y sextics' resistivity falls
// with temperature over their whole range.
TEST(SaltMix2P113, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p113(), WITH_DENSITY, RHO, 540, 1);
  for (long uid : LN_Y) {
    const BlockOfData& res = p113().at(uid, RES, LIQUID);
    for (double T = low(res) + 1; T <= high(res); T += 1) {
      EXPECT_LT(valueAt(res, RES, T), valueAt(res, RES, T - 1)) << uid << " at " << T << " K";
    }
  }
}
