// zDefine2SaltMixP231: the potassium metaphosphate - zinc metaphosphate
// melts from 75.7 to 94.5 mol % KPO3, closing the group the class before
// opens, a separator, the potassium thiocyanate - sodium thiocyanate
// melts, a separator and the 9.4 mol % potassium metavanadate - vanadium
// pentoxide melt, whose group the class after goes on with.  Its table of
// counts, compositions, notes, sources, the surface tension measured on a
// neighbouring melt, ranges, values worked from the correlations' texts,
// the estimated density between its neighbours, the expansion of each
// density and the digits of its texts.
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
const std::vector<long> THIOCYANATE = {5109, 5110, 5111, 6480, 5112, 6481, 5113};
// The metavanadate melt, with no density group.
const long METAVANADATE = 7944;

std::vector<long> all() { return joined({ZINC_METAPHOSPHATE, THIOCYANATE}); }

}  // namespace

TEST(SaltMix2P231, AppendsItsRecordsInOrder) {
  expectClassCounts(231, {5, 5, 5, 5, -1, 5, 5, 5, 5, 5, 5, 5, -1, 4});
  expectIds(p231(), joined({ZINC_METAPHOSPHATE, {-1}, THIOCYANATE, {-1, METAVANADATE}}));
  expectHoldsAll(p231(), {"DS", "DS", "DS", "DS", "-", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "-", "PVS"});
  expectSeparatorsBetweenGroups(p231());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Zn P O K S C N Na KPO3 Zn(PO3)2 KSCN NaSCN",
            str(p231().record(4).getElementFamily()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " S C N Na K V O KSCN NaSCN KVO3 V2O5",
            str(p231().record(12).getElementFamily()));
  expectNoSetsOf(p231(), all(), {RES, SIGMA, VIS, TC, SH, TD, HCAP});
  expectNoSetsOf(p231(), {METAVANADATE}, {RHO, DLL, MTE, CTE, TC, SH, TD, HCAP});
  expectEutectics(p231(), {});
}

// The class opens with a melt of the group the class before opens, once
// that class's last records have landed, and ends with one of the group
// the class after goes on with; as KPO3 takes the place of Zn(PO3)2 the
// melts grow lighter.
TEST(SaltMix2P231, ItsGroupRunsAsItsSaltsChange) {
  const Mixtures own(231, 231);
  EXPECT_FALSE(isSeparator(own.record(0)));
  expectEndsWithTheGroupAfter(231);
  expectRunsAlong(p231(), ZINC_METAPHOSPHATE, RHO, 1200, -1);
  expectRunsAlong(p231(), THIOCYANATE, RHO, 500, -1);
  expectRunsAlong(p231(), {5110, 5111, 6480, 6481, 5113}, ST, 540, -1);
}

// The names carry the formula markup around each formula; the
// compositions are those the names and their atoms give (P = x + 2y,
// O = 3x + 6y).
TEST(SaltMix2P231, CompositionsFromTheAtoms) {
  EXPECT_EQ("75.7 CC(KPO3)CC - 24.3 CC(Zn(PO3)2)CC (mol %)", str(p231().record(0).getFullName()));
  expectComposedFrom(p231(), 5105, {{18, 75.7}, {14, 75.7 + 2 * 24.3}, {7, 3 * 75.7 + 6 * 24.3}, {29, 24.3}});
  expectComposedFrom(p231(), 5106, {{18, 86}, {14, 114}, {7, 342}, {29, 14}});
  EXPECT_EQ("30.4 KSCN - 69.6 NaSCN (mol %)", str(p231().record(5).getFullName()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K S C N Na", str(p231().record(5).getElementFamily()));
  expectComposedFrom(p231(), 5109, {{18, 30.4}, {15, 100}, {5, 100}, {6, 100}, {10, 69.6}});
  EXPECT_EQ("CC(9.4 KVO3 - 90.6 V2O5)CC (mol %)", str(p231().record(13).getFullName()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K V O", str(p231().record(13).getElementFamily()));
  expectComposedFrom(p231(), METAVANADATE, {{18, 9.4}, {22, 9.4 + 2 * 90.6}, {7, 3 * 9.4 + 5 * 90.6}});
}

// The 86 mol % melt's surface tension was measured on 85.2 mol % KPO3, the
// 30.4 and 59.6 mol % KSCN melts' on 31.7 and 58.5 mol %: each carries that
// melt's composition and names it.  The metavanadate melt's pair carries
// no note but the reciprocal remark, its surface tension the estimate's.
TEST(SaltMix2P231, NotesSourcesAndVersions) {
  expectMeasuredOn(p231(), {{5106, ST, 85.2, true}, {5109, ST, 31.7, true}, {5112, ST, 58.5, true}});
  expectNotedSets(p231(), RHO, {6478, 6479, 6480, 6481});
  expectNotedSets(p231(), ST, {5105, 5110, 5111, 5113, METAVANADATE});
  expectNotedSets(p231(), RES, {});
  expectNotedSets(p231(), VIS, {});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p231().at(METAVANADATE, RES, LIQUID).getNote()));
  const std::vector<long> dense = all();
  expectExpansionFromDensity(p231(), {dense.begin(), dense.end()});
  expectVersionsAndSources(p231(), {{"878", 59}}, {{"1988", 59}});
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
                        {6479, ST, 1146, 1335},
                        {5109, RHO, 497, 545},
                        {5109, ST, 465, 536},
                        {5112, DLL, 462, 538.16},
                        {5112, ST, 534, 588.71},
                        {6481, MTE, 478, 538.16},
                        {5113, CTE, 478, 558.16},
                        {5113, ST, 492, 540},
                        {METAVANADATE, RES, 910, 1250},
                        {METAVANADATE, SIGMA, 910, 1250},
                        {METAVANADATE, VIS, 910, 1000},
                        {METAVANADATE, ST, 952, 1273.16}});
  EXPECT_EQ(1050.0, p231().at(5105, DLL, LIQUID).getRefTemperatureK());
  for (int p : {RES, SIGMA, VIS, ST}) EXPECT_EQ(0.0, p231().at(METAVANADATE, p, LIQUID).getRefTemperatureK()) << p;
}

// The correlations' own texts: the 75.7 mol % density 2.26708 g/cm3 and
// surface tension 0.140746 N/m at 1200 K, the surface tension measured on
// 85.2 mol % 0.138775 N/m at 1250 K, that measured on 31.7 mol % KSCN
// 0.101975 N/m at 500 K; the metavanadate melt's resistivity and
// conductivity one text (0.0669988 ohm-m at 1000 K), its viscosity 45.154
// mPa s at 950 K and its surface tension 0.0884649 N/m at 1100 K.
TEST(SaltMix2P231, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(str(p231().at(METAVANADATE, RES, LIQUID).getEquation(0)),
            str(p231().at(METAVANADATE, SIGMA, LIQUID).getEquation(0)));
  expectWorkedValues(p231(), {{5105, RHO, LIQUID, 1200, 2.26708, 1e-6},
                              {5105, ST, LIQUID, 1200, 0.140746, 1e-5},
                              {5106, ST, LIQUID, 1250, 0.138775, 1e-5},
                              {5109, ST, LIQUID, 500, 0.101975, 1e-5},
                              {METAVANADATE, RES, LIQUID, 1000, 0.0669988, 1e-5},
                              {METAVANADATE, SIGMA, LIQUID, 1000, 1 / 0.0669988, 1e-5},
                              {METAVANADATE, VIS, LIQUID, 950, 45.1536e-3, 1e-5},
                              {METAVANADATE, ST, LIQUID, 1100, 0.0884649, 1e-6}});
  expectInterpolatedDensities(p231(), {{6478, 5105, 5106, 78.1, 75.7, 86}});
}

// The expansion keeps to each density: dL/L a cubic within 2e-7 of the
// cube-root relation, the mean coefficient within 1.5e-4 of
// dL/L / (T - x0), printed to eight decimals for every melt here, the
// coefficient the cubic's derivative; the metavanadate melt's pair an
// Arrhenius line, as its viscosity.
TEST(SaltMix2P231, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p231(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p231(), all(), 2e-7, 1e-6);
  expectCubicsAndQuartics(p231(), all(), {});
  expectPairFits(p231(), {});
  EXPECT_EQ((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            (int)p231().at(METAVANADATE, VIS, LIQUID).getEquationType());
  for (int p : {RHO, ST}) expectDecimals(p231(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p231(), p, 8);
}
