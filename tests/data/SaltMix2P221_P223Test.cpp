// zDefine2SaltMixP223: the potassium nitrate - lead nitrate melts at 90 and
// 95 mol % KNO3, closing the group of the class before, and the potassium
// nitrate - rubidium nitrate melts from 10 to 37.5 mol % KNO3, whose group
// the class after goes on with.  Its table of counts, the groups across
// the classes' bounds, notes, sources, ranges, values worked from the
// correlations' texts, the estimated densities between their neighbours,
// the expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p223() {
  static const Mixtures m(223, 223, 31);
  return m;
}

const std::vector<long> LEAD = {5044, 5045};
// The rubidium nitrate group in order of its KNO3 content; its unique IDs
// do not follow that order.
const std::vector<long> RUBIDIUM = {5046, 7932, 5047, 6451, 5048, 7933, 7934, 7935};
// The densities estimated from the neighbouring melts, each with a quartic
// dL/L and its mean coefficient printed to seven digits.
const std::vector<long> ESTIMATED = {7932, 6451, 7933, 7934, 7935};
const std::vector<long> CUBIC = {5044, 5045, 5046, 5047, 5048};

}  // namespace

TEST(SaltMix2P223, AppendsItsRecordsInOrder) {
  expectClassCounts(223, {4, 4, -1, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p223(), joined({LEAD, {-1}, RUBIDIUM}));
  expectHoldsAll(p223(), {"D", "D", "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p223());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Pb K N O Rb KNO3 Pb(NO3)2 RbNO3",
            str(p223().record(2).getElementFamily()));
  expectNoSetsOf(p223(), LEAD, {ST, VIS, RES, SIGMA});
  expectNoSetsOf(p223(), joined({LEAD, RUBIDIUM}), {TC, SH, TD, HCAP});
  expectEutectics(p223(), {});
}

// The lead nitrate group goes on from the class before and the rubidium
// nitrate group in the class after, with no separator between the
// classes; as KNO3 takes the place of the heavier salt the melts grow
// lighter, conduct better and flow more easily, and the surface tension
// rises towards molten KNO3's.
TEST(SaltMix2P223, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(223, 13);
  expectEndsWithTheGroupAfter(223);
  expectRunsAlong(p223(), LEAD, RHO, 640, -1);
  expectRunsAlong(p223(), RUBIDIUM, RHO, 650, -1);
  expectRunsAlong(p223(), RUBIDIUM, RES, 620, -1);
  expectRunsAlong(p223(), RUBIDIUM, VIS, 650, -1);
  expectRunsAlong(p223(), RUBIDIUM, ST, 620, 1);
}

// The compositions are those the names and their atoms give (lead nitrate
// melts N = x + 2y, O = 3x + 6y).
TEST(SaltMix2P223, CompositionsFromTheAtoms) {
  expectComposedFrom(p223(), 5044, {{18, 90}, {6, 110}, {7, 330}, {81, 10}});
  expectComposedFrom(p223(), 7933, {{18, 32.5}, {6, 100}, {7, 300}, {36, 67.5}});
}

// Only the estimated sets carry a note; the pairs carry none but the
// reciprocal remark, and every set is the 1988 correlations' (878).
TEST(SaltMix2P223, NotesSourcesAndVersions) {
  const std::set<long> estimatedDensity(ESTIMATED.begin(), ESTIMATED.end());
  expectNotedSets(p223(), RHO, estimatedDensity);
  expectNotedSets(p223(), ST, {5046, 7932, 5047, 5048, 7933, 7934, 7935});
  expectNotedSets(p223(), VIS, {5046, 7932, 5047, 5048, 7933, 7934, 7935});
  expectNotedSets(p223(), RES, {});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p223().at(5046, RES, LIQUID).getNote()));
  const std::vector<long> all = joined({LEAD, RUBIDIUM});
  expectExpansionFromDensity(p223(), {all.begin(), all.end()});
  expectMeasuredOn(p223(), {});
  expectVersionsAndSources(p223(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p223());
}

// Each set keeps its own range; the upper bound 755.41 K stands as
// written.
TEST(SaltMix2P223, EachSetKeepsItsOwnRange) {
  expectRanges(p223(), {{5044, RHO, 590, 660},
                        {5045, MTE, 610, 680},
                        {5046, RHO, 590, 755.41},
                        {7932, DLL, 590, 755.41},
                        {5046, ST, 585, 660},
                        {5046, RES, 590, 670},
                        {5046, VIS, 600, 740},
                        {6451, SIGMA, 570, 670},
                        {5048, ST, 582, 660},
                        {5048, VIS, 596, 740},
                        {7935, VIS, 590, 740},
                        {7935, ST, 578, 660}});
  EXPECT_EQ(590.0, p223().at(5044, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p223().at(5044, CTE, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 10 mol % melt's resistivity and
// conductivity one text (0.020003 ohm-m at 620 K), its viscosity
// 2.7452 mPa s at 650 K; the 15 mol % melt's estimated density 2.39451
// g/cm3 at 600 K and the lead nitrate melt's 2.17347 at 620 K.
TEST(SaltMix2P223, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(str(p223().at(5046, RES, LIQUID).getEquation(0)), str(p223().at(5046, SIGMA, LIQUID).getEquation(0)));
  expectWorkedValues(p223(), {{5046, RES, LIQUID, 620, 0.0200033, 1e-5},
                              {5046, SIGMA, LIQUID, 620, 1 / 0.0200033, 1e-5},
                              {5046, VIS, LIQUID, 650, 2.74519e-3, 1e-5},
                              {7932, RHO, LIQUID, 600, 2.39451, 1e-6},
                              {5044, RHO, LIQUID, 620, 2.173468, 1e-6}});
}

// The estimated densities lie between their neighbours: 15 mol % KNO3 the
// mean of 10 and 20, 25 that of 20 and 30; 32.5 to 37.5 mol % run on from
// the line at 30 mol % towards the melt at 40.
TEST(SaltMix2P223, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedDensities(p223(), {{7932, 5046, 5047, 15, 10, 20}, {6451, 5047, 5048, 25, 20, 30}});
  expectRunsAlong(p223(), {5048, 7933, 7934, 7935}, RHO, 700, -1);
}

// The expansion keeps to each density: dL/L within 2e-7 of the cube-root
// relation (the correlations' cubic and quartic and those derived here),
// the mean coefficient within 1.5e-4 of dL/L / (T - x0); a cubic's
// coefficient its derivative, a quartic's within 3e-8 per K of it.
TEST(SaltMix2P223, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p223(), CUBIC, ESTIMATED);
  expectDecimals(p223(), RHO, 6, {{7932, 8}, {7933, 8}, {7934, 8}, {7935, 8}});
  expectDecimals(p223(), MTE, 8, {{7932, 6}, {6451, 6}, {7933, 6}, {7934, 6}, {7935, 6}});
  expectDecimals(p223(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p223(), p, 8);
}
