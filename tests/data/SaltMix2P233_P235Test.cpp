// zDefine2SaltMixP235: the potassium carbonate - lithium carbonate melts at
// 80 and 90 mol % K2CO3, closing the group of the class before, the
// potassium carbonate - lithium sulfate and - sodium chloride melts, whose
// names are printed from their mol %, and the potassium carbonate - sodium
// carbonate melts, whose group the class after goes on with.  Its table of
// counts, the groups across the classes' bounds, the printed names, notes,
// sources and versions, ranges, values worked from the texts, the
// expansion derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p235() {
  static const Mixtures m(235, 235, 17);
  return m;
}

const std::vector<long> LITHIUM = {7955, 6487};
const std::vector<long> SULFATE = {18362, 18363, 18364, 18365, 18366, 18367, 18368, 18369, 18370};
// In order of their K2CO3 content, their unique IDs falling.
const std::vector<long> CHLORIDE = {18353, 18352, 18351, 18350, 18349, 18348, 18347, 18346, 18345};
const std::vector<long> SODIUM = {7959, 7960, 6489, 7961, 7962};

std::vector<long> all() { return joined({LITHIUM, SULFATE, CHLORIDE, SODIUM}); }

}  // namespace

TEST(SaltMix2P235, AppendsItsRecordsInOrder) {
  expectClassCounts(235, {8, 8, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 8, 8, 8, 8, 8});
  expectIds(p235(), joined({LITHIUM, {-1}, SULFATE, {-1}, CHLORIDE, {-1}, SODIUM}));
  // The separators before the chloride melts and before the sodium
  // carbonate melts carry one text, which names the carbonates of the
  // groups around the latter: the compilation's own.
  expectSeparatorsBetweenGroups(p235(), {12, 22});
  EXPECT_EQ(str(p235().record(12).getElementFamily()), str(p235().record(22).getElementFamily()));
  expectNoSetsOf(p235(), all(), {TC, SH, TD});
  expectNoSetsOf(p235(), joined({SULFATE, CHLORIDE}), {RES, SIGMA, VIS, ST});
}

// The lithium carbonate group goes on from the class before and the sodium
// carbonate group in the class after, with no separator between the
// classes; the sulfate melts grow lighter as K2CO3 takes the place of
// Li2SO4, the chloride and sodium carbonate melts conduct less well.
TEST(SaltMix2P235, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(235);
  expectEndsWithTheGroupAfter(235);
  expectRunsAlongFromTheClassBefore(235, {6485, 7953, 7954, 6486, 7955, 6487}, RES, 1100, 1);
  expectRunsAlong(p235(), SULFATE, RHO, 1150, -1);
  expectRunsAlong(p235(), CHLORIDE, RHO, 1050, 1);
  expectRunsAlong(p235(), SODIUM, RES, 1150, 1);
  expectRunsAlong(p235(), SODIUM, ST, 1120, -1);
}

// The sulfate and chloride melts' names are printed from their two mol %:
// each formula marked on its own, NaCl unmarked, the K2CO3 content the
// difference of the NaCl content from 100, with two decimals but at
// 74.3 mol % NaCl with one.
TEST(SaltMix2P235, TheirNamesArePrintedFromTheirContents) {
  for (long uid : joined({SULFATE, CHLORIDE})) {
    const std::string name = str(p235().byId(uid).getFullName());
    EXPECT_NE(std::string::npos, name.find(" CC(K2CO3)CC - ")) << name;
    EXPECT_EQ(std::string::npos, name.find("CC(NaCl)CC")) << name;
  }
  EXPECT_EQ("50 CC(K2CO3)CC - 50 CC(Li2SO4)CC (mol %)", str(p235().byId(18366).getFullName()));
  EXPECT_EQ("9.56 CC(K2CO3)CC - 90.44 NaCl (mol %)", str(p235().byId(18353).getFullName()));
  EXPECT_EQ("25.7 CC(K2CO3)CC - 74.3 NaCl (mol %)", str(p235().byId(18350).getFullName()));
  EXPECT_EQ("21.99 CC(K2CO3)CC - 78.01 NaCl (mol %)", str(p235().byId(18351).getFullName()));
  double before = 0;
  for (long uid : CHLORIDE) {
    const double x = saltsOf(str(p235().byId(uid).getFullName())).at(0).molPercent;
    EXPECT_GT(x, before) << uid;
    before = x;
  }
}

// The densities of the sulfate, chloride and sodium carbonate melts are
// measured by the Archimedean technique, their expansion calculated from
// them alone; the estimates of the correlations are noted so.
TEST(SaltMix2P235, NotesSourcesAndVersions) {
  expectEutectics(p235(), {});
  const std::set<long> archimedean = {SULFATE.begin(), SULFATE.end()};
  std::set<long> measured = archimedean;
  measured.insert(CHLORIDE.begin(), CHLORIDE.end());
  measured.insert(SODIUM.begin(), SODIUM.end());
  expectNotedSets(p235(), RHO, {}, measured);
  for (long uid : measured) EXPECT_EQ("Archimedean technique", str(p235().at(uid, RHO, LIQUID).getNote())) << uid;
  const std::vector<long> materials = all();
  expectExpansionFromDensity(p235(), {materials.begin(), materials.end()});
  expectNotedSets(p235(), VIS, {7959, 6489});
  expectNotedSets(p235(), ST, {7955, 7959, 7960, 7961, 7962});
  expectNotedSets(p235(), RES, {6489});
  expectMeasuredOn(p235(), {});
  const std::string survey1979 = ReferencesSalts::NSRDS_61_PT_2_1979.text();
  expectVersionsAndSources(
      p235(), {{"878", 27}, {"980", 8}, {"990", 93}},
      {{"1988", 27},
       {ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_1_1980.text(), 8},
       {"1981", 72},
       {"1979 with its authors", 20},
       {survey1979 + NoteAndReference::getReferenceSeparator().text() + ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(),
        1}});
  expectLiquidIdentifiers(p235());
}

TEST(SaltMix2P235, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p235(), {18363}, p, 770, 1220);
  EXPECT_EQ(770.0, p235().at(18363, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(770.0, p235().at(18363, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p235().at(18363, CTE, LIQUID).getRefTemperatureK());
  expectRanges(p235(), {{7955, RES, 972, 1166},
                        {7955, VIS, 1023, 1173.16},
                        {6487, ST, 1114, 1173.16},
                        {18370, RHO, 1120, 1220},
                        {18345, DLL, 1000, 1100},
                        {7959, VIS, 1134, 1173},
                        {7959, ST, 1110, 1248.16},
                        {6489, RES, 1078, 1230},
                        {7962, ST, 1007, 1148.16}});
}

TEST(SaltMix2P235, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p235(), {{7955, RHO, LIQUID, 1050, 1.933775, 1e-9},
                              {18353, RHO, LIQUID, 1000, 1.6658, 1e-9},
                              {7959, ST, LIQUID, 1110, 0.20560, 1e-4},
                              {6489, ST, LIQUID, 1200, 0.189582, 1e-5}});
}

// The expansion keeps to each density: dL/L within 3.3e-7 of the
// cube-root relation, the mean coefficient within 1e-4 of dL/L / (T - x0)
// (the correlations' and compilations' own texts within 2e-7 and 3e-5;
// the density supplied for 20 mol % K2CO3 - Li2SO4 spans 450 K, over which
// its cubic and the least-squares mean coefficient keep to 2.3e-7 and
// 7e-5), every coefficient the cubic's derivative to the digits printed
// (that of 80 mol % K2CO3 - Li2CO3 printed one unit lower in its last
// digit).
TEST(SaltMix2P235, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p235(), 3.3e-7, 1e-4);
  expectExpansionWithinComputedBounds(p235(), all(), 3.3e-7, 1e-6);
  expectCubicsAndQuartics(p235(), all(), {});
  expectPairFits(p235(), {});
  for (int p : {RHO, DLL, MTE, CTE}) expectDecimals(p235(), p, 9);
  expectDecimals(p235(), RES, 8);
  expectDecimals(p235(), VIS, 8, {{7959, 9}});
  expectDecimals(p235(), ST, 6);
}
