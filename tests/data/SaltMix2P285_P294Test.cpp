// zDefine2SaltMixP294: the last sodium chloride - sodium carbonate melts,
// closing the group zDefine2SaltMixP293 opens; after a separator, sodium
// chloride with traces of sodium oxide; after a second, with sodium
// sulfate, each of these with its surface tension alone; after a third,
// the first sodium chloride - sodium hexafluorotitanate melts, a group the
// class after goes on with.  Its table of counts, the groups across both
// bounds and its separators, the melt the one pair was measured on, notes,
// sources and versions, the eutectic, the atoms, ranges, values worked
// from the quoted texts, the way the melts run and the expansion of each
// density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p294run() {
  static const Mixtures m(294, 294, 20);
  return m;
}

const std::vector<long> CARBONATE = {5518, 5519, 8262, 5520, 5521};
const std::vector<long> OXIDE = {6611, 6612, 6613, 6614, 6615};
const std::vector<long> SULFATE = {6616, 6617, 6618};
const std::vector<long> TITANATE = {5523, 5524, 5525, 5526};

}  // namespace

TEST(SaltMix2P294, AppendsItsRecordsInOrder) {
  expectClassCounts(294, {6, 6, 6, 4, 4, -1, 1, 1, 1, 1, 1, -1, 1, 1, 1, -1, 4, 4, 6, 6});
  expectIds(p294run(), joined({CARBONATE, {-1}, OXIDE, {-1}, SULFATE, {-1}, TITANATE}));
  expectHoldsAll(p294run(), {"DP", "DP", "DP", "D", "D", "-", "S", "S", "S", "S", "S", "-", "S", "S", "S", "-", "D",
                             "D", "DP", "DP"});
  expectNoSetsOf(p294run(), joined({OXIDE, SULFATE}), {RHO, DLL, MTE, CTE, RES, SIGMA, VIS, TC, VP});
}

// The carbonate melts go on from the class before's 66.7 mol % NaCl with
// no separator, the hexafluorotitanate melts run on into the class after;
// each separator names the salts of the groups on both sides.
TEST(SaltMix2P294, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(294);
  if (DataTest::isRegistered(classNames(293, 293)[0])) expectGroupRunsOnFrom(294, 5517);
  expectEndsWithTheGroupAfter(294);
  expectSeparatorsBetweenGroups(p294run());
  expectSeparatorNaming(p294run().record(5), {"NaCl", "Na2CO3", "Na2O", " Na ", " Cl ", " O "});
  expectSeparatorNaming(p294run().record(11), {"NaCl", "Na2O", "Na2SO4", " S ", " O "});
  expectSeparatorNaming(p294run().record(15), {"NaCl", "Na2SO4", "Na2TiF6", " Ti ", " F "});
}

// The pair of 15 mol % NaCl - Na2TiF6 is the data of 15.79 mol %; the
// estimates from the neighbouring melts: the density of 80 mol % NaCl -
// Na2CO3 (its pair plain) and the pairs of 71, 75 mol % NaCl - Na2CO3 and
// 20 mol % NaCl - Na2TiF6 (their densities plain).
TEST(SaltMix2P294, NotesSourcesAndVersions) {
  expectMeasuredOn(p294run(), {{5525, RES, 15.79, true}});
  EXPECT_EQ("data for 15.79 NaCl - 84.21 CC(Na2TiF6)CC (mol %)", str(p294run().at(5525, SIGMA, LIQUID).getNote()));
  expectNotedSets(p294run(), RHO, {8262});
  expectNotedSets(p294run(), RES, {5518, 5519, 5526});
  expectNotedSets(p294run(), ST, {});
  expectExpansionFromDensity(p294run(), {5518, 5519, 8262, 5520, 5521, 5523, 5524, 5525, 5526});
  expectVersionsAndSources(p294run(), {{"878", 54}}, {{"1988", 54}});
  expectLiquidIdentifiers(p294run());
}

// 75 mol % NaCl - Na2CO3 melts at 634 C, close to the eutectic at 76.9
// mol %, and says so; no other record carries a melting point or a note.
TEST(SaltMix2P294, TheMeltCloseToTheEutectic) {
  for (long i = 0; i < p294run().count(); ++i) {
    const Material& m = p294run().record(i);
    EXPECT_EQ(m.getUniqueID() == 5519 ? 634 + 273.15 : 0.0, m.getTmp()) << i;
    EXPECT_EQ(m.getUniqueID() == 5519 ? "close to the eutectic composition at 76.9 mol % NaCl" : "",
              str(m.getMaterialNote()))
        << i;
  }
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts'.
TEST(SaltMix2P294, NamesAndAtoms) {
  EXPECT_EQ("CC(99.28 NaCl - 0.72 Na2O)CC (mol %)", str(p294run().byId(6611).getFullName()));
  expectAtomsPer100Mol(p294run(), {{5518, {{"Na", 129}, {"Cl", 71}, {"C", 29}, {"O", 87}}},
                                   {6611, {{"Na", 100.72}, {"Cl", 99.28}, {"O", 0.72}}},
                                   {6616, {{"Na", 175}, {"Cl", 25}, {"S", 75}, {"O", 300}}},
                                   {5523, {{"Na", 195}, {"Cl", 5}, {"Ti", 95}, {"F", 570}}},
                                   {5526, {{"Na", 180}, {"Cl", 20}, {"Ti", 80}, {"F", 480}}}});
}

// The oxide melts' surface tensions share 1190-1270 K; each set otherwise
// keeps its own range.
TEST(SaltMix2P294, EachSetKeepsItsOwnRange) {
  expectOneRange(p294run(), OXIDE, ST, 1190, 1270);
  expectOneRange(p294run(), {5524, 5525, 5526}, RHO, 970, 1110);
  expectRanges(p294run(), {{5518, RHO, 1098, 1148.16}, {5518, RES, 949, 1310}, {5519, CTE, 1060, 1150},
                           {5519, SIGMA, 967, 1310}, {8262, RHO, 1100, 1148.16}, {8262, RES, 990, 1310},
                           {5520, DLL, 1100, 1148.16}, {5521, MTE, 1100, 1150}, {6616, ST, 1000, 1470},
                           {6617, ST, 980, 1470}, {6618, ST, 1025, 1470}, {5523, RHO, 1030, 1110},
                           {5525, RES, 1000, 1150}, {5526, SIGMA, 1000, 1147}});
}

// Worked from the quoted texts of 71 mol % NaCl - Na2CO3: 1.74002 g/cm3,
// 3.6306e-3 ohm m and 275.44 S/m at 1100 K, dL/L 0 at 1098 K; the estimate
// of 80 mol % 1.68675 g/cm3 at 1100 K.
TEST(SaltMix2P294, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p294run(), {{5518, RHO, LIQUID, 1100, 1.74002, 1e-7},
                                 {5518, RES, LIQUID, 1100, 3.6306e-3, 1e-4},
                                 {5518, SIGMA, LIQUID, 1100, 275.44, 1e-4},
                                 {8262, RHO, LIQUID, 1100, 2.0409 - 3.21954054e-4 * 1100, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p294run().at(5518, DLL, LIQUID), DLL, 1098), 1e-10);
}

// As NaCl is added the carbonate melts grow lighter and conduct more, on
// from the class before's, their pairs on one line in mol %; the sulfate
// melts' surface tension falls towards molten NaCl's; the
// hexafluorotitanate melts grow lighter.
TEST(SaltMix2P294, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p294run(), CARBONATE, RHO, 1120, -1);
  expectRunsAlongFromTheClassBefore(294, {5516, 5517, 5518, 5519}, RHO, 1120, -1);
  expectRunsAlong(p294run(), {5518, 5519, 8262}, SIGMA, 1100, 1);
  expectArrheniusAlongMolPercent(p294run(), SIGMA, {{5518, 71}, {5519, 75}, {8262, 80}}, 1100);
  expectRunsAlong(p294run(), SULFATE, ST, 1200, -1);
  expectRunsAlong(p294run(), TITANATE, RHO, 1050, -1);
  expectPairFits(p294run(), {});
}

// The quoted dL/L of 15 and 20 mol % NaCl - Na2TiF6 are quartics, every
// other dL/L a cubic (71 mol % NaCl - Na2CO3's quoted, the others derived),
// each within the bounds the correlations' keeps.
TEST(SaltMix2P294, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p294run(), joined({CARBONATE, {5523, 5524}}), {5525, 5526});
  expectExpansionWithinTheBounds(p294run(), joined({CARBONATE, TITANATE}));
  expectDecimals(p294run(), RHO, 6, {{8262, 8}});
  expectDecimals(p294run(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p294run(), p, 8);
}
