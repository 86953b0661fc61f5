// zDefine2SaltMixP259: the last lithium chloride - zinc chloride melts
// (80.4 to 90.98 mol % LiCl), closing the group of the classes before, a
// separator and the first lithium chlorate - lithium nitrate melts (70.8 to
// 84.4 mol % LiClO3), continued by the class after.  Its table of counts,
// the groups across both bounds, its separator, notes, the sets measured on
// neighbouring melts, sources and identifiers, ranges, values worked from
// the quoted texts, the way the melts run with their first salt and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p259() {
  static const Mixtures m(259, 259, 23);
  return m;
}

const std::vector<long> ZINC = {5280, 8852, 5281};
const std::vector<long> CHLORATE = {5283, 8091, 5284, 8092, 8093, 5285, 8094};

}  // namespace

TEST(SaltMix2P259, AppendsItsRecordsInOrder) {
  expectClassCounts(259, {5, 1, 5, -1, 6, 7, 8, 8, 8, 8, 8});
  expectIds(p259(), joined({ZINC, {-1}, CHLORATE}));
  expectHoldsAll(p259(), {"DV", "V", "DV", "-", "DP", "DPV", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p259());
  expectNoSetsOf(p259(), {8852}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p259(), ZINC, {RES, SIGMA, ST});
  expectNoSetsOf(p259(), {5283}, {VIS, ST});
  expectNoSetsOf(p259(), joined({ZINC, CHLORATE}), {TC, VP});
}

// The zinc chloride group goes on from the class before, the chlorate group
// in the class after, with no separator at either bound; the separator
// names both groups' salts and elements.
TEST(SaltMix2P259, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(259);
  expectEndsWithTheGroupAfter(259);
  expectSeparatorNaming(p259().record(3), {"LiCl", "ZnCl2", "LiClO3", "LiNO3", " Zn ", " Li ", " Cl ", " O ", " N "});
}

// The estimates: the viscosities of the zinc chloride melts with a density
// and the chlorate melts' densities, pairs, viscosities and surface
// tensions as the correlations mark them.
TEST(SaltMix2P259, NotesSourcesAndVersions) {
  expectNotedSets(p259(), RHO, {8091, 8092, 8093, 8094});
  expectNotedSets(p259(), VIS, {5280, 5281, 5284, 8093, 5285, 8094});
  expectNotedSets(p259(), RES, {5284, 5285});
  expectNotedSets(p259(), ST, {8092, 8093, 8094});
  expectExpansionFromDensity(p259(), {5280, 5281, 5283, 8091, 5284, 8092, 8093, 5285, 8094});
  expectEutectics(p259(), {});
  expectVersionsAndSources(p259(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p259());
}

// Four compositions measured on a neighbouring melt serve five sets: the
// pair of 70.8 mol % LiClO3 (both sets), the viscosity of 74.5 mol % and the
// surface tensions of 77.3 and 82.9 mol %, each naming the melt measured.
TEST(SaltMix2P259, SetsMeasuredOnNeighbouringMelts) {
  expectMeasuredOn(p259(), {{5283, RES, 70, true}, {8091, VIS, 74, true}, {5284, ST, 78.7, true},
                            {5285, ST, 82.8, true}});
  const std::string resistivity = str(p259().at(5283, RES, LIQUID).getNote());
  const std::string conductivity = str(p259().at(5283, SIGMA, LIQUID).getNote());
  EXPECT_EQ(0u, resistivity.find(conductivity + ", ")) << resistivity;
  EXPECT_EQ(str(p259().at(5283, RES, LIQUID).getComposition()), str(p259().at(5283, SIGMA, LIQUID).getComposition()));
}

// Each set keeps its own range: the pair of 70.8 mol % LiClO3 above its
// density's, the hundredths of a kelvin kept.
TEST(SaltMix2P259, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p259(), CHLORATE, p, 410, 430);
    expectRanges(p259(), {{5280, p, 850, 880}, {5281, p, 880, 900}});
  }
  expectRanges(p259(), {{5280, VIS, 866, 1008.16}, {8852, VIS, 867, 1020},  {5281, VIS, 886, 1051},
                        {5283, RES, 420, 440},     {8091, RES, 410, 440},   {5284, RES, 404, 440},
                        {8092, SIGMA, 400, 440},   {8093, ST, 408, 433.16}, {8092, ST, 402, 439},
                        {8093, VIS, 400, 451},     {5284, ST, 400, 440}});
}

TEST(SaltMix2P259, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p259(), {{5280, VIS, LIQUID, 866, 1.806119e-3, 1e-6},
                              {5283, SIGMA, LIQUID, 430, 19.62465, 1e-6},
                              {5284, ST, LIQUID, 420, 0.0916332, 1e-7},
                              {5283, RHO, LIQUID, 410, 2.052761, 1e-7}});
}

// The zinc chloride melts flow more easily toward molten LiCl, on from the
// class before; the chlorate melts grow denser as LiClO3 takes the place of
// LiNO3.
TEST(SaltMix2P259, TheMeltsRunWithTheirFirstSalt) {
  expectRunsAlong(p259(), ZINC, VIS, 900, -1);
  expectRunsAlongFromTheClassBefore(259, {5279, 5280}, VIS, 900, -1);
  expectRunsAlong(p259(), CHLORATE, RHO, 420, 1);
  expectPairFits(p259(), {});
}

// The correlations' quartic dL/L of 80.4 mol % LiCl, its coefficient a
// quadratic following the quartic's slope; the others' expansion derived
// from each density line sampled every 2 K.  The mean coefficient printed
// to six decimals on the estimated densities printed to eight.
TEST(SaltMix2P259, ExpansionFollowsEachDensity) {
  expectExpansionSampledEvery(p259(), {5281, 5283, 8091, 5284, 8092, 8093, 5285, 8094}, 2);
  expectExpansionWithinItsBounds(p259());
  expectCubicsAndQuartics(p259(), {5281, 5283, 8091, 5284, 8092, 8093, 5285, 8094}, {5280});
  expectCoefficientNearDerivative(p259(), {5280}, 5e-11);
  const std::map<long, int> estimatedDensities = {{8091, 8}, {8092, 8}, {8093, 8}, {8094, 8}};
  expectDecimals(p259(), RHO, 6, estimatedDensities);
  expectDecimals(p259(), MTE, 8, {{8091, 6}, {8092, 6}, {8093, 6}, {8094, 6}});
  expectDecimals(p259(), ST, 6);
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p259(), p, 8);
}
