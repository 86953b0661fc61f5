// zDefine2SaltMixP246: the lanthanum chloride - lithium chloride melt at
// 88.6 mol % LaCl3 that closes the group of the class before, and after a
// separator the lanthanum chloride - sodium chloride melts from 4.99 to
// 70.22 mol % LaCl3, whose group the class after goes on with.  Its table
// of counts, the groups across the classes' bounds, its separator, notes,
// sources and identifiers, the surface tension measured on a neighbouring
// melt, ranges, the values worked from the quoted texts, the estimates
// between their neighbours and the expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p246() {
  static const Mixtures m(246, 246, 29);
  return m;
}

// The sodium chloride group in order of its LaCl3 content; the estimated
// melts of 25 and 40 mol % take IDs of their own series.
const std::vector<long> SODIUM = {5189, 5190, 5191, 6532, 5192, 6533, 5193, 5194, 5195};

}  // namespace

TEST(SaltMix2P246, AppendsItsRecordsInOrder) {
  expectClassCounts(246, {7, -1, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p246(), joined({{5188, -1}, SODIUM}));
  std::vector<std::string> holds = {"DPV", "-"};
  holds.insert(holds.end(), SODIUM.size(), "DPS");
  expectHoldsAll(p246(), holds);
  expectNoSetsOf(p246(), SODIUM, {VIS, VP, TC});
  expectSeparatorsBetweenGroups(p246());
  expectNoSetsOf(p246(), {5188}, {ST, VP, TC});
}

// The lithium chloride group goes on from the class before and the sodium
// chloride group in the class after, with no separator at either bound;
// the class's separator names both series' salts.
TEST(SaltMix2P246, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(246);
  expectEndsWithTheGroupAfter(246);
  expectSeparatorNaming(p246().record(1), {"LaCl3", "LiCl", "NaCl", " Li ", " Na "});
}

// The estimates: the densities of 25 and 40 mol %, the conductance pairs
// of 88.6 mol % (lithium), 25 and 40 mol %, the viscosity, and the surface
// tensions between the measured ones; those of 55.02 and 70.22 mol % name
// the melt they were measured on, that of 13.17 mol % carries its
// composition too.
TEST(SaltMix2P246, NotesSourcesAndVersions) {
  expectNotedSets(p246(), RHO, {6532, 6533});
  expectNotedSets(p246(), RES, {5188, 6532, 6533});
  expectNotedSets(p246(), VIS, {5188});
  expectNotedSets(p246(), ST, {5189, 5191, 5192, 5193}, {5194, 5195});
  const std::vector<long> all = joined({{5188}, SODIUM});
  expectExpansionFromDensity(p246(), {all.begin(), all.end()});
  expectMeasuredOn(p246(), {{5190, ST, 12.5, true}});
  expectEutectics(p246(), {});
  expectVersionsAndSources(p246(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p246());
}

// The notes of the two melts measured on alone name them, no composition.
TEST(SaltMix2P246, TheMeasuredMeltsAreNamed) {
  EXPECT_NE(std::string::npos, str(p246().at(5194, ST, LIQUID).getNote()).find("55 CC(LaCl3)CC - 45 NaCl"));
  EXPECT_NE(std::string::npos, str(p246().at(5195, ST, LIQUID).getNote()).find("70 CC(LaCl3)CC - 30 NaCl"));
}

// Each set keeps its own range, the viscosity's ending at 1213.16 K; the
// values the correlations give the melts.
TEST(SaltMix2P246, TheQuotedMeltKeepsItsRangesAndValues) {
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p246(), {{5188, p, 1080, 1170}});
  expectRanges(p246(), {{5188, RES, 1106, 1220}, {5188, SIGMA, 1106, 1220}, {5188, VIS, 1114, 1213.16}});
  expectWorkedValues(p246(), {{5188, RHO, LIQUID, 1100, 3.0929, 1e-6},
                              {5188, SIGMA, LIQUID, 1150, 145.1776, 1e-5},
                              {5188, VIS, LIQUID, 1114, 6.345318e-03, 1e-5},
                              {5190, DLL, LIQUID, 1273.16, 0.0138567, 1e-5},
                              {5190, ST, LIQUID, 1200, 0.1051, 1e-6},
                              {5194, ST, LIQUID, 1200, 0.10672, 1e-6},
                              {5195, ST, LIQUID, 1200, 0.10758, 1e-6}});
}

// The sodium chloride melts' sets on their own ranges: the conductance of
// 13.17 mol % begins 90 K below its density, every surface tension ends at
// 1248.16 K.
TEST(SaltMix2P246, TheSodiumChlorideMeltsKeepTheirRanges) {
  const std::vector<Range> densities = {{5189, RHO, 1106, 1271},    {5190, RHO, 1180, 1273.16},
                                        {5191, RHO, 1088, 1263.16}, {6532, RHO, 1154, 1263.16},
                                        {5192, RHO, 1154, 1279},    {6533, RHO, 1154, 1251},
                                        {5193, RHO, 1136, 1251},    {5194, RHO, 1121, 1266},
                                        {5195, RHO, 1132, 1232}};
  for (int p : {RHO, DLL, MTE, CTE})
    for (Range r : densities) {
      r.property = p;
      expectRanges(p246(), {r});
    }
  expectRanges(p246(), {{5189, ST, 1133, 1248.16}, {5190, ST, 1148, 1248.16}, {5191, ST, 1131, 1248.16},
                        {6532, ST, 1123, 1248.16}, {5192, ST, 1136, 1248.16}});
  expectOneRange(p246(), {6533, 5193, 5194, 5195}, ST, 1148, 1248.16);
  const std::vector<Range> pairs = {{5189, RES, 1134, 1216}, {5190, RES, 1090, 1220}, {5191, RES, 1110, 1220},
                                    {6532, RES, 1110, 1220}, {5192, RES, 1110, 1220}, {6533, RES, 1087, 1209},
                                    {5193, RES, 1070, 1200}, {5194, RES, 1140, 1220}, {5195, RES, 1170, 1220}};
  for (int p : {RES, SIGMA})
    for (Range r : pairs) {
      r.property = p;
      expectRanges(p246(), {r});
    }
}

// The estimates lie on the lines interpolated between their neighbours (the
// 13.17 mol % melt's surface tension measured on 12.5 mol %); the melts
// grow denser and conduct less as LaCl3 takes the place of NaCl.
TEST(SaltMix2P246, TheEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedDensities(p246(), {{6532, 5191, 5192, 25, 20.87, 33.3}, {6533, 5192, 5193, 40, 33.3, 45.11}});
  expectInterpolatedLines(p246(), ST,
                          {{5191, 5190, 6532, 20.87, 12.5, 25},
                           {5192, 6532, 6533, 33.3, 25, 40},
                           {5193, 6533, 5194, 45.11, 40, 55}});
  expectInterpolatedLines(p246(), RES, {{6532, 5191, 5192, 25, 20.87, 33.3}, {6533, 5192, 5193, 40, 33.3, 45.11}});
  expectRunsAlong(p246(), SODIUM, RHO, 1200, 1);
  expectRunsAlong(p246(), SODIUM, RES, 1180, 1);
}

// The expansion keeps to each density: the correlations' cubic for the
// lithium chloride melt and their quartic for 13.17 mol % (its density line
// found for it, its coefficients quadratics fitted to it), that derived
// here for the others, the mean coefficient of an estimate printed to seven
// digits.
TEST(SaltMix2P246, ExpansionFollowsEachDensity) {
  std::vector<long> cubic = {5188};
  for (long uid : SODIUM)
    if (uid != 5190) cubic.push_back(uid);
  expectExpansionAsTheCompilationComputed(p246(), cubic, {5190}, {2e-7, 1.5e-4, 1e-6, 3e-8});
  for (int p : {RHO, ST}) expectDecimals(p246(), p, 6);
  expectDecimals(p246(), MTE, 8, {{6532, 6}, {6533, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p246(), p, 8);
}
