// zDefine2SaltMixP227: the potassium hydroxide - potassium carbonate melts
// from 95.7 to 98.3 mol % KOH, closing the group the class before opens,
// and after a separator the potassium metaphosphate - potassium
// orthophosphate melts from 74.5 to 97 mol % KPO3.  Its table of counts,
// the groups across the classes' bounds, compositions, notes, sources, the
// set measured on a neighbouring melt, ranges, values worked from the
// correlations' texts, the hydroxide melts' lines along the correlations'
// own, the expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P226_Support.h"

using namespace SaltMix2P226Test;

namespace {

const Mixtures& p227() {
  static const Mixtures m(227, 227, 23);
  return m;
}

const std::vector<long> HYDROXIDE = {5068, 5069, 5070, 5071};
const std::vector<long> ORTHOPHOSPHATE = {5073, 5074, 5075, 5076, 5077, 5078, 5079, 5080, 5081};

std::vector<long> all() { return joined({HYDROXIDE, ORTHOPHOSPHATE}); }

}  // namespace

TEST(SaltMix2P227, AppendsItsRecordsInOrder) {
  expectClassCounts(227, {7, 7, 7, 7, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p227(), joined({HYDROXIDE, {-1}, ORTHOPHOSPHATE}));
  std::vector<std::string> holds(HYDROXIDE.size(), "DPV");
  holds.push_back("-");
  holds.insert(holds.end(), ORTHOPHOSPHATE.size(), "D");
  expectHoldsAll(p227(), holds);
  expectSeparatorsBetweenGroups(p227());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " C H K P O KOH K2CO3 KPO3 K3PO4",
            str(p227().record(4).getElementFamily()));
  expectNoSetsOf(p227(), ORTHOPHOSPHATE, {RES, SIGMA, VIS});
  expectNoSetsOf(p227(), all(), {ST, TC, SH, TD, HCAP});
  expectEutectics(p227(), {});
}

// The hydroxide group goes on from the class before, with no separator
// between the classes; the class ends with a material, before the
// separator the class after opens with.  As KOH takes the place of K2CO3
// the melts grow lighter and conduct better, and below 800 K flow more
// easily; as KPO3 takes the place of K3PO4 the phosphate melts grow
// lighter.
TEST(SaltMix2P227, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(227, 13);
  EXPECT_FALSE(isSeparator(p227().record(p227().count() - 1)));
  const std::vector<long> hydroxide = {5065, 5066, 5067, 5068, 5069, 5070, 5071};
  for (int p : {RHO, RES}) expectRunsAlongFromTheClassBefore(227, hydroxide, p, 750, -1);
  expectRunsAlongFromTheClassBefore(227, {5066, 5067, 5068, 5069, 5070, 5071}, VIS, 700, -1);
  expectRunsAlong(p227(), ORTHOPHOSPHATE, RHO, 1100, -1);
}

// The compositions are those the names and their atoms give, worked in
// double arithmetic (97.9 + 2 x 2.1 is 102.10000000000001, 98.3 + 3 x 1.7
// is 103.39999999999999); the orthophosphate melts hold K = x + 3y, P =
// 100 and O = 3x + 4y.
TEST(SaltMix2P227, CompositionsFromTheAtoms) {
  expectComposedFrom(p227(), 5070, {{18, 97.9 + 2 * 2.1}, {7, 97.9 + 3 * 2.1}, {0, 97.9}, {5, 2.1}});
  expectComposedFrom(p227(), 5071, {{18, 98.3 + 2 * 1.7}, {7, 98.3 + 3 * 1.7}, {0, 98.3}, {5, 1.7}});
  expectComposedFrom(p227(), 5073, {{18, 151}, {14, 100}, {7, 325.5}});
  expectComposedFrom(p227(), 5081, {{18, 106}, {14, 100}, {7, 303}});
}

// The 97.9 mol % KOH melt's viscosity was measured on 98 mol %: it carries
// that melt's composition (K2CO3 alone marked as a formula in its name)
// and names it; no other set carries one.
TEST(SaltMix2P227, NotesSourcesAndVersions) {
  expectMeasuredOn(p227(), {{5070, VIS, 98, true}});
  EXPECT_EQ("data for 98 KOH - 2 CC(K2CO3)CC (mol %)", str(p227().at(5070, VIS, LIQUID).getNote()));
  EXPECT_NE(str(p227().byId(5070).getComposition()), str(p227().at(5070, VIS, LIQUID).getComposition()));
  expectNotedSets(p227(), RHO, {});
  expectNotedSets(p227(), RES, {5069});
  expectNotedSets(p227(), VIS, {5068, 5069, 5071});
  EXPECT_EQ("estimated from neighboring compositions, calculated as the reciprocal of the conductivity",
            str(p227().at(5069, RES, LIQUID).getNote()));
  for (long uid : {5068, 5070, 5071}) {
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
              str(p227().at(uid, RES, LIQUID).getNote()))
        << uid;
  }
  const std::vector<long> dense = all();
  expectExpansionFromDensity(p227(), {dense.begin(), dense.end()});
  expectVersionsAndSources(p227(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p227());
}

// Every hydroxide pair and viscosity covers 680-860 K but the 98.3 mol %
// viscosity, 679-862 K; the orthophosphate melts from 85 mol % KPO3 on
// reach down to 1020 K.
TEST(SaltMix2P227, EachSetKeepsItsOwnRange) {
  for (long uid : HYDROXIDE) expectRanges(p227(), {{uid, RHO, 680, 820}, {uid, CTE, 680, 820}, {uid, RES, 680, 860}});
  expectOneRange(p227(), {5068, 5069, 5070}, VIS, 680, 860);
  expectRanges(p227(), {{5071, VIS, 679, 862}});
  expectOneRange(p227(), {5073, 5074, 5075, 5076}, RHO, 1080, 1160);
  expectOneRange(p227(), {5077, 5078, 5079, 5080, 5081}, MTE, 1020, 1160);
  EXPECT_EQ(680.0, p227().at(5068, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(1020.0, p227().at(5081, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p227().at(5081, CTE, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 95.7 mol % KOH melt's density 1.7246
// g/cm3, resistivity 0.0040098 ohm-m at 750 K and viscosity 1.2808 mPa s
// at 770 K, its dL/L 0 at 680 K, where its mean coefficient and
// coefficient meet at 8.728e-5 per K; the 98 mol % KOH viscosity 1.2711
// mPa s at 770 K.
TEST(SaltMix2P227, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p227(), {{5068, RHO, LIQUID, 750, 1.7246, 1e-9},
                              {5068, RES, LIQUID, 750, 4.009776e-3, 1e-5},
                              {5068, SIGMA, LIQUID, 750, 1 / 4.009776e-3, 1e-5},
                              {5068, VIS, LIQUID, 770, 1.280764e-3, 1e-5},
                              {5070, VIS, LIQUID, 770, 1.271090e-3, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(p227().at(5068, DLL, LIQUID), DLL, 680), 1e-10);
  EXPECT_NEAR(8.728e-5, valueAt(p227().at(5068, MTE, LIQUID), MTE, 680), 5e-9);
  EXPECT_NEAR(8.728e-5, valueAt(p227().at(5068, CTE, LIQUID), CTE, 680), 5e-9);
}

// The hydroxide melts along the correlations' own: each density the 95.7
// mol % line scaled by the molar volumes added, the conductance's
// Arrhenius coefficients linear in mol % through the correlations' 91.5
// mol % (the pair of 5065, the class before) and 95.7 mol % melts, the
// viscosity's through their lines for 95.7 and 98 mol %.
TEST(SaltMix2P227, TheHydroxideMeltsFollowTheCorrelationsOwn) {
  static const Mixtures both(226, 227);
  expectDensityScaledFrom(p227(), 5068, {5069, 5070, 5071});
  expectLinesThrough(both, RES,
                     {{5069, 5065, 5068, 97.2, 91.5, 95.7},
                      {5070, 5065, 5068, 97.9, 91.5, 95.7},
                      {5071, 5065, 5068, 98.3, 91.5, 95.7}});
  expectLinesThrough(p227(), VIS, {{5069, 5068, 5070, 97.2, 95.7, 98}, {5071, 5068, 5070, 98.3, 95.7, 98}});
}

// The expansion keeps to each density as closely as the correlations' own
// for 95.7 mol % KOH: dL/L a cubic within 2e-8 of the cube-root relation,
// the mean coefficient within 1e-5 of dL/L / (T - x0), the coefficient the
// cubic's derivative printed again digit for digit.
TEST(SaltMix2P227, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p227(), all(), {}, {2e-8, 1e-5, 1e-6, 3e-8});
  expectCoefficientPrintedAsTheDerivative(p227(), all(), 8);
  expectDecimals(p227(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p227(), p, 8);
}
