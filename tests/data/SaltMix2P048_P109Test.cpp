// zDefine2SaltMixP109: a separator, the cadmium chloride - zinc chloride
// melts, a separator, the cadmium iodide - caesium iodide melts, a
// separator and the first cadmium iodide - potassium iodide melts; its
// table of counts, notes, values worked from the texts, the ranges, the
// expansion within the bounds it was computed to, the compositions at the
// rounding edges of their percentages, and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P108_Support.h"

using namespace SaltMix2P108Test;

namespace {

const Mixtures& p109() {
  static const Mixtures m(109, 109, 118);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> ZNCL2 = {4294, 4295, 4296, 4297, 4298, 4299, 4300, 4301, 4302};
const std::vector<long> CSI = {4303, 4304, 4305, 4306};
const std::vector<long> KI = {7148, 7149, 4307};

const std::vector<long>& withDensity() {
  static const std::vector<long> uids = joined({ZNCL2, CSI, {4307}});
  return uids;
}

}  // namespace

TEST(SaltMix2P109, AppendsItsRecordsInOrder) {
  expectClassCounts(109, {-1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4, -1, 2, 2, 6});
  expectIds(p109(), joined({{-1}, ZNCL2, {-1}, CSI, {-1}, KI}));
  expectHoldsAll(p109(),
                 {"-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "D", "D", "D", "D", "-", "P", "P", "DP"});
  expectSeparatorsBetweenGroups(p109());
}

TEST(SaltMix2P109, NotesSourcesAndVersions) {
  expectNotedSets(p109(), RHO, {});
  expectExpansionFromDensity(p109(), {withDensity().begin(), withDensity().end()});
  expectNotedSets(p109(), RES, {4307});
  expectMeasuredOn(p109(), {});
  expectEutectics(p109(), {});
  expectVersionsAndSources(p109(), {{"878", 62}}, {{"1988", 62}});
}

// The first melt of each group, the quadratic record's molecular weight
// and the 5 mol % potassium iodide melt's pair at 1000 K.
TEST(SaltMix2P109, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p109(), {{4294, RHO, LIQUID, 700, 2.5688, 1e-9},
                              {4296, RHO, LIQUID, 800, 2.707, 1e-9},
                              {4303, RHO, LIQUID, 900, 3.35076, 1e-9},
                              {7148, RES, LIQUID, 1000, 7.565673e-3, 1e-6},
                              {7148, SIGMA, LIQUID, 1000, 132.17594, 1e-6}});
  EXPECT_NEAR(150.395, p109().byId(4296).getMolecularWeight(), 1e-9);
}

// The salts' weight per cents at the edges of the composition's rounding:
// one decimal where two would end in ".00", a trailing zero kept on two
// decimals, while the element weight per cents drop theirs.
TEST(SaltMix2P109, CompositionsAtTheRoundingEdges) {
  const std::string halves = str(p109().byId(4304).getComposition());
  EXPECT_EQ(0u, halves.find("50.0 CC(CdI2)CC, 50.0 CsI (wt %)")) << halves;
  const std::string tenth = str(p109().byId(7148).getComposition());
  EXPECT_EQ(0u, tenth.find("10.40 CC(CdI2)CC, 89.60 KI (wt %)")) << tenth;
  EXPECT_NE(std::string::npos, tenth.find(" or 3.19 Cd, 75.7 I, 21.1 K (wt %)")) << tenth;
}

// The 15 mol % potassium iodide melt's pair keeps its own range; the
// 41.5 mol % caesium iodide melt's expansion is computed every 20 K up to
// 990 K and at 1000 K.
TEST(SaltMix2P109, EachSetKeepsItsOwnRange) {
  expectRanges(p109(), {{4294, RHO, 650, 840},
                        {4296, MTE, 730, 840},
                        {4302, CTE, 860, 920},
                        {4304, DLL, 750, 1000},
                        {4306, RHO, 760, 960},
                        {7148, RES, 970, 1060},
                        {7149, SIGMA, 940, 1060},
                        {4307, RHO, 890, 1070},
                        {4307, RES, 895, 1060},
                        {4307, SIGMA, 895, 1060}});
}

// A quadratic dL/L at 30 mol % CdCl2, cubics under the others; every mean
// coefficient to nine digits, no density of the class being estimated.
TEST(SaltMix2P109, TheExpansionIsDerivedFromEachDensity) {
  expectExpansionDerived(p109(), {withDensity(), {{4296, 2}}});
}

// The heavier cadmium salt raises the densities of both groups; CdI2
// lowers the conductance of molten KI.
TEST(SaltMix2P109, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p109(), ZNCL2, RHO, 870, 1);
  expectRunsAlong(p109(), CSI, RHO, 900, 1);
  expectRunsAlong(p109(), KI, SIGMA, 1000, -1);
}
