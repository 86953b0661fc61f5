// zDefine2SaltMixP273, so far: the lithium nitrate - rubidium nitrate melts
// of 75 and 80 mol % LiNO3, closing the group the classes before open, and
// the lithium nitrate - thallium(I) nitrate melts from 20 to 80 mol %, and
// lithium metaphosphate with the ortho- and pyrophosphate and with sodium
// metaphosphate, and the first lithium carbonate - potassium carbonate
// melts, whose group the class after goes on with.  Its
// table of counts, the group across the bound and its separator, notes,
// ranges, values worked from the quoted texts, the supplied sets along the
// quoted ones, the way the melts run with lithium nitrate and the
// expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& p273() {
  static const Mixtures m(273, 273, 23);
  return m;
}

const std::vector<long> RUBIDIUM = {6551, 5367};
const std::vector<long> THALLIUM = {5368, 5369, 5370, 5371};
const std::vector<long> ORTHOPHOSPHATE = {5372, 5373};
const std::vector<long> PYROPHOSPHATE = {5374, 5375, 5376, 5377};
const std::vector<long> SODIUM = {6552, 6553, 6554, 6555, 6556, 6557, 6558, 6559, 6560};
const std::vector<long> CARBONATE = {18283, 18284, 18285};
// The thallium melts whose dL/L the correlations give as a quartic, with a
// coefficient of its own.
const std::vector<long> QUARTIC = {5368, 5369};

}  // namespace

TEST(SaltMix2P273, AppendsItsRecordsInOrder) {
  expectClassCounts(273, {6, 6, -1, 6, 6, 6, 6, -1, 4, 4, -1, 4, 4, 4, 4, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 8, 8, 8});
  expectIds(p273(), joined({RUBIDIUM, {-1}, THALLIUM, {-1}, ORTHOPHOSPHATE, {-1}, PYROPHOSPHATE, {-1}, SODIUM, {-1}, CARBONATE}));
  expectHoldsAll(p273(), {"DVS", "DVS", "-", "DP", "DP", "DP", "DP", "-", "D", "D", "-", "D", "D", "D", "D",
                          "-", "S", "S", "S", "S", "S", "S", "S", "S", "S", "-", "DPVS", "DPVS", "DPVS"});
  expectNoSetsOf(p273(), RUBIDIUM, {RES, SIGMA});
  expectNoSetsOf(p273(), THALLIUM, {VIS, ST});
  expectNoSetsOf(p273(), joined({ORTHOPHOSPHATE, PYROPHOSPHATE}), {RES, SIGMA, VIS, ST});
  expectNoSetsOf(p273(), SODIUM, {RHO, DLL, MTE, CTE, RES, SIGMA, VIS});
  expectNoSetsOf(p273(), joined({RUBIDIUM, THALLIUM, ORTHOPHOSPHATE, PYROPHOSPHATE, SODIUM, CARBONATE}), {VP, TC});
  EXPECT_EQ("30 CC(Li2CO3)CC - 70 CC(K2CO3)CC (mol %)", str(p273().record(28).getFullName()));
}

// No separator before the class: its first group goes on from the class
// before; each separator names the groups on its two sides.
TEST(SaltMix2P273, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBeforeOnceWhole(273, 11);
  expectSeparatorsBetweenGroups(p273(), {25});
  expectSeparatorNaming(p273().record(2), {"LiNO3", "RbNO3", "TlNO3", " Rb ", " Li ", " N ", " O ", " Tl "});
  expectSeparatorNaming(p273().record(7), {"LiNO3", "TlNO3", "LiPO3", "Li3PO4", " N ", " Tl ", " Li ", " P ", " O "});
  expectSeparatorNaming(p273().record(10), {"LiPO3", "Li3PO4", "Li4P2O7", " Li ", " P ", " O "});
  expectSeparatorNaming(p273().record(15), {"LiPO3", "Li4P2O7", "NaPO3", " Li ", " P ", " O ", " Na "});
  // The last names sodium carbonate, not the potassium carbonate after it.
  expectSeparatorNaming(p273().record(25), {"LiPO3", "NaPO3", "Li2CO3", "Na2CO3", " P ", " Li ", " C ", " O ", " Na "});
  EXPECT_EQ(std::string::npos, str(p273().record(25).getElementFamily()).find('K'));
}

// The correlations' estimates: the viscosity of 75 mol % LiNO3 with RbNO3,
// the surface tension of 80 mol %; the 1979 survey's of 20 mol % Li2CO3
// with K2CO3, its densities by the Archimedean technique and viscosities
// by the oscillating sphere.
TEST(SaltMix2P273, NotesSourcesAndVersions) {
  expectNotedSets(p273(), RHO, {}, {CARBONATE.begin(), CARBONATE.end()});
  expectNotedSets(p273(), RES, {});
  expectNotedSets(p273(), VIS, {6551}, {CARBONATE.begin(), CARBONATE.end()});
  expectNotedSets(p273(), ST, {5367, 18284});
  const std::vector<long> dense = joined({RUBIDIUM, THALLIUM, ORTHOPHOSPHATE, PYROPHOSPHATE});
  expectExpansionFromDensity(p273(), {dense.begin(), dense.end()});
  expectMeasuredOn(p273(), {});
  expectEutectics(p273(), {});
  expectVersionsAndSources(p273(), {{"878", 75}, {"990", 18}}, {{"1988", 75}, {"1979 with its authors", 18}});
  expectLiquidIdentifiers(p273());
}

// Each set keeps its own range; 60 mol % LiNO3 with TlNO3 has its pair on
// a range of its own, 4 K above its density's.
TEST(SaltMix2P273, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p273(), RUBIDIUM, p, 545, 695);
    expectRanges(p273(), {{5368, p, 443, 613.16}, {5369, p, 433, 615}, {5370, p, 483, 617}, {5371, p, 513, 623.16}});
    expectOneRange(p273(), ORTHOPHOSPHATE, p, 1073, 1173.16);
    expectRanges(p273(), {{5374, p, 1020, 1240}, {5375, p, 1020, 1120}, {5376, p, 1080, 1240}, {5377, p, 1080, 1240}});
  }
  for (int p : {RES, SIGMA})
    expectRanges(p273(), {{5368, p, 443, 613.16}, {5369, p, 433, 615}, {5370, p, 483, 621}, {5371, p, 513, 623.16}});
  expectOneRange(p273(), SODIUM, ST, 1030, 1410);
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p273(), {{18283, p, 1130, 1250}, {18284, p, 1050, 1250}, {18285, p, 950, 1170}});
  for (int p : {RES, SIGMA}) expectRanges(p273(), {{18283, p, 996, 1136}, {18284, p, 972, 1165}, {18285, p, 973, 1193}});
  expectRanges(p273(), {{18283, VIS, 1123, 1173.15}, {18284, VIS, 1123, 1173.15}, {18285, VIS, 973, 1173.15},
                        {18283, ST, 1114, 1173.15}, {18284, ST, 1114, 1173.15}, {18285, ST, 931, 1173.15}});
  expectRanges(p273(), {{6551, ST, 497, 670}, {5367, ST, 512, 692}, {6551, VIS, 543, 690}, {5367, VIS, 550, 690}});
}

TEST(SaltMix2P273, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p273(), {{6551, VIS, LIQUID, 543, 3.535e-3, 1e-3},
                              {6551, VIS, LIQUID, 690, 1.606e-3, 1e-3},
                              {6551, DLL, LIQUID, 695, 0.019007, 1e-4},
                              {6551, RHO, LIQUID, 545, 2.0273, 1e-4},
                              {5368, RES, LIQUID, 443, 0.03857, 1e-4},
                              {5368, SIGMA, LIQUID, 443, 25.93, 1e-3}});
  for (long uid : joined({RUBIDIUM, THALLIUM, ORTHOPHOSPHATE, PYROPHOSPHATE, CARBONATE}))
    EXPECT_NEAR(0.0, valueAt(p273().at(uid, DLL, LIQUID), DLL, low(p273().at(uid, DLL, LIQUID))), 1e-10) << uid;
}

// The supplied thallium pairs lie along the line in mol % through the 20
// mol % melt's and molten LiNO3's (1.00 S/cm at 550 K, activation 1900 K);
// that of 20 mol % has the activation of the mole fractions' mean of
// molten TlNO3's (1500 K) and LiNO3's.
TEST(SaltMix2P273, TheSuppliedPairsFollowTheQuotedValue) {
  const ArrheniusLine lithiumNitrate = {1900, std::log(1 / 100.0) - 1900 / 550.0};
  const ArrheniusLine at20 = arrheniusThrough(p273().at(5368, RES, LIQUID));
  EXPECT_NEAR(0.8 * 1500 + 0.2 * 1900, at20.a, 1e-5);
  expectPairsAlong(p273(), at20, 20, lithiumNitrate, 100, {{5369, 40}, {5370, 60}, {5371, 80}});
}

// The melts grow lighter as lithium nitrate takes the place of rubidium or
// thallium nitrate: the supplied 80 mol % rubidium melt between the
// 75 mol % melt and molten LiNO3 (2.068 - 5.46e-4 T g/cm3) at both ends of
// its range; the thallium melts conduct more.  The phosphate melts grow
// lighter as LiPO3 takes the place of the denser ortho- or pyrophosphate,
// and their surface tension falls as it takes the place of NaPO3.
TEST(SaltMix2P273, TheMeltsRunWithLithiumNitrate) {
  expectRunsAlong(p273(), RUBIDIUM, RHO, 600, -1);
  for (double T : {545.0, 695.0}) EXPECT_GT(valueAt(p273().at(5367, RHO, LIQUID), RHO, T), 2.068 - 5.46e-4 * T) << T;
  expectRunsAlong(p273(), THALLIUM, RHO, 550, -1);
  expectRunsAlong(p273(), THALLIUM, SIGMA, 550, 1);
  expectRunsAlong(p273(), ORTHOPHOSPHATE, RHO, 1100, -1);
  expectRunsAlong(p273(), PYROPHOSPHATE, RHO, 1100, -1);
  for (double T : {1030.0, 1410.0}) expectRunsAlong(p273(), SODIUM, ST, T, -1);
  expectPairFits(p273(), {});
}

// The expansion of each density: dL/L within 1e-7 of the cube-root
// relation and 0 at x0, the mean coefficient within 1.5e-5 of dL/L /
// (T - x0), relative, and at x0 the coefficient's value; the coefficient
// the cubic's derivative term by term, or within 4e-5 of the quartic's,
// relative; the supplied expansion sampled every 10 K, as the correlations'
// own 75 mol % rubidium melt's comes out digit for digit.
TEST(SaltMix2P273, ExpansionFollowsEachDensity) {
  const std::vector<long> cubic = joined({{6551, 5367, 5370, 5371}, ORTHOPHOSPHATE, PYROPHOSPHATE});
  expectExpansionWithinItsBounds(p273(), 1e-7, 1.5e-5);
  expectCubicsAndQuartics(p273(), cubic, QUARTIC);
  expectCoefficientNearDerivative(p273(), cubic, 1e-12);
  expectCoefficientNearDerivative(p273(), QUARTIC, 6e-9);
  expectExpansionSampledEvery(p273(), cubic, 10);
  expectMeanCoefficientSampledEvery(p273(), QUARTIC, 10);
  // The potassium carbonate melts print nine decimals throughout.
  const std::map<long, int> nine = {{18283, 9}, {18284, 9}, {18285, 9}};
  expectDecimals(p273(), RHO, 6, nine);
  expectDecimals(p273(), ST, 6, nine);
  for (int p : {DLL, MTE, CTE, VIS, RES}) expectDecimals(p273(), p, 8, nine);
}
