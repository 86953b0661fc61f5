// zDefine2SaltMixP351: after a separator that opens the class, thallium
// chloride with zinc chloride from 10 to 90 mol % TlCl; after a second,
// thallium chloride with zinc sulfate from 29.34 mol % TlCl, a group the
// next class goes on with.  Its table of counts, separators, atoms, the
// one pair measured on a neighbouring melt, notes, ranges, values worked
// from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p351Melts() {
  static const Mixtures m(351, 351, 17);
  return m;
}

const std::vector<long> ZINC_CHLORIDE = {5988, 5989, 5990, 5991, 5992, 5993, 5994, 5995, 5996};
const std::vector<long> ZINC_SULFATE = {5997, 5998, 5999, 6000};

}  // namespace

TEST(SaltMix2P351, AppendsItsRecordsInOrder) {
  expectClassCounts(351, {-1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 6, 6, 6, 6});
  expectIds(p351Melts(), joined({{-1}, ZINC_CHLORIDE, {-1}, ZINC_SULFATE}));
  expectHoldsAll(p351Melts(), {"-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "DP", "DP", "DP", "DP"});
  expectNoSetsOf(p351Melts(), ZINC_CHLORIDE, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(p351Melts(), ZINC_SULFATE, {VIS, ST});
}

// The first separator names the thallium bromide - iodide salts the class
// before ends with as well as the zinc chloride melts after it.
TEST(SaltMix2P351, ItsSeparatorsAndAtoms) {
  expectSeparatorsBetweenGroups(p351Melts(), {0});
  expectSeparatorNaming(p351Melts().record(0), {"TlBr", "TlI", "TlCl", "ZnCl2", " Tl ", " Br ", " I ", " Zn "});
  expectSeparatorNaming(p351Melts().record(10), {"TlCl", "ZnCl2", "ZnSO4", " Zn ", " S ", " O"});
  expectEndsWithTheGroupAfter(351);
  expectAtomsPer100Mol(p351Melts(), {{5988, {{"Tl", 10}, {"Cl", 190}, {"Zn", 90}}},
                                     {5996, {{"Tl", 90}, {"Cl", 110}, {"Zn", 10}}},
                                     {5997, {{"Tl", 29.34}, {"Cl", 29.34}, {"Zn", 70.66}, {"S", 70.66}, {"O", 282.64}}},
                                     {6000, {{"Tl", 34.52}, {"Cl", 34.52}, {"Zn", 65.48}, {"S", 65.48}, {"O", 261.92}}}});
}

// 31.72 mol % TlCl keeps its own composition; its pair carries that of the
// 32 mol % melt it was measured on, the other pairs are estimated.
TEST(SaltMix2P351, NotesSourcesAndVersions) {
  expectNotedSets(p351Melts(), RHO, {});
  expectNotedSets(p351Melts(), RES, {5997, 5999, 6000});
  expectMeasuredOn(p351Melts(), {{5998, RES, 32, true}});
  EXPECT_EQ("data for 32 TlCl - 68 CC(ZnSO4)CC (mol %)", str(p351Melts().at(5998, SIGMA, LIQUID).getNote()));
  EXPECT_NE(std::string::npos, str(p351Melts().byId(5998).getComposition()).find("31.72 TlCl, 68.28 CC(ZnSO4)CC (mol %)"));
  expectComposedFrom(p351Melts(), 5998, {{80, 31.72}, {16, 31.72}, {29, 68.28}, {15, 68.28}, {7, 273.12}});
  expectEutectics(p351Melts(), {});
  expectVersionsAndSources(p351Melts(), {{"878", 60}}, {{"1988", 60}});
  expectLiquidIdentifiers(p351Melts());
}

// The sulfate melts' pairs run on past their densities, to 821 K at 34.52
// mol % TlCl.
TEST(SaltMix2P351, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p351Melts(), {5988, 5990, 5992}, p, 650, 720);
    expectOneRange(p351Melts(), {5989}, p, 630, 770);
    expectOneRange(p351Melts(), {5996}, p, 680, 730);
    expectOneRange(p351Melts(), {5997}, p, 750, 770);
    expectOneRange(p351Melts(), {5998, 5999, 6000}, p, 720, 770);
  }
  expectOneRange(p351Melts(), {5997, 5998, 5999}, RES, 720, 820);
  expectOneRange(p351Melts(), {6000}, SIGMA, 720, 821);
}

// Thallium chloride weighs the zinc chloride melts down.
TEST(SaltMix2P351, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p351Melts(), {{5988, RHO, LIQUID, 650, 2.77605, 1e-9},
                                   {5988, RHO, LIQUID, 720, 2.72264, 1e-9},
                                   {5988, DLL, LIQUID, 720, 6.49669147e-3, 1e-8}});
  expectRunsAlong(p351Melts(), ZINC_CHLORIDE, RHO, 700, 1);
}

TEST(SaltMix2P351, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p351Melts(), {});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p351Melts(), p, 8);
  expectDecimals(p351Melts(), RHO, 6);
}
