// zDefine2SaltMixP283: the magnesium chloride - sodium chloride melts from
// 33.7 to 74.4 mol % MgCl2, going on with the group the class before opens
// without a separator of its own.  Its table of counts, the eutectic and
// the two peritectic melts, notes, sources and the vapour pressures found
// on the 58.9 and 71 mol % melts, ranges, values worked from the quoted
// texts, the estimates from the neighbouring melts (the source's own
// rounding where it rounded further), the correlations' expansion and the
// later revision's, worked at six points.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

const Mixtures& p283Melts() {
  static const Mixtures m(283, 283, 71);
  return m;
}

// With the classes beside it, for the estimates across its bounds.
const Mixtures& p282To284() {
  static const Mixtures m(282, 284, 71);
  return m;
}

bool neighboursLanded() {
  return DataTest::isRegistered(classNames(282, 282)[0]) && DataTest::isRegistered(classNames(284, 284)[0]);
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> SODIUM = {5441, 18320, 6588, 5442, 18319, 6589, 5443, 6590, 5444, 6591, 5445};
const std::vector<long> REVISED = {18320, 18319};
const std::vector<long> CORRELATED = {5441, 6588, 5442, 6589, 5443, 6590, 5444, 6591, 5445};

}  // namespace

TEST(SaltMix2P283, AppendsItsRecordsInOrder) {
  expectClassCounts(283, {8, 9, 8, 8, 9, 8, 8, 9, 8, 9, 8});
  expectIds(p283Melts(), SODIUM);
  expectHoldsAll(p283Melts(), {"DPVS", "DPVQS", "DPVS", "DPVS", "DPVQS", "DPVS", "DPVS", "DPVQS", "DPVS", "DPVQS",
                               "DPVS"});
  expectSeparatorsBetweenGroups(p283Melts());
  expectNoSetsOf(p283Melts(), SODIUM, {TC});
}

TEST(SaltMix2P283, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(283);
  expectEndsWithTheGroupAfter(283);
}

// The eutectic at 40 mol % melts at 450 C, the peritectics at 35.8 and
// 46.9 mol % at 485 and 465 C; no other melt of the class has a melting
// point or a note.
TEST(SaltMix2P283, TheEutecticAndThePeritectics) {
  const std::map<long, std::pair<double, std::string>> melting = {{18320, {758.15, "peritectic composition"}},
                                                                  {6588, {723.15, "eutectic composition"}},
                                                                  {18319, {738.15, "peritectic composition"}}};
  for (long i = 0; i < p283Melts().count(); ++i) {
    const Material& m = p283Melts().record(i);
    const auto it = melting.find(m.getUniqueID());
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_NEAR(it == melting.end() ? 0.0 : it->second.first, m.getTmp(), 1e-9);
    EXPECT_EQ(it == melting.end() ? "" : it->second.second, str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getOtherNames()));
  }
}

// The revision's sets of the two peritectic melts carry 990, as do the
// 1981 compilation's vapour pressures; 60 and 70 mol % had theirs found on
// the 58.9 and 71 mol % melts, whose compositions they carry.
TEST(SaltMix2P283, NotesSourcesAndVersions) {
  expectNotedSets(p283Melts(), RHO, {18320, 6588, 18319, 6589, 6590, 6591});
  expectNotedSets(p283Melts(), RES, {5441, 18320, 5442, 18319, 6589, 5443, 5444, 6591, 5445});
  expectNotedSets(p283Melts(), ST, {5441, 18320, 5442, 18319, 5443, 5444, 5445});
  expectNotedSets(p283Melts(), VIS, {5441, 18320, 5442, 18319, 5443, 5444, 5445});
  expectNotedSets(p283Melts(), VP, {}, {18320, 18319});
  expectMeasuredOn(p283Melts(), {{6590, VP, 58.9, false}, {6591, VP, 71, false}});
  for (long uid : {18320L, 18319L, 6590L, 6591L})
    EXPECT_EQ("boiling point technique", str(p283Melts().at(uid, VP, LIQUID).getNote())) << uid;
  expectExpansionFromDensity(p283Melts(), {CORRELATED.begin(), CORRELATED.end()});
  for (long uid : REVISED)
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " + estimated(),
                str(p283Melts().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  expectVersionsAndSources(p283Melts(), {{"878", 72}, {"990", 20}}, {{"1988", 88}, {"1981", 4}});
  expectLiquidIdentifiers(p283Melts());
  expectAtomsPer100Mol(p283Melts(), {{5442, {{"Mg", 41.8}, {"Cl", 141.8}, {"Na", 58.2}}},
                                     {5445, {{"Mg", 74.4}, {"Cl", 174.4}, {"Na", 25.6}}}});
}

TEST(SaltMix2P283, EachSetKeepsItsOwnRange) {
  expectOneRange(p283Melts(), SODIUM, ST, 980, 1170);
  expectOneRange(p283Melts(), SODIUM, VIS, 973, 1073.16);
  expectOneRange(p283Melts(), {18320, 18319, 6590, 6591}, VP, 1170, 1320);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p283Melts(), {5441}, p, 1050, 1110);
    expectOneRange(p283Melts(), {18320, 6588}, p, 1050, 1100);
    expectOneRange(p283Melts(), {18319, 6589, 6590}, p, 1040, 1100);
    expectOneRange(p283Melts(), {5443}, p, 1040, 1120);
    expectOneRange(p283Melts(), {5444}, p, 1030, 1120);
  }
  expectRanges(p283Melts(), {{5442, RES, 1000, 1083.16}, {5441, SIGMA, 1006, 1081}, {6590, RES, 1000, 1010},
                             {5445, SIGMA, 1000, 1039}});
}

// The eutectic conducts about 2.3 S/cm at 1050 K and flows at 1.1 mPa s
// at 1000 K; the vapour over the 58.9 mol % melt about 11 mm Hg at 1250 K.
TEST(SaltMix2P283, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p283Melts(), {{6588, SIGMA, LIQUID, 1050, 225.894, 1e-5},
                                   {18320, RHO, LIQUID, 1075, 1.6038922, 1e-7},
                                   {6588, VIS, LIQUID, 1000, 1.13117e-3, 1e-5},
                                   {6590, VP, LIQUID, 1250, 11.1199, 1e-5}});
}

// The densities of 40, 50, 60 and 70 mol % and of the peritectic melts lie
// on the lines between the measured melts beside them (30 mol % between
// 28.9 and 33.7 in the class before); the surface tensions, viscosities
// and pairs of the others between the melts at 30, 40, ... 80 mol %.  The
// pairs of 41.8, 46.9 and 51.5 mol % keep to those lines at the lower end
// of their ranges but only within 1e-5 to 2.2e-5 at the upper: the
// source's own rounding, kept.
TEST(SaltMix2P283, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p283Melts(), RHO, {{18320, 5441, 5442, 35.8, 33.7, 41.8},
                                             {6588, 5441, 5442, 40, 33.7, 41.8},
                                             {18319, 5442, 5443, 46.9, 41.8, 51.5},
                                             {6589, 5442, 5443, 50, 41.8, 51.5},
                                             {6590, 5443, 5444, 60, 51.5, 62.3},
                                             {6591, 5444, 5445, 70, 62.3, 74.4}});
  expectInterpolatedLines(p283Melts(), ST, {{5442, 6588, 6589, 41.8, 40, 50},
                                            {18319, 6588, 6589, 46.9, 40, 50},
                                            {5443, 6589, 6590, 51.5, 50, 60},
                                            {5444, 6590, 6591, 62.3, 60, 70}});
  const std::vector<ArrheniusBetween> viscosities = {
      {5442, 6588, 6589, 0.18}, {18319, 6588, 6589, 0.69}, {5443, 6589, 6590, 0.15}, {5444, 6590, 6591, 0.23}};
  expectArrheniusBetween(p283Melts(), VIS, viscosities);
  expectArrheniusBetween(p283Melts(), RES, {{6589, 6588, 6590, 0.5}, {5444, 6590, 6591, 0.23}});
  expectArrheniusBetween(p283Melts(), RES,
                         {{5442, 6588, 6589, 0.18}, {18319, 6588, 6589, 0.69}, {5443, 6589, 6590, 0.15}}, 2.5e-5);
  if (!neighboursLanded()) return;
  expectInterpolatedLines(p282To284(), RHO, {{6587, 5440, 5441, 30, 28.9, 33.7}});
  expectInterpolatedLines(p282To284(), ST, {{5441, 6587, 6588, 33.7, 30, 40},
                                            {18320, 6587, 6588, 35.8, 30, 40},
                                            {5445, 6591, 6592, 74.4, 70, 80}});
  const std::vector<ArrheniusBetween> across = {
      {5441, 6587, 6588, 0.37}, {18320, 6587, 6588, 0.58}, {5445, 6591, 6592, 0.44}};
  expectArrheniusBetween(p282To284(), VIS, across);
  expectArrheniusBetween(p282To284(), RES, across);
  expectArrheniusBetween(p282To284(), RES, {{6591, 6590, 6592, 0.5}});
}

// Magnesium chloride makes the melts denser up to about 60 mol % MgCl2 and
// lowers their surface tension all along.
TEST(SaltMix2P283, TheMeltsRunWithMagnesiumChloride) {
  expectRunsAlong(p283Melts(), {5441, 5442, 5443, 5444}, RHO, 1060, 1);
  expectRunsAlong(p283Melts(), SODIUM, ST, 1100, -1);
  expectRunsAlongFromTheClassBefore(283, {5440, 6587, 5441}, ST, 1100, -1);
}

// The correlations' own expansion, cubic dL/L to eight decimals; the
// revision's of the peritectic melts a quadratic dL/L with straight-line
// coefficients, to nine, worked at six points from their estimated
// densities, the coefficient stored before the mean coefficient.
TEST(SaltMix2P283, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p283Melts(), CORRELATED, {});
  expectExpansionWithinItsBounds(p283Melts());
  expectRevisedQuadraticExpansion(p283Melts(), REVISED);
  for (int p : {RHO, ST}) expectDecimals(p283Melts(), p, 6, {{18320, 9}, {18319, 9}});
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p283Melts(), p, 8, {{18320, 9}, {18319, 9}});
  expectDecimals(p283Melts(), VP, 9);
}
