// zDefine2SaltMixP286: the manganese chloride - rubidium chloride melts
// from 70 to 90 mol % MnCl2, going on with the group the class before
// opens; after a separator, the molybdenum trioxide - sodium molybdate
// melts from 10 to 78 mol % MoO3, a group the class after goes on with.
// Its table of counts, the groups across both bounds and its separator,
// notes, the pair measured beside 80 mol %, sources and versions, the
// atoms, ranges, values worked from the quoted texts, the way the melts
// run, the estimates between their neighbours and the expansion of each
// density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p286run() {
  static const Mixtures m(286, 286, 13);
  return m;
}

const std::vector<long> MANGANESE = {5455, 5456, 5457};
const std::vector<long> MOLYBDATE = {8213, 6606, 8214, 5458, 6607, 8215, 5459, 5460, 5461};
const std::vector<long> MOLYBDATE_DENSITIES = {5458, 6607, 8215, 5459, 5460, 5461};

}  // namespace

TEST(SaltMix2P286, AppendsItsRecordsInOrder) {
  expectClassCounts(286, {6, 6, 6, -1, 3, 3, 3, 7, 7, 7, 7, 7, 7});
  expectIds(p286run(), joined({MANGANESE, {-1}, MOLYBDATE}));
  expectHoldsAll(p286run(), {"DP", "DP", "DP", "-", "PS", "PS", "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectNoSetsOf(p286run(), joined({MANGANESE, MOLYBDATE}), {VIS, TC, VP});
  expectNoSetsOf(p286run(), {8213, 6606, 8214}, {RHO, DLL, MTE, CTE});
}

// The manganese chloride melts go on from the class before's last (60
// mol %) with no separator; the molybdate melts run on into the class
// after.  The one separator names both groups' salts and elements.
TEST(SaltMix2P286, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(286);
  if (DataTest::isRegistered(classNames(285, 285)[0])) expectGroupRunsOnFrom(286, 5454, {0, 10});
  expectEndsWithTheGroupAfter(286);
  expectSeparatorsBetweenGroups(p286run());
  expectSeparatorNaming(p286run().record(3), {"MoO3", "Na2MoO4", "MnCl2", "RbCl", " Mo ", " O ", " Na "});
}

// The estimates from the neighbouring melts: the densities of 40 and 50
// mol % MoO3 (their expansion noted as calculated from the density
// alone), the pair of 40 mol %, five of the nine surface tensions.  The
// pair of 80 mol % MnCl2 is the data of 79 mol %.
TEST(SaltMix2P286, NotesSourcesAndVersions) {
  expectNotedSets(p286run(), RHO, {6607, 8215});
  expectNotedSets(p286run(), RES, {6607});
  expectNotedSets(p286run(), ST, {8213, 8214, 5458, 8215, 5461});
  for (long uid : {6607, 8215})
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(), str(p286run().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  {
    const std::vector<long> groups = joined({MANGANESE, MOLYBDATE_DENSITIES});
    expectExpansionFromDensity(p286run(), {groups.begin(), groups.end()});
  }
  expectMeasuredOn(p286run(), {{5456, RES, 79, true}});
  EXPECT_EQ("data for 79 CC(MnCl2)CC - 21 RbCl (mol %)", str(p286run().at(5456, SIGMA, LIQUID).getNote()));
  expectVersionsAndSources(p286run(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p286run());
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (for the molybdates Mo 100 throughout).
TEST(SaltMix2P286, NamesAndAtoms) {
  for (long uid : joined({MANGANESE, MOLYBDATE})) {
    const std::string name = str(p286run().byId(uid).getFullName());
    EXPECT_EQ(0u, name.find("CC(")) << name;
    EXPECT_NE(std::string::npos, name.find(")CC (mol %)")) << name;
  }
  expectAtomsPer100Mol(p286run(), {{5455, {{"Mn", 70}, {"Cl", 170}, {"Rb", 30}}},
                                   {5457, {{"Mn", 90}, {"Cl", 190}, {"Rb", 10}}},
                                   {8213, {{"Mo", 100}, {"O", 390}, {"Na", 180}}},
                                   {5461, {{"Mo", 100}, {"O", 322}, {"Na", 44}}}});
  for (long i = 0; i < p286run().count(); ++i) {
    const Material& m = p286run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// Each set keeps its own range: the surface tensions end at 1230 K but
// those of 10 and 78 mol % MoO3; the pairs from 34 mol % on share one.
TEST(SaltMix2P286, EachSetKeepsItsOwnRange) {
  expectOneRange(p286run(), {5458, 6607, 8215, 5459, 5460, 5461}, RES, 930, 1080);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p286run(), {5458, 6607, 8215}, p, 960, 1100);
    expectOneRange(p286run(), {5459, 5460, 5461}, p, 940, 1100);
  }
  expectRanges(p286run(), {{5455, RHO, 814, 1067}, {5455, RES, 778, 1104}, {5456, DLL, 891, 1071},
                           {5456, SIGMA, 848, 1106}, {5457, CTE, 913, 1082}, {5457, RES, 956, 1103.16},
                           {8213, ST, 1050, 1260}, {8213, RES, 1050, 1230}, {6606, ST, 990, 1230},
                           {6606, RES, 1030, 1090}, {8214, RES, 930, 1090}, {8214, ST, 966, 1230},
                           {5458, ST, 948, 1230}, {6607, ST, 930, 1230}, {8215, ST, 960, 1230},
                           {5459, ST, 990, 1230}, {5460, ST, 1050, 1230}, {5461, ST, 1050, 1254}});
}

// Worked from the quoted texts of 70 mol % MnCl2: 2.2619 g/cm3 and 1.25
// S/cm at 1000 K, dL/L 2.94 % at the top of its range.
TEST(SaltMix2P286, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p286run(), {{5455, RHO, LIQUID, 1000, 2.2619, 1e-7},
                                 {5455, RES, LIQUID, 1000, 8.0119188e-3, 1e-6},
                                 {5455, SIGMA, LIQUID, 1000, 124.81405, 1e-6},
                                 {5455, DLL, LIQUID, 1067, 2.9371307e-2, 1e-6}});
}

// The manganese chloride melts grow heavier and conduct less on from the
// class before's; the molybdate melts grow heavier, conduct less and hold
// a lower surface tension as MoO3 is added.  The correlations' 70 mol %
// melt lies on the molar volumes added that the supplied densities keep.
TEST(SaltMix2P286, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p286run(), MANGANESE, RHO, 1000, 1);
  expectRunsAlong(p286run(), MANGANESE, SIGMA, 1000, -1);
  expectRunsAlongFromTheClassBefore(286, {5453, 5454, 5455, 5456}, RHO, 1000, 1);
  expectRunsAlongFromTheClassBefore(286, {5453, 5454, 5455, 5456}, SIGMA, 1000, -1);
  expectRunsAlong(p286run(), MOLYBDATE_DENSITIES, RHO, 1000, 1);
  expectRunsAlong(p286run(), MOLYBDATE, SIGMA, 1050, -1);
  expectRunsAlong(p286run(), MOLYBDATE, ST, 1100, -1);
  for (double T : {814.0, 1000.0, 1067.0})
    EXPECT_NEAR(p285::molarVolumesAdded(p286run().byId(5455), T), valueAt(p286run().at(5455, RHO, LIQUID), RHO, T),
                1e-3)
        << T << " K";
  expectPairFits(p286run(), {});
}

// The estimated densities are the lines interpolated between 34 and 60
// mol % MoO3; the supplied pairs and surface tensions lie on lines in
// mol % (the pairs of the manganese chloride melts from 70 mol % on, those
// of the molybdates from 10 mol %), so an estimate lies between its
// neighbours.
TEST(SaltMix2P286, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p286run(), RHO, {{6607, 5458, 5459, 40, 34, 60}, {8215, 5458, 5459, 50, 34, 60}});
  expectInterpolatedLines(p286run(), ST,
                          {{8213, 6606, 5461, 10, 20, 78}, {8214, 6606, 5461, 28, 20, 78},
                           {5458, 6606, 5461, 34, 20, 78}, {8215, 6606, 5461, 50, 20, 78},
                           {6607, 6606, 5461, 40, 20, 78}});
  expectArrheniusAlongMolPercent(p286run(), SIGMA, {{5455, 70}, {5456, 79}, {5457, 90}}, 1000);
  expectArrheniusAlongMolPercent(p286run(), SIGMA,
                                 {{8213, 10}, {6606, 20}, {8214, 28}, {5458, 34}, {6607, 40}, {8215, 50},
                                  {5459, 60}, {5460, 70}, {5461, 78}},
                                 1000);
  for (double T : {930.0, 1000.0, 1080.0})
    expectBetweenNeighbours(p286run(), SIGMA, T, {{6607, 5458, 8215, 40, 34, 50}});
}

// The quoted expansion of 70 mol % MnCl2 is a quartic, as is that derived
// for 80 mol % and 60 to 78 mol % MoO3; cubics for 90 mol % MnCl2 and 34
// to 50 mol % MoO3.  Each keeps the bounds the correlations' keeps.  The
// estimated density of 40 mol % is printed to six decimals as the
// measured ones, that of 50 mol % to eight.
TEST(SaltMix2P286, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p286run(), {5457, 5458, 6607, 8215}, {5455, 5456, 5459, 5460, 5461});
  expectExpansionWithinTheBounds(p286run(), joined({MANGANESE, MOLYBDATE_DENSITIES}));
  expectDecimals(p286run(), RHO, 6, {{8215, 8}});
  expectDecimals(p286run(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p286run(), p, 8);
}
