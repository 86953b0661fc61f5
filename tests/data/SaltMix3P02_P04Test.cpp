// zDefine3SaltMixP04: the last calcium chloride - potassium chloride -
// magnesium chloride melts, going on with the group the class before
// opens; after a separator, a calcium chloride - potassium chloride -
// sodium chloride melt with its melting point and heat capacity; after a
// second, the first calcium chloride - lanthanum chloride - sodium chloride
// melts, a group the class after goes on with.  Its table of counts, its
// groups and separators, the atoms of each melt and their order, the melt
// named with a salt at 0 mol %, the heat capacity and melting point,
// sources and versions, ranges, values worked from the quoted texts, the
// expansion of each density and the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p04Melts() {
  static const Mixtures m = alone(4);
  return m;
}

const std::vector<long> MAGNESIUM = {4052, 4053, 4054};
// In rising CaCl2 content.
const std::vector<long> LANTHANUM = {4062, 4063, 4064, 4065, 4066, 4067, 4068, 4069, 4070, 4071, 4072};

}  // namespace

TEST(SaltMix3P04, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(4, {5, 5, 5, -1, 2, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p04Melts(), joined({MAGNESIUM, {-1, 18331, -1}, LANTHANUM}));
  expectHoldsAll(p04Melts(), {"DS", "DS", "DS", "-", "", "-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D"});
  expectNoSetsOf(p04Melts(), LANTHANUM, {ST, RES, SIGMA, VIS, HCAP, SPH});
  expectNoSetsOf(p04Melts(), MAGNESIUM, {RES, SIGMA, VIS, HCAP, SPH});
}

// Each group is one system, the lanthanum chloride melts in rising CaCl2
// content; the class opens and ends in the middle of a group.
TEST(SaltMix3P04, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p04Melts());
  double before = 0;
  for (long uid : LANTHANUM) {
    const double caCl2 = saltsOf(str(p04Melts().byId(uid).getFullName()))[0].molPercent;
    EXPECT_GT(caCl2, before) << uid;
    before = caCl2;
  }
  expectSeparatorNaming(p04Melts().record(3), {" K ", " Mg ", " Na ", "MgCl2", "NaCl"});
  expectSeparatorNaming(p04Melts().record(5), {" La ", "LaCl3", "MgCl2"});
  expectSeparatorLeavingOut(p04Melts().record(3), {" La ", "LaCl3"});
  expectTernaryOpensWithTheGroupBefore(4);
  expectTernaryEndsWithTheGroupAfter(4);
}

// Each atom amount is the salts' atoms added; the potassium and sodium
// chloride melt passes its metals first, chlorine last; 25 CaCl2 - 0 LaCl3
// - 75 NaCl passes no lanthanum and leaves it out of its element family and
// composition.
TEST(SaltMix3P04, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p04Melts(), {{4052, {{"Ca", 40}, {"Cl", 160}, {"K", 40}, {"Mg", 20}}},
                                    {18331, {{"Ca", 51.4}, {"K", 5.8}, {"Na", 42.8}, {"Cl", 151.4}}},
                                    {4062, {{"Ca", 3.5}, {"Cl", 275.1}, {"La", 85.8}, {"Na", 10.7}}},
                                    {4072, {{"Ca", 25}, {"Cl", 125}, {"Na", 75}}}});
  expectAtomsInOrder(p04Melts(), {{4053, {"Ca", "Cl", "K", "Mg"}},
                                  {18331, {"Ca", "K", "Na", "Cl"}},
                                  {4067, {"Ca", "Cl", "La", "Na"}},
                                  {4072, {"Ca", "Cl", "Na"}}});
  EXPECT_EQ("SALTS Ca Cl K Na", str(p04Melts().byId(18331).getElementFamily()));
  const Material& noLanthanum = p04Melts().byId(4072);
  EXPECT_EQ("SALTS Ca Cl Na", str(noLanthanum.getElementFamily()));
  EXPECT_EQ(std::string::npos, str(noLanthanum.getComposition()).find("La"));
  EXPECT_EQ(2u, listBefore(str(noLanthanum.getComposition()), " (mol %)").size());
  EXPECT_EQ(3u, saltsOf(str(noLanthanum.getFullName())).size());
  // 0.25 x 110.98 + 0.75 x 58.44 g/mol.
  EXPECT_NEAR(71.58, noLanthanum.getMolecularWeight(), 0.02);
}

// The potassium and sodium chloride melt melts at 504 C; the 1981
// compilation gives its heat capacity from there, and the specific heat
// per 86.3813 g/mol, with one note.
TEST(SaltMix3P04, TheSodiumChlorideMeltCarriesItsHeatCapacity) {
  const Material& m = p04Melts().byId(18331);
  EXPECT_DOUBLE_EQ(777.15, m.getTmp());
  EXPECT_EQ("", str(m.getMaterialNote()));
  const BlockOfData& hc = p04Melts().at(18331, HCAP, LIQUID);
  const BlockOfData& sh = p04Melts().at(18331, SPH, LIQUID);
  for (const BlockOfData* d : {&hc, &sh}) {
    EXPECT_EQ(777.0, low(*d));
    EXPECT_EQ(850.0, high(*d));
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(hc.getNote()), str(d->getNote()));
    EXPECT_EQ(0u, powerTerms(d->getEquation(0)).rbegin()->first);
  }
  // (86.3813 as printed: the two texts give 86.38128.)
  for (double T : {777.0, 800.0, 850.0})
    EXPECT_NEAR(1.0, valueAt(hc, HCAP, T) / 86.3813 / valueAt(sh, SPH, T), 1e-6) << T << " K";
  for (long uid : joined({MAGNESIUM, LANTHANUM})) {
    EXPECT_EQ(0.0, p04Melts().byId(uid).getTmp()) << uid;
    EXPECT_EQ("", str(p04Melts().byId(uid).getMaterialNote())) << uid;
  }
}

// The correlations (878) give the densities and surface tensions, with no
// note; the 1981 compilation (990) the heat capacity and specific heat.
TEST(SaltMix3P04, NotesSourcesAndVersions) {
  expectVersionsAndSources(p04Melts(), {{"878", 59}, {"990", 2}}, {{"1988", 59}, {"1981", 2}});
  for (int p : {RHO, ST}) expectNotedSets(p04Melts(), p, {});
  expectLiquidIdentifiers(p04Melts());
}

// The surface tensions keep their own ranges beside the densities'.
TEST(SaltMix3P04, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p04Melts(), {4053}, p, 1078, 1200);
    expectOneRange(p04Melts(), {4054}, p, 1095, 1173.16);
    expectOneRange(p04Melts(), {4067}, p, 1038, 1276);
    expectOneRange(p04Melts(), {4069}, p, 1050, 1273.16);
  }
  expectRanges(p04Melts(), {{4052, RHO, 1078, 1195},
                            {4052, ST, 1078, 1204},
                            {4053, ST, 1079, 1198.16},
                            {4054, ST, 1096, 1177},
                            {4063, RHO, 1223, 1263.16},
                            {4072, RHO, 1063, 1273.16}});
  EXPECT_EQ(1038.0, p04Melts().at(4067, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p04Melts().at(4067, CTE, LIQUID).getRefTemperatureK());
}

// 40 CaCl2 - 40 KCl - 20 MgCl2 weighs 1.751 g/cm3 at 1100 K; the 14.35 mol
// % CaCl2 melt's printed coefficient gives 1.0934e-4 /K at 1276 K.
TEST(SaltMix3P04, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p04Melts(), {{4052, RHO, LIQUID, 1100, 1.75069, 1e-7},
                                  {4072, RHO, LIQUID, 1200, 1.6759, 1e-7},
                                  {4067, CTE, LIQUID, 1276, 1.0934042e-4, 1e-6},
                                  {18331, HCAP, LIQUID, 800, 20.1, 1e-9},
                                  {18331, SPH, LIQUID, 800, 0.2326892995, 1e-9}});
}

// The 14.35 mol % CaCl2 melt keeps the correlations' own expansion, its
// coefficient printed on its own; the others' is derived here.
TEST(SaltMix3P04, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees;
  for (long uid : {4052, 4053, 4065, 4067, 4068, 4069, 4070, 4072}) degrees[uid] = 3;
  for (long uid : {4054, 4062, 4063, 4064, 4066, 4071}) degrees[uid] = 2;
  expectExpansionKeepsToItsDensity(p04Melts(), degrees, {4067});
}

TEST(SaltMix3P04, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p04Melts()); }
