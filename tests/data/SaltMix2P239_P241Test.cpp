// zDefine2SaltMixP241: the potassium hexafluorozirconate - sodium chloride
// melts from 20 to 70 mol % K2ZrF6, going on with the group of the class
// before into the class after, with no separator.
// Its table of counts, the group across the classes' bounds, notes,
// sources and identifiers, ranges, values worked from the quoted texts,
// the estimates between their neighbours, the expansion derived from each
// density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P239_Support.h"

using namespace SaltMix2P239Test;

namespace {

const Mixtures& p241() {
  static const Mixtures m(241, 241, 53);
  return m;
}

// In order of their K2ZrF6 content; the melts the correlations estimate
// from their neighbours take IDs of their own series.
const std::vector<long> ZIRCONATE = {5154, 8027, 5155, 8028, 5156, 5157, 5158, 8029, 5159};
const std::vector<long> ESTIMATED = {8027, 8028, 8029};
// The quartic dL/L of the correlations, their coefficients quadratics of
// their own.
const std::vector<long> QUARTIC = {5156, 5158};

std::vector<long> cubics() {
  std::vector<long> out;
  for (long uid : ZIRCONATE)
    if (uid != 5156 && uid != 5158) out.push_back(uid);
  return out;
}

}  // namespace

TEST(SaltMix2P241, AppendsItsRecordsInOrder) {
  expectClassCounts(241, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p241(), ZIRCONATE);
  expectHoldsAll(p241(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p241());
  expectNoSetsOf(p241(), ZIRCONATE, {TC, SH, VP});
}

// The fluorozirconate group runs on from the class before into the class
// after, with no separator at either bound.
TEST(SaltMix2P241, ItsGroupRunsAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(241, 14);
  expectEndsWithTheGroupAfter(241);
}

// The estimates of 25, 33 and 67 mol %: their density, viscosity and
// surface tension, not their pair; the pair of 30 mol %.  Their expansion
// is calculated from the density alone.  Every set is the 1988
// correlations' with their version.
TEST(SaltMix2P241, NotesSourcesAndVersions) {
  for (int p : {RHO, VIS, ST}) expectNotedSets(p241(), p, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p241(), RES, {5155});
  expectExpansionFromDensity(p241(), {ZIRCONATE.begin(), ZIRCONATE.end()});
  expectMeasuredOn(p241(), {});
  expectEutectics(p241(), {});
  expectVersionsAndSources(p241(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p241());
}

// Each set keeps its own range: the pair of 30 and 40 mol % ends at 1174 K
// with the viscosity, the others' at 1173.16 K; the estimates' surface
// tension ends at 1224 K.
TEST(SaltMix2P241, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p241(), ZIRCONATE, p, 1073, 1173.16);
  expectOneRange(p241(), ZIRCONATE, VIS, 1073, 1174);
  expectOneRange(p241(), {5155, 5156}, RES, 1073, 1174);
  expectOneRange(p241(), {5154, 8027, 8028, 5157, 5158, 8029, 5159}, SIGMA, 1073, 1173.16);
  expectOneRange(p241(), ESTIMATED, ST, 1123, 1224);
  expectOneRange(p241(), {5154, 5155, 5156, 5157, 5158, 5159}, ST, 1123, 1223.16);
}

TEST(SaltMix2P241, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p241(), {{5154, RHO, LIQUID, 1100, 1.88389, 1e-9},
                              {5154, SIGMA, LIQUID, 1100, 302.677, 1e-5},
                              {5154, VIS, LIQUID, 1100, 1.98669e-3, 1e-5},
                              {5155, ST, LIQUID, 1150, 0.10632, 1e-9},
                              {5155, VIS, LIQUID, 1100, 2.18050e-3, 1e-5},
                              {8027, RHO, LIQUID, 1100, 1.93889, 1e-9},
                              {5156, DLL, LIQUID, 1173.16, 1.19216e-2, 1e-5},
                              {5158, MTE, LIQUID, 1173.16, 1.18128e-4, 1e-5}});
}

// The densities lie on the lines interpolated between their neighbours,
// the correlations' estimates as the densities supplied here (50 mol %
// between 40 and 60 mol %); so do the estimates' pair, viscosity and
// surface tension, and, towards the 80 mol % melt of the class after, the
// melts from 40 to 70 mol %.  The melts grow denser, flow less easily,
// conduct less well and hold a lower surface tension as K2ZrF6 takes the
// place of NaCl.
TEST(SaltMix2P241, TheEstimatesLieBetweenTheirNeighbours) {
  const std::vector<Between> estimates = {
      {8027, 5154, 5155, 25, 20, 30}, {8028, 5155, 5156, 33, 30, 40}, {8029, 5158, 5159, 67, 60, 70}};
  std::vector<Between> densities = estimates;
  densities.push_back({5157, 5156, 5158, 50, 40, 60});
  expectInterpolatedLines(p241(), RHO, densities);
  for (int p : {RES, VIS, ST}) expectInterpolatedLines(p241(), p, estimates);
  expectRunsAlong(p241(), ZIRCONATE, RHO, 1100, 1);
  expectRunsAlong(p241(), ZIRCONATE, VIS, 1100, 1);
  expectRunsAlong(p241(), ZIRCONATE, SIGMA, 1100, -1);
  expectRunsAlong(p241(), ZIRCONATE, ST, 1150, -1);
  if (!DataTest::isRegistered(classNames(242, 242)[0])) return;
  const Mixtures both(241, 242);
  const std::vector<Between> towards80 = {
      {5156, 5155, 5160, 40, 30, 80}, {5157, 5155, 5160, 50, 30, 80}, {5158, 5155, 5160, 60, 30, 80},
      {5159, 5155, 5160, 70, 30, 80}};
  for (int p : {RES, VIS, ST}) expectInterpolatedLines(both, p, towards80);
  expectRunsAlong(both, {5159, 5160}, RHO, 1100, 1);
}

// The expansion keeps to each density: the correlations' cubics for 20
// and 30 mol % and their quartics for 40 and 60 mol % (the densities found
// for them), their mean coefficients of the estimated densities with the
// dL/L and coefficient derived here, that derived here for 50 and
// 70 mol %; every cubic's coefficient its derivative.
TEST(SaltMix2P241, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p241(), cubics(), QUARTIC, {2e-8, 6e-6, 4e-8, 3e-8});
  expectExpansionDerivedHere(p241(), {5157, 5159}, 2e-8, 2e-6, 6e-6);
  expectDecimals(p241(), RHO, 6, {{8027, 8}, {8028, 8}, {8029, 8}});
  expectDecimals(p241(), MTE, 8, {{8027, 6}, {8028, 6}, {8029, 6}});
  expectDecimals(p241(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p241(), p, 8);
}
