// zDefine2SaltMixP179: the potassium chloride - magnesium chloride melts
// from 57.8 to 76 mol % KCl inside their group, the last of them one of
// the later revision; its table of counts, the group that runs on from the
// class before, notes, sources and versions, the sets measured on
// neighbouring melts, values worked from the texts, ranges, the expansion
// and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p179() {
  static const Mixtures m(179, 179, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> MGCL2 = {4696, 6406, 7784, 8781, 6407, 4697, 7785, 6408, 4698, 18324};
// The melt the later revision added, its texts printed with ten digits.
constexpr long REVISED = 18324;

}  // namespace

TEST(SaltMix2P179, AppendsItsRecordsInOrder) {
  expectClassCounts(179, {8, 9, 8, 9, 11, 8, 8, 10, 9, 9});
  expectIds(p179(), MGCL2);
  expectHoldsAll(p179(), {"DPVS", "DPVQS", "DPVS", "DKPVS", "DPVQS", "DPVS", "DPVS", "DKPVQS", "DKPVS", "DKPVS"});
}

// No separator between the classes: the group goes on from the 56.1 mol %
// KCl melt of the class before, growing lighter.
TEST(SaltMix2P179, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(179, 8780);
  expectRisingFirstSalt(p179(), MGCL2);
  expectRunsAlong(Mixtures(178, 179), joined({{8780}, MGCL2}), RHO, 1100, -1);
}

TEST(SaltMix2P179, NotesSourcesAndVersions) {
  expectNotedSets(p179(), RHO, {6406, 7784, 8781, 6407, 7785, 6408, REVISED});
  expectNotedSets(p179(), RES, {4696, 8781, 4697, 6408, REVISED});
  expectNotedSets(p179(), TC, {}, {4698, REVISED});
  expectNotedSets(p179(), ST, {4696, 7784, 8781, 4697, 7785, 4698, REVISED});
  expectNotedSets(p179(), VIS, {4696, 6406, 7784, 6407, 4697, 7785, 6408, REVISED});
  expectMeasuredOn(p179(), {{6406, RES, 60.1, true},
                            {6406, VP, 60.6, false},
                            {8781, TC, 66, false},
                            {6407, RES, 66, true},
                            {6407, VP, 66, false},
                            {6408, TC, 71, false},
                            {6408, VP, 69.5, false},
                            {4698, RES, 75.5, true},
                            {4698, VIS, 74.9, true},
                            {6407, HCAP, 66.6, false},
                            {6407, SPH, 66.6, false}});
  expect1981Sets(p179(), {8781, 6408, 4698, REVISED}, {6406, 6407, 6408});
  expect1981HeatCapacities(p179(), {6407});
  expectEutectics(p179(), {{7784, 435}, {6408, 435}});
  expectVersionsAndSources(p179(), {{"878", 72}, {"990", 17}}, {{"1988", 80}, {"1981", 9}});
}

// The vapour pressure of 66.9 mol % KCl is measured on the melt its pair
// is.
TEST(SaltMix2P179, TheVapourPressureSharesThePairsMelt) {
  EXPECT_EQ(str(p179().at(6407, RES, LIQUID).getComposition()), str(p179().at(6407, VP, LIQUID).getComposition()));
}

// The melt of the later revision: every set of its version, the expansion
// noted as calculated from the estimated density.
TEST(SaltMix2P179, TheRevisedMeltCarriesItsVersionOnEverySet) { expectRevisedMelt(p179(), REVISED); }

TEST(SaltMix2P179, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p179(), {{4696, RES, LIQUID, 900, 9.640944e-3, 1e-6},
                              {4696, SIGMA, LIQUID, 1000, 126.40581, 1e-6},
                              {4696, RHO, LIQUID, 1030, 1.5670397, 1e-7},
                              {4696, ST, LIQUID, 1030, 0.0794008, 1e-6},
                              {4696, VIS, LIQUID, 1000, 1.218307e-3, 1e-6},
                              // Per gram of 66.9 mol % KCl (81.38946 g/mol), not of the 66.6 it was measured on.
                              {6407, HCAP, LIQUID, 650, 18.7, 1e-9},
                              {6407, SPH, LIQUID, 650, 18.7 / 81.38946, 1e-9}});
}

TEST(SaltMix2P179, EachSetKeepsItsOwnRange) {
  expectOneRange(p179(), MGCL2, RES, 830, 1020);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p179(), {4696, 6406, 7784, 8781, 6407}, p, 1030, 1140);
    expectOneRange(p179(), {7785, 6408, 4698}, p, 1050, 1120);
  }
  expectOneRange(p179(), {6407, 6408}, VP, 1316, 1425);
  expectRanges(p179(), {{4697, RHO, 1030, 1150},
                        {REVISED, MTE, 1080, 1120},
                        {8781, TC, 725, 765},
                        {6408, TC, 740, 780},
                        {4698, TC, 830, 860},
                        {REVISED, TC, 850, 870},
                        {6406, VP, 1313, 1424},
                        {4696, ST, 1030, 1138.16},
                        {4697, ST, 1013.3, 1132.5},
                        {4698, ST, 1020.9, 1130.7},
                        {6408, ST, 993, 1125},
                        {4696, VIS, 902, 1058.16},
                        {6407, VIS, 904, 1053.16},
                        {4697, VIS, 902, 1043.16},
                        {REVISED, VIS, 915, 1080},
                        {6407, HCAP, 608, 700},
                        {6407, SPH, 608, 700}});
  expect1981SetsOutsideTheDensityRanges(p179());
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; the revised melt's texts to ten digits, the others'
// mean coefficient to seven where the density is estimated.
TEST(SaltMix2P179, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p179(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p179(), MGCL2, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  std::vector<long> others;
  for (long uid : MGCL2) {
    degrees[uid] = 3;
    if (uid != REVISED) others.push_back(uid);
  }
  expectExpansionDegrees(p179(), degrees);
  expectMeanCoefficientDigits(p179(), others);
  expectDecimals(p179(), MTE, 6, {{4696, 8}, {4697, 8}, {4698, 8}, {REVISED, 9}});
  for (int p : {RHO}) expectDecimals(p179(), p, 6, {{REVISED, 9}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p179(), p, 8, {{REVISED, 9}});
  expectDecimals(p179(), ST, 6, {{REVISED, 9}});
  for (int p : {TC, VP, HCAP, SPH}) expectDecimals(p179(), p, 9);
}

// KCl makes the melts lighter, more fluid and better conducting, raises
// their surface tension (on from the class before), and they conduct heat
// less well.
TEST(SaltMix2P179, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p179(), MGCL2, RHO, 1100, -1);
  expectRunsAlong(p179(), MGCL2, SIGMA, 1000, 1);
  expectRunsAlong(Mixtures(178, 179), joined({{8780}, MGCL2}), ST, 1070, 1);
  expectRunsAlong(Mixtures(178, 179), joined({{8780}, MGCL2}), VIS, 1000, -1);
  for (size_t i = 1; i < 4; ++i) {
    const std::vector<long> tc = {8781, 6408, 4698, REVISED};
    const BlockOfData &before = p179().at(tc[i - 1], TC, LIQUID), &d = p179().at(tc[i], TC, LIQUID);
    EXPECT_GT(valueAt(before, TC, (low(before) + high(before)) / 2), valueAt(d, TC, (low(d) + high(d)) / 2)) << tc[i];
  }
}
