// zDefine2SaltMixP191: the last potassium chloride - tin(II) chloride
// melts, a separator, the potassium chloride - strontium chloride melts, a
// separator and the first potassium chloride - thorium(IV) chloride melts;
// its table of counts, the separators, notes and sources, the composition,
// values worked from the compilation's texts, ranges, the expansion and the
// digits of the texts, the lines fitted here along the strontium group,
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p191() {
  static const Mixtures m(191, 191, 41);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> SNCL2 = {7837, 7838};
const std::vector<long> SRCL2 = {7839, 4766, 7840, 4767, 7841, 4768, 7842, 4769, 7843};
const std::vector<long> THCL4 = {4770, 7844};
const std::vector<long> WITH_DENSITY = {4766, 7840, 4767, 7841, 4768, 7842, 4769, 4770, 7844};

}  // namespace

TEST(SaltMix2P191, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(191, {2, 2, -1,
                          3, 7, 7, 7, 7, 7, 7, 7, 3, -1,
                          6, 6});
  expectIds(p191(), joined({SNCL2, {-1}, SRCL2, {-1}, THCL4}));
  expectHoldsAll(p191(), {"P", "P", "-",
                          "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "PS", "-",
                          "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p191());
  expectSeparatorBetween(p191().record(2), {"KCl", "SnCl2"}, {"KCl", "SrCl2"});
  expectSeparatorBetween(p191().record(12), {"KCl", "SrCl2"}, {"KCl", "ThCl4"});
  for (const std::vector<long>& group : {SNCL2, SRCL2, THCL4}) expectRisingFirstSalt(p191(), group);
  expectNamesMarkedUp(p191());
}

TEST(SaltMix2P191, NotesSourcesAndVersions) {
  expectNotedSets(p191(), RHO, {7840, 7841, 7842, 7844});
  expectNotedSets(p191(), ST, {7839, 7840, 7841, 7842, 7843});
  expectNotedSets(p191(), RES, {4770});
  expectExpansionFromDensity(p191(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p191(), {});
  expectEutectics(p191(), {});
  expectVersionsAndSources(p191(), {{"878", 71}}, {{"1988", 71}});
  expectPairFits(p191(), {});
}

// Four chlorine atoms to a ThCl4, two to a SnCl2 or SrCl2: 17.4 KCl - 82.6
// ThCl4 is 17.4 K, 347.8 Cl and 82.6 Th in 447.8 atoms.
TEST(SaltMix2P191, TheCompositionCountsEveryAtom) {
  const std::map<std::string, double> at = listBefore(str(p191().byId(4770).getComposition()), "(at %)");
  EXPECT_NEAR(100 * 347.8 / 447.8, at.at("Cl"), 0.006);
  EXPECT_NEAR(100 * 82.6 / 447.8, at.at("Th"), 0.006);
  EXPECT_NEAR(100 * 150 / 250.0, listBefore(str(p191().byId(7837).getComposition()), "(at %)").at("Cl"), 0.006);
  EXPECT_NEAR(100 * 110 / 210.0, listBefore(str(p191().byId(7843).getComposition()), "(at %)").at("Cl"), 0.006);
}

TEST(SaltMix2P191, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p191(), {{7837, RES, LIQUID, 573, 0.0212142221, 1e-8},
                              {7837, SIGMA, LIQUID, 623.16, 64.4890138, 1e-8},
                              {4766, RHO, LIQUID, 1150, 2.485, 1e-9},
                              {4766, ST, LIQUID, 1150, 0.134425, 1e-9},
                              {4766, RES, LIQUID, 1023, 7.31293295e-3, 1e-8},
                              {4766, SIGMA, LIQUID, 1273.16, 209.569413, 1e-8},
                              {4770, RHO, LIQUID, 1100, 3.079, 1e-9},
                              {4770, DLL, LIQUID, 1123.16, 0.0142581658, 1e-8}});
}

// The 52 mol % KCl - SnCl2 melt keeps its neighbour's line, two mol % away.
TEST(SaltMix2P191, TheTinChlorideMeltsShareOneLine) {
  expectOneRange(p191(), SNCL2, RES, 573, 623.16);
  EXPECT_EQ(str(p191().at(7837, RES, LIQUID).getEquation(0)), str(p191().at(7838, RES, LIQUID).getEquation(0)));
}

TEST(SaltMix2P191, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p191(), {4766, 7840, 4767}, p, 1090, 1270);
    expectOneRange(p191(), {7841, 4768}, p, 1100, 1260);
    expectOneRange(p191(), THCL4, p, 1008, 1123.16);
  }
  expectOneRange(p191(), {4767, 7841, 4768, 7842, 4769, 7843}, RES, 923, 1273.16);
  expectOneRange(p191(), {4767, 7841, 4768}, ST, 1010, 1300);
  expectRanges(p191(), {{7839, ST, 1094, 1304},
                        {7839, RES, 1098, 1273.16},
                        {4766, ST, 1030, 1300},
                        {4766, SIGMA, 1023, 1273.16},
                        {7840, ST, 1020, 1300},
                        {7840, RES, 948, 1273.16},
                        {7842, RHO, 1100, 1230},
                        {7842, ST, 1010, 1306},
                        {4769, CTE, 1080, 1230},
                        {4769, ST, 1010, 1310},
                        {7843, ST, 1045, 1300},
                        {4770, RES, 1003, 1138.16},
                        {7844, SIGMA, 973, 1124}});
}

// dL/L a cubic but for the 17.4 mol % ThCl4 melt's quartic, whose mean
// coefficient and coefficient are worked out here.
TEST(SaltMix2P191, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p191());
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[4770] = 4;
  expectExpansionDegrees(p191(), degrees);
  expectQuarticWithItsOwnCoefficient(p191(), {4770}, 1.5e-7, 1.5e-7, 2e-6);
  // The 20 mol % KCl - SrCl2 melt's mean coefficient printed to nine digits.
  for (int p : {RHO, ST}) expectDecimals(p191(), p, 6);
  expectDecimals(p191(), MTE, 6, {{4766, 8}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p191(), p, 8);
}

// The strontium melts' surface tensions and lines of ln resistivity run
// straight with the mol % of KCl through the compilation's 20 mol % melt.
TEST(SaltMix2P191, TheFittedLinesRunAlongTheStrontiumGroup) {
  for (int p : {ST, RES}) expectLinesAlongMolPercent(p191(), SRCL2, p);
}

// KCl makes the strontium and thorium melts lighter and better conducting,
// and the strontium melts' surface tension lower.
TEST(SaltMix2P191, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p191(), {4766, 7840, 4767, 7841, 4768, 7842, 4769}, RHO, 1150, -1);
  expectRunsAlong(p191(), SRCL2, SIGMA, 1150, 1);
  expectRunsAlong(p191(), SRCL2, ST, 1150, -1);
  expectRunsAlong(p191(), THCL4, RHO, 1100, -1);
  expectRunsAlong(p191(), THCL4, SIGMA, 1100, 1);
}
