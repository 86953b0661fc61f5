// zDefine3SaltMixP06: the last calcium chloride - magnesium chloride -
// sodium chloride melts, going on with the group the class before opens,
// and, each after a separator, the calcium chromate - potassium chloride -
// lithium chloride melts, a calcium nitrate - potassium nitrate - lithium
// nitrate melt and the first calcium nitrate - potassium nitrate - sodium
// nitrate melts, a group the class after goes on with.  Its table of
// counts, its groups and separators, the atoms of each melt, the
// conductance pairs, sources and versions, ranges kept as they stand,
// values worked from the quoted texts, the expansion of each density and
// the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p06Melts() {
  static const Mixtures m = alone(6);
  return m;
}

// In rising CaCrO4 content.
const std::vector<long> CHROMATE = {7072, 7073, 7074, 7075, 7076};
// In rising Ca(NO3)2 content, falling KNO3 at equal Ca(NO3)2.
const std::vector<long> NITRATES = {4173, 4174, 4175, 4176, 4177, 4178, 4179, 4180};

}  // namespace

TEST(SaltMix3P06, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(6, {5, 5, -1, 2, 2, 2, 2, 2, -1, 1, -1, 4, 4, 4, 5, 5, 5, 4, 4});
  expectIds(p06Melts(), joined({{4102, 4103, -1}, CHROMATE, {-1, 8677, -1}, NITRATES}));
  expectHoldsAll(p06Melts(), {"DS", "DS", "-", "P", "P", "P", "P", "P", "-", "V", "-", "D", "D", "D", "DV", "DV",
                              "DV", "D", "D"});
  expectNoSetsOf(p06Melts(), CHROMATE, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p06Melts(), NITRATES, {RES, SIGMA, ST, HCAP, SPH});
}

// Each group is one system in the order the class keeps; the second
// separator names O twice.
TEST(SaltMix3P06, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p06Melts());
  double before = 0;
  for (long uid : CHROMATE) {
    const double caCrO4 = saltsOf(str(p06Melts().byId(uid).getFullName()))[0].molPercent;
    EXPECT_GT(caCrO4, before) << uid;
    before = caCrO4;
  }
  for (size_t i = 1; i < NITRATES.size(); ++i) {
    const std::vector<Salt> a = saltsOf(str(p06Melts().byId(NITRATES[i - 1]).getFullName()));
    const std::vector<Salt> b = saltsOf(str(p06Melts().byId(NITRATES[i]).getFullName()));
    EXPECT_TRUE(b[0].molPercent > a[0].molPercent ||
                (b[0].molPercent == a[0].molPercent && b[1].molPercent < a[1].molPercent))
        << NITRATES[i];
  }
  const std::string second = str(p06Melts().record(8).getElementFamily()) + " ";
  EXPECT_NE(second.find(" O "), second.rfind(" O "));
  expectSeparatorNaming(p06Melts().record(10), {"LiNO3", "NaNO3", "KCl"});
  expectTernaryOpensWithTheGroupBefore(6);
  expectTernaryEndsWithTheGroupAfter(6);
}

// Each atom amount is the salts' atoms added (Cl of KCl and LiCl together,
// a bracketed group its atoms times its index).
TEST(SaltMix3P06, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p06Melts(),
                       {{4102, {{"Ca", 40}, {"Cl", 180}, {"Mg", 40}, {"Na", 20}}},
                        {7073, {{"Ca", 8.2}, {"Cr", 8.2}, {"O", 32.8}, {"K", 47.6}, {"Cl", 91.8}, {"Li", 44.2}}},
                        {8677, {{"Ca", 11.3}, {"N", 111.3}, {"O", 333.9}, {"K", 61.2}, {"Li", 27.5}}},
                        {4180, {{"Ca", 20}, {"N", 120}, {"O", 360}, {"K", 40}, {"Na", 40}}}});
  expectAtomsInOrder(p06Melts(), {{7076, {"Ca", "Cr", "O", "K", "Cl", "Li"}}, {4175, {"Ca", "N", "O", "K", "Na"}}});
  for (long i = 0; i < p06Melts().count(); ++i) {
    EXPECT_EQ(0.0, p06Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p06Melts().record(i).getMaterialNote())) << i;
  }
}

// The chromate melts' pairs are stored from one text each; every set is
// the correlations' own (878), with no note but the resistivity's.
TEST(SaltMix3P06, NotesSourcesAndVersions) {
  expectVersionsAndSources(p06Melts(), {{"878", 56}}, {{"1988", 56}});
  for (int p : {RHO, ST, VIS, RES}) expectNotedSets(p06Melts(), p, {});
  for (long uid : CHROMATE) {
    const BlockOfData& res = p06Melts().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p06Melts().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(), str(res.getNote())) << uid;
    EXPECT_EQ(str(res.getEquation(0)), str(sigma.getEquation(0))) << uid;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, res.getEquationType()) << uid;
    for (double T : {low(res), high(res)}) EXPECT_DOUBLE_EQ(1 / valueAt(res, RES, T), valueAt(sigma, SIGMA, T));
  }
  expectLiquidIdentifiers(p06Melts());
}

// The densities, surface tensions and viscosities keep their own ranges;
// the two 12 mol % Ca(NO3)2 melts share one viscosity.
TEST(SaltMix3P06, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p06Melts(), {4102}, p, 1087, 1205);
    expectOneRange(p06Melts(), {4103}, p, 1106, 1206);
    expectOneRange(p06Melts(), {4177}, p, 591, 699);
    expectOneRange(p06Melts(), {4179}, p, 441, 635);
  }
  expectOneRange(p06Melts(), {4176, 4177, 4178}, VIS, 573, 673.16);
  expectOneRange(p06Melts(), {7072}, RES, 760, 970);
  expectOneRange(p06Melts(), {7073}, SIGMA, 760, 940);
  expectOneRange(p06Melts(), {7074, 7075, 7076}, RES, 820, 970);
  expectRanges(p06Melts(), {{4102, ST, 1087, 1216}, {4103, ST, 1089, 1208.16}, {8677, VIS, 403, 603.16}});
  EXPECT_EQ(str(p06Melts().at(4176, VIS, LIQUID).getEquation(0)), str(p06Melts().at(4177, VIS, LIQUID).getEquation(0)));
  EXPECT_NEAR(0.0, valueAt(p06Melts().at(4102, DLL, LIQUID), DLL, 1087), 1e-9);
  EXPECT_NEAR(0.0, valueAt(p06Melts().at(4103, DLL, LIQUID), DLL, 1106), 1e-9);
}

// 7.3 CaCrO4 - 19 KCl - 73.7 LiCl conducts 69.6 S/m at 900 K; the lithium
// nitrate melt flows at 7.7 mPa s at 500 K.
TEST(SaltMix3P06, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p06Melts(), {{7072, RES, LIQUID, 900, 0.014368085, 1e-6},
                                  {7072, SIGMA, LIQUID, 900, 1 / 0.014368085, 1e-6},
                                  {8677, VIS, LIQUID, 500, 7.7358668e-3, 1e-6},
                                  {4176, VIS, LIQUID, 600, 3.6129486e-3, 1e-6},
                                  {4173, RHO, LIQUID, 600, 1.9142, 1e-7},
                                  {4102, ST, LIQUID, 1216, 0.093218, 1e-7}});
}

// The expansion is derived here: quadratics for the magnesium chloride
// melts, cubics for the nitrates.
TEST(SaltMix3P06, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{4102, 2}, {4103, 2}};
  for (long uid : NITRATES) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p06Melts(), degrees);
}

TEST(SaltMix3P06, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p06Melts()); }
