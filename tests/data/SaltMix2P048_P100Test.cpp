// zDefine2SaltMixP100: the middle of the cadmium chloride - potassium
// bromide group; its table of counts, notes, the viscosity measured on a
// neighbouring melt, values worked from the texts, the ranges, the
// expansion (four quartic dL/L with coefficients of their own) within the
// bounds it was computed to, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p100() {
  static const Mixtures m(100, 100, 91);
  return m;
}

// In order of their CdCl2 content; all but the last have a density.
const std::vector<long> WITH_DENSITY = {8705, 6261, 8706, 4250, 8707, 4251, 6262, 4252, 6263, 4253, 4254};
const std::vector<long> QUARTICS = {8705, 6261, 8706, 8707};

}  // namespace

// Every record is a material: the class holds no separator.
TEST(SaltMix2P100, AppendsItsRecordsInOrder) {
  expectClassCounts(100, {6, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 1});
  expectIds(p100(), joined({WITH_DENSITY, {6264}}));
  expectHoldsAll(p100(), {"DVS", "DVS", "DVS", "DVS", "DVS", "DVS", "DVS", "DS", "DS", "DS", "DS", "S"});
  expectSeparatorsBetweenGroups(p100());
}

// Only the 59.6 mol % melt's viscosity carries a composition, that of the
// 59.9 mol % melt it was measured on, named without the formula markup.
TEST(SaltMix2P100, NotesSourcesAndVersions) {
  expectNotedSets(p100(), RHO, {8705, 6261, 8706, 8707, 6262, 6263});
  expectExpansionFromDensity(p100(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectNotedSets(p100(), ST, {8705, 8706, 4250, 8707, 4251, 4252, 4253, 4254});
  expectNotedSets(p100(), VIS, {6261, 4250, 4251});
  expectMeasuredOn(p100(), {{6262, VIS, 59.9, true}});
  EXPECT_EQ(std::string::npos, str(p100().at(6262, VIS, LIQUID).getNote()).find("CC("));
  expectEutectics(p100(), {});
  expectVersionsAndSources(p100(), {{"878", 63}}, {{"1988", 63}});
}

// The 43.9 mol % melt as the compilation gives it (its dL/L with the x4
// term, its coefficient from its own quadratic) and the viscosity measured
// on 59.9 mol %.
TEST(SaltMix2P100, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p100(), {{8705, RHO, LIQUID, 740, 2.77778027, 1e-9},
                              {8705, DLL, LIQUID, 980, 0.028574754, 1e-7},
                              {8705, CTE, LIQUID, 980, 1.25988201e-4, 1e-7},
                              {8705, ST, LIQUID, 900, 0.083847413, 1e-9},
                              {8705, VIS, LIQUID, 800, 0.0019656268, 1e-7},
                              {6262, VIS, LIQUID, 800, 0.0021750054, 1e-7}});
}

TEST(SaltMix2P100, EachSetKeepsItsOwnRange) {
  expectRanges(p100(), {{8705, RHO, 740, 980},
                        {4250, DLL, 680, 980},
                        {8707, MTE, 760, 960},
                        {4254, RHO, 840, 980},
                        {8705, ST, 760, 924},
                        {8707, ST, 760, 923.16},
                        {4252, ST, 760, 1008.16},
                        {6263, ST, 760, 1080},
                        {6264, ST, 860, 1040},
                        {8705, VIS, 697, 916},
                        {4251, VIS, 662, 909},
                        {6262, VIS, 650, 904}});
  expectOneRange(p100(), {6262, 6263, 4253}, RHO, 800, 960);
}

TEST(SaltMix2P100, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p100(), {QUARTICS.begin(), QUARTICS.end()});
}

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range;
// the quartics' coefficients within 8.3e-9 of their derivatives.
TEST(SaltMix2P100, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p100(), WITH_DENSITY);
  expectCoefficientNearDerivative(p100(), QUARTICS, 8.3e-9);
}

// Four quartic dL/L, the others cubics; the mean coefficient to seven
// digits where the density is estimated and to nine where it is measured.
TEST(SaltMix2P100, ExpansionOfTheDegreesGiven) {
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  for (long uid : QUARTICS) degrees[uid] = 4;
  expectExpansionDegrees(p100(), degrees);
  expectMeanCoefficientDigits(p100(), WITH_DENSITY);
}

// The heavier CdCl2 raises the density and the viscosity and lowers the
// surface tension.
TEST(SaltMix2P100, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p100(), WITH_DENSITY, RHO, 900, 1);
  expectRunsAlong(p100(), joined({WITH_DENSITY, {6264}}), ST, 900, -1);
  expectRunsAlong(p100(), {8705, 6261, 8706, 4250, 8707, 4251, 6262}, VIS, 800, 1);
}
