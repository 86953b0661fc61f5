// zDefine2SaltMixP130: the separator and the caesium chloride - lead
// chloride melts, every set the compilation's; its table of counts, notes
// and sources, the pair measured on a neighbouring melt, values worked from
// the texts, ranges, the expansion and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p130() {
  static const Mixtures m(130, 130, 91);
  return m;
}

// In order of their CsCl content; those with a density.
const std::vector<long> PBCL2 = {7334, 6338, 6339, 4393, 6340, 7335, 4394, 7336, 6341, 4395, 7337, 4396};
const std::vector<long> WITH_DENSITY = {4393, 6340, 7335, 4394, 7336, 6341, 4395, 7337, 4396};

}  // namespace

TEST(SaltMix2P130, AppendsItsRecordsInOrder) {
  expectClassCounts(130, {-1, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p130(), joined({{-1}, PBCL2}));
  expectHoldsAll(p130(), {"-", "PS", "PS", "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p130());
}

TEST(SaltMix2P130, NotesSourcesAndVersions) {
  expectNotedSets(p130(), RHO, {6340, 7335, 7336, 6341, 7337});
  expectNotedSets(p130(), ST, {7334, 4393, 7335, 4394, 7336, 4395, 7337});
  expectNotedSets(p130(), RES, {6338, 6339, 4393, 6340, 4394, 6341, 4395});
  expectExpansionFromDensity(p130(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p130(), {{4396, RES, 73.6, true}});
  expectEutectics(p130(), {});
  expectVersionsAndSources(p130(), {{"878", 72}}, {{"1988", 72}});
}

// Both members of the 74.1 mol % pair carry the 73.6 mol % melt's one
// composition; the record keeps its own.
TEST(SaltMix2P130, TheConductanceOfANeighbouringMelt) {
  const Material& m = p130().byId(4396);
  const BlockOfData& rho = p130().at(4396, RES, LIQUID);
  const BlockOfData& sigma = p130().at(4396, SIGMA, LIQUID);
  EXPECT_EQ(str(rho.getComposition()), str(sigma.getComposition()));
  EXPECT_NE(str(m.getComposition()), str(sigma.getComposition()));
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  expectMeasuredOnNeighbour(m, rho);
}

TEST(SaltMix2P130, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p130(), {{7334, SIGMA, LIQUID, 1000, 199.33, 1e-4},
                              {7334, ST, LIQUID, 743, 0.1202617, 1e-6},
                              {4393, RHO, LIQUID, 1000, 4.041, 1e-9},
                              {7336, SIGMA, LIQUID, 900, 93.64, 1e-4},
                              {4395, RHO, LIQUID, 1000, 3.249, 1e-9},
                              {4396, RES, LIQUID, 1000, 1 / 107.67, 1e-4}});
}

// The pairs all end at 1070 K; the surface tensions keep short ranges of
// their own below the densities'.
TEST(SaltMix2P130, EachSetKeepsItsOwnRange) {
  for (long uid : PBCL2) EXPECT_EQ(1070, high(p130().at(uid, SIGMA, LIQUID))) << uid;
  expectOneRange(p130(), {6340, 7335, 4394, 7336, 6341}, RHO, 950, 1070);
  expectRanges(p130(), {{7334, SIGMA, 730, 1070},
                        {7334, ST, 743, 850},
                        {6338, ST, 740, 850},
                        {6339, ST, 770, 860},
                        {6339, RES, 737, 1070},
                        {4393, RHO, 910, 1070},
                        {4393, ST, 795, 869},
                        {6340, ST, 860, 890},
                        {7336, ST, 876, 899},
                        {4395, DLL, 940, 1070},
                        {7337, ST, 833, 900},
                        {4396, SIGMA, 780, 1070},
                        {4396, ST, 780, 900}});
}

TEST(SaltMix2P130, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p130());
  expectExpansionWithinComputedBounds(p130(), WITH_DENSITY);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  expectExpansionDegrees(p130(), degrees);
  expectMeanCoefficientDigits(p130(), WITH_DENSITY);
}

// CsCl lowers the density of molten PbCl2 and its conductance, melt by
// melt.
TEST(SaltMix2P130, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p130(), WITH_DENSITY, RHO, 1000, -1);
  expectRunsAlong(p130(), PBCL2, SIGMA, 1000, -1);
}
