// zDefine2SaltMixP274: the lithium carbonate - potassium carbonate melts
// from 40 to 95 mol % Li2CO3, closing the group the class before opens,
// and the lithium carbonate - sodium carbonate melts from 10 to 60 mol %,
// continued by the class after.  Its table of counts, the groups across
// both bounds, the names printed from a format, notes, sources and
// versions, ranges, the equimolar sodium carbonate melt's thermal
// conductivity in two phases, values worked from the quoted texts, the
// estimates from the neighbouring melts, the way the melts run with
// lithium carbonate and the expansion the survey computed from each
// density.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p274Melts() {
  static const Mixtures m(274, 274, 41);
  return m;
}

// With the class after, for the sodium carbonate melt estimated from the
// first melt of that class.
const Mixtures& withP275() {
  static const Mixtures m(274, 275, 41);
  return m;
}

// With the complex salts' carbonates before it, for the melt of 95 mol %
// estimated from molten Li2CO3 (unique ID 3538).
const Mixtures& withMoltenLithiumCarbonate() {
  static const Mixtures m(std::vector<std::string>{"zDefineSaltsMultiP04", "zDefine2SaltMixP274"}, 41);
  return m;
}

const std::vector<long> POTASSIUM = {18286, 18287, 18288, 18289, 18290, 18291, 18292, 18293, 18294, 18295, 18296};
const std::vector<long> SODIUM = {5379, 5380, 5381, 5382, 5383, 5384, 5385};
// The potassium carbonate melts the survey estimated its density,
// conductance and surface tension of from the neighbouring melts.
const std::vector<long> ESTIMATED = {18292, 18294, 18296};
const std::vector<long> MEASURED = {18286, 18287, 18288, 18289, 18290, 18291, 18293, 18295};

}  // namespace

TEST(SaltMix2P274, AppendsItsRecordsInOrder) {
  expectClassCounts(274, {7, 7, 8, 7, 4, 8, 8, 8, 8, 8, 8, -1, 8, 8, 8, 8, 10, 8, 8});
  expectIds(p274Melts(), joined({POTASSIUM, {-1}, SODIUM}));
  expectHoldsAll(p274Melts(), {"DPV", "DPS", "DPVS", "DPV", "D", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-",
                          "DPVS", "DPVS", "DPVS", "DPVS", "DKPVS", "DPVS", "DPVS"});
  // The separator closing the potassium carbonate melts repeats the text of
  // the one that opens them in the class before: the metaphosphates and
  // sodium carbonate, not potassium carbonate (the compilation's own).
  expectSeparatorsBetweenGroups(p274Melts(), {11});
  expectSeparatorNaming(p274Melts().record(11), {"LiPO3", "NaPO3", "Li2CO3", "Na2CO3", " P "});
  expectSeparatorLeavingOut(p274Melts().record(11), {"K2CO3", " K "});
  expectNoSetsOf(p274Melts(), {18290}, {RES, SIGMA, VIS, ST});
  expectNoSetsOf(p274Melts(), joined({POTASSIUM, SODIUM}), {VP});
}

// No separator at either bound: the potassium carbonate group opens in the
// class before (29 records once whole) and the sodium carbonate group
// closes in the class after.
TEST(SaltMix2P274, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(274, 29);
  expectEndsWithTheGroupAfter(274);
}

// The potassium carbonate melts' names are printed from their two mol %
// values, without decimals but for the 42.7 mol % eutectic.
TEST(SaltMix2P274, ThePotassiumCarbonateNamesArePrinted) {
  EXPECT_EQ("40 CC(Li2CO3)CC - 60 CC(K2CO3)CC (mol %)", str(p274Melts().record(0).getFullName()));
  EXPECT_EQ("42.7 CC(Li2CO3)CC - 57.3 CC(K2CO3)CC (mol %)", str(p274Melts().record(1).getFullName()));
  EXPECT_EQ("95 CC(Li2CO3)CC - 5 CC(K2CO3)CC (mol %)", str(p274Melts().record(10).getFullName()));
  EXPECT_EQ("CC(53.3 Li2CO3 - 46.7 Na2CO3)CC (mol %)", str(p274Melts().record(17).getFullName()));
  expectAtomsPer100Mol(p274Melts(), {{18287, {{"Li", 85.4}, {"C", 100}, {"O", 300}, {"K", 114.6}}},
                                {5384, {{"Li", 106.6}, {"C", 100}, {"O", 300}, {"Na", 93.4}}}});
}

// The survey notes its densities by the Archimedean technique and its
// viscosities by the oscillating sphere, or their estimate from the
// neighbouring melts; the correlations note only their estimates.
TEST(SaltMix2P274, NotesSourcesAndVersions) {
  expectNotedSets(p274Melts(), RHO, {ESTIMATED.begin(), ESTIMATED.end()}, {MEASURED.begin(), MEASURED.end()});
  expectNotedSets(p274Melts(), RES, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p274Melts(), VIS, {5384}, {18286, 18288, 18289, 18291, 18292, 18293, 18294, 18295, 18296});
  expectNotedSets(p274Melts(), ST, {18292, 18293, 18294, 18296, 5380, 5382, 5385});
  expectNotedSets(p274Melts(), TC, {});
  std::set<long> fromDensity(MEASURED.begin(), MEASURED.end());
  fromDensity.insert(SODIUM.begin(), SODIUM.end());
  expectExpansionFromDensity(p274Melts(), fromDensity);
  for (long uid : ESTIMATED)
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(estimated(), str(p274Melts().at(uid, p, LIQUID).getNote())) << uid << ", property " << p;
  expectMeasuredOn(p274Melts(), {});
  expectEutectics(p274Melts(), {{18287, 498}, {18290, 488}, {5384, 495.8}});
  const std::string article = str(p274Melts().at(5383, TC, LIQUID).getReference());
  EXPECT_EQ(article, str(p274Melts().at(5383, TC, SOLID).getReference()));
  expectVersionsAndSources(p274Melts(), {{"878", 76}, {"990", 63}},
                           {{"1988", 76}, {"1979 with its authors", 61}, {article, 2}});
}

// The equimolar sodium carbonate melt holds the thermal conductivity of
// its solid in three segments, meeting at 550 and 650 K, and of the melt
// above, phase 0 "solid" and phase 1 "liquid" side by side.
TEST(SaltMix2P274, TheEquimolarSodiumCarbonateMeltsThermalConductivity) {
  const BlockOfData& solid = p274Melts().at(5383, TC, SOLID);
  const BlockOfData& liquid = p274Melts().at(5383, TC, LIQUID);
  ASSERT_EQ(3, solid.getNumOfEqu());
  const double breaks[] = {400, 550, 650, 750};
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(breaks[k], solid.getTemperature(k)) << k;
  EXPECT_EQ(PhaseOrientationNames::SOLID_PHASE.text(), str(DataTest::phaseLabel(p274Melts().record(16), TC, SOLID)));
  EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), str(DataTest::phaseLabel(p274Melts().record(16), TC, LIQUID)));
  EXPECT_EQ(1, liquid.getNumOfEqu());
  EXPECT_EQ(800.0, low(liquid));
  EXPECT_EQ(1100.0, high(liquid));
  // 0.00897 W/(cm K) at 550 K and 0.00709 at 650 K from both sides; the
  // melt 0.0114 at 800 K.
  expectWorkedValues(p274Melts(), {{5383, TC, SOLID, 549.999, 8.97468e-3, 1e-5},
                              {5383, TC, SOLID, 550.001, 8.97468e-3, 1e-5},
                              {5383, TC, SOLID, 649.999, 7.09188e-3, 1e-5},
                              {5383, TC, SOLID, 650.001, 7.09188e-3, 1e-5},
                              {5383, TC, LIQUID, 800, 1.1369836e-2, 1e-6}});
}

// The ranges of one melt stand apart; the hundredths of a kelvin kept.
TEST(SaltMix2P274, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p274Melts(), {18286, 18289}, p, 890, 1150);
    expectOneRange(p274Melts(), {18293}, p, 990, 1170);
    expectOneRange(p274Melts(), {18296}, p, 1020, 1120);
    expectOneRange(p274Melts(), {5384}, p, 820, 1180);
  }
  expectOneRange(p274Melts(), {18286, 18288, 18289, 18291, 18292, 18293, 18294}, VIS, 973, 1173.15);
  expectOneRange(p274Melts(), {18292, 18293, 18294, 18295}, ST, 965, 1173.15);
  expectRanges(p274Melts(), {{18295, VIS, 1023, 1173.15}, {18296, VIS, 1023, 1173.15}, {18288, ST, 800, 1173.15},
                        {18287, ST, 840, 1080},      {18296, RES, 1133, 1153},     {5385, RES, 953, 1253.16},
                        {5385, SIGMA, 953, 1253.16}, {5379, VIS, 973, 1180},       {5385, ST, 862, 1076}});
}

TEST(SaltMix2P274, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p274Melts(), {{18286, RES, LIQUID, 1100, 4.979884e-3, 1e-6},
                              {18286, SIGMA, LIQUID, 1100, 200.8079, 1e-6},
                              {18296, VIS, LIQUID, 1100, 5.008e-3, 1e-3},
                              {18286, RHO, LIQUID, 1000, 1.9268, 1e-6},
                              {5383, VIS, LIQUID, 1000, 5.875808e-3, 1e-6}});
}

// The estimates from the neighbouring melts: lines whose coefficients are
// interpolated in mol % (the densities and surface tensions), Arrhenius
// lines through the interpolated logarithms at both ends of their ranges
// (the pairs, the 53.3 mol % sodium carbonate melt's viscosity, w = 0.33).
// The 95 mol % melt's come from 90 mol % and molten Li2CO3 (the next test).
TEST(SaltMix2P274, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p274Melts(), RHO, {{18292, 18291, 18293, 75, 70, 80}, {18294, 18293, 18295, 85, 80, 90}});
  expectInterpolatedLines(p274Melts(), ST,
                          {{18292, 18291, 18293, 75, 70, 80}, {18293, 18291, 18295, 80, 70, 90},
                           {18294, 18293, 18295, 85, 80, 90}, {5380, 5379, 5381, 20, 10, 30},
                           {5382, 5381, 5383, 40, 30, 50}});
  expectInterpolatedLines(withP275(), ST, {{5385, 5384, 5386, 60, 53.3, 70}});
  expectArrheniusBetween(p274Melts(), RES, {{18292, 18291, 18293, 0.5}, {18294, 18293, 18295, 0.5}});
  expectArrheniusBetween(p274Melts(), VIS, {{5384, 5383, 5385, 0.33}});
}

// The 95 mol % melt's density, surface tension and pair are estimated
// halfway between the 90 mol % melt and molten Li2CO3's own lines: a change
// to either neighbour or to the estimate parts them.
TEST(SaltMix2P274, NinetyFivePercentMeltLiesHalfwayToMoltenLithiumCarbonate) {
  const Mixtures& run = withMoltenLithiumCarbonate();
  expectInterpolatedLines(run, RHO, {{18296, 18295, 3538, 95, 90, 100}});
  expectInterpolatedLines(run, ST, {{18296, 18295, 3538, 95, 90, 100}});
  expectArrheniusBetween(run, RES, {{18296, 18295, 3538, 0.5}});
}

// The melts grow lighter and conduct better as lithium carbonate takes the
// place of its partner; the pairs of 40 and 42.7 mol % (and of 53.3 and
// 60 mol % with sodium carbonate) share their activation.
TEST(SaltMix2P274, TheMeltsRunWithLithiumCarbonate) {
  expectRunsAlong(p274Melts(), POTASSIUM, RHO, 1100, -1);
  expectRunsAlong(p274Melts(), SODIUM, RHO, 1150, -1);
  expectRunsAlong(p274Melts(), {18286, 18287, 18288, 18289, 18291, 18292, 18293, 18294, 18295, 18296}, SIGMA, 1150, 1);
  expectRunsAlong(p274Melts(), SODIUM, SIGMA, 1150, 1);
  expectRunsAlong(p274Melts(), {18291, 18292, 18293, 18294, 18295, 18296}, ST, 1100, 1);
  for (const std::pair<long, long>& shared : {std::pair<long, long>{18286, 18287}, {5384, 5385}}) {
    const auto a = powerTerms(p274Melts().at(shared.first, RES, LIQUID).getEquation(0));
    const auto b = powerTerms(p274Melts().at(shared.second, RES, LIQUID).getEquation(0));
    EXPECT_EQ(a.at(1), b.at(1)) << shared.first;
    EXPECT_NE(a.at(0), b.at(0)) << shared.first;
  }
}

// The survey's expansion: the density rule over eleven points for the
// measured densities and over six for the estimated ones, cubic dL/L and
// quadratic coefficients to nine decimals; the correlations' own for the
// sodium carbonate melts, a cubic dL/L to 30 mol % and a quartic from 40,
// whose coefficient is not its derivative, to eight.
TEST(SaltMix2P274, ExpansionFollowsEachDensity) {
  expectDensityRule(p274Melts(), MEASURED, 11);
  expectDensityRule(p274Melts(), ESTIMATED, 6);
  expectCubicsAndQuartics(p274Melts(), joined({POTASSIUM, {5379, 5380, 5381}}), {5382, 5383, 5384, 5385});
  expectExpansionWithinItsBounds(p274Melts());
  std::map<long, int> nine;
  for (long uid : POTASSIUM) nine[uid] = 9;
  for (int p : {RHO, ST}) expectDecimals(p274Melts(), p, 6, nine);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p274Melts(), p, 8, nine);
}
