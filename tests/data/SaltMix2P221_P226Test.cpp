// zDefine2SaltMixP226: the potassium nitrate - strontium nitrate melts at
// 90 and 95 mol % KNO3, closing the group of the class before, the
// potassium nitrate - thallium(I) nitrate melts from 20 to 80 mol % KNO3
// and the first potassium hydroxide - potassium carbonate melts (91.4 to
// 95.5 mol % KOH), whose group the class after goes on with.  Its table of
// counts, the groups across the classes' bounds, compositions, notes,
// sources, the sets measured on neighbouring melts, ranges, values worked
// from the correlations' texts, the densities on one constant or one
// slope, the hydroxide melts' lines between the correlations' own, the
// expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P226_Support.h"

using namespace SaltMix2P226Test;

namespace {

const Mixtures& p226() {
  static const Mixtures m(226, 226, 41);
  return m;
}

const std::vector<long> STRONTIUM = {5058, 5059};
const std::vector<long> THALLIUM = {5060, 5061, 5062, 7942, 5063, 5064};
const std::vector<long> HYDROXIDE = {5065, 5066, 5067};

std::vector<long> all() { return joined({STRONTIUM, THALLIUM, HYDROXIDE}); }

}  // namespace

TEST(SaltMix2P226, AppendsItsRecordsInOrder) {
  expectClassCounts(226, {7, 7, -1, 6, 6, 6, 6, 6, 6, -1, 6, 7, 7});
  expectIds(p226(), joined({STRONTIUM, {-1}, THALLIUM, {-1}, HYDROXIDE}));
  expectHoldsAll(p226(), {"DPV", "DPV", "-", "DP", "DP", "DP", "DP", "DP", "DP", "-", "DP", "DPV", "DPV"});
  expectSeparatorsBetweenGroups(p226());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Sr K N O Tl KNO3 Sr(NO3)2 TlNO3",
            str(p226().record(2).getElementFamily()));
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Tl K O H C KNO3 TlNO3 KOH K2CO3",
            str(p226().record(9).getElementFamily()));
  expectNoSetsOf(p226(), all(), {ST, TC, SH, TD, HCAP});
  expectNoSetsOf(p226(), joined({THALLIUM, {5065}}), {VIS});
  expectEutectics(p226(), {});
}

// The strontium nitrate group goes on from the class before, with no
// separator between the classes, and the hydroxide group in the class
// after; as KNO3 takes the place of the heavier salt the nitrate melts
// grow lighter, and the divalent salt's going lets them conduct better and
// flow more easily; as KOH takes the place of K2CO3 the hydroxide melts
// grow lighter and conduct better, and below 800 K flow more easily.
TEST(SaltMix2P226, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(226, 12);
  expectEndsWithTheGroupAfter(226);
  expectRunsAlongFromTheClassBefore(226, {5057, 8814, 8815, 5058, 5059}, RHO, 650, -1);
  expectRunsAlongFromTheClassBefore(226, {8815, 5058, 5059}, RES, 680, -1);
  expectRunsAlong(p226(), THALLIUM, RHO, 610, -1);
  for (int p : {RHO, RES}) expectRunsAlong(p226(), HYDROXIDE, p, 750, -1);
  expectRunsAlong(p226(), {5066, 5067}, VIS, 700, -1);
}

// The compositions are those the names and their atoms give, worked in
// double arithmetic (91.4 + 2 x 8.6 is 108.60000000000001).
TEST(SaltMix2P226, CompositionsFromTheAtoms) {
  expectComposedFrom(p226(), 5065, {{18, 91.4 + 2 * 8.6}, {7, 91.4 + 3 * 8.6}, {0, 91.4}, {5, 8.6}});
  expectComposedFrom(p226(), 5058, {{18, 90}, {6, 110}, {7, 330}, {37, 10}});
  expectComposedFrom(p226(), 5062, {{18, 40}, {6, 100}, {7, 300}, {80, 60}});
  expectComposedFrom(p226(), 5067, {{18, 95.5 + 2 * 4.5}, {7, 95.5 + 3 * 4.5}, {0, 95.5}, {5, 4.5}});
}

// The 91.4 mol % KOH pair was measured on 91.5 mol %, the 93.3 mol % melt's
// viscosity on 93.2 mol % (its pair on its own melt): each carries that
// melt's composition and names it; no other set carries one.
TEST(SaltMix2P226, NotesSourcesAndVersions) {
  expectMeasuredOn(p226(), {{5065, RES, 91.5, true}, {5066, VIS, 93.2, true}});
  EXPECT_EQ("data for 91.5 KOH - 8.5 CC(K2CO3)CC (mol %), calculated as the reciprocal of the conductivity",
            str(p226().at(5065, RES, LIQUID).getNote()));
  EXPECT_EQ("data for 91.5 KOH - 8.5 CC(K2CO3)CC (mol %)", str(p226().at(5065, SIGMA, LIQUID).getNote()));
  expectNotedSets(p226(), RHO, {7942});
  expectNotedSets(p226(), RES, {5059, 5061, 5067});
  expectNotedSets(p226(), VIS, {5058, 5067});
  EXPECT_EQ("data for 93.2 KOH - 6.8 CC(K2CO3)CC (mol %)", str(p226().at(5066, VIS, LIQUID).getNote()));
  EXPECT_EQ("", str(p226().at(5066, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p226().at(5058, RES, LIQUID).getNote()));
  const std::vector<long> dense = all();
  expectExpansionFromDensity(p226(), {dense.begin(), dense.end()});
  expectVersionsAndSources(p226(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p226());
}

// Each set keeps its own range: the 80 mol % thallium nitrate pair reaches
// 7 K below and 3.16 K above its density's.
TEST(SaltMix2P226, EachSetKeepsItsOwnRange) {
  expectRanges(p226(), {{5058, RHO, 580, 680},
                        {5058, RES, 590, 720},
                        {5058, VIS, 573, 694},
                        {5059, SIGMA, 605, 726},
                        {5060, RHO, 480, 610},
                        {5060, RES, 470, 620},
                        {7942, MTE, 580, 620},
                        {5064, RHO, 600, 630},
                        {5064, RES, 593, 633.16},
                        {5065, RES, 680, 860},
                        {5065, DLL, 680, 820},
                        {5066, VIS, 680, 860},
                        {5067, RES, 680, 860},
                        {5067, MTE, 680, 820}});
  EXPECT_EQ(580.0, p226().at(5058, DLL, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 90 mol % strontium nitrate melt's
// resistivity 0.015586 ohm-m at 650 K and viscosity 2.7574 mPa s there,
// the estimated thallium nitrate density 3.031371 g/cm3 at 600 K, the
// hydroxide melt's resistivity 0.0042597 ohm-m at 750 K and the 93.2 mol %
// KOH viscosity 1.2908 mPa s at 770 K.
TEST(SaltMix2P226, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p226(), {{5058, RES, LIQUID, 650, 0.0155864, 1e-5},
                              {5058, SIGMA, LIQUID, 650, 1 / 0.0155864, 1e-5},
                              {5058, VIS, LIQUID, 650, 2.75740e-3, 1e-5},
                              {7942, RHO, LIQUID, 600, 3.0313713, 1e-7},
                              {5065, RES, LIQUID, 750, 4.25965e-3, 1e-5},
                              {5066, VIS, LIQUID, 770, 1.290823e-3, 1e-5}});
}

// The strontium nitrate densities share the constant 2.43399, the thallium
// nitrate densities the slope -1.57877e-3 per K; the estimate at 60 mol %
// lies two thirds of the way from the 40 to the 70 mol % line.
TEST(SaltMix2P226, DensitiesOnOneConstantOrOneSlope) {
  for (long uid : STRONTIUM) {
    EXPECT_EQ(2.43399, powerTerms(p226().at(uid, RHO, LIQUID).getEquation(0)).at(0)) << uid;
  }
  for (long uid : THALLIUM) {
    EXPECT_EQ(-1.57877e-3, powerTerms(p226().at(uid, RHO, LIQUID).getEquation(0)).at(1)) << uid;
  }
  const std::map<int, double> estimate = powerTerms(p226().at(7942, RHO, LIQUID).getEquation(0));
  const double below = powerTerms(p226().at(5062, RHO, LIQUID).getEquation(0)).at(0);
  const double above = powerTerms(p226().at(5063, RHO, LIQUID).getEquation(0)).at(0);
  EXPECT_NEAR(below + (above - below) * 2 / 3, estimate.at(0), 1e-4);
}

// The hydroxide melts between the correlations' own: the densities at 93.3
// and 95.5 mol % KOH interpolated in mol % at both ends of their ranges
// between the 91.4 mol % melt's and the correlations' 95.7 mol % line (the
// class after), the conductance's Arrhenius coefficients linear in mol %
// between the correlations' 91.5 and 95.7 mol % melts, the 95.5 mol %
// viscosity's between those for 93.2 and 95.7 mol %.
TEST(SaltMix2P226, TheHydroxideMeltsLieBetweenTheCorrelationsOwn) {
  static const Mixtures both(226, 227);
  expectDensityInterpolatedAtItsEnds(both, {{5066, 5065, 5068, 93.3, 91.4, 95.7}, {5067, 5065, 5068, 95.5, 91.4, 95.7}});
  expectLinesThrough(both, RES, {{5066, 5065, 5068, 93.3, 91.5, 95.7}, {5067, 5065, 5068, 95.5, 91.5, 95.7}});
  expectLinesThrough(both, VIS, {{5067, 5066, 5068, 95.5, 93.2, 95.7}});
}

// The expansion keeps to each density: dL/L a cubic within 2e-7 of the
// cube-root relation and 0 at x0 within 1e-9, the mean coefficient (the
// correlations' own for the estimate at 60 mol %) within 1.5e-4 of
// dL/L / (T - x0), the coefficient the cubic's derivative.
TEST(SaltMix2P226, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p226(), all(), {});
  expectDecimals(p226(), RHO, 6, {{7942, 8}});
  expectDecimals(p226(), MTE, 8, {{7942, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p226(), p, 8);
}
