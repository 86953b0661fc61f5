// zDefine3SaltMixP03: the last alumina - potassium fluoride - cryolite
// melts, going on with the group the class before opens, and, each after a
// separator, barium nitrite and barium nitrate melts with the potassium and
// sodium salts, beryllium fluoride - lithium fluoride melts with thorium
// and with zirconium fluoride, and the first calcium chloride - potassium
// chloride - magnesium chloride melts, a group the class after goes on
// with.  Its table of counts, its groups and separators, the atoms of each
// melt and their order, sources and versions, the two-segment viscosity,
// ranges kept as they stand, values worked from the quoted texts, the
// expansion of each density and the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p03Melts() {
  static const Mixtures m = alone(3);
  return m;
}

const std::vector<long> CRYOLITE_KF = {3864, 3865, 3866};
// In rising BeF2 content (not in the order of their IDs).
const std::vector<long> THORIUM = {6193, 4001, 8625, 6194, 6195, 8626, 6196, 6197};
const std::vector<long> CHLORIDES = {4049, 4050, 4051};

}  // namespace

TEST(SaltMix3P03, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(3, {5, 5, 5, -1, 1, 1, -1, 1, -1, 1, 4, 1, 1, 1, 1, 1, 1, -1, 4, -1, 5, 5, 5});
  expectIds(p03Melts(), joined({CRYOLITE_KF, {-1, 8598, 8599, -1, 8610, -1}, THORIUM, {-1, 4002, -1}, CHLORIDES}));
  expectHoldsAll(p03Melts(), {"DS", "DS", "DS", "-", "V", "V", "-", "V", "-", "S", "D", "V", "S", "S", "V", "S",
                              "S", "-", "D", "-", "DS", "DS", "DS"});
  expectNoSetsOf(p03Melts(), joined({CRYOLITE_KF, THORIUM, {4002}, CHLORIDES}), {RES, SIGMA, TC, VP, HCAP, SPH});
}

// Each group is one system, the thorium fluoride melts in rising BeF2
// content; the class opens and ends in the middle of a group.
TEST(SaltMix3P03, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p03Melts());
  double before = 0;
  for (long uid : THORIUM) {
    const double beF2 = saltsOf(str(p03Melts().byId(uid).getFullName()))[0].molPercent;
    EXPECT_GT(beF2, before) << uid;
    before = beF2;
  }
  expectSeparatorNaming(p03Melts().record(3), {" Ba ", " N ", "Ba(NO2)2", "KNO2", "NaNO2", "Na3AlF6"});
  expectSeparatorNaming(p03Melts().record(17), {" Th ", " Zr ", "ThF4", "ZrF4"});
  expectSeparatorLeavingOut(p03Melts().record(17), {" Ba", " Ca"});
  expectTernaryOpensWithTheGroupBefore(3);
  expectTernaryEndsWithTheGroupAfter(3);
}

// Each atom amount is the salts' atoms added (N 2 and O 4 per Ba(NO2)2, F 2
// per BeF2 and 4 per ThF4); the nitrite and nitrate melts pass the metals
// first, the fluoride melts their atoms alphabetically.
TEST(SaltMix3P03, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p03Melts(), {{3864, {{"Al", 88.6}, {"O", 55.5}, {"K", 29.9}, {"F", 339.5}, {"Na", 154.8}}},
                                    {8598, {{"Ba", 21.2}, {"K", 42.4}, {"Na", 36.4}, {"N", 121.2}, {"O", 242.4}}},
                                    {8610, {{"Ba", 2.8}, {"K", 50}, {"Na", 47.2}, {"N", 102.8}, {"O", 308.4}}},
                                    {6193, {{"Be", 11.8}, {"F", 164.6}, {"Li", 70.6}, {"Th", 17.6}}},
                                    {4002, {{"Be", 30.1}, {"F", 145.7}, {"Li", 64.7}, {"Zr", 5.2}}},
                                    {4051, {{"Ca", 20}, {"Cl", 140}, {"K", 60}, {"Mg", 20}}}});
  expectAtomsInOrder(p03Melts(), {{3864, {"Al", "O", "K", "F", "Na"}},
                                  {8599, {"Ba", "K", "Na", "N", "O"}},
                                  {6196, {"Be", "F", "Li", "Th"}},
                                  {4049, {"Ca", "Cl", "K", "Mg"}}});
  EXPECT_EQ("SALTS Ba N O K Na", str(p03Melts().byId(8599).getElementFamily()));
  EXPECT_EQ("SALTS Be Li Th F", str(p03Melts().byId(6196).getElementFamily()));
  // 0.25 x 47.01 + 0.5 x 25.94 + 0.25 x 308.03 g/mol.
  EXPECT_NEAR(101.73, p03Melts().byId(6196).getMolecularWeight(), 0.02);
}

// Every set is the correlations' own with no note; only the 56.3 mol %
// Ba(NO2)2 melt's viscosity was edited since.
TEST(SaltMix3P03, NotesSourcesAndVersions) {
  expectVersionsAndSources(p03Melts(), {{"878", 47}, {"878 952", 1}}, {{"1988", 48}});
  EXPECT_EQ("878 952", str(p03Melts().at(8599, VIS, LIQUID).getAddEditHistoryVersionStr()));
  for (int p : {RHO, ST, VIS}) expectNotedSets(p03Melts(), p, {});
  expectLiquidIdentifiers(p03Melts());
  for (long i = 0; i < p03Melts().count(); ++i) {
    EXPECT_EQ(0.0, p03Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p03Melts().record(i).getMaterialNote())) << i;
  }
}

// The 56.3 mol % Ba(NO2)2 melt's viscosity in two segments, its slope
// steepening below 514 K, where both give 26.2 mPa s.
TEST(SaltMix3P03, TheBariumNitriteViscosityInTwoSegments) {
  const BlockOfData& vis = p03Melts().at(8599, VIS, LIQUID);
  ASSERT_EQ(2, vis.getNumOfEqu());
  EXPECT_EQ(473.0, vis.getTemperature(0));
  EXPECT_EQ(514.0, vis.getTemperature(1));
  EXPECT_EQ(598.16, vis.getTemperature(2));
  EXPECT_GT(powerTerms(vis.getEquation(0)).at(1), powerTerms(vis.getEquation(1)).at(1));
  expectWorkedValues(p03Melts(), {{8599, VIS, LIQUID, 500, 0.040765454, 1e-6},
                                  {8599, VIS, LIQUID, 550, 0.015925037, 1e-6},
                                  {8599, VIS, LIQUID, 514, 0.026197113, 1e-6}});
}

// Odd ranges stand as given: the densities and surface tensions of one melt
// need not share their ends.
TEST(SaltMix3P03, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p03Melts(), {3865}, p, 1219, 1353.16);
    expectOneRange(p03Melts(), {4051}, p, 1086, 1219);
    expectOneRange(p03Melts(), {4001}, p, 830, 1010);
  }
  expectRanges(p03Melts(), {{3865, ST, 1219, 1354},
                            {4049, RHO, 1081, 1173.16},
                            {4049, ST, 1084, 1173.16},
                            {4050, RHO, 1082, 1193.16},
                            {4050, ST, 1081, 1193.16},
                            {4051, ST, 1085, 1221},
                            {6197, ST, 924, 1038.16},
                            {8598, VIS, 453, 621},
                            {8610, VIS, 503, 727}});
  EXPECT_EQ(1086.0, p03Melts().at(4051, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1086.0, p03Melts().at(4051, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p03Melts().at(4051, CTE, LIQUID).getRefTemperatureK());
}

// 15 BeF2 - 70 LiF - 15 ThF4 weighs 3.584 g/cm3 at 900 K; the 15.7 mol %
// BeF2 melt flows at 10.3 mPa s there; 28.6 mol % BeF2 holds 0.181 N/m at
// 1000 K.
TEST(SaltMix3P03, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p03Melts(), {{4001, RHO, LIQUID, 900, 3.584, 1e-7},
                                  {8625, VIS, LIQUID, 900, 0.010252686, 1e-6},
                                  {8598, VIS, LIQUID, 500, 0.019470624, 1e-6},
                                  {6197, ST, LIQUID, 1000, 0.181, 1e-7}});
  EXPECT_NEAR(0.0, valueAt(p03Melts().at(4051, DLL, LIQUID), DLL, 1086), 1e-9);
}

// 20 CaCl2 - 60 KCl - 20 MgCl2 keeps the correlations' own quartic
// expansion; the others' is derived here, cubics.
TEST(SaltMix3P03, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{4051, 4}};
  for (long uid : {3864, 3865, 3866, 4001, 4002, 4049, 4050}) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p03Melts(), degrees);
}

TEST(SaltMix3P03, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p03Melts()); }
