// zDefine2SaltMixP295: sodium chloride - sodium hexafluorotitanate melts
// from 25 to 70 mol % NaCl, going on with the group the class before opens
// and running on into the class after, each with a density group and a
// conductance pair.  Its table of counts, the group across both bounds,
// the melts the two pairs were measured on, notes, sources and versions,
// the atoms, ranges and reference temperatures, values worked from the
// quoted texts, the way the melts run and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p295run() {
  static const Mixtures m(295, 295, 20);
  return m;
}

const std::vector<long> MEASURED = {5527, 5528, 5529, 5530, 5531, 5532, 5533};
const std::vector<long> ESTIMATED = {8263, 8264, 8265, 8266, 8267};
const std::vector<long> ALL = {5527, 8263, 5528, 5529, 8264, 5530, 8265, 5531, 8266, 5532, 8267, 5533};

}  // namespace

TEST(SaltMix2P295, AppendsItsRecordsInOrder) {
  expectClassCounts(295, std::vector<int>(12, 6));
  expectIds(p295run(), ALL);
  expectHoldsAll(p295run(), std::vector<std::string>(12, "DP"));
  expectNoSetsOf(p295run(), ALL, {VIS, ST, TC, VP});
}

// The melts go on from the class before's 20 mol % NaCl with no separator
// and run on into the class after's 78.05 mol %.
TEST(SaltMix2P295, ItsGroupRunsAcrossBothBounds) {
  expectOpensWithTheGroupBefore(295);
  if (DataTest::isRegistered(classNames(294, 294)[0])) expectGroupRunsOnFrom(295, 5526);
  expectEndsWithTheGroupAfter(295);
  expectSeparatorsBetweenGroups(p295run());
}

// The whole-number melts keep their measured density and take their pair
// from the neighbouring melts (60 and 70 mol % the data of 60.38 and 70.33
// mol %); the fractional melts the other way round.
TEST(SaltMix2P295, NotesSourcesAndVersions) {
  expectMeasuredOn(p295run(), {{5532, RES, 60.38, true}, {5533, RES, 70.33, true}});
  EXPECT_EQ("data for 70.33 NaCl - 29.67 CC(Na2TiF6)CC (mol %)", str(p295run().at(5533, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("data for 60.38 NaCl - 39.62 CC(Na2TiF6)CC (mol %), calculated as the reciprocal of the conductivity",
            str(p295run().at(5532, RES, LIQUID).getNote()));
  EXPECT_EQ("estimated from neighboring compositions, calculated as the reciprocal of the conductivity",
            str(p295run().at(5527, RES, LIQUID).getNote()));
  EXPECT_EQ("estimated from neighboring compositions", str(p295run().at(5527, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("calculated as the reciprocal of the conductivity", str(p295run().at(8263, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p295run().at(8263, SIGMA, LIQUID).getNote()));
  expectNotedSets(p295run(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p295run(), RES, {5527, 5528, 5529, 5530, 5531});
  expectExpansionFromDensity(p295run(), {ALL.begin(), ALL.end()});
  expectVersionsAndSources(p295run(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p295run());
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (a neighbour's its own); no record carries a melting point or a
// note.
TEST(SaltMix2P295, NamesAndAtoms) {
  EXPECT_EQ("CC(28.33 NaCl - 71.67 Na2TiF6)CC (mol %)", str(p295run().byId(8263).getFullName()));
  expectAtomsPer100Mol(p295run(), {{5527, {{"Na", 175}, {"Cl", 25}, {"Ti", 75}, {"F", 450}}},
                                   {8263, {{"Na", 28.33 + 2 * 71.67}, {"Cl", 28.33}, {"Ti", 71.67}, {"F", 6 * 71.67}}},
                                   {8267, {{"Na", 134.3}, {"Cl", 65.7}, {"Ti", 34.3}, {"F", 205.8}}},
                                   {5533, {{"Na", 130}, {"Cl", 70}, {"Ti", 30}, {"F", 180}}}});
  for (long uid : ALL) {
    EXPECT_EQ(0.0, p295run().byId(uid).getTmp()) << uid;
    EXPECT_EQ("", str(p295run().byId(uid).getMaterialNote())) << uid;
  }
}

// Every density group spans 970-1110 K, dL/L and the mean coefficient from
// 970 K; each pair keeps its own range.
TEST(SaltMix2P295, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p295run(), ALL, p, 970, 1110);
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    for (int p : {DLL, MTE}) EXPECT_EQ(970.0, p295run().at(uid, p, LIQUID).getRefTemperatureK()) << p;
    for (int p : {RHO, CTE, RES, SIGMA}) EXPECT_EQ(0.0, p295run().at(uid, p, LIQUID).getRefTemperatureK()) << p;
  }
  expectRanges(p295run(), {{5527, RES, 1000, 1143.16}, {5527, SIGMA, 1000, 1143.16}, {8263, RES, 1000, 1140},
                           {5528, SIGMA, 995, 1134}, {5529, RES, 980, 1114}, {8264, RES, 970, 1100},
                           {5530, SIGMA, 975, 1104}, {8265, RES, 1000, 1120}, {5531, RES, 988, 1112},
                           {8266, SIGMA, 970, 1100}, {5532, RES, 1000, 1120}, {8267, SIGMA, 1000, 1120},
                           {5533, RES, 1000, 1100}, {5533, SIGMA, 1000, 1100}});
}

// Worked from the quoted texts of 25 mol % NaCl: 2.0273 g/cm3, 5.8664e-3
// ohm m and 170.46 S/m at 1100 K, dL/L 0 at 970 K; the quoted cubic of 70
// mol % 0 at 970 K as well.
TEST(SaltMix2P295, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p295run(), {{5527, RHO, LIQUID, 1100, 2.0273, 2e-5},
                                 {5527, RES, LIQUID, 1100, 5.8664e-3, 1e-4},
                                 {5527, SIGMA, LIQUID, 1100, 170.46, 1e-4}});
  for (long uid : {5527, 5533}) EXPECT_NEAR(0.0, valueAt(p295run().at(uid, DLL, LIQUID), DLL, 970), 1e-9) << uid;
  for (long uid : ALL) {
    const double T = 1050;
    EXPECT_NEAR(1.0, valueAt(p295run().at(uid, RES, LIQUID), RES, T) * valueAt(p295run().at(uid, SIGMA, LIQUID), SIGMA, T),
                1e-12)
        << uid;
  }
}

// As NaCl is added the melts grow lighter and conduct more, on from the
// class before's; each estimated density lies on the measured lines on
// either side, each pair on the line in mol % from the 25 mol % melt at
// the mol % it was measured on.
TEST(SaltMix2P295, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p295run(), ALL, RHO, 1050, -1);
  expectRunsAlong(p295run(), ALL, SIGMA, 1050, 1);
  expectRunsAlongFromTheClassBefore(295, {5524, 5525, 5526, 5527, 8263}, RHO, 1050, -1);
  expectInterpolatedDensities(p295run(), {{8263, 5527, 5528, 28.33, 25, 30},
                                          {8264, 5529, 5530, 38.56, 35, 40},
                                          {8265, 5530, 5531, 47.07, 40, 50},
                                          {8266, 5531, 5532, 54.25, 50, 60},
                                          {8267, 5532, 5533, 65.7, 60, 70}});
  expectArrheniusAlongMolPercent(p295run(), SIGMA,
                                 {{5527, 25}, {8263, 28.33}, {5528, 30}, {5529, 35}, {8264, 38.56}, {5530, 40},
                                  {8265, 47.07}, {5531, 50}, {8266, 54.25}, {5532, 60.38}, {8267, 65.7},
                                  {5533, 70.33}},
                                 1100);
  expectPairFits(p295run(), {});
}

// The quoted dL/L of 70 mol % is a cubic, every other dL/L a quartic (25
// mol %'s quoted, the others derived), each within the bounds the
// correlations' keeps.
TEST(SaltMix2P295, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p295run(), {5533}, {5527, 8263, 5528, 5529, 8264, 5530, 8265, 5531, 8266, 5532, 8267});
  expectExpansionWithinTheBounds(p295run(), ALL);
  expectDecimals(p295run(), RHO, 6, {{8263, 8}, {8264, 8}, {8265, 8}, {8266, 8}, {8267, 8}});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p295run(), p, 8);
}
