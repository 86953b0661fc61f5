// zDefine2SaltMixP309: after a separator, the sodium iodide - neodymium
// iodide melts from 10 to 90 mol % NaI.  Its table of counts, the
// separator, the atoms, the melts of whole mol % with their estimated
// densities and the others with their estimated conductances, the pair
// measured on 80 mol %, ranges, values worked from the quoted texts and
// the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p309Melts() {
  static const Mixtures m(309, 309, 41);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> IODIDES = {8324, 8325, 5638, 8326, 8327, 5639, 8328, 8329, 5640, 8330, 5641, 5642, 8331};
const std::vector<long> DENSITIES = {5638, 8326, 8327, 5639, 8328, 8329, 5640, 8330, 5641, 5642};

}  // namespace

TEST(SaltMix2P309, AppendsItsRecordsInOrder) {
  expectClassCounts(309, {-1, 2, 2, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2});
  expectIds(p309Melts(), joined({{-1}, IODIDES}));
  expectHoldsAll(p309Melts(), {"-", "P", "P", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "P"});
  expectNoSetsOf(p309Melts(), {8324, 8325, 8331}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p309Melts(), IODIDES, {VIS, ST, TC, VP});
}

// The separator names the zirconium fluoride melts before it and the
// iodides after it.
TEST(SaltMix2P309, ItsSeparator) {
  EXPECT_TRUE(isSeparator(p309Melts().record(0)));
  expectSeparatorNaming(p309Melts().record(0), {"NaF", "ZrF4", "NaI", "NdI3", " F ", " Zr ", " Na ", " I ", " Nd "});
  expectSeparatorsBetweenGroups(p309Melts());
}

// Each atom amount is the two salts' atoms added (I 3 per NdI3).
TEST(SaltMix2P309, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p309Melts(), {{8324, {{"Na", 10}, {"I", 280}, {"Nd", 90}}},
                                     {5638, {{"Na", 22.62}, {"I", 254.76}, {"Nd", 77.38}}},
                                     {5639, {{"Na", 42.39}, {"I", 215.22}, {"Nd", 57.61}}},
                                     {5642, {{"Na", 80.41}, {"I", 139.18}, {"Nd", 19.59}}},
                                     {8331, {{"Na", 90}, {"I", 120}, {"Nd", 10}}}});
}

// The whole mol % melts from 30 to 70 mol % carry estimated densities, the
// measured densities' melts estimated pairs; 80.41 mol %'s pair is the
// data of 80 mol %, both sets carrying that melt's composition.
TEST(SaltMix2P309, NotesSourcesAndVersions) {
  expectNotedSets(p309Melts(), RHO, {8326, 8327, 8328, 8329, 8330});
  expectNotedSets(p309Melts(), RES, {5638, 5639, 5640, 5641});
  expectMeasuredOn(p309Melts(), {{5642, RES, 80, true}});
  EXPECT_EQ("data for 80 NaI - 20 CC(NdI3)CC (mol %)", str(p309Melts().at(5642, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("data for 80 NaI - 20 CC(NdI3)CC (mol %), calculated as the reciprocal of the conductivity",
            str(p309Melts().at(5642, RES, LIQUID).getNote()));
  const std::string composition = str(p309Melts().at(5642, SIGMA, LIQUID).getComposition());
  for (const char* part : {"53.32 NaI", "46.68 CC(NdI3)CC (wt %)", "80 NaI", "20 CC(NdI3)CC (mol %)", "224.91"})
    EXPECT_NE(std::string::npos, composition.find(part)) << part << " in " << composition;
  expectExpansionFromDensity(p309Melts(), {DENSITIES.begin(), DENSITIES.end()});
  expectVersionsAndSources(p309Melts(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p309Melts());
}

// Every pair spans 1093 to 1196 K, whatever its density's range.
TEST(SaltMix2P309, EachSetKeepsItsOwnRange) {
  expectOneRange(p309Melts(), IODIDES, RES, 1093, 1196);
  expectOneRange(p309Melts(), IODIDES, SIGMA, 1093, 1196);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p309Melts(), {5638, 8326, 8327}, p, 1060, 1160);
    expectOneRange(p309Melts(), {5639}, p, 1040, 1180);
    expectOneRange(p309Melts(), {8328, 8329, 5640}, p, 1040, 1170);
    expectOneRange(p309Melts(), {8330}, p, 1060, 1170);
    expectOneRange(p309Melts(), {5641, 5642}, p, 1060, 1180);
  }
}

// 10 mol % NaI conducts 0.51 S/cm at 1100 K, 90 mol % 2.26 at 1196 K.
TEST(SaltMix2P309, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p309Melts(), {{8324, SIGMA, LIQUID, 1100, 50.9113408, 1e-6},
                                   {8324, RES, LIQUID, 1100, 1.96419891e-2, 1e-6},
                                   {8331, SIGMA, LIQUID, 1196, 226.182570, 1e-6},
                                   {5642, SIGMA, LIQUID, 1093, 164.937124, 1e-6},
                                   {8326, RHO, LIQUID, 1060, 3.9418187, 1e-7},
                                   {5642, RHO, LIQUID, 1180, 3.029954, 1e-7}});
}

// Sodium iodide lightens the melt and raises its conductance, the
// estimates running in line with the measured melts beside them.
TEST(SaltMix2P309, TheMeltsRunWithSodiumIodide) {
  expectRunsAlong(p309Melts(), DENSITIES, RHO, 1100, -1);
  expectRunsAlong(p309Melts(), IODIDES, SIGMA, 1150, 1);
}

// A cubic dL/L for every density; the mean coefficient printed to six
// decimals beside the estimated densities.
TEST(SaltMix2P309, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p309Melts(), DENSITIES, {});
  expectExpansionOfItsDensity(p309Melts(), DENSITIES);
  for (int p : {DLL, CTE, RES}) expectDecimals(p309Melts(), p, 8);
  expectDecimals(p309Melts(), RHO, 6);
  expectDecimals(p309Melts(), MTE, 8, {{8326, 6}, {8327, 6}, {8328, 6}, {8329, 6}, {8330, 6}});
}
