// zDefine2SaltMixP231 so far: the potassium metaphosphate - zinc
// metaphosphate melts from 75.7 to 94.5 mol % KPO3, closing the group the
// class before opens; the thiocyanate and metavanadate melts are still to
// come.  Its table of counts, compositions, notes, sources, the surface
// tension measured on a neighbouring melt, ranges, values worked from the
// correlations' texts, the estimated density between its neighbours, the
// expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p231() {
  static const Mixtures m(231, 231, 7);
  return m;
}

const std::vector<long> ZINC_METAPHOSPHATE = {5105, 6478, 5106, 6479};

}  // namespace

TEST(SaltMix2P231, AppendsItsRecordsInOrder) {
  expectClassCounts(231, {5, 5, 5, 5});
  expectIds(p231(), ZINC_METAPHOSPHATE);
  expectHoldsAll(p231(), {"DS", "DS", "DS", "DS"});
  expectSeparatorsBetweenGroups(p231());
  expectNoSetsOf(p231(), ZINC_METAPHOSPHATE, {RES, SIGMA, VIS, TC, SH, TD, HCAP});
  expectEutectics(p231(), {});
}

// The class opens with a melt of the group the class before opens, once
// that class's last records have landed; as KPO3 takes the place of
// Zn(PO3)2 the melts grow lighter.
TEST(SaltMix2P231, ItsGroupRunsAsItsSaltsChange) {
  const Mixtures own(231, 231);
  EXPECT_FALSE(isSeparator(own.record(0)));
  expectRunsAlong(p231(), ZINC_METAPHOSPHATE, RHO, 1200, -1);
}

// The names carry the formula markup around each formula; the
// compositions are those the names and their atoms give (P = x + 2y,
// O = 3x + 6y).
TEST(SaltMix2P231, CompositionsFromTheAtoms) {
  EXPECT_EQ("75.7 CC(KPO3)CC - 24.3 CC(Zn(PO3)2)CC (mol %)", str(p231().record(0).getFullName()));
  expectComposedFrom(p231(), 5105, {{18, 75.7}, {14, 75.7 + 2 * 24.3}, {7, 3 * 75.7 + 6 * 24.3}, {29, 24.3}});
  expectComposedFrom(p231(), 5106, {{18, 86}, {14, 114}, {7, 342}, {29, 14}});
}

// The 86 mol % melt's surface tension was measured on 85.2 mol % KPO3: it
// carries that melt's composition and names it.
TEST(SaltMix2P231, NotesSourcesAndVersions) {
  expectMeasuredOn(p231(), {{5106, ST, 85.2, true}});
  expectNotedSets(p231(), RHO, {6478, 6479});
  expectNotedSets(p231(), ST, {5105});
  expectExpansionFromDensity(p231(), {ZINC_METAPHOSPHATE.begin(), ZINC_METAPHOSPHATE.end()});
  expectVersionsAndSources(p231(), {{"878", 20}}, {{"1988", 20}});
  expectLiquidIdentifiers(p231());
}

TEST(SaltMix2P231, EachSetKeepsItsOwnRange) {
  expectRanges(p231(), {{5105, RHO, 1050, 1350},
                        {5105, ST, 1125, 1325},
                        {6478, DLL, 1090, 1350},
                        {6478, ST, 1140, 1320},
                        {5106, MTE, 1090, 1370},
                        {5106, ST, 1169, 1334},
                        {6479, CTE, 1090, 1370},
                        {6479, ST, 1146, 1335}});
  EXPECT_EQ(1050.0, p231().at(5105, DLL, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 75.7 mol % density 2.26708 g/cm3 and
// surface tension 0.140746 N/m at 1200 K, the surface tension measured on
// 85.2 mol % 0.138775 N/m at 1250 K.
TEST(SaltMix2P231, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p231(), {{5105, RHO, LIQUID, 1200, 2.26708, 1e-6},
                              {5105, ST, LIQUID, 1200, 0.140746, 1e-5},
                              {5106, ST, LIQUID, 1250, 0.138775, 1e-5}});
  expectInterpolatedDensities(p231(), {{6478, 5105, 5106, 78.1, 75.7, 86}});
}

// The expansion keeps to each density: dL/L a cubic within 2e-7 of the
// cube-root relation, the mean coefficient within 1.5e-4 of
// dL/L / (T - x0), printed to eight decimals for every melt here, the
// coefficient the cubic's derivative.
TEST(SaltMix2P231, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p231(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p231(), ZINC_METAPHOSPHATE, 2e-7, 1e-6);
  expectCubicsAndQuartics(p231(), ZINC_METAPHOSPHATE, {});
  for (int p : {RHO, ST}) expectDecimals(p231(), p, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p231(), p, 8);
}
