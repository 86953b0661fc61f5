// zDefine3SaltMixP02: a chloroaluminate melt with lithium and sodium
// chloride; after a separator, two aluminium chloride - antimony chloride
// melts with an organic chloride; after a second, five alumina - aluminium
// fluoride - cryolite melts whose names are printed from their amounts;
// after a third, the first ten alumina - potassium fluoride - cryolite
// melts, a group the class after goes on with.  Its table of counts, its
// groups and separators, the printed names, the atoms of each melt, notes,
// sources and versions, ranges kept as they stand, values worked from the
// quoted texts, the expansion of each density and the family checks.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p02Melts() {
  static const Mixtures m = alone(2);
  return m;
}

const std::vector<long> ANTIMONY = {6834, 6835};
// In the order the class appends them (not that of their IDs).
const std::vector<long> CRYOLITE_ALF3 = {18405, 18403, 18404, 18406, 18402};
const std::vector<long> CRYOLITE_KF = {3854, 3855, 3856, 3857, 3858, 3859, 3860, 3861, 3862, 3863};

}  // namespace

TEST(SaltMix3P02, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(2, {5, -1, 2, 2, -1, 1, 1, 1, 1, 1, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p02Melts(), joined({{3815, -1}, ANTIMONY, {-1}, CRYOLITE_ALF3, {-1}, CRYOLITE_KF}));
  expectHoldsAll(p02Melts(), {"DV", "-", "P", "P", "-", "V", "V", "V", "V", "V", "-", "DS", "DS", "DS", "DS", "DS",
                              "DS", "DS", "DS", "DS", "DS"});
  expectNoSetsOf(p02Melts(), {3815}, {RES, SIGMA, ST, TC, VP, HCAP, SPH});
  expectNoSetsOf(p02Melts(), ANTIMONY, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p02Melts(), CRYOLITE_ALF3, {RHO, DLL, MTE, CTE, RES, SIGMA, ST});
  expectNoSetsOf(p02Melts(), CRYOLITE_KF, {RES, SIGMA, VIS});
}

// Each group is one system; the separators name the salts on either side,
// the two before the cryolite melts with one text, which leaves out the
// aluminium fluoride of the first group after it.
TEST(SaltMix3P02, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p02Melts(), {4, 10});
  expectSeparatorLeavingOut(p02Melts().record(4), {" AlF3 "});
  EXPECT_EQ(str(p02Melts().record(4).getElementFamily()), str(p02Melts().record(10).getElementFamily()));
  expectSeparatorNaming(p02Melts().record(1), {" Li ", " Sb ", " C ", " H ", " N ", "AlCl3", "SbCl3"});
  expectSeparatorNaming(p02Melts().record(4), {" O ", " K ", " F ", "Al2O3", "KF", "Na3AlF6"});
  expectTernaryEndsWithTheGroupAfter(2);
}

// The five cryolite melts with aluminium fluoride print each amount with
// two decimals, the cryolite the balance to 100.
TEST(SaltMix3P02, TheCryoliteNamesPrintTwoDecimals) {
  const std::map<long, double> balance = {{18405, 91.78}, {18403, 86.99}, {18404, 89.18}, {18406, 82.97},
                                          {18402, 85.05}};
  for (long uid : CRYOLITE_ALF3) {
    const std::string name = str(p02Melts().byId(uid).getFullName());
    SCOPED_TRACE(name);
    const std::vector<Salt> salts = saltsOf(name);
    ASSERT_EQ(3u, salts.size());
    EXPECT_EQ(std::vector<std::string>({"AlF3", "Al2O3", "Na3AlF6"}), formulasOf(p02Melts().byId(uid)));
    EXPECT_DOUBLE_EQ(balance.at(uid), salts[2].molPercent);
    std::istringstream in(name);
    for (std::string amount; in >> amount;) {
      const size_t point = amount.find('.');
      if (point == std::string::npos || !std::isdigit((unsigned char)amount[0])) continue;
      EXPECT_EQ(amount.size(), point + 3) << amount;
    }
  }
  EXPECT_EQ(0u, str(p02Melts().byId(18405).getFullName()).find("6.00 CC(AlF3)CC - 2.22 "));
  EXPECT_NE(std::string::npos, str(p02Melts().byId(18403).getFullName()).find(" 6.80 CC(Al2O3)CC"));
}

// Each atom amount is the salts' atoms added (Al 2 per Al2O3 and 1 per
// Na3AlF6, F 6 per Na3AlF6, C 9 and H 13 per C9H13NCl).
TEST(SaltMix3P02, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p02Melts(), {{3815, {{"Al", 79.6}, {"Cl", 259.2}, {"Li", 10.2}, {"Na", 10.2}}},
                                    {6834, {{"Al", 19}, {"Cl", 258}, {"Sb", 60}, {"C", 189}, {"H", 273}, {"N", 21}}},
                                    {18405, {{"Al", 102.22}, {"F", 568.68}, {"O", 6.66}, {"Na", 275.34}}},
                                    {3854, {{"Al", 55.7}, {"O", 3.9}, {"K", 45.6}, {"F", 364.2}, {"Na", 159.3}}}});
  // 0.796 x 133.34 + 0.102 x 42.39 + 0.102 x 58.44 g/mol.
  EXPECT_NEAR(116.42, p02Melts().byId(3815).getMolecularWeight(), 0.02);
  for (long i = 0; i < p02Melts().count(); ++i) {
    EXPECT_EQ(0.0, p02Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p02Melts().record(i).getMaterialNote())) << i;
  }
}

// The chloroaluminate's viscosity was measured on the 80 mol % AlCl3 melt
// beside it: it carries that melt's composition, the record keeps its own.
TEST(SaltMix3P02, TheChloroaluminateViscosityIsOfTheMeltBesideIt) {
  const Material& m = p02Melts().byId(3815);
  const BlockOfData& vis = p02Melts().at(3815, VIS, LIQUID);
  expectMeasuredOnNeighbour(m, vis);
  expectCompositionOf(str(vis.getComposition()), "80 CC(AlCl3)CC - 10 LiCl - 10 NaCl (mol %)");
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  EXPECT_NE(str(m.getComposition()), str(vis.getComposition()));
  for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("", str(p02Melts().at(3815, p, LIQUID).getComposition())) << p;
}

// The 1988 correlations (878) give all but the cryolite viscosities, which
// are the 1981 compilation's (990), by the oscillation technique; only the
// chloroaluminate's density carries a note of its own.
TEST(SaltMix3P02, NotesSourcesAndVersions) {
  expectVersionsAndSources(p02Melts(), {{"878", 59}, {"990", 5}}, {{"1988", 59}, {"1981", 5}});
  expectNotedSets(p02Melts(), RHO, {}, {3815});
  expectNotedSets(p02Melts(), ST, {});
  expectNotedSets(p02Melts(), RES, {});
  expectNotedSets(p02Melts(), VIS, {}, {CRYOLITE_ALF3.begin(), CRYOLITE_ALF3.end()});
  for (long uid : CRYOLITE_ALF3)
    EXPECT_EQ(str(p02Melts().at(18405, VIS, LIQUID).getNote()), str(p02Melts().at(uid, VIS, LIQUID).getNote()));
  for (long uid : ANTIMONY) {
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
              str(p02Melts().at(uid, RES, LIQUID).getNote()));
    EXPECT_EQ(str(p02Melts().at(uid, RES, LIQUID).getEquation(0)), str(p02Melts().at(uid, SIGMA, LIQUID).getEquation(0)));
  }
  expectLiquidIdentifiers(p02Melts());
}

// Odd ranges stand as given: the chloroaluminate's viscosity not on its
// density's range, the 5.6 mol % Al2O3 melt's surface tension from 1225 K
// (its density from 1224 K), the 12.2 mol % melt's five sets to 1353.16 K.
TEST(SaltMix3P02, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p02Melts(), {3815}, p, 463, 515);
    expectOneRange(p02Melts(), {3856, 3859}, p, 1224, 1354);
    expectOneRange(p02Melts(), {3863}, p, 1190, 1353.16);
  }
  expectOneRange(p02Melts(), {3863}, ST, 1190, 1353.16);
  expectOneRange(p02Melts(), ANTIMONY, RES, 298, 434);
  expectOneRange(p02Melts(), ANTIMONY, SIGMA, 298, 434);
  expectRanges(p02Melts(), {{3815, VIS, 475, 533.16},
                            {3859, ST, 1225, 1354},
                            {18405, VIS, 1253, 1358},
                            {18406, VIS, 1173, 1314},
                            {3854, ST, 1255, 1345}});
  EXPECT_EQ(463.0, p02Melts().at(3815, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1224.0, p02Melts().at(3859, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p02Melts().at(3859, CTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p02Melts().at(3859, ST, LIQUID).getRefTemperatureK());
}

// The chloroaluminate flows at 1.40 mPa s at 500 K; the antimony chloride
// melt conducts 3.92 S/m at 400 K; a cryolite melt with aluminium fluoride
// at 2.54 mPa s at 1300 K; 1.3 mol % Al2O3 weighs 2.055 g/cm3 there.
TEST(SaltMix3P02, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p02Melts(), {{3815, VIS, LIQUID, 500, 1.4006544e-3, 1e-6},
                                  {3815, DLL, LIQUID, 515, 0.014055137, 1e-6},
                                  {3815, CTE, LIQUID, 515, 2.7795833e-4, 1e-6},
                                  {6834, RES, LIQUID, 400, 0.25501930, 1e-6},
                                  {6834, SIGMA, LIQUID, 400, 1 / 0.25501930, 1e-6},
                                  {18403, VIS, LIQUID, 1300, 2.5360286e-3, 1e-6},
                                  {3854, RHO, LIQUID, 1300, 2.055044, 1e-7},
                                  {3863, ST, LIQUID, 1353.16, 0.11418266, 1e-6}});
}

// The chloroaluminate keeps the correlations' own expansion; the others'
// is derived here, quadratics for 1.3 and 1.8 mol % Al2O3.
TEST(SaltMix3P02, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{3815, 3}};
  for (long uid : CRYOLITE_KF) degrees[uid] = uid == 3854 || uid == 3855 ? 2 : 3;
  expectExpansionKeepsToItsDensity(p02Melts(), degrees);
}

TEST(SaltMix3P02, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p02Melts()); }
