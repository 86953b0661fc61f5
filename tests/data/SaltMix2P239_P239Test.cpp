// zDefine2SaltMixP239: the potassium hexafluorotitanate - sodium chloride
// melt at 82.2 mol % K2TiF6, closing the group of the class before, the
// potassium hexafluorotitanate - titanium dioxide melts from 60 to
// 90 mol % K2TiF6, the potassium tungstate - lithium sulfate melt at
// 50 mol % and the potassium tungstate - lithium tungstate melts from 10
// to 68 mol % K2WO4, whose group the class after closes.
// Its table of counts, the groups across the classes' bounds, notes,
// sources and identifiers, ranges, values worked from the quoted texts,
// the estimates between their neighbours, the expansion derived from each
// density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P239_Support.h"

using namespace SaltMix2P239Test;

namespace {

const Mixtures& p239() {
  static const Mixtures m(239, 239, 23);
  return m;
}

const std::vector<long> TITANIUM_DIOXIDE = {8022, 8023, 8024, 8025};
// The lithium tungstate group in order of its K2WO4 content.
const std::vector<long> LITHIUM_TUNGSTATE = {5138, 5139, 5140, 5141, 5142, 5143, 5144, 5145};
// Its melts whose sets were supplied from the 10 mol % melt's.
const std::vector<long> SUPPLIED = {5139, 5140, 5141, 5142, 5143, 5144, 5145};

}  // namespace

TEST(SaltMix2P239, AppendsItsRecordsInOrder) {
  expectClassCounts(239, {2, -1, 2, 2, 2, 2, -1, 2, -1, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p239(), joined({{8021, -1}, TITANIUM_DIOXIDE, {-1, 8026, -1}, LITHIUM_TUNGSTATE}));
  expectHoldsAll(p239(),
                 {"P", "-", "P", "P", "P", "P", "-", "P", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p239());
  expectNoSetsOf(p239(), joined({{8021}, TITANIUM_DIOXIDE, {8026}}), {RHO, DLL, MTE, CTE, ST, VIS, TC, SH});
  expectNoSetsOf(p239(), LITHIUM_TUNGSTATE, {VIS, TC, SH, VP});
}

// The fluorotitanate - sodium chloride group goes on from the class before
// and the lithium tungstate group in the class after, with no separator at
// either bound.  The third separator names titanium and fluorine, which
// neither group beside it holds.
TEST(SaltMix2P239, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(239, 29);
  expectEndsWithTheGroupAfter(239);
  expectSeparatorNaming(p239().record(1), {" Na ", " Cl ", " K ", " Ti ", " F ", " O ", "K2TiF6", "NaCl", "TiO2"});
  expectSeparatorNaming(p239().record(6), {" Ti ", " F ", " K ", " W ", " O ", " Li ", " S ", "K2TiF6", "TiO2",
                                           "K2WO4", "Li2SO4"});
  expectSeparatorNaming(p239().record(8), {" S ", " Ti ", " F ", " K ", " W ", " O ", " Li ", "K2WO4", "Li2SO4",
                                           "Li2WO4"});
}

// Only the surface tension of the 68 mol % melt is estimated from its
// neighbours; nothing is measured on a neighbour, no record melts at a
// stated temperature.  Every set is the 1988 correlations' with their
// version.
TEST(SaltMix2P239, NotesSourcesAndVersions) {
  expectNotedSets(p239(), RHO, {});
  expectNotedSets(p239(), ST, {5145});
  expectNotedSets(p239(), RES, {});
  expectExpansionFromDensity(p239(), {LITHIUM_TUNGSTATE.begin(), LITHIUM_TUNGSTATE.end()});
  expectMeasuredOn(p239(), {});
  expectEutectics(p239(), {});
  expectVersionsAndSources(p239(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p239());
  for (long i = 0; i < p239().count(); ++i) EXPECT_EQ("", str(p239().record(i).getMaterialNote())) << i;
}

// Each set keeps its own range: the titanium dioxide melts share one for
// their pair, the lithium tungstate melts' surface tension and pair run
// over ranges of their own beside their density's.
TEST(SaltMix2P239, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p239(), TITANIUM_DIOXIDE, p, 1143, 1193.16);
  expectRanges(p239(), {{8021, SIGMA, 880, 1170},
                        {8026, RES, 1080, 1240},
                        {5138, CTE, 1030, 1170},
                        {5138, ST, 985, 1186},
                        {5139, MTE, 950, 1110},
                        {5140, RHO, 930, 1110},
                        {5140, ST, 867, 1024},
                        {5140, SIGMA, 898, 1028.16},
                        {5141, RES, 926, 1048.16},
                        {5142, DLL, 990, 1090},
                        {5143, SIGMA, 948, 1070},
                        {5144, ST, 929, 1103.16},
                        {5145, RHO, 1010, 1190},
                        {5145, ST, 973, 1135},
                        {5145, RES, 1031, 1200}});
}

TEST(SaltMix2P239, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p239(), {{8021, SIGMA, LIQUID, 1150, 322.196, 1e-5},
                              {8022, RES, LIQUID, 1150, 8.44585e-3, 1e-5},
                              {8026, SIGMA, LIQUID, 1200, 138.756, 1e-5},
                              {5138, RHO, LIQUID, 1100, 4.26528, 1e-9},
                              {5138, SIGMA, LIQUID, 1000, 89.3313, 1e-5},
                              {5145, ST, LIQUID, 1000, 0.174998, 1e-9},
                              {5138, DLL, LIQUID, 1170, 8.38561e-3, 1e-5}});
}

// The estimates lie on the lines interpolated between their neighbours:
// the lithium tungstate melts' surface tension between the 10 and
// 68 mol % melts', their conductance between the 10 mol % melt's and that
// of 80 mol % in the class after.  The melts grow lighter, conduct less
// well and hold a lower surface tension as K2WO4 takes the place of
// Li2WO4; the titanium dioxide melts conduct better as K2TiF6 takes the
// place of the oxide, the 90 mol % melt still below the 82.2 mol % K2TiF6 -
// NaCl melt.
TEST(SaltMix2P239, TheEstimatesLieBetweenTheirNeighbours) {
  const std::vector<double> x = {19.9, 30, 40, 50, 54.4, 60};
  std::vector<Between> surface;
  for (size_t i = 0; i < x.size(); ++i) surface.push_back({SUPPLIED[i], 5138, 5145, x[i], 10, 68});
  expectInterpolatedLines(p239(), ST, surface);
  expectRunsAlong(p239(), LITHIUM_TUNGSTATE, RHO, 1050, -1);
  expectRunsAlong(p239(), LITHIUM_TUNGSTATE, SIGMA, 1050, -1);
  expectRunsAlong(p239(), LITHIUM_TUNGSTATE, ST, 1000, -1);
  expectRunsAlong(p239(), joined({TITANIUM_DIOXIDE, {8021}}), SIGMA, 1170, 1);
  if (!DataTest::isRegistered(classNames(240, 240)[0])) return;
  const Mixtures both(239, 240);
  std::vector<Between> conductance;
  for (size_t i = 0; i < x.size(); ++i) conductance.push_back({SUPPLIED[i], 5138, 6522, x[i], 10, 80});
  conductance.push_back({5145, 5138, 6522, 68, 10, 80});
  expectInterpolatedLines(both, RES, conductance);
}

// The expansion keeps to each density: the correlations' cubic for the
// 10 mol % melt, that derived here for the others within the bounds the
// correlations keep to (dL/L within 1.4e-8 of the cube-root relation, the
// mean coefficient within 2.1e-6 of it over T - x0 and within 5.5e-6 of
// dL/L / (T - x0)); every coefficient the cubic's derivative.
TEST(SaltMix2P239, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p239(), LITHIUM_TUNGSTATE, {}, {1.4e-8, 5.5e-6, 4e-8, 0});
  expectExpansionDerivedHere(p239(), SUPPLIED, 1.4e-8, 2.1e-6, 5.5e-6);
  for (int p : {RHO, ST}) expectDecimals(p239(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p239(), p, 8);
}
