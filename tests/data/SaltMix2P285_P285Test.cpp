// zDefine2SaltMixP285: after a separator, the manganese chloride - sodium
// chloride melts from 9.94 to 90.56 mol % MnCl2, each with its
// conductance alone; after another, the manganese chloride - rubidium
// chloride melts from 10 to 60 mol % MnCl2, a group the class after goes
// on with.  Its table of counts, its groups and the separators' own
// element families, notes, the pairs measured on the melts beside two of
// them, sources and versions, the atoms, ranges, values worked from the
// quoted text, the way the melts run with manganese chloride, the
// estimates between their neighbours and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p285run() {
  static const Mixtures m(285, 285, 19);
  return m;
}

const std::vector<long> SODIUM = {8203, 8204, 8205, 8206, 8207, 8208, 8209, 8210, 8211};
const std::vector<long> RUBIDIUM = {5447, 5448, 5449, 5450, 5451, 5452, 5453, 5454};

}  // namespace

TEST(SaltMix2P285, AppendsItsRecordsInOrder) {
  expectClassCounts(285, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p285run(), joined({{-1}, SODIUM, {-1}, RUBIDIUM}));
  expectHoldsAll(p285run(), {"-", "P", "P", "P", "P", "P", "P", "P", "P", "P", "-", "DP", "DP", "DP", "DP", "DP",
                             "DP", "DP", "DP"});
  expectNoSetsOf(p285run(), SODIUM, {RHO, DLL, MTE, CTE, VIS, ST, TC, VP});
  expectNoSetsOf(p285run(), RUBIDIUM, {VIS, ST, TC, VP});
}

// The class opens with a separator and its rubidium chloride melts run on
// into the class after.  Both separators keep the correlations' own
// element families: the first names magnesium, magnesium fluoride and
// cryolite and leaves out the sodium of the melts after it; the second
// names both groups' salts.
TEST(SaltMix2P285, ItsGroupsAndSeparators) {
  EXPECT_TRUE(isSeparator(p285run().record(0)));
  expectEndsWithTheGroupAfter(285);
  expectSeparatorsBetweenGroups(p285run(), {0});
  expectSeparatorNaming(p285run().record(0), {"MnCl2", "NaCl", "MgF2", "Na3AlF6", " Mg ", " Mn ", " Cl ", " Rb "});
  expectSeparatorLeavingOut(p285run().record(0), {" Na "});
  expectSeparatorNaming(p285run().record(10), {"MnCl2", "RbCl", "NaCl", " Mg ", " Mn ", " Cl ", " Rb "});
}

// Only the pairs of 45 and 55 mol % MnCl2 with RbCl are estimated from the
// neighbouring melts; those of 10 and 20 mol % are the data of 9.67 and
// 20.36 mol %, both sets carrying that melt's composition and naming it.
// The expansion is calculated from the density; everything cites the 1988
// correlations with their version code.
TEST(SaltMix2P285, NotesSourcesAndVersions) {
  expectNotedSets(p285run(), RHO, {});
  expectNotedSets(p285run(), RES, {5451, 5453});
  expectExpansionFromDensity(p285run(), {RUBIDIUM.begin(), RUBIDIUM.end()});
  expectMeasuredOn(p285run(), {{5447, RES, 9.67, true}, {5448, RES, 20.36, true}});
  EXPECT_EQ("data for 9.67 CC(MnCl2)CC - 90.33 RbCl (mol %)", str(p285run().at(5447, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(
                RES, p285run().at(5448, SIGMA, LIQUID).getNote())),
            str(p285run().at(5448, RES, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p285run().at(8203, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p285run().at(8203, SIGMA, LIQUID).getNote()));
  expectVersionsAndSources(p285run(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p285run());
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (Mn x, Cl 2x + y, Na or Rb y), summed in double arithmetic.
TEST(SaltMix2P285, NamesAndAtoms) {
  for (long uid : joined({SODIUM, RUBIDIUM})) {
    const std::string name = str(p285run().byId(uid).getFullName());
    EXPECT_EQ(0u, name.find("CC(")) << name;
    EXPECT_NE(std::string::npos, name.find("Cl)CC (mol %)")) << name;
  }
  expectAtomsPer100Mol(p285run(), {{8203, {{"Mn", 9.94}, {"Cl", 109.94}, {"Na", 90.06}}},
                                   {8211, {{"Mn", 90.56}, {"Cl", 190.56}, {"Na", 9.44}}},
                                   {5447, {{"Mn", 10}, {"Cl", 110}, {"Rb", 90}}},
                                   {5454, {{"Mn", 60}, {"Cl", 160}, {"Rb", 40}}}});
  for (long i = 0; i < p285run().count(); ++i) {
    const Material& m = p285run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// Each set keeps its own range: a pair's apart from its density's.
TEST(SaltMix2P285, EachSetKeepsItsOwnRange) {
  expectRanges(p285run(), {{8203, RES, 1053, 1143.16}, {8206, SIGMA, 733, 1100}, {8211, RES, 916, 1119},
                           {5447, RHO, 958, 1088.71}, {5447, CTE, 958, 1088.71}, {5447, RES, 1003, 1104},
                           {5449, DLL, 753, 1080}, {5451, SIGMA, 882, 1098.16}, {5454, MTE, 862, 1065},
                           {5454, RES, 816, 1097}});
}

// Worked from the quoted text: 9.94 mol % MnCl2 with NaCl conducts 3.16
// S/cm at 1100 K.
TEST(SaltMix2P285, ValuesWorkedFromTheText) {
  expectWorkedValues(p285run(), {{8203, RES, LIQUID, 1100, 3.1676355e-3, 1e-6},
                                 {8203, SIGMA, LIQUID, 1100, 315.69288, 1e-6}});
}

// Both groups conduct less as manganese chloride takes the place of the
// alkali chloride; the rubidium chloride melts grow a little heavier
// (molten MnCl2 2.27 g/cm3 at 1000 K, RbCl 2.24).
TEST(SaltMix2P285, TheMeltsRunWithManganeseChloride) {
  expectRunsAlong(p285run(), SODIUM, SIGMA, 1100, -1);
  expectRunsAlong(p285run(), RUBIDIUM, SIGMA, 1000, -1);
  expectRunsAlong(p285run(), RUBIDIUM, RHO, 1000, 1);
  expectPairFits(p285run(), {});
}

// The supplied pairs lie on lines in mol % (with NaCl through the
// correlations' own at 9.94 mol %; with RbCl each at the mol % it was
// measured on), so the two estimated pairs lie between their neighbours.
TEST(SaltMix2P285, EstimatesLieBetweenTheirNeighbours) {
  expectArrheniusAlongMolPercent(p285run(), SIGMA,
                                 {{8203, 9.94}, {8204, 19.98}, {8205, 29.85}, {8206, 39.71}, {8207, 49.78},
                                  {8208, 59.12}, {8209, 70.89}, {8210, 74.44}, {8211, 90.56}},
                                 1100);
  expectArrheniusAlongMolPercent(p285run(), SIGMA,
                                 {{5447, 9.67}, {5448, 20.36}, {5449, 30}, {5450, 40}, {5451, 45}, {5452, 50},
                                  {5453, 55}, {5454, 60}},
                                 1000);
  for (double T : {900.0, 1000.0, 1090.0})
    expectBetweenNeighbours(p285run(), SIGMA, T, {{5451, 5450, 5452, 45, 40, 50}, {5453, 5452, 5454, 55, 50, 60}});
}

// The expansion of 10 mol % MnCl2 with RbCl a cubic, those of 20 to 60
// mol % quartics, each within the bounds the correlations' keeps; every
// text printed to eight decimals but the densities' six.
TEST(SaltMix2P285, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p285run(), {5447}, {5448, 5449, 5450, 5451, 5452, 5453, 5454});
  expectExpansionWithinTheBounds(p285run(), RUBIDIUM);
  expectDecimals(p285run(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p285run(), p, 8);
}
