// zDefine2SaltMixP189: the potassium chloride - praseodymium(III) chloride
// melts, a separator and the first potassium chloride - rubidium bromide
// melts; its table of counts, the separator between the groups, notes and
// sources, the composition of the melts, values worked from the
// compilation's texts, ranges, the expansion and the digits of the texts,
// the lines fitted here along each group, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p189() {
  static const Mixtures m(189, 189, 53);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> PRCL3 = {6430, 7814, 4760, 7815, 4761, 7816, 4762};
const std::vector<long> RBBR = {7817, 6431, 7818, 6432, 7819, 6433, 7820};

}  // namespace

TEST(SaltMix2P189, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(189, {7, 7, 7, 7, 7, 7, 7, -1,
                          3, 3, 3, 3, 3, 3, 3});
  expectIds(p189(), joined({PRCL3, {-1}, RBBR}));
  expectHoldsAll(p189(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-",
                          "PS", "PS", "PS", "PS", "PS", "PS", "PS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p189());
  expectSeparatorBetween(p189().record(7), {"KCl", "PrCl3"}, {"KCl", "RbBr"});
  expectRisingFirstSalt(p189(), PRCL3);
  expectRisingFirstSalt(p189(), RBBR);
  expectNamesMarkedUp(p189());
}

// 70 sets: seven densities with their expansion, fourteen surface
// tensions and fourteen pairs.
TEST(SaltMix2P189, NotesSourcesAndVersions) {
  expectNotedSets(p189(), RHO, {6430, 7814, 7815, 7816});
  expectNotedSets(p189(), ST, {7814, 4760, 7815, 4761, 7816, 4762, 7817, 7818, 7819, 7820});
  expectNotedSets(p189(), RES, {6430, 4760, 4761, 4762, 6431});
  expectExpansionFromDensity(p189(), {PRCL3.begin(), PRCL3.end()});
  expectMeasuredOn(p189(), {});
  expectEutectics(p189(), {});
  expectVersionsAndSources(p189(), {{"878", 70}}, {{"1988", 70}});
  expectPairFits(p189(), {});
}

// Three chlorine atoms to a PrCl3: 75 KCl - 25 PrCl3 is 30 K, 60 Cl and
// 10 Pr in 100 atoms, and the Cl amount of the 56.9 and 91.1 mol % KCl
// melts 186.2 and 117.8 in 286.2 and 217.8 atoms.
TEST(SaltMix2P189, TheCompositionCountsEveryAtom) {
  const std::map<std::string, double> at = listBefore(str(p189().byId(7815).getComposition()), "(at %)");
  EXPECT_EQ((std::map<std::string, double>{{"K", 30}, {"Cl", 60}, {"Pr", 10}}), at);
  EXPECT_EQ((std::map<std::string, double>{{"KCl", 75}, {"PrCl3", 25}}),
            listBefore(str(p189().byId(7815).getComposition()), " (mol %)"));
  for (const auto& c : std::vector<std::pair<long, double>>{{6430, 186.2 / 286.2}, {4762, 117.8 / 217.8}})
    EXPECT_NEAR(100 * c.second, listBefore(str(p189().byId(c.first).getComposition()), "(at %)").at("Cl"), 0.006)
        << c.first;
}

TEST(SaltMix2P189, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p189(), {{6430, RHO, LIQUID, 1100, 2.39680199, 1e-9},
                              {6430, RES, LIQUID, 907, 0.0138586426, 1e-8},
                              {6430, SIGMA, LIQUID, 907, 72.1571388, 1e-8},
                              {6430, RES, LIQUID, 1235, 7.13701669e-3, 1e-8},
                              {6430, ST, LIQUID, 1150, 0.0907035, 1e-9},
                              {7817, RES, LIQUID, 1043, 7.35973260e-3, 1e-8},
                              {7817, SIGMA, LIQUID, 1123.16, 149.938514, 1e-8},
                              {7817, ST, LIQUID, 1100, 0.079516663, 1e-8}});
}

TEST(SaltMix2P189, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p189(), {6430, 7814, 4760, 7815}, p, 1076, 1273.16);
    expectOneRange(p189(), {4761}, p, 1073, 1273.16);
    expectOneRange(p189(), {7816, 4762}, p, 1073, 1231);
  }
  expectOneRange(p189(), {7817, 7818, 6432, 7819, 6433, 7820}, RES, 1043, 1123.16);
  expectRanges(
      p189(),
      {{6430, ST, 1093, 1213.16}, {6430, RES, 907, 1235},     {7814, ST, 1092, 1213.16}, {7814, SIGMA, 925, 1228.16},
       {4760, ST, 1092, 1213.16}, {4760, RES, 969, 1222},     {7815, ST, 1091, 1213.16}, {7815, RES, 1067, 1210},
       {4761, ST, 1091.1, 1212},  {4761, RES, 1073, 1218.16}, {7816, ST, 1104, 1211},    {7816, RES, 1083, 1232},
       {4762, ST, 1110, 1211},    {4762, SIGMA, 1087, 1240},  {7817, ST, 1030, 1204},    {6431, ST, 1060, 1220},
       {6431, SIGMA, 1043, 1124}, {7818, ST, 1057, 1227},     {6432, ST, 1050, 1240},    {7819, ST, 1050, 1230},
       {6433, ST, 1050, 1220},    {7820, ST, 1065, 1220}});
}

// dL/L of degree 4 for the 56.9, 62.2 and 75 mol % KCl melts, of degree 3
// for the others; the coefficient the cubic's derivative.
TEST(SaltMix2P189, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p189());
  expectExpansionDegrees(p189(), {{6430, 4}, {7814, 4}, {4760, 3}, {7815, 4}, {4761, 3}, {7816, 3}, {4762, 3}});
  expectQuarticWithItsOwnCoefficient(p189(), {6430, 7814, 7815}, 1.5e-7, 1.5e-7, 2e-6);
  for (int p : {RHO, MTE, ST}) expectDecimals(p189(), p, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p189(), p, 8);
}

// The lines fitted here for the praseodymium melts run straight with the
// mol % of KCl from the compilation's 56.9 mol % melt, those of the
// rubidium bromide melts from its 10 mol % melt.
TEST(SaltMix2P189, TheFittedLinesRunAlongEachGroup) {
  for (int p : {ST, RES}) {
    expectLinesAlongMolPercent(p189(), PRCL3, p);
    expectLinesAlongMolPercent(p189(), RBBR, p);
  }
}

// KCl makes the praseodymium melts lighter and both groups conduct better
// and hold a higher surface tension.
TEST(SaltMix2P189, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p189(), PRCL3, RHO, 1150, -1);
  expectRunsAlong(p189(), PRCL3, SIGMA, 1150, 1);
  expectRunsAlong(p189(), PRCL3, ST, 1150, 1);
  expectRunsAlong(p189(), RBBR, SIGMA, 1100, 1);
  expectRunsAlong(p189(), RBBR, ST, 1100, 1);
}
