// zDefine2SaltMixP230: after a separator the potassium metaphosphate - zinc
// oxide melts from 72.3 to 90.4 mol % KPO3, and after another the
// potassium metaphosphate - zinc metaphosphate melts from 8.3 to 70.5
// mol % KPO3.  Its table of counts, compositions, notes, sources, the
// surface tension measured on a neighbouring melt, ranges (the 12.2 mol %
// melt's expansion on a range of its own), values worked from the
// correlations' texts, the estimates between their neighbours, the
// expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

/// The class with the one after it, whose 75.7 mol % melt the zinc
/// metaphosphate estimates and surface tensions lean on.
const Mixtures& p230to231() {
  static const Mixtures m(230, 231, 11);
  return m;
}

const std::vector<long> ZINC_OXIDE = {6471, 5099, 5100, 5101};
const std::vector<long> ZINC_METAPHOSPHATE = {6472, 5102, 6473, 5103, 6474, 6475, 5104, 6476, 6477};
const std::vector<long> WITH_DENSITY = joined({{5099, 5100, 5101}, ZINC_METAPHOSPHATE});

/// The mol % of KPO3 of each zinc metaphosphate melt, in the order above.
const std::vector<double> ZINC_METAPHOSPHATE_KPO3 = {8.3, 12.2, 18.1, 28.3, 30.1, 44.1, 47.7, 61.2, 70.5};

/// Expects the expansion of each melt listed to keep to its density on the
/// expansion's own range (x0 its lower end, the density line carried on
/// where that range is the wider): dL/L within `dllTolerance` of the
/// cube-root relation and 0 at x0, the mean coefficient within
/// `meanTolerance` of dL/L / (T - x0), the coefficient the dL/L's
/// derivative term by term.
void expectExpansionOnItsRange(const std::vector<long>& uids, double dllTolerance, double meanTolerance) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = p230().at(uid, RHO, LIQUID);
    const BlockOfData& dll = p230().at(uid, DLL, LIQUID);
    const BlockOfData& mte = p230().at(uid, MTE, LIQUID);
    const BlockOfData& cte = p230().at(uid, CTE, LIQUID);
    const double x0 = low(dll), x1 = high(dll), rho0 = valueAt(rho, RHO, x0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      EXPECT_NEAR(std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      const double mean = valueAt(dll, DLL, T) / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), meanTolerance * mean) << T << " K";
    }
    const std::map<int, double> printed = powerTerms(cte.getEquation(0));
    for (const auto& t : powerTerms(dll.getEquation(0))) {
      if (t.first == 0) continue;
      ASSERT_EQ(1u, printed.count(t.first - 1)) << "power " << t.first - 1;
      EXPECT_NEAR(t.first * t.second, printed.at(t.first - 1), 5e-8 * std::fabs(t.second)) << "power " << t.first;
    }
  }
}

}  // namespace

TEST(SaltMix2P230, AppendsItsRecordsInOrder) {
  expectClassCounts(230, {-1, 1, 5, 5, 5, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p230(), joined({{-1}, ZINC_OXIDE, {-1}, ZINC_METAPHOSPHATE}));
  expectHoldsAll(p230(), {"-", "S", "DS", "DS", "DS", "-", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS"});
  expectSeparatorsBetweenGroups(p230());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K P O Zn KPO3 WO3 ZnO",
            str(p230().record(0).getElementFamily()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K P O Zn KPO3 ZnO Zn(PO3)2",
            str(p230().record(5).getElementFamily()));
  expectNoSetsOf(p230(), joined({ZINC_OXIDE, ZINC_METAPHOSPHATE}), {RES, SIGMA, VIS, TC, SH, TD, HCAP});
  expectNoSetsOf(p230(), {6471}, {RHO, DLL, MTE, CTE});
  expectEutectics(p230(), {});
}

// The zinc metaphosphate group goes on in the next class with no separator
// between.
TEST(SaltMix2P230, ItsLastGroupGoesOnInTheNextClass) { expectEndsWithTheGroupAfter(230); }

// As KPO3 takes the place of ZnO or Zn(PO3)2 the melts grow lighter; the
// surface tension falls as KPO3 takes the place of ZnO and rises a little
// as it takes the place of Zn(PO3)2.
TEST(SaltMix2P230, ItsGroupsRunAsTheirSaltsChange) {
  expectRunsAlong(p230(), {5099, 5100, 5101}, RHO, 1200, -1);
  expectRunsAlong(p230(), ZINC_OXIDE, ST, 1250, -1);
  for (double T : {1230.0, 1350.0}) expectRunsAlong(p230(), ZINC_METAPHOSPHATE, RHO, T, -1);
  expectRunsAlong(p230(), ZINC_METAPHOSPHATE, ST, 1250, 1);
}

// The compositions are those the names and their atoms give (O = 3x + y,
// 244.6 for 72.3 mol % KPO3; with Zn(PO3)2 P = x + 2y, O = 3x + 6y).
TEST(SaltMix2P230, CompositionsFromTheAtoms) {
  expectComposedFrom(p230(), 6471, {{18, 72.3}, {14, 72.3}, {7, 3 * 72.3 + 27.7}, {29, 27.7}});
  expectComposedFrom(p230(), 5101, {{18, 90.4}, {14, 90.4}, {7, 3 * 90.4 + 9.6}, {29, 9.6}});
  EXPECT_EQ("8.3 CC(KPO3)CC - 91.7 CC(Zn(PO3)2)CC (mol %)", str(p230().record(6).getFullName()));
  expectComposedFrom(p230(), 6472, {{18, 8.3}, {14, 8.3 + 2 * 91.7}, {7, 3 * 8.3 + 6 * 91.7}, {29, 91.7}});
  expectComposedFrom(p230(), 5102, {{18, 12.2}, {14, 12.2 + 2 * 87.8}, {7, 3 * 12.2 + 6 * 87.8}, {29, 87.8}});
  expectComposedFrom(p230(), 6477, {{18, 70.5}, {14, 70.5 + 2 * 29.5}, {7, 3 * 70.5 + 6 * 29.5}, {29, 29.5}});
  EXPECT_EQ("70.5 CC(KPO3)CC - 29.5 CC(Zn(PO3)2)CC (mol %)", str(p230().record(14).getFullName()));
}

// The 90.4 mol % melt's surface tension was measured on 89.6 mol % KPO3:
// it carries that melt's composition and names it (ZnO bare, KPO3 in the
// formula markup), the class's one set on a neighbouring melt.  Six
// densities and four surface tensions are estimated; every expansion is
// noted as calculated from its density.
TEST(SaltMix2P230, NotesSourcesAndVersions) {
  expectMeasuredOn(p230(), {{5101, ST, 89.6, true}});
  EXPECT_EQ("data for 89.6 CC(KPO3)CC - 10.4 ZnO (mol %)", str(p230().at(5101, ST, LIQUID).getNote()));
  expectNotedSets(p230(), RHO, {6472, 6473, 6474, 6475, 6476, 6477});
  expectNotedSets(p230(), ST, {5099, 5102, 5103, 5104});
  expectExpansionFromDensity(p230(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectVersionsAndSources(p230(), {{"878", 61}}, {{"1988", 61}});
  expectLiquidIdentifiers(p230());
}

// The 12.2 mol % melt's density keeps a range of its own, 1222.2 to 1353.6
// K, inside its expansion's, 1170 to 1370 K, whose dL/L and mean
// coefficient are referred to 1170 K.
TEST(SaltMix2P230, EachSetKeepsItsOwnRange) {
  expectRanges(p230(), {{6471, ST, 1200, 1380},   {5099, RHO, 1140, 1350},    {5099, ST, 1125, 1350},
                        {5100, DLL, 1080, 1380},  {5100, ST, 1050, 1320},     {5101, MTE, 1110, 1320},
                        {5101, ST, 1080, 1350},   {6472, RHO, 1223, 1353.16}, {6472, ST, 1233, 1360},
                        {5102, RHO, 1222.2, 1353.6}, {5102, CTE, 1170, 1370}, {5102, ST, 1222, 1354},
                        {6473, MTE, 1223, 1353.16}, {6473, ST, 1206, 1344},   {5103, ST, 1151, 1323.16},
                        {6474, ST, 1140, 1320},   {6475, ST, 1100, 1340},     {5104, ST, 1096, 1340},
                        {6476, RHO, 1090, 1350},  {6476, ST, 1080, 1340},     {6477, DLL, 1090, 1350},
                        {6477, ST, 1080, 1340}});
  for (long uid : {5103, 6474, 6475, 5104}) expectRanges(p230(), {{uid, RHO, 1090, 1370}, {uid, DLL, 1090, 1370}});
  EXPECT_EQ(1140.0, p230().at(5099, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1170.0, p230().at(5102, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1170.0, p230().at(5102, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p230().at(5102, CTE, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 72.3 mol % surface tension 0.17713 N/m
// at 1300 K, the 74.2 mol % density 2.46416 g/cm3 at 1200 K and the
// surface tension measured on 89.6 mol % 0.14768 N/m there; the zinc
// metaphosphate melts' mean coefficients 1.56489e-5 (8.3 mol %) and
// 2.25209e-5 per K (18.1 mol %) at 1223 K.
TEST(SaltMix2P230, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p230(), {{6471, ST, LIQUID, 1300, 0.17713, 1e-6},
                              {5099, RHO, LIQUID, 1200, 2.46416, 1e-6},
                              {5101, ST, LIQUID, 1200, 0.14768, 1e-6},
                              {6472, MTE, LIQUID, 1223, 1.56489e-5, 1e-5},
                              {6473, MTE, LIQUID, 1223, 2.25209e-5, 1e-5}});
}

// The estimated densities between measured melts are the lines
// interpolated in mol % between those beside them (the 61.2 and 70.5
// mol % melts between the 47.7 mol % melt and the 75.7 mol % melt of the
// next class), on the overlap of their ranges; every zinc metaphosphate
// surface tension lies on the mol % line through the correlations' 75.7
// and 85.2 mol % melts.
TEST(SaltMix2P230, EstimatesFollowTheirNeighbours) {
  expectInterpolatedDensities(p230(), {{6474, 5103, 5104, 30.1, 28.3, 47.7}, {6475, 5103, 5104, 44.1, 28.3, 47.7}});
  expectInterpolatedDensities(p230to231(),
                              {{6476, 5104, 5105, 61.2, 47.7, 75.7}, {6477, 5104, 5105, 70.5, 47.7, 75.7}});
  const BlockOfData& at757 = p230to231().at(5105, ST, LIQUID);
  const BlockOfData& at852 = p230to231().at(5106, ST, LIQUID);
  for (size_t i = 0; i < ZINC_METAPHOSPHATE.size(); ++i) {
    const BlockOfData& d = p230().at(ZINC_METAPHOSPHATE[i], ST, LIQUID);
    const double f = (ZINC_METAPHOSPHATE_KPO3[i] - 75.7) / (85.2 - 75.7);
    for (double T : {low(d), high(d)}) {
      const double line = valueAt(at757, ST, T) + f * (valueAt(at852, ST, T) - valueAt(at757, ST, T));
      EXPECT_NEAR(line, valueAt(d, ST, T), 1e-4 * line) << ZINC_METAPHOSPHATE[i] << " at " << T << " K";
    }
  }
}

// The zinc metaphosphate melts measured at 12.2, 28.3 and 47.7 mol % KPO3
// keep to the molar volumes of molten KPO3 (2.381 - 2.5e-4 T g/cm3) and
// Zn(PO3)2 added, Zn(PO3)2 at the molar volume the 75.7 mol % line of the
// next class gives at 1223 K (84.5 cm3/mol), growing 5.1e-5 per K: within
// 0.1 % at both ends of their ranges.
TEST(SaltMix2P230, DensitiesFromTheMolarVolumesOfTheMoltenSalts) {
  const auto kpo3 = [](double T) { return 2.381 - 2.5e-4 * T; };
  const double mKpo3 = meanMolecularWeight({{100, "KPO3"}}), mZinc = meanMolecularWeight({{100, "Zn(PO3)2"}});
  const double mixture = meanMolecularWeight({{75.7, "KPO3"}, {24.3, "Zn(PO3)2"}});
  const double at1223 =
      (mixture / valueAt(p230to231().at(5105, RHO, LIQUID), RHO, 1223) - 0.757 * mKpo3 / kpo3(1223)) / 0.243;
  EXPECT_NEAR(84.5, at1223, 0.05);
  const auto density = [&](const std::string& formula, double T) {
    return formula == "KPO3" ? kpo3(T) : mZinc / (at1223 * (1 + 5.1e-5 * (T - 1223)));
  };
  for (const auto& x : std::map<long, double>{{5102, 12.2}, {5103, 28.3}, {5104, 47.7}}) {
    const BlockOfData& d = p230().at(x.first, RHO, LIQUID);
    for (double T : {low(d), high(d)}) {
      const double added = molarVolumesAddedDensity({{x.second, "KPO3"}, {100 - x.second, "Zn(PO3)2"}}, T, density);
      EXPECT_NEAR(added, valueAt(d, RHO, T), 1e-3 * added) << x.first << " at " << T << " K";
    }
  }
}

// The expansion keeps to each density on the expansion's own range: dL/L a
// cubic within 2e-7 of the cube-root relation, the mean coefficient (the
// correlations' own for the 8.3 and 18.1 mol % melts, printed to seven
// digits) within 1.5e-4 of dL/L / (T - x0), the coefficient the cubic's
// derivative.
TEST(SaltMix2P230, ExpansionFollowsEachDensity) {
  expectExpansionOnItsRange(WITH_DENSITY, 2e-7, 1.5e-4);
  std::vector<long> onTheDensitysRange = WITH_DENSITY;
  onTheDensitysRange.erase(std::find(onTheDensitysRange.begin(), onTheDensitysRange.end(), 5102));
  expectExpansionWithinComputedBounds(p230(), onTheDensitysRange, 2e-7, 1e-6);
  expectCubicsAndQuartics(p230(), WITH_DENSITY, {});
  expectDecimals(p230(), RHO, 6);
  expectDecimals(p230(), ST, 6);
  expectDecimals(p230(), MTE, 8, {{6472, 6}, {6473, 6}});
  for (int p : {DLL, CTE}) expectDecimals(p230(), p, 8);
}
