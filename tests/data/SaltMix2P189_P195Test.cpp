// zDefine2SaltMixP195: potassium chloride - zinc chloride melts from 5.72
// to 20.8 mol % KCl, going on with the group the class before opens; its
// table of counts, notes and sources, the sets measured on neighbouring
// melts, the composition, values worked from the compilation's texts
// (those its data sheet gives), ranges, the expansion and the digits of
// the texts, the lines fitted here along the group, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p195() {
  static const Mixtures m(195, 195, 71);
  return m;
}

// In order of their KCl content.
const std::vector<long> ZNCL2 = {7859, 8799, 4789, 7860, 4790, 6438, 8800, 4791, 6439, 7856};
// The viscosities fitted here between molten ZnCl2 and the 20 mol % KCl line.
const std::vector<long> VISCOUS = {8799, 4789, 7860, 4790, 6438, 8800, 4791};

}  // namespace

// 8799 and 8800 hold no pair, 7859 no viscosity.
TEST(SaltMix2P195, AppendsItsRecordsInOrder) {
  expectClassCounts(195, {7, 6, 8, 8, 8, 8, 6, 8, 8, 8});
  expectIds(p195(), ZNCL2);
  expectHoldsAll(p195(), {"DPS", "DVS", "DPVS", "DPVS", "DPVS", "DPVS", "DVS", "DPVS", "DPVS", "DPVS"});
  expectRisingFirstSalt(p195(), ZNCL2);
  expectNamesMarkedUp(p195());
  expectGroupRunsOnFrom(195, 4788);
}

// 75 sets: ten densities with their expansion, ten surface tensions, nine
// viscosities and eight pairs, seven of them ln-y polynomials.
TEST(SaltMix2P195, NotesSourcesAndVersions) {
  expectNotedSets(p195(), RHO, {7859, 8799, 7860, 6438, 8800, 6439, 7856});
  expectNotedSets(p195(), ST, {7859, 8799, 7860, 4790, 8800, 4791, 7856});
  expectNotedSets(p195(), RES, {4789, 4790, 6438, 4791, 6439});
  expectNotedSets(p195(), VIS, {4789, 7860, 4790, 6438, 4791, 7856});
  expectExpansionFromDensity(p195(), std::set<long>(ZNCL2.begin(), ZNCL2.end()));
  expectMeasuredOn(p195(), {{4789, ST, 6.7, true}, {6439, VIS, 20, true}});
  expectEutectics(p195(), {});
  expectVersionsAndSources(p195(), {{"878", 75}}, {{"1988", 75}});
  std::map<long, std::pair<int, int>> lnY;
  for (const auto& d : std::map<long, int>{{7859, 6}, {4789, 5}, {7860, 5}, {4790, 4}, {6438, 4}, {4791, 4}, {6439, 4}})
    lnY[d.first] = {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.second};
  expectPairFits(p195(), lnY);
}

// Two chlorine atoms to a ZnCl2: 5.72 KCl - 94.28 ZnCl2 is 194.28 Cl in
// 294.28 atoms; the melt 4789's surface tension was measured on holds
// 193.3 Cl in 293.3.
TEST(SaltMix2P195, TheCompositionCountsEveryAtom) {
  EXPECT_NEAR(100 * 194.28 / 294.28, atomPercent(p195().byId(7859).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 193.3 / 293.3, atomPercent(p195().at(4789, ST, LIQUID).getComposition(), "Cl"), 0.006);
  EXPECT_NEAR(100 * 180 / 280.0, atomPercent(p195().at(6439, VIS, LIQUID).getComposition(), "Cl"), 0.006);
}

// The 5.72 mol % melt: 2.4935691 g/cm3 at 600 K, 0.5645 ohm-m
// at 610 K and 0.03505 at 850 K; 0.08354 ohm-m for 7856 at 590 K.
TEST(SaltMix2P195, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p195(), {{7859, RHO, LIQUID, 600, 2.4935691, 1e-7},
                              {7859, RES, LIQUID, 610, 0.5645, 1e-3},
                              {7859, RES, LIQUID, 850, 0.03505, 1e-3},
                              {7859, SIGMA, LIQUID, 610, 1.772, 1e-3},
                              {7859, SIGMA, LIQUID, 850, 28.53, 1e-3},
                              {7856, RES, LIQUID, 590, 0.08354, 1e-3},
                              {7856, SIGMA, LIQUID, 590, 11.97, 1e-3}});
}

TEST(SaltMix2P195, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p195(), {7859, 8799, 4789, 7860}, p, 600, 760);
    expectOneRange(p195(), {4790}, p, 600, 780);
    expectOneRange(p195(), {6438, 8800}, p, 600, 740);
    expectOneRange(p195(), {4791, 6439, 7856}, p, 580, 740);
  }
  expectOneRange(p195(), {7859, 4789}, RES, 610, 850);
  expectOneRange(p195(), {7860, 7856}, RES, 590, 870);
  expectOneRange(p195(), {4790, 6438, 4791, 6439}, SIGMA, 610, 870);
  expectRanges(p195(), {{7859, ST, 614, 968.16},
                        {8799, ST, 619, 971},
                        {4789, ST, 625, 973.16},
                        {7860, ST, 606, 975},
                        {4790, ST, 600, 973.16},
                        {6438, ST, 568, 973.16},
                        {8800, ST, 571, 979},
                        {4791, ST, 580, 993.16},
                        {6439, ST, 592, 1011},
                        {7856, ST, 590, 1013.16},
                        {8799, VIS, 588, 776},
                        {4789, VIS, 588, 775},
                        {7860, VIS, 583, 763.16},
                        {4790, VIS, 582, 760},
                        {6438, VIS, 575, 743.16},
                        {8800, VIS, 574, 740},
                        {4791, VIS, 571, 715},
                        {6439, VIS, 565, 673.16},
                        {7856, VIS, 566, 673.16}});
}

// Every dL/L a cubic, the coefficient its derivative.
TEST(SaltMix2P195, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p195());
  std::map<long, int> degrees;
  for (long uid : ZNCL2) degrees[uid] = 3;
  expectExpansionDegrees(p195(), degrees);
  expectDecimals(p195(), RHO, 6, {{7859, 8}});
  for (int p : {MTE, ST}) expectDecimals(p195(), p, 6);
  for (int p : {DLL, CTE, VIS}) expectDecimals(p195(), p, 8);
}

// The densities fitted here run straight with the mol % of KCl from the
// 5.72 mol % melt's, the surface tensions likewise, the viscosities from
// molten ZnCl2's line to the one measured on 20 mol % KCl.
TEST(SaltMix2P195, TheFittedLinesRunAlongTheGroup) {
  expectLinesAlongMolPercent(p195(), ZNCL2, RHO);
  expectLinesAlongMolPercent(p195(), {7859, 8799, 7860, 4790, 6438, 8800, 4791, 6439, 7856}, ST);
  expectLinesAlongMolPercent(p195(), VISCOUS, VIS);
}

// KCl makes the melts lighter and more fluid and raises their surface
// tension towards molten KCl's.
TEST(SaltMix2P195, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p195(), ZNCL2, RHO, 620, -1);
  expectRunsAlong(p195(), {8799, 4789, 7860, 4790, 6438, 8800, 4791, 6439, 7856}, VIS, 620, -1);
  expectRunsAlong(p195(), {7859, 8799, 7860, 4790, 6438, 8800, 4791, 6439, 7856}, ST, 700, 1);
}
