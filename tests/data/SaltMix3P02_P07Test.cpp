// zDefine3SaltMixP07: the last calcium nitrate - potassium nitrate - sodium
// nitrate melts, going on with the group the class before opens, and, each
// after a separator, calcium oxide melts with potassium and with sodium
// hydroxide and carbonate, cadmium nitrate melts, an iron chloride melt, a
// haloaluminate melt and the first potassium chloride - potassium
// hydroxide - potassium carbonate melt, a group the class after goes on
// with.  Its table of counts, its groups and separators, the atoms of each
// melt, the viscosity measured on a neighbouring melt, the sets in two
// segments and the pair of ln y, sources and versions, ranges kept as they
// stand, values worked from the quoted texts, the expansion of each
// density and the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p07Melts() {
  static const Mixtures m = alone(7);
  return m;
}

const std::vector<long> NITRATES = {4181, 4182, 4183, 4184, 4185};
// In the order the class appends them (not that of their IDs).
const std::vector<long> POTASSIUM_HYDROXIDE = {4194, 8692, 4195, 7114};
const std::vector<long> TWO_SEGMENTS = {4184, 8727, 8728, 8729};
const std::vector<long> PAIRS = {4194, 7114, 4196, 7472, 7712, 7766};

}  // namespace

TEST(SaltMix3P07, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(7, {5, 5, 5, 5, 4, -1, 6, 1, 4, 2, -1, 1, 6, -1, 1, 1, -1, 1, -1, 2, -1, 2, -1, 2});
  expectIds(p07Melts(), joined({NITRATES, {-1}, POTASSIUM_HYDROXIDE, {-1, 8693, 4196, -1, 8727, 8728, -1, 8729, -1,
                                                                       7472, -1, 7712, -1, 7766}}));
  expectHoldsAll(p07Melts(), {"DV", "DV", "DV", "DV", "D", "-", "DP", "V", "D", "P", "-", "V", "DP", "-", "V", "V",
                              "-", "V", "-", "P", "-", "P", "-", "P"});
  expectNoSetsOf(p07Melts(), {7114, 7472, 7712, 7766, 8692, 8693, 8727, 8728, 8729}, {RHO, DLL, MTE, CTE, ST});
}

// Each group is one system; the class opens and ends in the middle of a
// group.
TEST(SaltMix3P07, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p07Melts());
  for (long at : {5, 10, 13, 16, 18, 20, 22}) EXPECT_TRUE(isSeparator(p07Melts().record(at))) << at;
  expectSeparatorNaming(p07Melts().record(20), {" Br ", "KAlCl4", "LiAlBr4", "NaAlCl4", "FeCl3"});
  expectSeparatorNaming(p07Melts().record(22), {" H ", " C ", "KOH", "K2CO3", "KCl"});
  expectTernaryOpensWithTheGroupBefore(7);
  expectTernaryEndsWithTheGroupAfter(7);
}

// Each atom amount is the salts' atoms added; the 7.6 mol % CaO melt,
// named with its K2CO3 amount inside the formula markup, is composed of
// 90.4 mol % K2CO3.
TEST(SaltMix3P07, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p07Melts(),
                       {{4181, {{"Ca", 22}, {"N", 122}, {"O", 366}, {"K", 36}, {"Na", 42}}},
                        {4194, {{"Ca", 5.1}, {"O", 104}, {"K", 96.9}, {"H", 92.9}, {"C", 2}}},
                        {8692, {{"Ca", 7.6}, {"O", 280.8}, {"K", 182.8}, {"H", 2}, {"C", 90.4}}},
                        {7712, {{"K", 20}, {"Al", 100}, {"Cl", 280}, {"Li", 30}, {"Br", 120}, {"Na", 50}}},
                        {7766, {{"K", 101.6}, {"Cl", 1.3}, {"O", 101.9}, {"H", 97.1}, {"C", 1.6}}}});
  expectAtomsInOrder(p07Melts(), {{7712, {"K", "Al", "Cl", "Li", "Br", "Na"}}, {8729, {"Cd", "N", "O", "Li", "Na"}}});
  EXPECT_NE(std::string::npos, str(p07Melts().byId(8692).getFullName()).find("CC(90.4 K2CO3)CC"));
  EXPECT_EQ(90.4, listBefore(str(p07Melts().byId(8692).getComposition()), " (mol %)").at("K2CO3"));
  for (long i = 0; i < p07Melts().count(); ++i) {
    EXPECT_EQ(0.0, p07Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p07Melts().record(i).getMaterialNote())) << i;
  }
}

// The 32 mol % Ca(NO3)2 melt's viscosity was measured on the 32.3 mol %
// melt beside it, in two segments meeting at 501 K.
TEST(SaltMix3P07, TheCalciumNitrateViscosityIsOfTheMeltBesideIt) {
  const Material& m = p07Melts().byId(4184);
  const BlockOfData& vis = p07Melts().at(4184, VIS, LIQUID);
  expectMeasuredOnNeighbour(m, vis);
  expectCompositionOf(str(vis.getComposition()), "32.3 CC(Ca(NO3)2)CC - 52.1 CC(KNO3)CC - 15.6 CC(NaNO3)CC (mol %)");
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  EXPECT_EQ(501.0, vis.getTemperature(1));
  for (long uid : {4181, 4182, 4183})
    EXPECT_EQ("", str(p07Melts().at(uid, VIS, LIQUID).getComposition())) << uid;
}

// The four viscosities in two segments steepen below their middle
// breakpoint, where their two texts meet.
TEST(SaltMix3P07, TheViscositiesInTwoSegments) {
  const std::map<long, std::vector<double>> breaks = {
      {4184, {423, 501, 610}}, {8727, {412, 473, 605}}, {8728, {404, 520, 603.16}}, {8729, {403, 468, 603.16}}};
  for (long uid : TWO_SEGMENTS) {
    SCOPED_TRACE(uid);
    const BlockOfData& vis = p07Melts().at(uid, VIS, LIQUID);
    ASSERT_EQ(2, vis.getNumOfEqu());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(breaks.at(uid)[k], vis.getTemperature(k));
    EXPECT_GT(powerTerms(vis.getEquation(0)).at(1), powerTerms(vis.getEquation(1)).at(1));
  }
  expectWorkedValues(p07Melts(), {{4184, VIS, LIQUID, 450, 0.095990101, 1e-6},
                                  {4184, VIS, LIQUID, 550, 0.011150985, 1e-6},
                                  {4184, VIS, LIQUID, 501, 0.024064148, 1e-6},
                                  {8727, VIS, LIQUID, 473, 0.013204275, 1e-6},
                                  {8728, VIS, LIQUID, 520, 0.017481546, 1e-6},
                                  {8729, VIS, LIQUID, 468, 0.044071963, 1e-6}});
}

// The haloaluminate's pair is ln y as a sextic of T; every pair gives the
// conductivity as the resistivity's reciprocal.
TEST(SaltMix3P07, TheConductancePairs) {
  for (long uid : PAIRS) {
    SCOPED_TRACE(uid);
    const BlockOfData& res = p07Melts().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p07Melts().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(uid == 7712 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
              res.getEquationType());
    EXPECT_EQ(str(res.getEquation(0)), str(sigma.getEquation(0)));
    const double T = (low(res) + high(res)) / 2;
    EXPECT_DOUBLE_EQ(1 / valueAt(res, RES, T), valueAt(sigma, SIGMA, T));
  }
  EXPECT_EQ(6, powerTerms(p07Melts().at(7712, RES, LIQUID).getEquation(0)).rbegin()->first);
  expectWorkedValues(p07Melts(), {{7712, RES, LIQUID, 500, 0.023516151, 1e-6},
                                  {7712, SIGMA, LIQUID, 500, 1 / 0.023516151, 1e-6},
                                  {4194, RES, LIQUID, 800, 3.9888733e-3, 1e-6},
                                  {4194, RHO, LIQUID, 800, 1.7033, 1e-7}});
}

// Every set is the correlations' own (878); no note but the neighbour's
// viscosity and the resistivities'.
TEST(SaltMix3P07, NotesSourcesAndVersions) {
  expectVersionsAndSources(p07Melts(), {{"878", 53}}, {{"1988", 53}});
  for (int p : {RHO, VIS, RES}) expectNotedSets(p07Melts(), p, {});
  expectLiquidIdentifiers(p07Melts());
}

// The sets of one melt keep their own ranges.
TEST(SaltMix3P07, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p07Melts(), {4182}, p, 441, 757);
    expectOneRange(p07Melts(), {4183}, p, 502, 733.16);
    expectOneRange(p07Melts(), {4184}, p, 423, 699);
    expectOneRange(p07Melts(), {4196}, p, 780, 870);
    expectOneRange(p07Melts(), {4194, 4195}, p, 680, 860);
  }
  expectOneRange(p07Melts(), {4181, 4182, 4183}, VIS, 573, 673.16);
  expectRanges(p07Melts(), {{4196, RES, 780, 860}, {7472, SIGMA, 500, 596}, {7712, RES, 370, 673.16},
                            {8693, VIS, 730, 820}, {4184, VIS, 423, 610}});
  EXPECT_NEAR(0.0, valueAt(p07Melts().at(4196, DLL, LIQUID), DLL, 780), 1e-9);
}

// The sodium hydroxide melt keeps the correlations' own quadratic
// expansion; the others' is derived here, cubics.
TEST(SaltMix3P07, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{4196, 2}};
  for (long uid : {4181, 4182, 4183, 4184, 4185, 4194, 4195}) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p07Melts(), degrees);
}

TEST(SaltMix3P07, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p07Melts()); }
