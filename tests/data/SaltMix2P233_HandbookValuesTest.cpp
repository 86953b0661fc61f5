// The potassium borate, carbonate, molybdate and sulfate melts of
// zDefine2SaltMixP233 on against well-established molten-salt values: each
// carbonate and sulfate melt's density at both ends of its range against
// the molar volumes of its two molten salts added, the lithium carbonate
// melts' conductance, specific heat and surface tension against the
// molten carbonates', the molybdate and sodium sulfate melts' surface
// tension against their molten salts', the conductance of the melts
// nearly all Li2SO4 or NaCl against those salts', the sources' own
// deviations among the sulfate melts, the alkali carbonate study's thermal diffusivities
// against its conductivities, the borate melts' viscosity against the
// correlations' own line for 96 mol % K2B4O7 that the others were supplied
// from, and every supplied curve sampled over its range for its sign and
// its trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(233, 241));
  return names;
}

struct Audit : CarbonateMeltAudit {
  Audit() : CarbonateMeltAudit(landedParts()) {
    // The correlations' 10 mol % K2CO3 - LiCl melt lies 5.0 % (1030 K) to
    // 5.1 % (1070 K) below the molar volumes added; within 6 %.  The melts
    // supplied from it up to 90 mol % K2CO3 lie 4.4 % to 0.6 % below, the
    // excess shrinking with the LiCl left; within 5 %.
    densityAgainstVolumesAdded(5121, 0.06);
    for (long uid : {5122, 5123, 5124, 5125, 5126, 5127, 5128, 5129}) densityAgainstVolumesAdded(uid, 0.05);
    // The correlations' 20 mol % K2CO3 - LiF melt lies 2.8 % to 2.9 %
    // below the molar volumes added, that of 60 mol % 2.6 % to 2.9 %; the
    // melts between, supplied from both, as far; within 4 %.
    for (long uid : {5130, 5131, 5132, 5133}) densityAgainstVolumesAdded(uid, 0.04);
    // So does that of 60 mol %; the melts supplied from it up to 90 mol %
    // lie 2.0 % to 0.7 % below, the excess shrinking with the LiF left;
    // within 4 % and 3 %.
    densityAgainstVolumesAdded(5134, 0.04);
    for (long uid : {5135, 5136, 5137}) densityAgainstVolumesAdded(uid, 0.03);
    // The carbonates mix nearly ideally: the 1980 article's 5 mol % K2CO3 -
    // Li2CO3 melt lies within 0.3 % of the molar volumes added, the
    // alkali carbonate study's 38 mol % melt 0.5 % (761 K) to 1.0 %
    // (1080 K) below, the melts supplied between and beyond as far; within
    // 1.5 %.
    for (long uid : {8825, 6482, 8826, 7951, 8827, 6483, 17089, 7952, 6485, 7953, 7954, 6486, 7955, 6487})
      densityAgainstVolumesAdded(uid, 0.015);
    // The 1981 compilation's 10 mol % K2CO3 - Li2SO4 melt lies 0.3 %
    // (1020 K) to 1.3 % (1220 K) below the molar volumes added, its
    // 9.56 mol % K2CO3 - NaCl melt 0.4 % to 0.6 % above them; the melts
    // supplied from them lie as far or nearer; within 3 %.  The 1979
    // survey's 10 mol % K2CO3 - Na2CO3 melt lies within 0.2 % of them, the
    // melts supplied from it as near; within 1 %.
    for (long uid : {18362, 18363, 18364, 18365, 18366, 18367, 18368, 18369, 18370, 18353, 18352, 18351, 18350, 18349,
                     18348, 18347, 18346, 18345})
      densityAgainstVolumesAdded(uid, 0.03);
    for (long uid : {7959, 7960, 6489, 7961, 7962, 6490, 6491, 7963, 7964, 6492, 7965, 7966})
      densityAgainstVolumesAdded(uid, 0.01);
    // Molten Na2CO3 holds about 0.210 N/m at 1150 K and K2CO3 about 0.177:
    // the sodium carbonate melts lie 1.6 % (10 mol % K2CO3) to 5.6 %
    // (30 mol %) below the mole fractions' mean, those from 50 mol % on
    // (supplied towards molten K2CO3's) up to 2 % above it; within 10 %.
    for (long uid : {7959, 7960, 6489, 7961, 6491, 7963, 7964, 6492, 7965, 7966}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, ST, 1150, x * 0.177 + (1 - x) * 0.210, 0.10);
    }
    // Molten Li2MoO4 holds about 0.19 N/m at 1000 K, molten K2MoO4 (below
    // its melting point) about 0.155: the molybdate melts within 2 % of the
    // mole fractions' mean; within 10 %.
    for (long uid : {6494, 6495, 7967, 6496, 7968, 6497}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, ST, 1000, x * 0.155 + (1 - x) * 0.19, 0.10);
    }
    // Molten Li2CO3 conducts about 5 S/cm (500 S/m) near 1100 K: the melt
    // with 5 mol % K2CO3 lies 10 % below; within 20 %.
    valueOf(8825, SIGMA, 1100, 500, 0.20);
    // The Li2CO3 - K2CO3 eutectic melt holds about 1.6 J/(g K), 0.38
    // cal/(g K): the study's 38 mol % melt within 5 %.
    valueOf(17089, SH, 900, 0.38, 0.05);
    // Molten Li2CO3 holds about 0.232 N/m at 1100 K, molten K2CO3 about
    // 0.180 there (0.173 at 1200 K): the carbonate melts' surface tension
    // lies within 1 % (5 mol % K2CO3) to 7 % (70 mol %) below the mole
    // fractions' mean; within 10 %.
    for (long uid : {8825, 6482, 8826, 7951, 8827, 6483, 7952, 6484, 6485, 7953, 7954, 6486, 7955}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, ST, 1100, x * 0.180 + (1 - x) * 0.232, 0.10);
    }
    // Molten K2MoO4 holds about 0.140 N/m at 1250 K and MoO3 about 0.070:
    // the molybdenum trioxide melts within 1 % of the mole fractions'
    // mean; within 10 %.
    for (long uid : {6499, 7972, 7973, 6500, 7974, 6501, 6502, 7975, 6503, 7976}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, ST, 1250, x * 0.140 + (1 - x) * 0.070, 0.10);
    }
    // The 1981 compilation's 10 mol % K2SO4 - Li2CO3 melt lies 0.06 %
    // (1270 K) to 0.11 % (1370 K) above the molar volumes of the two
    // molten salts added, the melts supplied from it as near; the 1979
    // survey's eutectic 20 mol % K2SO4 - Li2SO4 melt within 0.1 % of them,
    // its 50 mol % melt 0.2 % (1070 K) to 0.5 % (1260 K) below; within
    // 1 %.
    for (long uid : {18354, 18355, 18356, 18357, 18358, 18359, 18360, 18361, 7990, 18298})
      densityAgainstVolumesAdded(uid, 0.01);
    // Molten Li2SO4 conducts about 4.5 S/cm (450 S/m) at 1200 K: the
    // correlations' melt with 0.25 mol % K2SO4 within 1 %; within 10 %.
    valueOf(7984, SIGMA, 1200, 450, 0.10);
    // Molten NaBr holds about 0.095 N/m at 1150 K: the correlations' melt
    // with 20 mol % K2SO4 within 1 %; within 10 %.  Molten K2SO4 holds
    // about 0.148 N/m at 1300 K (extended below its melting point): the
    // melt with 95 mol % supplied towards it lies 2.4 % below; within 5 %.
    valueOf(6508, ST, 1150, 0.095, 0.10);
    valueOf(6515, ST, 1300, 0.148, 0.05);
    // Molten NaCl conducts about 3.6 S/cm (360 S/m) at 1100 K: the
    // correlations' melt with 2.6 mol % K2TiF6 lies 1.5 % below; within
    // 10 %.
    valueOf(8009, SIGMA, 1100, 360, 0.10);
    // Molten Na2SO4 holds about 0.182 N/m at 1373 K and K2SO4 about 0.144:
    // the correlations' 50 mol % melt lies 6.5 % below the mole
    // fractions' mean, the 75 mol % one supplied from it 3.5 %; within
    // 10 % (their 25 mol % melt, 15 % below, is held apart below).
    for (long uid : {6517, 6518}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, ST, 1373, x * 0.144 + (1 - x) * 0.182, 0.10);
    }
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P233HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The correlations give the potassium tetraborate melt with 4 mol % NiO,
// a glass-forming borate, at 7.7 mPa s near 1123 K, well above the alkali
// halide melts' class (kept as quoted, a source's own deviation of the
// family's audit); the melts with less nickel oxide were supplied from
// that line, each within 10 % of it over the whole range.
TEST(SaltMix2P233HandbookValues, TheBorateMeltsFollowTheQuotedLine) {
  const Mixtures& run = audit().run;
  if (!audit().find(8821)) GTEST_SKIP() << "the borate melts have not landed";
  const BlockOfData& quoted = run.at(8821, VIS, LIQUID);
  for (long uid : {8822, 8823, 8824}) {
    const BlockOfData& d = run.at(uid, VIS, LIQUID);
    for (int k = 0; k <= 10; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 10;
      const double q = valueAt(quoted, VIS, T);
      EXPECT_NEAR(q, valueAt(d, VIS, T), 0.10 * q) << uid << " at " << T << " K";
    }
  }
}

// The alkali carbonate study's thermal diffusivities are its conductivity
// over the density and specific heat, k / (4.184 rho cp): within 1.1 %
// with the study's density for 38 mol % K2CO3, within 0.9 % and 2.3 % with
// those supplied here for 50 and 57.3 mol %, which the study does not
// print (their diffusivity then a check on them); within 3 %.
TEST(SaltMix2P233HandbookValues, TheCarbonateDiffusivitiesFollowTheirConductivities) {
  const Mixtures& run = audit().run;
  for (long uid : {17089, 6485, 7953}) {
    if (!audit().find(uid)) continue;
    const BlockOfData& td = run.at(uid, TD, LIQUID);
    const BlockOfData& tc = run.at(uid, TC, LIQUID);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& sh = run.at(uid, SH, LIQUID);
    // Over the ranges the four sets share.
    const double lo = std::fmax(std::fmax(low(td), low(tc)), std::fmax(low(rho), low(sh)));
    const double hi = std::fmin(std::fmin(high(td), high(tc)), std::fmin(high(rho), high(sh)));
    ASSERT_LT(lo, hi) << uid;
    for (double T : {lo, 0.5 * (lo + hi), hi}) {
      const double k = valueAt(tc, TC, T);
      const double density = valueAt(rho, RHO, T);
      const double cp = valueAt(sh, SH, T);
      const double expected = k / (4.184 * density * cp);
      EXPECT_NEAR(expected, valueAt(td, TD, T), 0.03 * expected) << uid << " at " << T << " K";
    }
  }
}

// The correlations give the 25 mol % K2SO4 - Rb2SO4 melt the very surface
// tension line and range of their 25 mol % K2SO4 - Na2SO4 melt, 0.147 N/m
// at 1373 K, 15 % below the mean of molten Na2SO4 and K2SO4 and above
// molten K2SO4 itself, where rubidium sulfate would lower it: kept as
// quoted, the sources' own deviation; the rubidium sulfate melts supplied
// from it lie between it and molten K2SO4.
TEST(SaltMix2P233HandbookValues, TheQuarterSulfateTensionsShareOneLine) {
  const Mixtures& run = audit().run;
  if (!audit().find(6516) || !audit().find(6519)) GTEST_SKIP() << "the sulfate melts have not landed";
  const BlockOfData& sodium = run.at(6516, ST, LIQUID);
  const BlockOfData& rubidium = run.at(6519, ST, LIQUID);
  EXPECT_EQ(str(sodium.getEquation(0)), str(rubidium.getEquation(0)));
  EXPECT_EQ(low(sodium), low(rubidium));
  EXPECT_EQ(high(sodium), high(rubidium));
  EXPECT_NEAR(0.85 * (0.25 * 0.144 + 0.75 * 0.182), valueAt(sodium, ST, 1373), 0.01);
  for (long uid : {6521, 8520}) {
    const double v = valueAt(run.at(uid, ST, LIQUID), ST, 1373);
    EXPECT_LT(v, valueAt(rubidium, ST, 1373)) << uid;
    EXPECT_GT(v, 0.144) << uid;
  }
}

// The correlations give the 50 mol % K2SO4 - Li2SO4 melt (estimated from
// its neighbours) a conductance 19 % above that of the eutectic 20 mol %
// melt at 1225 K, where the lithium-rich melt would conduct better: kept
// as quoted, the sources' own deviation; the 40 mol % melt supplied
// between them lies between them.
TEST(SaltMix2P233HandbookValues, TheLithiumSulfateConductancesAsTheCorrelationsGiveThem) {
  const Mixtures& run = audit().run;
  if (!audit().find(7990)) GTEST_SKIP() << "the lithium sulfate melts have not landed";
  const double eutectic = valueAt(run.at(7990, SIGMA, LIQUID), SIGMA, 1225);
  const double half = valueAt(run.at(18298, SIGMA, LIQUID), SIGMA, 1225);
  EXPECT_NEAR(1.19, half / eutectic, 0.01);
  const double between = valueAt(run.at(7991, SIGMA, LIQUID), SIGMA, 1225);
  EXPECT_GT(between, eutectic);
  EXPECT_LT(between, half);
}

// Every supplied curve keeps its sign and runs as a melt's does: the
// density and viscosity fall with temperature, dL/L rises from 0 at its
// lower end, the coefficients are positive and rise.
TEST(SaltMix2P233HandbookValues, TheSuppliedCurvesRunAsAMeltsDoes) {
  const HandbookCheck::Family& check = audit().check;
  check.expectNonNegative({RHO, MTE, CTE, VIS, ST, RES, SIGMA});
  for (int p : {RHO, VIS, ST, RES}) check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE}) check.expectTrend(p, 1, 0, 1e9);
}
