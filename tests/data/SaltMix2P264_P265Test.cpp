// zDefine2SaltMixP265: the lithium fluoride - cryolite melts from 66.7 to
// 96.4 mol % LiF, going on with the group the class before opens, the
// eutectic among them with its vapour pressure alone; after a separator
// the 43 mol % lithium fluoride - rubidium fluoride melt; after another
// the equimolar lithium fluoride - samarium fluoride melt, a group the
// class after goes on with.  Its table of counts, the groups across both
// bounds and its separators, notes, sources and versions, the names
// printed from formats, the eutectic, the set measured on a neighbouring
// melt, ranges, values worked from the quoted texts, the way the melts run
// with lithium fluoride, the estimates between their neighbours and the
// expansion of each density.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

const Mixtures& p265run() {
  static const Mixtures m(265, 265, 23);
  return m;
}

const std::vector<long> CRYOLITE = {8124, 5311, 8125, 18375, 5312, 8126, 18374,
                                    8127, 18373, 5313, 8128, 8856, 8129};
const std::vector<long> DENSE = {8124, 5311, 8125, 18375, 5312, 8126, 8127, 18373, 5313};
constexpr long EUTECTIC = 18374;
constexpr long RUBIDIUM = 5314;
constexpr long SAMARIUM = 5315;

}  // namespace

TEST(SaltMix2P265, AppendsItsRecordsInOrder) {
  expectClassCounts(265, {8, 7, 7, 8, 7, 7, 1, 7, 8, 7, 3, 3, 3, -1, 5, -1, 6});
  expectIds(p265run(), joined({CRYOLITE, {-1, RUBIDIUM, -1, SAMARIUM}}));
  expectHoldsAll(p265run(), {"DPVQ", "DPV", "DPV", "DPVQ", "DPV", "DPV", "Q", "DPV", "DPVQ", "DPV", "PV", "PV", "PV",
                             "-", "DV", "-", "DP"});
  expectNoSetsOf(p265run(), joined({CRYOLITE, {RUBIDIUM, SAMARIUM}}), {ST, TC});
}

// The cryolite melts go on from the class before's last (60 mol % LiF)
// with no separator; the samarium fluoride melts run on into the class
// after.  The separators name the salts and elements on both sides.
TEST(SaltMix2P265, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(265);
  if (DataTest::isRegistered(classNames(264, 264)[0])) expectGroupRunsOnFrom(265, 5310);
  expectEndsWithTheGroupAfter(265);
  expectSeparatorsBetweenGroups(p265run());
  expectSeparatorNaming(p265run().record(13), {"LiF", "Na3AlF6", "RbF", " Na ", " Al ", " Li ", " F ", " Rb "});
  expectSeparatorNaming(p265run().record(15), {"LiF", "RbF", "SmF3", " Rb ", " Li ", " F ", " Sm "});
}

// The estimates from the neighbouring melts; the later revision's two
// melts (990 throughout) note their expansion as calculated from the
// estimated density.  The vapour pressures alone cite the 1981
// compilation, by the boiling point technique.  The viscosity of 75 mol %
// was measured on 75.7 mol %.
TEST(SaltMix2P265, NotesSourcesAndVersions) {
  expectNotedSets(p265run(), RHO, {8124, 8125, 18375, 8126, 8127, 18373});
  expectNotedSets(p265run(), RES, {5311, 18375, 5312, 5313, 18373, 8856});
  expectNotedSets(p265run(), VIS, {8124, 5311, 18375, 5312, 8126, 18373, 5313, 8128, 8129});
  expectNotedSets(p265run(), VP, {}, {8124, 18375, EUTECTIC, 18373});
  for (long uid : {8124L, 18375L, EUTECTIC, 18373L})
    EXPECT_EQ("boiling point technique", str(p265run().at(uid, VP, LIQUID).getNote())) << uid;
  expectExpansionFromDensity(p265run(), {8124, 5311, 8125, 5312, 8126, 8127, 5313, RUBIDIUM, SAMARIUM});
  const std::string joinedNote = std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " +
                                 ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  for (long uid : {18375L, 18373L}) {
    for (int p : {DLL, MTE, CTE}) EXPECT_EQ(joinedNote, str(p265run().at(uid, p, LIQUID).getNote())) << uid;
    DataTest::forEachDataSet(p265run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << uid << ", property " << p;
    });
  }
  expectMeasuredOn(p265run(), {{8125, VIS, 75.7, true}});
  expectVersionsAndSources(p265run(), {{"878", 69}, {"990", 18}}, {{"1988", 83}, {"1981", 4}});
  expectLiquidIdentifiers(p265run());
}

// Three names are printed from formats, the markup around the cryolite
// formula alone; the literal cryolite names wrap the whole pair, the
// rubidium fluoride name carries none.  The eutectic melts at 694 C and
// says so; no other record carries a melting point or a note.
TEST(SaltMix2P265, NamesAndTheEutectic) {
  EXPECT_EQ("77.6 LiF - 22.4 CC(Na3AlF6)CC (mol %)", str(p265run().byId(18375).getFullName()));
  EXPECT_EQ("84.4 LiF - 15.6 CC(Na3AlF6)CC (mol %)", str(p265run().byId(EUTECTIC).getFullName()));
  EXPECT_EQ("89 LiF - 11 CC(Na3AlF6)CC (mol %)", str(p265run().byId(18373).getFullName()));
  for (long uid : {8124L, 5311L, 8125L, 5312L, 8126L, 8127L, 5313L, 8128L, 8856L, 8129L, SAMARIUM})
    EXPECT_EQ(0u, str(p265run().byId(uid).getFullName()).find("CC(")) << uid;
  EXPECT_EQ(std::string::npos, str(p265run().byId(RUBIDIUM).getFullName()).find("CC("));
  expectEutectics(p265run(), {{EUTECTIC, 694}});
  expectAtomsPer100Mol(p265run(), {{8124, {{"Li", 66.7}, {"F", 266.5}, {"Na", 99.9}, {"Al", 33.3}}},
                                   {18375, {{"Li", 77.6}, {"F", 212}, {"Na", 67.2}, {"Al", 22.4}}},
                                   {8126, {{"Li", 81.8}, {"F", 191}, {"Na", 54.6}, {"Al", 18.2}}},
                                   {RUBIDIUM, {{"Li", 43}, {"F", 100}, {"Rb", 57}}},
                                   {SAMARIUM, {{"Li", 50}, {"F", 200}, {"Sm", 50}}}});
}

// Each set keeps its own range; the rubidium fluoride melt's end at
// 923.16 K.
TEST(SaltMix2P265, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p265run(), DENSE, p, 1220, 1320);
    expectRanges(p265run(), {{RUBIDIUM, p, 773, 923.16}, {SAMARIUM, p, 1250, 1340}});
  }
  std::vector<long> viscous(CRYOLITE);
  viscous.erase(std::find(viscous.begin(), viscous.end(), EUTECTIC));
  expectOneRange(p265run(), viscous, VIS, 1180, 1320);
  expectOneRange(p265run(), {8124, 18375, EUTECTIC, 18373}, VP, 1280, 1460);
  expectRanges(p265run(), {{8124, RES, 1120, 1320}, {5311, SIGMA, 1100, 1317}, {8125, RES, 1070, 1310},
                           {18375, SIGMA, 1114, 1310}, {5312, RES, 1114, 1310}, {8126, SIGMA, 1130, 1310},
                           {8127, RES, 1120, 1320}, {18373, SIGMA, 1125, 1315}, {5313, RES, 1125, 1315},
                           {8128, SIGMA, 1130, 1310}, {8856, RES, 1124, 1317}, {8129, SIGMA, 1120, 1320},
                           {RUBIDIUM, VIS, 773, 923.16}, {SAMARIUM, RES, 1260, 1340}});
}

// Worked from the quoted texts of 66.7 mol %: at 1220 K 2.804e-3 ohm-m
// (356.6 S/m), 1.494 mPa s and 2.07269 g/cm3; its vapour pressure 2.87 mm
// Hg at 1280 K and 29.8 at 1460 K; the eutectic's 20.2 at 1460 K.
TEST(SaltMix2P265, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p265run(), {{8124, RES, LIQUID, 1220, 2.8041274e-3, 1e-6},
                                 {8124, SIGMA, LIQUID, 1220, 356.61718, 1e-6},
                                 {8124, VIS, LIQUID, 1220, 1.4942970e-3, 1e-6},
                                 {8124, VP, LIQUID, 1280, 2.8718294, 1e-6},
                                 {8124, VP, LIQUID, 1460, 29.840032, 1e-6},
                                 {8124, RHO, LIQUID, 1220, 2.0726908, 1e-8},
                                 {EUTECTIC, VP, LIQUID, 1460, 20.162101, 1e-6}});
}

// The cryolite melts grow lighter and conduct more as lithium fluoride
// takes the place of cryolite, on from the class before's.
TEST(SaltMix2P265, TheMeltsRunWithLithiumFluoride) {
  std::vector<long> conducting(CRYOLITE);
  conducting.erase(std::find(conducting.begin(), conducting.end(), EUTECTIC));
  expectRunsAlong(p265run(), conducting, SIGMA, 1300, 1);
  expectRunsAlongFromTheClassBefore(265, {8123, 5310, 8124, 5311}, SIGMA, 1300, 1);
  expectRunsAlong(p265run(), DENSE, RHO, 1300, -1);
  expectPairFits(p265run(), {});
}

// The correlations' estimated densities are the lines interpolated in
// mol % between the melts beside them (66.7 mol % from the class before's
// 60 mol %), and so are those estimated here; the supplied pairs and
// viscosities lie on lines in mol % through the correlations' own melts
// (the viscosity of 75 mol % at the 75.7 mol % it was measured on).
TEST(SaltMix2P265, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p265run(), RHO, {{8125, 5311, 5312, 75, 70, 80}, {18375, 5311, 5312, 77.6, 70, 80},
                                           {8126, 5312, 5313, 81.8, 80, 90}, {8127, 5312, 5313, 87.5, 80, 90},
                                           {18373, 5312, 5313, 89, 80, 90}});
  if (DataTest::isRegistered(classNames(264, 264)[0]))
    expectInterpolatedLines(Mixtures(264, 265), RHO, {{8124, 5310, 5311, 66.7, 60, 70}});
  expectArrheniusAlongMolPercent(p265run(), SIGMA, {{8124, 66.7}, {5311, 70}, {8125, 75}, {18375, 77.6}}, 1300);
  expectArrheniusAlongMolPercent(p265run(), SIGMA,
                                 {{18375, 77.6}, {5312, 80}, {8126, 81.8}, {8127, 87.5}, {18373, 89}}, 1300);
  expectArrheniusAlongMolPercent(p265run(), SIGMA,
                                 {{18373, 89}, {5313, 90}, {8128, 92.3}, {8856, 94.9}, {8129, 96.4}}, 1300);
  expectArrheniusAlongMolPercent(p265run(), VIS, {{8124, 66.7}, {5311, 70}, {8125, 75.7}}, 1250);
  expectArrheniusAlongMolPercent(p265run(), VIS,
                                 {{18375, 77.6}, {5312, 80}, {8126, 81.8}, {8127, 87.5}, {18373, 89}}, 1250);
  expectArrheniusAlongMolPercent(p265run(), VIS,
                                 {{18373, 89}, {5313, 90}, {8128, 92.3}, {8856, 94.9}, {8129, 96.4}}, 1250);
}

// The correlations' expansion of 66.7 mol % comes out of its density line
// sampled every 10 K, as does that derived here for the other melts; the
// later revision's keeps the correlations' invariants.
TEST(SaltMix2P265, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p265run(), joined({DENSE, {RUBIDIUM, SAMARIUM}}), {});
  expectExpansionSampledEvery(p265run(), {8124, 5311, 8125, 5312, 8126, 8127, 5313, RUBIDIUM, SAMARIUM}, 10);
  expectExpansionKeepsItsInvariants(p265run(), {18375, 18373}, 5e-8, 2.5e-5);
  expectDecimals(p265run(), RHO, 6, {{8124, 8}, {18375, 9}, {18373, 9}});
  for (int p : {DLL, MTE, CTE}) expectDecimals(p265run(), p, 8, {{18375, 9}, {18373, 9}});
  expectDecimals(p265run(), RES, 8, {{18375, 9}, {18373, 9}});
  expectDecimals(p265run(), VIS, 8, {{18375, 9}, {18373, 9}});
  expectDecimals(p265run(), VP, 9);
}
