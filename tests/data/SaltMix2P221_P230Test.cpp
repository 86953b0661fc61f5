// zDefine2SaltMixP230 so far: a separator, the potassium metaphosphate -
// zinc oxide melts from 72.3 to 90.4 mol % KPO3, a separator and the 8.3
// mol % KPO3 - zinc metaphosphate melt; the zinc metaphosphate melts from
// 12.2 mol % KPO3 on are still to come.  Its table of counts, compositions, notes,
// sources, the surface tension measured on a neighbouring melt, ranges,
// values worked from the correlations' texts, the expansion of each
// density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p230() {
  static const Mixtures m(230, 230, 11);
  return m;
}

const std::vector<long> ZINC_OXIDE = {6471, 5099, 5100, 5101};
const std::vector<long> WITH_DENSITY = {5099, 5100, 5101, 6472};

}  // namespace

TEST(SaltMix2P230, AppendsItsRecordsInOrder) {
  expectClassCounts(230, {-1, 1, 5, 5, 5, -1, 5});
  expectIds(p230(), joined({{-1}, ZINC_OXIDE, {-1, 6472}}));
  expectHoldsAll(p230(), {"-", "S", "DS", "DS", "DS", "-", "DS"});
  expectSeparatorsBetweenGroups(p230());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K P O Zn KPO3 WO3 ZnO",
            str(p230().record(0).getElementFamily()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K P O Zn KPO3 ZnO Zn(PO3)2",
            str(p230().record(5).getElementFamily()));
  expectNoSetsOf(p230(), joined({ZINC_OXIDE, {6472}}), {RES, SIGMA, VIS, TC, SH, TD, HCAP});
  expectNoSetsOf(p230(), {6471}, {RHO, DLL, MTE, CTE});
  expectEutectics(p230(), {});
}

// As KPO3 takes the place of ZnO the melts grow lighter and their surface
// tension falls.
TEST(SaltMix2P230, ItsGroupRunsAsItsSaltsChange) {
  expectRunsAlong(p230(), {5099, 5100, 5101}, RHO, 1200, -1);
  expectRunsAlong(p230(), ZINC_OXIDE, ST, 1250, -1);
}

// The compositions are those the names and their atoms give (O = 3x + y,
// 244.6 for 72.3 mol % KPO3).
TEST(SaltMix2P230, CompositionsFromTheAtoms) {
  expectComposedFrom(p230(), 6471, {{18, 72.3}, {14, 72.3}, {7, 3 * 72.3 + 27.7}, {29, 27.7}});
  expectComposedFrom(p230(), 5101, {{18, 90.4}, {14, 90.4}, {7, 3 * 90.4 + 9.6}, {29, 9.6}});
  EXPECT_EQ("8.3 CC(KPO3)CC - 91.7 CC(Zn(PO3)2)CC (mol %)", str(p230().record(6).getFullName()));
  expectComposedFrom(p230(), 6472, {{18, 8.3}, {14, 8.3 + 2 * 91.7}, {7, 3 * 8.3 + 6 * 91.7}, {29, 91.7}});
}

// The 90.4 mol % melt's surface tension was measured on 89.6 mol % KPO3:
// it carries that melt's composition and names it (ZnO bare, KPO3 in the
// formula markup); the 74.2 mol % surface tension is estimated.
TEST(SaltMix2P230, NotesSourcesAndVersions) {
  expectMeasuredOn(p230(), {{5101, ST, 89.6, true}});
  EXPECT_EQ("data for 89.6 CC(KPO3)CC - 10.4 ZnO (mol %)", str(p230().at(5101, ST, LIQUID).getNote()));
  expectNotedSets(p230(), RHO, {6472});
  expectNotedSets(p230(), ST, {5099});
  expectExpansionFromDensity(p230(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectVersionsAndSources(p230(), {{"878", 21}}, {{"1988", 21}});
  expectLiquidIdentifiers(p230());
}

TEST(SaltMix2P230, EachSetKeepsItsOwnRange) {
  expectRanges(p230(), {{6471, ST, 1200, 1380},
                        {5099, RHO, 1140, 1350},
                        {5099, ST, 1125, 1350},
                        {5100, DLL, 1080, 1380},
                        {5100, ST, 1050, 1320},
                        {5101, MTE, 1110, 1320},
                        {5101, ST, 1080, 1350},
                        {6472, RHO, 1223, 1353.16},
                        {6472, ST, 1233, 1360}});
  EXPECT_EQ(1140.0, p230().at(5099, DLL, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 72.3 mol % surface tension 0.17713 N/m
// at 1300 K, the 74.2 mol % density 2.46416 g/cm3 at 1200 K and the
// surface tension measured on 89.6 mol % 0.14768 N/m there; the zinc
// metaphosphate melt's mean coefficient 1.56489e-5 per K at 1223 K.
TEST(SaltMix2P230, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p230(), {{6471, ST, LIQUID, 1300, 0.17713, 1e-6},
                              {5099, RHO, LIQUID, 1200, 2.46416, 1e-6},
                              {5101, ST, LIQUID, 1200, 0.14768, 1e-6},
                              {6472, MTE, LIQUID, 1223, 1.56489e-5, 1e-5}});
}

// The expansion keeps to each density: dL/L a cubic within 2e-7 of the
// cube-root relation, the mean coefficient (the correlations' own for the
// zinc metaphosphate melt, printed to seven digits) within 1.5e-4 of
// dL/L / (T - x0), the coefficient the cubic's derivative.
TEST(SaltMix2P230, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p230(), WITH_DENSITY, {});
  expectDecimals(p230(), RHO, 6);
  expectDecimals(p230(), ST, 6);
  expectDecimals(p230(), MTE, 8, {{6472, 6}});
  for (int p : {DLL, CTE}) expectDecimals(p230(), p, 8);
}
