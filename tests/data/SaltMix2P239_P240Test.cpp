// zDefine2SaltMixP240: the potassium tungstate - lithium tungstate melt at
// 80 mol % K2WO4, closing the group of the class before, the potassium
// tungstate - tungsten trioxide melts from 30 to 89.55 mol % K2WO4 and the
// potassium hexafluorozirconate - sodium chloride melt at 10 mol % K2ZrF6,
// whose group the classes after go on with.
// Its table of counts, the groups across the classes' bounds, notes,
// sources and identifiers, the sets measured on neighbouring melts,
// ranges, values worked from the quoted texts, the estimates between their
// neighbours, the expansion derived from each density and the digits of
// its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P239_Support.h"

using namespace SaltMix2P239Test;

namespace {

const Mixtures& p240() {
  static const Mixtures m(240, 240, 41);
  return m;
}

// The tungsten trioxide group in order of its K2WO4 content; the melts the
// correlations estimate from their neighbours take IDs of their own
// series.
const std::vector<long> TRIOXIDE = {5146, 5147, 6523, 5148, 6524, 5149, 6525, 5150, 5151, 5152};
const std::vector<double> TRIOXIDE_X = {30, 42.13, 45, 50.18, 55, 59.42, 65, 70, 80.11, 89.55};
// Its melts with a density supplied here.
const std::vector<long> SUPPLIED = {5147, 5148, 6524, 5149, 6525, 5150, 5151, 5152};

std::vector<long> withDensity() { return joined({{5146}, SUPPLIED, {5153}}); }

}  // namespace

TEST(SaltMix2P240, AppendsItsRecordsInOrder) {
  expectClassCounts(240, {3, -1, 6, 6, 3, 7, 7, 7, 7, 7, 7, 7, -1, 8});
  expectIds(p240(), joined({{6522, -1}, TRIOXIDE, {-1, 5153}}));
  expectHoldsAll(p240(), {"PS", "-", "DP", "DP", "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DPVS"});
  expectSeparatorsBetweenGroups(p240());
  expectNoSetsOf(p240(), {6522, 6523}, {RHO, DLL, MTE, CTE, VIS});
  expectNoSetsOf(p240(), {5146, 5147}, {ST, VIS});
  expectNoSetsOf(p240(), TRIOXIDE, {VIS, TC, SH, VP});
}

// The lithium tungstate group closes here, the fluorozirconate group goes
// on in the class after, with no separator at either bound.
TEST(SaltMix2P240, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(240, 17);
  expectEndsWithTheGroupAfter(240);
  expectSeparatorNaming(p240().record(1), {" Li ", " K ", " W ", " O ", "K2WO4", "Li2WO4", "WO3"});
  expectSeparatorNaming(p240().record(12),
                        {" W ", " O ", " K ", " Zr ", " F ", " Na ", " Cl ", "K2WO4", "WO3", "K2ZrF6", "NaCl"});
}

// The estimates: the densities of 55 and 65 mol %, the surface tensions of
// 50.18, 59.42, 70 and 89.55 mol %, the conductance of 45, 55 and
// 65 mol %, their expansion calculated from the density alone.  Three
// entries were measured on a neighbouring melt, both sets of a pair
// carrying its composition.  Every set is the 1988 correlations' with
// their version.
TEST(SaltMix2P240, NotesSourcesAndVersions) {
  expectNotedSets(p240(), RHO, {6524, 6525});
  expectNotedSets(p240(), ST, {5148, 5149, 5150, 5152});
  expectNotedSets(p240(), RES, {6523, 6524, 6525});
  const std::vector<long> all = withDensity();
  expectExpansionFromDensity(p240(), {all.begin(), all.end()});
  expectMeasuredOn(p240(), {{5146, RES, 29.88, true}, {5151, ST, 80, true}, {5152, RES, 90, true}});
  for (long uid : {5146, 5152}) {
    EXPECT_EQ(str(p240().at(uid, RES, LIQUID).getComposition()), str(p240().at(uid, SIGMA, LIQUID).getComposition()))
        << uid;
  }
  expectEutectics(p240(), {});
  expectVersionsAndSources(p240(), {{"878", 75}}, {{"1988", 75}});
  expectLiquidIdentifiers(p240());
}

// Each set keeps its own range: the 50.18 mol % melt conducts over 20 K
// only, the 65 mol % melt's density runs over 30 K, the fluorozirconate
// melt's viscosity ends at 1174 K where its other sets end at 1173.16.
TEST(SaltMix2P240, EachSetKeepsItsOwnRange) {
  expectRanges(p240(), {{6522, ST, 1040, 1183.16},
                        {6522, RES, 1070, 1166},
                        {5146, CTE, 1190, 1250},
                        {5146, SIGMA, 1180, 1270},
                        {5147, RHO, 1040, 1190},
                        {6523, ST, 1010, 1220},
                        {6523, RES, 1033, 1124},
                        {5148, MTE, 940, 1040},
                        {5148, ST, 1040, 1235},
                        {5148, RES, 1020, 1040},
                        {6524, DLL, 950, 1040},
                        {5149, SIGMA, 940, 1090},
                        {6525, RHO, 1070, 1100},
                        {6525, RES, 1003, 1154},
                        {5150, ST, 1136, 1240},
                        {5151, RHO, 1170, 1300},
                        {5151, ST, 1130, 1280},
                        {5152, RES, 1180, 1300},
                        {5153, ST, 1123, 1223.16},
                        {5153, SIGMA, 1073, 1173.16},
                        {5153, VIS, 1073, 1174}});
}

TEST(SaltMix2P240, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p240(), {{6522, ST, LIQUID, 1100, 0.165266, 1e-9},
                              {6522, SIGMA, LIQUID, 1100, 64.0448, 1e-5},
                              {5146, RHO, LIQUID, 1200, 4.44968, 1e-9},
                              {5151, ST, LIQUID, 1200, 0.134778, 1e-9},
                              {5152, SIGMA, LIQUID, 1250, 113.037, 1e-5},
                              {5153, DLL, LIQUID, 1173.16, 1.11623e-2, 1e-5},
                              {5153, SIGMA, LIQUID, 1100, 329.036, 1e-5},
                              {5153, VIS, LIQUID, 1100, 1.67692e-3, 1e-5}});
}

// The conductance of the melts between lies on the line interpolated
// between those measured on 29.88 and 90 mol %; the surface tension on the
// line in mol % through the 80 mol % melt's and molten K2WO4's
// (0.262 - 9.0e-5 T N/m at 100 mol %).  The melts grow lighter, conduct
// better and hold a higher surface tension as K2WO4 takes the place of
// WO3.
TEST(SaltMix2P240, TheEstimatesLieBetweenTheirNeighbours) {
  std::vector<Between> conductance;
  for (size_t i = 1; i + 1 < TRIOXIDE.size(); ++i)
    conductance.push_back({TRIOXIDE[i], 5146, 5152, TRIOXIDE_X[i], 29.88, 90});
  expectInterpolatedLines(p240(), RES, conductance);
  const std::map<int, double> at80 = powerTerms(p240().at(5151, ST, LIQUID).getEquation(0));
  const std::map<int, double> k2wo4 = {{0, 0.262}, {1, -9.0e-5}};
  for (size_t i = 2; i < TRIOXIDE.size(); ++i) {
    if (TRIOXIDE[i] == 5151) continue;
    const std::map<int, double> own = powerTerms(p240().at(TRIOXIDE[i], ST, LIQUID).getEquation(0));
    ASSERT_EQ(2u, own.size()) << TRIOXIDE[i];
    const double f = (TRIOXIDE_X[i] - 80) / 20;
    for (const auto& t : own) {
      EXPECT_NEAR(at80.at(t.first) + f * (k2wo4.at(t.first) - at80.at(t.first)), t.second, 5e-7 * std::fabs(t.second))
          << TRIOXIDE[i] << ", power " << t.first;
    }
  }
  expectRunsAlong(p240(), joined({{5146}, SUPPLIED}), RHO, 1100, -1);
  expectRunsAlong(p240(), TRIOXIDE, SIGMA, 1200, 1);
  expectRunsAlong(p240(), {6523, 5148, 6524, 5149, 6525, 5150, 5151, 5152}, ST, 1200, 1);
}

// The expansion keeps to each density: the correlations' cubics for 30 and
// for the fluorozirconate melt, that derived here for the others (dL/L
// within 2e-8 of the cube-root relation, the mean coefficient within 4e-6
// of it over T - x0); every coefficient the cubic's derivative, every text
// printed to nine digits, the mean coefficient of the estimated densities
// too.
TEST(SaltMix2P240, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p240(), 2e-8, 6e-6);
  expectExpansionWithinComputedBounds(p240(), withDensity(), 2e-8, 4e-8);
  expectCubicsAndQuartics(p240(), withDensity(), {});
  expectPairFits(p240(), {});
  expectExpansionDerivedHere(p240(), SUPPLIED, 2e-8, 4e-6, 6e-6);
  for (int p : {RHO, ST}) expectDecimals(p240(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p240(), p, 8);
}
