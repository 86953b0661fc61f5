// zDefine2SaltMixP133: the caesium chloride - zinc chloride melts from
// 32.06 to 84.1 mol % CsCl, closing the group, every density, conductance
// and viscosity the compilation's; its table of counts, the group that
// runs on from the class before, notes and sources, the viscosity measured
// on a neighbouring melt, values worked from the texts, ranges, the
// expansion (quartic dL/L up to 54.3 mol %, the 32.06 mol % melt's as
// printed) and the way the melts run with their CsCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p133() {
  static const Mixtures m(133, 133, 91);
  return m;
}

// In order of their CsCl content, as the class appends them.
const std::vector<long> MELTS = {7357, 8759, 4407, 4408, 4409, 8760, 4410, 4411, 4412, 8761, 4413, 4414, 8762};
const std::vector<long> WITH_DENSITY = {7357, 8759, 4407, 4408, 4409, 8760, 4410, 4411, 4412, 8761, 4413, 4414};
const std::vector<long> QUARTIC = {7357, 8759, 4407, 4408, 4409, 4410};

}  // namespace

TEST(SaltMix2P133, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(133, {7, 5, 5, 7, 5, 5, 5, 5, 5, 5, 5, 5, 1});
  expectIds(p133(), MELTS);
  expectHoldsAll(p133(), {"DPV", "DV", "DV", "DPV", "DV", "DV", "DV", "DV", "DV", "DV", "DV", "DV", "V"});
  // clang-format on
  expectSeparatorsBetweenGroups(p133());
}

// The zinc chloride group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P133, TheZincChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(132, 133);
  const long first = both.count() - p133().count();
  EXPECT_EQ(4406, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {8758, 4406, 7357, 8759, 4407}, RHO, 700, 1);
}

TEST(SaltMix2P133, NotesSourcesAndVersions) {
  expectNotedSets(p133(), RHO, {7357, 8759, 8760, 8761});
  expectNotedSets(p133(), VIS, {7357, 4407, 4408, 4409, 4410, 4412, 4413, 4414});
  expectNotedSets(p133(), RES, {});
  expectExpansionFromDensity(p133(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p133(), {{4411, VIS, 59.5, true}});
  expectEutectics(p133(), {});
  expectVersionsAndSources(p133(), {{"878", 65}}, {{"1988", 65}});
}

// The viscosity of the 59.8 mol % melt was measured on 59.5 mol % CsCl;
// the melt keeps the composition of its own name.
TEST(SaltMix2P133, TheNeighbourOfTheSixtyPerCentMelt) {
  const Material& m = p133().byId(4411);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  EXPECT_NEAR(59.5, listBefore(str(p133().at(4411, VIS, LIQUID).getComposition()), " (mol %)").at("CsCl"), 1e-9);
  for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("", str(p133().at(4411, p, LIQUID).getComposition())) << p;
}

TEST(SaltMix2P133, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p133(), {{7357, RHO, LIQUID, 580, 2.72182708, 1e-8},
                              {7357, RHO, LIQUID, 860, 2.47874849, 1e-8},
                              {7357, RES, LIQUID, 700, 0.0336588373, 1e-8},
                              {7357, SIGMA, LIQUID, 700, 29.7098795, 1e-8},
                              {7357, SIGMA, LIQUID, 550, 9.50972852, 1e-8},
                              {7357, SIGMA, LIQUID, 870, 67.199277, 1e-7},
                              {4408, RES, LIQUID, 700, 0.0308711161, 1e-7},
                              {4408, SIGMA, LIQUID, 700, 32.3927388, 1e-7},
                              {7357, VIS, LIQUID, 570, 0.0276031868, 1e-8},
                              {7357, DLL, LIQUID, 860, 0.03167445, 1e-6},
                              {7357, MTE, LIQUID, 860, 1.131218e-4, 1e-6},
                              {7357, CTE, LIQUID, 860, 1.204311e-4, 1e-6}});
}

// The 32.06 mol % melt's pair is an Arrhenius line, the 41.9 mol % melt's
// a sextic of ln y.
TEST(SaltMix2P133, TheTwoPairsKeepTheirFits) {
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p133().at(7357, SIGMA, LIQUID).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, p133().at(4408, SIGMA, LIQUID).getEquationType());
}

TEST(SaltMix2P133, EachSetKeepsItsOwnRange) {
  expectRanges(p133(), {{7357, RHO, 580, 860},
                        {7357, SIGMA, 550, 870},
                        {7357, VIS, 547, 598.16},
                        {8759, VIS, 547, 598.16},
                        {4408, DLL, 540, 860},
                        {4408, RES, 530, 870},
                        {4409, MTE, 607, 813.16},
                        {8760, CTE, 708, 813.16},
                        {4410, RHO, 708, 873.16},
                        {4411, VIS, 834, 1016},
                        {4414, RHO, 888, 1011},
                        {4414, VIS, 839, 1018.16},
                        {8762, VIS, 835, 1014}});
}

TEST(SaltMix2P133, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p133(), {QUARTIC.begin(), QUARTIC.end()});
  expectExpansionWithinComputedBounds(p133(), WITH_DENSITY, 3.0e-7, 1.3e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p133(), degrees);
  expectCoefficientNearDerivative(p133(), QUARTIC, 2e-8);
  expectMeanCoefficientDigits(p133(), WITH_DENSITY);
}

// CsCl makes the melts denser step by step.
TEST(SaltMix2P133, TheMeltsRunAsTheirCsClContentGoes) {
  expectRunsAlong(p133(), {7357, 8759, 4407, 4408, 4409}, RHO, 700, 1);
  expectRunsAlong(p133(), {4411, 4412, 8761, 4413, 4414}, RHO, 900, 1);
}
