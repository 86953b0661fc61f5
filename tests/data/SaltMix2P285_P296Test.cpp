// zDefine2SaltMixP296: the last sodium chloride - sodium
// hexafluorotitanate melts, closing the group the class before goes on
// with, each with its conductance pair alone; after a separator, sodium
// chloride with cryolite, pairs and viscosities, one melt close to the
// eutectic; after a second, the first sodium chloride - sodium
// pyrophosphate melts, a group the class after goes on with.  Its table of
// counts, the groups across both bounds and its separators, the melts sets
// were measured on, notes, sources and versions, the eutectic, the atoms,
// ranges, values worked from the quoted text, the way the melts run and
// the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p296run() {
  static const Mixtures m(296, 296, 20);
  return m;
}

const std::vector<long> TITANATE = {8268, 8269, 8270, 8271};
const std::vector<long> CRYOLITE = {8272, 8273, 8274, 8275, 8276, 8277, 8278, 8279, 8280, 8281, 8282};
const std::vector<long> PYROPHOSPHATE = {5535, 5536, 8283};

}  // namespace

TEST(SaltMix2P296, AppendsItsRecordsInOrder) {
  expectClassCounts(296, {2, 2, 2, 2, -1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1, 6, 6, 6});
  expectIds(p296run(), joined({TITANATE, {-1}, CRYOLITE, {-1}, PYROPHOSPHATE}));
  expectHoldsAll(p296run(), {"P", "P", "P", "P", "-", "P", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "PV",
                             "-", "DP", "DP", "DP"});
  expectNoSetsOf(p296run(), joined({TITANATE, {8272}}), {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p296run(), joined({TITANATE, CRYOLITE, PYROPHOSPHATE}), {ST, TC, VP});
}

// The hexafluorotitanate melts go on from the class before's 70 mol % NaCl
// with no separator, the pyrophosphate melts run on into the class after;
// each separator names the salts of the groups on both sides (with P and
// O the first names although neither group beside it holds them).
TEST(SaltMix2P296, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(296);
  if (DataTest::isRegistered(classNames(295, 295)[0])) expectGroupRunsOnFrom(296, 5533);
  expectEndsWithTheGroupAfter(296);
  expectSeparatorsBetweenGroups(p296run());
  expectSeparatorNaming(p296run().record(4), {"NaCl", "Na2TiF6", "Na3AlF6", " Ti ", " F ", " P ", " O "});
  expectSeparatorNaming(p296run().record(16), {"NaCl", "Na4P2O7", "Na3AlF6", " P ", " O "});
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Ti F Na Cl P O NaCl Na2TiF6 Na3AlF6",
            str(p296run().record(4).getElementFamily()));
}

// Three cryolite viscosities and the pair of 19.7 mol % NaCl - Na4P2O7 are
// the data of neighbouring melts; the estimates: the viscosity of 38.8
// mol % NaCl - Na3AlF6, the pair of 35.3 mol % NaCl - Na4P2O7 and the
// density of 39.8 mol %.
TEST(SaltMix2P296, NotesSourcesAndVersions) {
  expectMeasuredOn(p296run(),
                   {{8275, VIS, 47.3, true}, {8279, VIS, 84.3, true}, {8282, VIS, 97, true}, {5535, RES, 20.3, true}});
  EXPECT_EQ("data for 97 NaCl - 3 CC(Na3AlF6)CC (mol %)", str(p296run().at(8282, VIS, LIQUID).getNote()));
  EXPECT_EQ("data for 20.3 NaCl - 79.7 CC(Na4P2O7)CC (mol %), calculated as the reciprocal of the conductivity",
            str(p296run().at(5535, RES, LIQUID).getNote()));
  EXPECT_EQ("data for 20.3 NaCl - 79.7 CC(Na4P2O7)CC (mol %)", str(p296run().at(5535, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("calculated as the reciprocal of the conductivity", str(p296run().at(8268, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p296run().at(8268, SIGMA, LIQUID).getNote()));
  expectNotedSets(p296run(), RES, {5536});
  expectNotedSets(p296run(), VIS, {8274});
  expectNotedSets(p296run(), RHO, {8283});
  expectExpansionFromDensity(p296run(), {PYROPHOSPHATE.begin(), PYROPHOSPHATE.end()});
  expectVersionsAndSources(p296run(), {{"878", 58}}, {{"1988", 58}});
  expectLiquidIdentifiers(p296run());
}

// 89.3 mol % NaCl - Na3AlF6 melts at 734 C, close to the eutectic at 11.3
// mol % cryolite, and says so; no other record carries a melting point or
// a note.
TEST(SaltMix2P296, TheMeltCloseToTheEutectic) {
  for (long i = 0; i < p296run().count(); ++i) {
    const Material& m = p296run().record(i);
    EXPECT_EQ(m.getUniqueID() == 8280 ? 734 + 273.15 : 0.0, m.getTmp()) << i;
    EXPECT_EQ(m.getUniqueID() == 8280 ? "close to the eutectic composition at 11.3 mol % CC(Na3AlF6)CC" : "",
              str(m.getMaterialNote()))
        << i;
  }
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts', a neighbour's its own.
TEST(SaltMix2P296, NamesAndAtoms) {
  EXPECT_EQ("CC(97.1 NaCl - 2.9 Na3AlF6)CC (mol %)", str(p296run().byId(8282).getFullName()));
  expectAtomsPer100Mol(p296run(), {{8268, {{"Na", 121.95}, {"Cl", 78.05}, {"Ti", 21.95}, {"F", 131.7}}},
                                   {8272, {{"Na", 268.4}, {"Cl", 15.8}, {"Al", 84.2}, {"F", 505.2}}},
                                   {8282, {{"Na", 105.8}, {"Cl", 97.1}, {"Al", 2.9}, {"F", 17.4}}},
                                   {5535, {{"Na", 340.9}, {"Cl", 19.7}, {"P", 160.6}, {"O", 562.1}}},
                                   {8283, {{"Na", 280.6}, {"Cl", 39.8}, {"P", 120.4}, {"O", 421.4}}}});
  EXPECT_NE(str(p296run().byId(8282).getComposition()), str(p296run().at(8282, VIS, LIQUID).getComposition()));
}

// Each set keeps its own range; dL/L and the mean coefficient take their
// group's lower end as reference temperature, every other set none.
TEST(SaltMix2P296, EachSetKeepsItsOwnRange) {
  expectRanges(p296run(), {{8268, RES, 1020, 1120}, {8269, SIGMA, 1020, 1120}, {8270, RES, 1050, 1140},
                           {8271, SIGMA, 1050, 1140}, {8272, RES, 1280, 1360}, {8273, RES, 1250, 1340},
                           {8273, VIS, 1240, 1300}, {8274, SIGMA, 1240, 1360}, {8274, VIS, 1207, 1300},
                           {8275, RES, 1240, 1340}, {8276, SIGMA, 1200, 1330}, {8277, RES, 1200, 1320},
                           {8278, SIGMA, 1200, 1320}, {8279, RES, 1210, 1340}, {8280, SIGMA, 1200, 1330},
                           {8281, RES, 1200, 1310}, {8281, VIS, 1020, 1300}, {8282, SIGMA, 1180, 1320},
                           {5535, RHO, 1230, 1370}, {5535, RES, 1270, 1320}, {5536, CTE, 1220, 1370},
                           {5536, SIGMA, 1239, 1320}, {8283, DLL, 1220, 1370}, {8283, RES, 1230, 1320}});
  expectOneRange(p296run(), {8275, 8276, 8277, 8278, 8279, 8280, 8282}, VIS, 1180, 1300);
  for (long uid : PYROPHOSPHATE) {
    SCOPED_TRACE(uid);
    const double x0 = low(p296run().at(uid, RHO, LIQUID));
    for (int p : {DLL, MTE}) EXPECT_EQ(x0, p296run().at(uid, p, LIQUID).getRefTemperatureK()) << p;
    for (int p : {RHO, CTE, RES, SIGMA}) EXPECT_EQ(0.0, p296run().at(uid, p, LIQUID).getRefTemperatureK()) << p;
  }
  for (long uid : CRYOLITE)
    if (p296run().find(uid, VIS, LIQUID)) { EXPECT_EQ(0.0, p296run().at(uid, VIS, LIQUID).getRefTemperatureK()) << uid; }
}

// Worked from the quoted text of 78.05 mol % NaCl - Na2TiF6: 3.0316e-3
// ohm m and 329.86 S/m at 1100 K; both members of every pair multiply to
// 1.
TEST(SaltMix2P296, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p296run(), {{8268, RES, LIQUID, 1100, 3.0316e-3, 1e-4}, {8268, SIGMA, LIQUID, 1100, 329.86, 1e-4}});
  for (long uid : joined({TITANATE, CRYOLITE, PYROPHOSPHATE})) {
    const BlockOfData& res = p296run().at(uid, RES, LIQUID);
    const double T = (low(res) + high(res)) / 2;
    EXPECT_NEAR(1.0, valueAt(res, RES, T) * valueAt(p296run().at(uid, SIGMA, LIQUID), SIGMA, T), 1e-12) << uid;
    EXPECT_EQ(str(res.getEquation(0)), str(p296run().at(uid, SIGMA, LIQUID).getEquation(0))) << uid;
  }
}

// As NaCl is added every group conducts more, the cryolite melts flow
// more easily and the pyrophosphate melts grow lighter; each group's pairs
// and viscosities lie on one line in mol % at the mol % they were measured
// on, the pyrophosphate pairs on that of the class after's melts, and the
// estimated density on the lines on either side.
TEST(SaltMix2P296, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p296run(), TITANATE, SIGMA, 1100, 1);
  expectRunsAlongFromTheClassBefore(296, {5532, 8267, 5533, 8268, 8269}, SIGMA, 1100, 1);
  expectArrheniusAlongMolPercent(p296run(), SIGMA, {{8268, 78.05}, {8269, 89.25}, {8270, 93.43}, {8271, 96.97}}, 1100);
  expectRunsAlong(p296run(), CRYOLITE, SIGMA, 1300, 1);
  expectArrheniusAlongMolPercent(p296run(), SIGMA,
                                 {{8272, 15.8}, {8273, 28.5}, {8274, 38.8}, {8275, 47.4}, {8276, 60.6}, {8277, 70.5},
                                  {8278, 78.2}, {8279, 84.2}, {8280, 89.3}, {8281, 93.5}, {8282, 97.1}},
                                 1300);
  expectRunsAlong(p296run(), {8273, 8274, 8275, 8276, 8277, 8278, 8279, 8280, 8281, 8282}, VIS, 1250, -1);
  expectArrheniusAlongMolPercent(p296run(), VIS,
                                 {{8273, 28.5}, {8274, 38.8}, {8275, 47.3}, {8276, 60.6}, {8277, 70.5}, {8278, 78.2},
                                  {8279, 84.3}, {8280, 89.3}, {8281, 93.5}, {8282, 97}},
                                 1250);
  expectRunsAlong(p296run(), PYROPHOSPHATE, RHO, 1300, -1);
  expectRunsAlong(p296run(), PYROPHOSPHATE, SIGMA, 1300, 1);
  if (DataTest::isRegistered(classNames(297, 297)[0])) {
    const Mixtures both(296, 297);
    expectInterpolatedDensities(both, {{8283, 5536, 5537, 39.8, 35.3, 50.2}});
    expectArrheniusAlongMolPercent(both, SIGMA, {{5535, 20.3}, {5536, 35.3}, {8283, 39.8}, {5537, 50.2}, {8284, 60.3}},
                                   1270);
  }
  expectPairFits(p296run(), {});
}

// Every dL/L of the class a cubic, each within the bounds the
// correlations' keeps.
TEST(SaltMix2P296, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p296run(), PYROPHOSPHATE, {});
  expectExpansionWithinTheBounds(p296run(), PYROPHOSPHATE);
  expectDecimals(p296run(), RHO, 6, {{8283, 8}});
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p296run(), p, 8);
}
