// zDefine2SaltMixP224: the potassium nitrate - rubidium nitrate melts from
// 40 to 80 mol % KNO3, going on with the group of the class before, which
// the class after closes.  Its table of counts, the group across the
// classes' bounds, notes, sources, ranges, values worked from the
// correlations' texts, the estimated densities between their neighbours,
// the expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p224() {
  static const Mixtures m(224, 224, 23);
  return m;
}

// In order of the KNO3 content; the unique IDs do not follow that order.
const std::vector<long> RUBIDIUM = {5049, 7936, 5050, 7937, 5051, 7938, 5052, 6452, 5053};
// The densities estimated from the neighbouring melts: quartic dL/L but at
// 75 mol % KNO3, each mean coefficient printed to seven digits.
const std::vector<long> QUARTIC = {7936, 7937, 7938};
const std::vector<long> CUBIC = {5049, 5050, 5051, 5052, 6452, 5053};

}  // namespace

TEST(SaltMix2P224, AppendsItsRecordsInOrder) {
  expectClassCounts(224, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p224(), RUBIDIUM);
  expectHoldsAll(p224(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p224());
  expectNoSetsOf(p224(), RUBIDIUM, {TC, SH, TD, HCAP});
  expectEutectics(p224(), {});
  expectComposedFrom(p224(), 6452, {{18, 75}, {6, 100}, {7, 300}, {36, 25}});
}

// The group goes on from the class before, with no separator between the
// classes, and in the class after; as KNO3 takes the place of RbNO3 the
// melts grow lighter, conduct better and flow more easily, and the
// surface tension rises towards molten KNO3's.
TEST(SaltMix2P224, ItsGroupRunsAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(224, 11);
  expectEndsWithTheGroupAfter(224);
  expectRunsAlongFromTheClassBefore(224, {7934, 7935, 5049, 7936}, RHO, 650, -1);
  expectRunsAlongFromTheClassBefore(224, {7935, 5049, 7936}, RES, 620, -1);
  expectRunsAlongFromTheClassBefore(224, {7935, 5049, 7936}, ST, 620, 1);
  expectRunsAlong(p224(), RUBIDIUM, RHO, 650, -1);
  expectRunsAlong(p224(), RUBIDIUM, RES, 620, -1);
  expectRunsAlong(p224(), RUBIDIUM, VIS, 650, -1);
  expectRunsAlong(p224(), RUBIDIUM, ST, 620, 1);
}

// The estimated sets carry the estimate's note (the 75 mol % pair as the
// base of the reciprocal remark); every set is the 1988 correlations'
// (878).
TEST(SaltMix2P224, NotesSourcesAndVersions) {
  expectNotedSets(p224(), RHO, {7936, 7937, 7938, 6452});
  expectNotedSets(p224(), ST, {5049, 7936, 7937, 5051, 7938, 5053});
  expectNotedSets(p224(), VIS, {5049, 7936, 7937, 5051, 7938, 5052, 5053});
  expectNotedSets(p224(), RES, {6452});
  EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p224().at(6452, RES, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p224().at(5053, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p224(), {RUBIDIUM.begin(), RUBIDIUM.end()});
  expectMeasuredOn(p224(), {});
  expectVersionsAndSources(p224(), {{"878", 72}}, {{"1988", 72}});
  expectLiquidIdentifiers(p224());
}

// Each set keeps its own range: the 80 mol % melt's surface tension and
// viscosity alone end short of 660 and 740 K; 755.41 K stands as written.
TEST(SaltMix2P224, EachSetKeepsItsOwnRange) {
  expectRanges(p224(), {{5049, RHO, 575, 770},
                        {5049, ST, 576, 660},
                        {5049, VIS, 588, 740},
                        {7936, RHO, 575, 755.41},
                        {5050, DLL, 575, 755.41},
                        {5050, RES, 590, 670},
                        {7937, MTE, 590, 755.41},
                        {7938, CTE, 590, 740},
                        {6452, RHO, 605, 740},
                        {6452, SIGMA, 590, 670},
                        {5053, ST, 556, 662},
                        {5053, VIS, 606, 730}});
  EXPECT_EQ(575.0, p224().at(5049, MTE, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 40 mol % melt's resistivity 0.018585
// ohm-m at 620 K and its viscosity 2.5660 mPa s at 650 K, the estimated
// density at 45 mol % 2.17085 g/cm3 at 650 K, the 75 mol % mean
// coefficient 1.35597e-4 per K at 605 K.
TEST(SaltMix2P224, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p224(), {{5049, RES, LIQUID, 620, 0.0185853, 1e-5},
                              {5049, SIGMA, LIQUID, 620, 1 / 0.0185853, 1e-5},
                              {5049, VIS, LIQUID, 650, 2.56598e-3, 1e-5},
                              {7936, RHO, LIQUID, 650, 2.17085, 1e-6},
                              {6452, MTE, LIQUID, 605, 1.35597e-4, 1e-5}});
}

// The estimated densities at 45, 55 and 65 mol % are the means of their
// neighbours; that at 75 mol % lies between them.
TEST(SaltMix2P224, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedDensities(
      p224(), {{7936, 5049, 5050, 45, 40, 50}, {7937, 5050, 5051, 55, 50, 60}, {7938, 5051, 5052, 65, 60, 70}});
  for (double T : {605.0, 650.0, 740.0}) expectRunsAlong(p224(), {5052, 6452, 5053}, RHO, T, -1);
}

// The expansion keeps to each density: dL/L within 2e-7 of the cube-root
// relation, the mean coefficient (the correlations' own at 75 mol %)
// within 1.5e-4 of dL/L / (T - x0); a cubic's coefficient its derivative,
// a quartic's within 3e-8 per K of it.
TEST(SaltMix2P224, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p224(), CUBIC, QUARTIC);
  expectDecimals(p224(), RHO, 6, {{7936, 8}, {7937, 8}, {7938, 8}});
  expectDecimals(p224(), MTE, 8, {{7936, 6}, {7937, 6}, {7938, 6}, {6452, 6}});
  expectDecimals(p224(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p224(), p, 8);
}
