// zDefine2SaltMixP229: after a separator the potassium metaphosphate -
// nickel oxide melts from 80 to 95 mol % KPO3, and after another the
// potassium metaphosphate - tungsten trioxide melts from 50 to 95 mol %
// KPO3.  Its table of counts, the groups and their separators,
// compositions, notes, sources, ranges, values worked from the
// correlations' texts, the fits of the pairs, the viscosities and
// conductances carried to the neighbouring melts, the expansion of each
// density and the digits of its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P229_Support.h"

using namespace SaltMix2P229Test;

namespace {

const Mixtures& p229() {
  static const Mixtures m(229, 229, 13);
  return m;
}

const std::vector<long> NICKEL_OXIDE = {8817, 8818, 8819, 8820};
const std::vector<long> TUNGSTEN_TRIOXIDE = {5089, 5090, 5091, 5092, 5093, 5094, 5095, 5096, 5097, 5098};
/// The tungsten trioxide melts whose conductance is carried from the 55 and
/// 90 mol % melts, and their mol % of KPO3.
const std::map<long, double> CARRIED = {{5091, 60}, {5092, 65}, {5093, 70}, {5094, 75},
                                        {5095, 80}, {5096, 85}, {5098, 95}};

}  // namespace

TEST(SaltMix2P229, AppendsItsRecordsInOrder) {
  expectClassCounts(229, {-1, 1, 1, 1, 1, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p229(), joined({{-1}, NICKEL_OXIDE, {-1}, TUNGSTEN_TRIOXIDE}));
  expectHoldsAll(p229(), {"-", "V", "V", "V", "V", "-", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  // The first separator's text is the correlations' own: it names the
  // lithium metaphosphate group where the sodium metaphosphate melts end
  // the class before.
  expectSeparatorsBetweenGroups(p229(), {0});
  const std::string salts = CompoStr::SALTS_FAMILY.text();
  EXPECT_EQ(salts + " Ni K P O Li KPO3 LiPO3 NiO", str(p229().record(0).getElementFamily()));
  EXPECT_EQ(salts + " Ni K P O W KPO3 NiO WO3", str(p229().record(5).getElementFamily()));
  EXPECT_EQ(salts + " K P O Ni", str(p229().record(1).getElementFamily()));
  EXPECT_EQ(salts + " K P O W", str(p229().record(6).getElementFamily()));
  expectNoSetsOf(p229(), NICKEL_OXIDE, {RHO, DLL, MTE, CTE, RES, SIGMA, ST, TC, SH, TD, HCAP});
  expectNoSetsOf(p229(), TUNGSTEN_TRIOXIDE, {ST, VIS, TC, SH, TD, HCAP});
  expectEutectics(p229(), {});
}

// As KPO3 takes the place of the oxide the nickel oxide melts flow more
// slowly, and the tungsten trioxide melts grow lighter and conduct better.
TEST(SaltMix2P229, ItsGroupsRunAsTheirSaltsChange) {
  expectRunsAlong(p229(), NICKEL_OXIDE, VIS, 1150, 1);
  for (double T : {1080.0, 1200.0}) expectRunsAlong(p229(), TUNGSTEN_TRIOXIDE, RHO, T, -1);
  for (double T : {1150.0, 1210.0}) expectRunsAlong(p229(), TUNGSTEN_TRIOXIDE, SIGMA, T, 1);
}

// The compositions are those the names and their atoms give (O = 3x + y
// with NiO, 3x + 3y = 300 with WO3).
TEST(SaltMix2P229, CompositionsFromTheAtoms) {
  expectComposedFrom(p229(), 8817, {{18, 80}, {14, 80}, {7, 260}, {27, 20}});
  expectComposedFrom(p229(), 8820, {{18, 95}, {14, 95}, {7, 290}, {27, 5}});
  expectComposedFrom(p229(), 5089, {{18, 50}, {14, 50}, {7, 300}, {73, 50}});
  expectComposedFrom(p229(), 5098, {{18, 95}, {14, 95}, {7, 300}, {73, 5}});
}

// Only the pairs of the 55 and 90 mol % tungsten trioxide melts are
// estimated; no set is measured on a neighbouring melt.
TEST(SaltMix2P229, NotesSourcesAndVersions) {
  expectNotedSets(p229(), RHO, {});
  expectNotedSets(p229(), VIS, {});
  expectNotedSets(p229(), RES, {5090, 5097});
  expectMeasuredOn(p229(), {});
  expectExpansionFromDensity(p229(), {TUNGSTEN_TRIOXIDE.begin(), TUNGSTEN_TRIOXIDE.end()});
  expectVersionsAndSources(p229(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p229());
}

// The nickel oxide viscosities keep the two doubles 1123 and 1173.16; every
// pair ends at 1220 K, 10 K above the densities, and begins at 1080 K
// (50 and 90 mol %), 1120 K (95 mol %) or 1020 K.
TEST(SaltMix2P229, EachSetKeepsItsOwnRange) {
  for (long uid : NICKEL_OXIDE) expectRanges(p229(), {{uid, VIS, 1123, 1173.16}});
  for (long uid : TUNGSTEN_TRIOXIDE) {
    const double from = uid == 5089 || uid == 5097 ? 1080.0 : uid == 5098 ? 1120.0 : 1020.0;
    expectRanges(p229(), {{uid, RHO, 1070, 1210}, {uid, CTE, 1070, 1210}, {uid, RES, from, 1220}, {uid, SIGMA, from, 1220}});
  }
  EXPECT_EQ(1070.0, p229().at(5090, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1070.0, p229().at(5098, MTE, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 80 mol % nickel oxide melt flows at
// 0.323025 Pa s at 1150 K; the 50 mol % tungsten trioxide melt's density
// 3.60861 g/cm3 at 1100 K and its conductance 16.1318 S/m at 1150 K; the
// sextics of ln y give 16.4152 S/m at 1100 K (55 mol %) and 66.2262 at
// 1200 K (90 mol %); the 55 mol % melt's quartic dL/L is 0 at 1070 K.
TEST(SaltMix2P229, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p229(), {{8817, VIS, LIQUID, 1150, 0.323025, 1e-5},
                              {5089, RHO, LIQUID, 1100, 3.60861, 1e-6},
                              {5089, SIGMA, LIQUID, 1150, 16.1318, 1e-5},
                              {5090, SIGMA, LIQUID, 1100, 16.4152, 1e-5},
                              {5097, SIGMA, LIQUID, 1200, 66.2262, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(p229().at(5090, DLL, LIQUID), DLL, 1070), 1e-9);
  EXPECT_NEAR(1.0, valueAt(p229().at(5090, RES, LIQUID), RES, 1150) * valueAt(p229().at(5090, SIGMA, LIQUID), SIGMA, 1150),
              1e-12);
}

// The pairs of the 55 and 90 mol % melts are sextics of ln y in T, every
// other pair an Arrhenius line.
TEST(SaltMix2P229, PairFits) {
  expectPairFits(p229(), {{5090, {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                          {5097, {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}}});
}

// The nickel oxide viscosities keep the 80 mol % line's slope, each 8 %
// above the one before; the conductances between the 55 and 90 mol % melts
// (and the 95 mol % one beyond) lie on the mol % line of ln y through
// those two at both ends of their fitted spans (1080 or 1120 K, 1220 K).
TEST(SaltMix2P229, NeighboursCarriedFromTheCorrelationsMelts) {
  const std::map<int, double> first = powerTerms(p229().at(8817, VIS, LIQUID).getEquation(0));
  for (size_t k = 1; k < NICKEL_OXIDE.size(); ++k) {
    SCOPED_TRACE(NICKEL_OXIDE[k]);
    const std::map<int, double> own = powerTerms(p229().at(NICKEL_OXIDE[k], VIS, LIQUID).getEquation(0));
    EXPECT_NEAR(first.at(1), own.at(1), 1e-9 * first.at(1));
    for (double T : {1123.0, 1173.16}) {
      EXPECT_NEAR(std::pow(1.08, (double)k) * valueAt(p229().at(8817, VIS, LIQUID), VIS, T),
                  valueAt(p229().at(NICKEL_OXIDE[k], VIS, LIQUID), VIS, T), 1e-6);
    }
  }
  for (const auto& c : CARRIED) {
    for (double T : {c.first == 5098 ? 1120.0 : 1080.0, 1220.0}) {
      EXPECT_NEAR(lnConductanceAlongTheLine(p229(), c.second, T),
                  std::log(valueAt(p229().at(c.first, SIGMA, LIQUID), SIGMA, T)), 1e-6)
          << c.first << " at " << T << " K";
    }
  }
}

// The expansion keeps to each density: dL/L a cubic (the 55 mol % melt's
// quoted quartic) within 2e-7 of the cube-root relation, the mean
// coefficient within 1.5e-4 of dL/L / (T - x0) and printed to nine digits,
// the coefficient the cubic's derivative or within 3e-8 of the quartic's.
TEST(SaltMix2P229, ExpansionFollowsEachDensity) {
  std::vector<long> cubic = TUNGSTEN_TRIOXIDE;
  cubic.erase(cubic.begin() + 1);
  expectExpansionWithinItsBounds(p229(), 2e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p229(), TUNGSTEN_TRIOXIDE, 2e-7, 1e-6);
  expectCoefficientNearDerivative(p229(), {5090}, 3e-8);
  expectCubicsAndQuartics(p229(), cubic, {5090});
  expectMeanCoefficientDigits(p229(), TUNGSTEN_TRIOXIDE);
  expectDecimals(p229(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p229(), p, 8);
}
