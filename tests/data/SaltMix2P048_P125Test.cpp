// zDefine2SaltMixP125: the separator and the first caesium chloride -
// lanthanum chloride melts, every set the compilation's; its table of
// counts, notes and sources, the two conductances measured on a
// neighbouring melt, values worked from the texts, ranges, the expansion and
// the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p125() {
  static const Mixtures m(125, 125, 91);
  return m;
}

// In order of their CsCl content; the melts whose density, surface tension
// and viscosity are estimated.
const std::vector<long> LACL3 = {4362, 4363, 7313, 4364, 7314, 4365, 7315, 4366, 7316};
const std::vector<long> ESTIMATED = {7313, 7314, 7315, 7316};

}  // namespace

TEST(SaltMix2P125, AppendsItsRecordsInOrder) {
  expectClassCounts(125, {-1, 8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p125(), joined({{-1}, LACL3}));
  expectHoldsAll(p125(), {"-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p125());
}

TEST(SaltMix2P125, NotesSourcesAndVersions) {
  expectNotedSets(p125(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p125(), ST, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p125(), VIS, {4362, 7313, 7314, 7315, 7316});
  expectNotedSets(p125(), RES, {4362, 4364, 4365});
  expectExpansionFromDensity(p125(), {LACL3.begin(), LACL3.end()});
  expectMeasuredOn(p125(), {{4363, RES, 10, true}, {4366, RES, 48.6, true}});
  expectEutectics(p125(), {});
  expectVersionsAndSources(p125(), {{"878", 72}}, {{"1988", 72}});
}

// Both members of a pair measured on a neighbouring melt carry its one
// composition; the records keep their own.
TEST(SaltMix2P125, TheConductancesOfNeighbouringMelts) {
  for (long uid : {4363, 4366}) {
    const Material& m = p125().byId(uid);
    const BlockOfData& rho = p125().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p125().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(str(rho.getComposition()), str(sigma.getComposition())) << uid;
    EXPECT_NE(str(m.getComposition()), str(sigma.getComposition())) << uid;
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    expectMeasuredOnNeighbour(m, sigma);
  }
}

TEST(SaltMix2P125, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p125(), {{4362, RHO, LIQUID, 1150, 3.0745, 1e-9},
                              {4362, VIS, LIQUID, 1150, 5.615e-3, 1e-3},
                              {4363, SIGMA, LIQUID, 1200, 136.9, 1e-3},
                              {7313, ST, LIQUID, 1150, 0.0917345, 1e-6},
                              {4366, RES, LIQUID, 1150, 1.1261694e-2, 1e-6},
                              {7316, RHO, LIQUID, 1150, 2.708043, 1e-6}});
}

// Six pairs share the range 1080 - 1220 K, each with its own equation.
TEST(SaltMix2P125, EachSetKeepsItsOwnRange) {
  expectOneRange(p125(), {4363, 7313, 7315, 4366, 7316}, SIGMA, 1080, 1220);
  expectRanges(p125(), {{4362, RHO, 1140, 1230},
                        {4362, SIGMA, 1109, 1220},
                        {4362, VIS, 1145, 1226},
                        {7313, ST, 1132, 1217},
                        {7313, VIS, 1082, 1219},
                        {4364, SIGMA, 1100, 1220},
                        {7314, RHO, 1130, 1170},
                        {7314, SIGMA, 1180, 1220},
                        {4365, SIGMA, 1122, 1220},
                        {7315, ST, 1083, 1170},
                        {4366, VIS, 1070, 1180},
                        {7316, ST, 1064, 1179}});
}

TEST(SaltMix2P125, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p125());
  expectExpansionWithinComputedBounds(p125(), LACL3);
  std::map<long, int> degrees;
  for (long uid : LACL3) degrees[uid] = 3;
  expectExpansionDegrees(p125(), degrees);
  expectMeanCoefficientDigits(p125(), LACL3);
}

// CsCl lowers the density, surface tension, conductance and viscosity of
// molten LaCl3, melt by melt.
TEST(SaltMix2P125, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p125(), LACL3, RHO, 1150, -1);
  expectRunsAlong(p125(), LACL3, ST, 1150, -1);
  expectRunsAlong(p125(), LACL3, SIGMA, 1200, -1);
  expectRunsAlong(p125(), LACL3, VIS, 1150, -1);
}
