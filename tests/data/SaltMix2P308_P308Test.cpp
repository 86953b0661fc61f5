// zDefine2SaltMixP308: the sodium fluoride - thorium fluoride melts from
// 60 mol % NaF, going on with the group the class before opens, and, each
// after a separator, the sodium fluoride melts with yttrium fluoride and
// with zirconium fluoride.  Its table of counts, its groups and
// separators, the atoms of each melt, notes, sources and versions, ranges
// kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p308Melts() {
  static const Mixtures m(308, 308, 83);
  return m;
}

const std::vector<long> THORIUM = {5628, 5629, 5630, 5631};
const std::vector<long> YTTRIUM = {5632, 5633, 5634, 5635, 5636};
// In the order the class appends them (not that of their IDs).
const std::vector<long> ZIRCONIUM = {8322, 8883, 8323, 6624, 6625, 6626};

}  // namespace

TEST(SaltMix2P308, AppendsItsRecordsInOrder) {
  expectClassCounts(308, {6, 6, 6, 6, -1, 6, 6, 6, 6, 6, -1, 3, 3, 2, 1, 1, 1});
  expectIds(p308Melts(), joined({THORIUM, {-1}, YTTRIUM, {-1}, ZIRCONIUM}));
  expectHoldsAll(p308Melts(), {"DP", "DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "DP", "-", "PV", "PV", "P", "S",
                               "S", "S"});
  expectSeparatorsBetweenGroups(p308Melts());
  expectNoSetsOf(p308Melts(), joined({THORIUM, YTTRIUM}), {VIS, ST, TC, VP});
  expectNoSetsOf(p308Melts(), ZIRCONIUM, {RHO, DLL, MTE, CTE, TC, VP});
  expectNoSetsOf(p308Melts(), {6624, 6625, 6626}, {RES, SIGMA, VIS});
}

// The class opens with a thorium fluoride melt; each separator names the
// elements and salts of the groups on either side of it.
TEST(SaltMix2P308, ItsGroupsAndSeparators) {
  expectOpensWithTheGroupBefore(308);
  expectSeparatorNaming(p308Melts().record(4), {"NaF", "ThF4", "YF3", " Th ", " Na ", " F ", " Y "});
  expectSeparatorNaming(p308Melts().record(10), {"NaF", "YF3", "ZrF4", " Y ", " Na ", " F ", " Zr "});
  expectSeparatorLeavingOut(p308Melts().record(4), {"ZrF4"});
  expectSeparatorLeavingOut(p308Melts().record(10), {"ThF4"});
}

// Each atom amount is the two salts' atoms added (F 4 per ThF4 and ZrF4, 3
// per YF3).
TEST(SaltMix2P308, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p308Melts(), {{5628, {{"Na", 60}, {"F", 220}, {"Th", 40}}},
                                     {5631, {{"Na", 88}, {"F", 136}, {"Th", 12}}},
                                     {5633, {{"Na", 68}, {"F", 164}, {"Y", 32}}},
                                     {5636, {{"Na", 90}, {"F", 120}, {"Y", 10}}},
                                     {8883, {{"Na", 53}, {"F", 241}, {"Zr", 47}}},
                                     {6626, {{"Na", 90}, {"F", 130}, {"Zr", 10}}}});
  EXPECT_NEAR(148.41, p308Melts().byId(5628).getMolecularWeight(), 0.01);
}

// Only the pair of 53 mol % NaF - ZrF4 is estimated from the melts beside
// it; no melt carries a melting point or a note of its own.
TEST(SaltMix2P308, NotesSourcesAndVersions) {
  expectNotedSets(p308Melts(), RHO, {});
  expectNotedSets(p308Melts(), RES, {8883});
  expectNotedSets(p308Melts(), VIS, {});
  expectNotedSets(p308Melts(), ST, {});
  EXPECT_EQ("estimated from neighboring compositions, calculated as the reciprocal of the conductivity",
            str(p308Melts().at(8883, RES, LIQUID).getNote()));
  EXPECT_EQ("estimated from neighboring compositions", str(p308Melts().at(8883, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("", str(p308Melts().at(8322, SIGMA, LIQUID).getNote()));
  expectExpansionFromDensity(p308Melts(), {THORIUM.begin(), THORIUM.end()});
  expectExpansionFromDensity(p308Melts(), {YTTRIUM.begin(), YTTRIUM.end()});
  expectVersionsAndSources(p308Melts(), {{"878", 65}}, {{"1988", 65}});
  expectLiquidIdentifiers(p308Melts());
  for (long i = 0; i < p308Melts().count(); ++i) {
    EXPECT_EQ(0.0, p308Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p308Melts().record(i).getMaterialNote())) << i;
  }
}

// Odd breakpoints stand as given (1073.16, 1173.16 and 1318.16 K, not .15);
// the 53 mol % pair ends at 1174 K.
TEST(SaltMix2P308, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p308Melts(), {5628, 5630}, p, 1125, 1350);
    expectOneRange(p308Melts(), {5633}, p, 1035, 1350);
    expectOneRange(p308Melts(), {5636}, p, 1215, 1350);
  }
  expectOneRange(p308Melts(), {5628, 5629, 5630}, SIGMA, 1080, 1270);
  expectOneRange(p308Melts(), {8322, 8323}, RES, 873, 1173.16);
  expectOneRange(p308Melts(), {8322, 8883}, VIS, 873, 1073.16);
  expectRanges(p308Melts(), {{5631, RES, 1180, 1270},
                             {5634, SIGMA, 980, 1340},
                             {5632, RHO, 1230, 1350},
                             {8883, SIGMA, 873, 1174},
                             {6624, ST, 1284, 1319},
                             {6625, ST, 1213, 1318.16},
                             {6626, ST, 1222, 1319}});
  EXPECT_EQ(1125.0, p308Melts().at(5628, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1005.0, p308Melts().at(5634, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p308Melts().at(5634, CTE, LIQUID).getRefTemperatureK());
}

// 60 mol % NaF - ThF4 conducts 1.38 S/cm at 1000 K; its expansion reaches
// 2.38 % at 1350 K.
TEST(SaltMix2P308, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p308Melts(), {{5628, RHO, LIQUID, 1350, 4.20195, 1e-7},
                                   {5628, RES, LIQUID, 1000, 7.2424111e-3, 1e-6},
                                   {5628, SIGMA, LIQUID, 1000, 138.075565, 1e-6},
                                   {5628, DLL, LIQUID, 1350, 0.023759010, 1e-6},
                                   {5628, MTE, LIQUID, 1350, 1.0559524e-4, 1e-6},
                                   {5628, CTE, LIQUID, 1350, 1.1068923e-4, 1e-6},
                                   {8322, VIS, LIQUID, 873, 2.6108859e-3, 1e-6},
                                   {6625, ST, LIQUID, 1318.16, 0.15537972, 1e-6},
                                   {6624, ST, LIQUID, 1284, 0.1486528, 1e-6}});
}

// Sodium fluoride lightens each melt and raises its conductance.
TEST(SaltMix2P308, TheMeltsRunWithSodiumFluoride) {
  expectRunsAlong(p308Melts(), THORIUM, RHO, 1200, -1);
  expectRunsAlong(p308Melts(), YTTRIUM, RHO, 1250, -1);
  expectRunsAlong(p308Melts(), THORIUM, SIGMA, 1200, 1);
  expectRunsAlong(p308Melts(), YTTRIUM, SIGMA, 1250, 1);
  expectRunsAlong(p308Melts(), {8322, 8883, 8323}, SIGMA, 1000, 1);
}

// 60 mol % NaF - ThF4 keeps the correlations' own expansion; the others'
// is derived here, quartics for the three widest yttrium fluoride ranges.
TEST(SaltMix2P308, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p308Melts(), {5628, 5629, 5630, 5631, 5632, 5636}, {5633, 5634, 5635});
  expectExpansionOfItsDensity(p308Melts(), joined({THORIUM, YTTRIUM}));
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p308Melts(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p308Melts(), p, 6);
}
