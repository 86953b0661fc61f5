// zDefine2SaltMixP318: after a separator, the sodium nitrate - rubidium
// nitrate melts from 20 to 80 mol % NaNO3, each with its surface tension
// and viscosity; after a second, the first sodium nitrate - thallium
// nitrite melts.  Its table of counts, the separators, the atoms and
// molecular weights, notes, ranges kept as they stand, values worked from
// the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p318Melts() {
  static const Mixtures m(318, 318, 29);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> RUBIDIUM = {5722, 6627, 5723, 5724, 6628, 5725, 6629, 5726};
const std::vector<long> THALLIUM_NITRITES = {8360, 8361, 8362};

}  // namespace

TEST(SaltMix2P318, AppendsItsRecordsInOrder) {
  expectClassCounts(318, {-1, 8, 8, 8, 8, 8, 8, 8, 8, -1, 2, 2, 2});
  expectIds(p318Melts(), joined({{-1}, RUBIDIUM, {-1}, THALLIUM_NITRITES}));
  expectHoldsAll(p318Melts(), {"-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-", "P", "P", "P"});
  expectThePairAlone(p318Melts(), THALLIUM_NITRITES);
  expectNoSetsOf(p318Melts(), RUBIDIUM, {HCAP, SPH, TC, VP});
}

// The first separator follows the last lead nitrate of
// zDefine2SaltMixP317; the thallium nitrites go on into
// zDefine2SaltMixP319.  The molecular weights follow from the salts'
// atoms; 41 mol %'s composition prints its weight per cent with the
// trailing zero.
TEST(SaltMix2P318, ItsSeparatorsAtomsAndWeights) {
  expectOpensWithSeparatorAfter(318, 5721);
  expectSeparatorNaming(p318Melts().record(0), {"NaNO3", "Pb(NO3)2", "RbNO3", " Pb ", " Rb "});
  expectSeparatorNaming(p318Melts().record(9), {"NaNO3", "RbNO3", "TlNO2", " Rb ", " Tl "});
  expectGroupRunsOnFrom(319, 8362);
  expectAtomsPer100Mol(p318Melts(), {{5722, {{"Na", 20}, {"N", 100}, {"O", 300}, {"Rb", 80}}},
                                     {5726, {{"Na", 80}, {"N", 100}, {"O", 300}, {"Rb", 20}}},
                                     {8360, {{"Na", 10}, {"N", 100}, {"O", 210}, {"Tl", 90}}}});
  const std::vector<long> ids = joined({RUBIDIUM, THALLIUM_NITRITES});
  const std::vector<double> weights = {134.98, 131.85, 122.48, 121.86, 116.23, 109.99, 100.61, 97.49, 233.84, 217.3, 200.76};
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_NEAR(weights[i], p318Melts().byId(ids[i]).getMolecularWeight(), 1e-9) << ids[i];
  EXPECT_NE(std::string::npos, str(p318Melts().byId(5724).getComposition()).find("28.60 CC(NaNO3)CC, 71.40 CC(RbNO3)CC (wt %)"));
}

// 41 mol % alone has its tension, pair and viscosity all estimated.
TEST(SaltMix2P318, NotesSourcesAndVersions) {
  expectNotedSets(p318Melts(), RHO, {6627, 6628, 6629});
  expectNotedSets(p318Melts(), ST, {5722, 5724, 5725, 5726});
  expectNotedSets(p318Melts(), RES, {5722, 5723, 5724, 5725, 5726});
  expectNotedSets(p318Melts(), VIS, {6627, 5724, 6628, 6629});
  expectExpansionFromDensity(p318Melts(), {RUBIDIUM.begin(), RUBIDIUM.end()});
  expectCorrelationsOwn(p318Melts(), 70);
}

// The tensions start and end below their densities, every viscosity ends
// at 698.16 K, 50 mol %'s pair starts below its density.
TEST(SaltMix2P318, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p318Melts(), {5722}, p, 490, 730);
    expectOneRange(p318Melts(), {5723, 5724, 6628, 5725}, p, 505, 745);
    expectOneRange(p318Melts(), {6629, 5726}, p, 580, 745);
  }
  expectOneRange(p318Melts(), {5723, 5724, 6628, 5725}, VIS, 523, 698.16);
  expectOneRange(p318Melts(), {5722, 5726}, VIS, 573, 698.16);
  for (int p : {RES, SIGMA}) {
    expectOneRange(p318Melts(), {8360}, p, 473, 553.16);
    expectOneRange(p318Melts(), {8361, 8362}, p, 453, 553.16);
  }
  expectRanges(p318Melts(), {{5722, RES, 574, 688.16},
                             {6628, SIGMA, 500, 650},
                             {5722, ST, 480, 672},
                             {5723, ST, 460, 670},
                             {5726, ST, 540, 668.16},
                             {6627, VIS, 560, 698.16}});
}

// 20 mol % NaNO3 conducts 0.49 S/cm at 600 K and flows at 3.36 mPa s.
TEST(SaltMix2P318, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p318Melts(), {{5722, SIGMA, LIQUID, 600, 48.9333388, 1e-6},
                                   {5722, VIS, LIQUID, 600, 0.00335744071, 1e-6},
                                   {5722, ST, LIQUID, 480, 0.116883171, 1e-6},
                                   {5726, ST, LIQUID, 668.16, 0.109740454, 1e-6},
                                   {8360, SIGMA, LIQUID, 553.16, 77.1471583, 1e-6}});
}

// Sodium nitrate lightens the rubidium nitrate melt, raises its
// conductance and its tension and, from 20 to 40 and from 60 to 80 mol %,
// thins it (in between the correlations' viscosities lie within 0.3 % of
// one another at 600 K); it lowers the thallium nitrite melt's
// conductance.
TEST(SaltMix2P318, TheMeltsRunWithSodiumNitrate) {
  expectRunsAlong(p318Melts(), RUBIDIUM, RHO, 600, -1);
  expectRunsAlong(p318Melts(), RUBIDIUM, SIGMA, 600, 1);
  expectRunsAlong(p318Melts(), RUBIDIUM, ST, 600, 1);
  expectRunsAlong(p318Melts(), {5722, 6627, 5723}, VIS, 600, -1);
  expectRunsAlong(p318Melts(), {5725, 6629, 5726}, VIS, 600, -1);
  expectRunsAlong(p318Melts(), THALLIUM_NITRITES, SIGMA, 500, -1);
}

// A quartic dL/L for every density.
TEST(SaltMix2P318, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p318Melts(), {}, RUBIDIUM);
  expectExpansionOfItsDensity(p318Melts(), RUBIDIUM);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p318Melts(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p318Melts(), p, 6);
}
