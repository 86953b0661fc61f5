// The potassium nitrate melts of zDefine2SaltMixP221 on and the melts of
// the classes after it against well-established molten-salt values: each
// density at both ends of its range against the molar volumes of its two
// molten salts added, the conductance, viscosity and surface tension
// against the molten salts', and every curve supplied here sampled over
// its range for its sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(221, 232));
  return names;
}

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // The density at both ends of its range within 1 % of the molar
    // volumes of molten KNO3 and NaNO2 added (the correlations' line lies
    // 0.2 % below them).
    densityAgainstIdeal(5027, "KNO3", "NaNO2", 0.01);
    // Molten KNO3 conducts about 0.74 S/cm (74 S/m) at 650 K, molten NaNO2
    // nearly twice as well: with 20 mol % NaNO2 the melt conducts 13 %
    // more than KNO3; within 20 %.
    valueOf(5027, SIGMA, 650, 74, 0.20);
    // The 85 and 90 mol % nitrite melts within 1 % of the molar volumes of
    // molten KNO3 and NaNO2 added (the compilation's line 0.3 % below them
    // at its lower end).
    for (long uid : {18395, 5028}) densityAgainstIdeal(uid, "KNO3", "NaNO2", 0.01);
    // The sodium nitrate melts within 1 % of the molar volumes of molten
    // KNO3 and NaNO3 added, solar salt's overview line too (1 % above them
    // at 873 K).
    for (long uid : {5029, 5030, 7930, 5031, 3533, 5032, 5033}) densityAgainstIdeal(uid, "KNO3", "NaNO3", 0.011);
    // Molten NaNO3 conducts about 1.24 S/cm at 650 K: with 10 mol % KNO3
    // the melt conducts 5 % less; within 10 %.
    valueOf(5029, SIGMA, 650, 124, 0.10);
    // Solar salt (60 wt % NaNO3) flows at 2.71 mPa s at 600 K, conducts heat
    // at 0.50 W/(m K) and holds 1.50 J/(g K) there (the solar plants'
    // correlations): the correlations' estimate, the overview's
    // conductivity 1.5 % below and its specific heat 3.8 % above; within 5
    // %.  Its surface tension within 5 % of the mean of molten KNO3's and
    // NaNO3's, 0.114 N/m.
    valueOf(3533, VIS, 600, 2.71e-3, 0.05);
    valueOf(3533, TC, 600, 5.0e-3, 0.05);
    valueOf(3533, SH, 600, 1.50 / 4.184, 0.05);
    valueOf(3533, ST, 600, 0.114, 0.05);
    // The hot-wire study's 25 and 50 mol % KNO3 melts conduct heat at 0.47 and
    // 0.45 W/(m K) at 570 K, 7 % and 11 % below solar salt's 0.505 there;
    // within 15 %.
    for (long uid : {7930, 5033}) valueOf(uid, TC, 570, 5.05e-3, 0.15);
    // The 54 mol % KNO3 - NaNO3 melt within 1 % of the molar volumes of
    // molten KNO3 and NaNO3 added; molten KNO3 holds about 0.110 N/m at
    // 600 K and NaNO3 about 0.117: the melt within 5 % of their mean.
    densityAgainstIdeal(5034, "KNO3", "NaNO3", 0.01);
    valueOf(5034, ST, 600, 0.1135, 0.05);
    // The melts from 60 to 90 mol % KNO3 within 1 % of the molar volumes of
    // molten KNO3 and NaNO3 added.  The review's 56 mol % melt keeps the
    // density it prints, four times these (SaltMix2P222's test).
    for (long uid : {5035, 5036, 7931, 5037, 5038}) densityAgainstIdeal(uid, "KNO3", "NaNO3", 0.01);
    // At 90 mol % KNO3 the melt conducts 5 % better than molten KNO3 (74
    // S/m at 650 K), flows 3 % faster (2.4 mPa s) and holds its 0.109 N/m at
    // 620 K; within 10 % and 5 %.
    valueOf(5038, SIGMA, 650, 74, 0.10);
    valueOf(5038, VIS, 650, 2.4e-3, 0.10);
    valueOf(5038, ST, 620, 0.109, 0.05);
    // The review's melt holds 1.49 J/(g K) at 600 K, within 2 % of the 1.50
    // of solar salt; its conductivity, 0.61 W/(m K), lies 20 % above solar
    // salt's 0.50, the review's own (within 25 %).  Its viscosity is the one
    // it prints, a hundred times a nitrate melt's (SaltMix2P222's test).
    valueOf(18862, SH, 600, 1.50 / 4.184, 0.02);
    valueOf(18862, TC, 600, 5.0e-3, 0.25);
    // The hot-wire study's 70 mol % melt conducts heat at 0.426 W/(m K) at
    // 560 K, 15 % below solar salt's 0.50; within 18 %.
    valueOf(5036, TC, 560, 5.0e-3, 0.18);
    // With 15 to 30 mol % of the far heavier Pb(NO3)2 the melts lie 24 % to
    // 45 % above molten KNO3, 1.5 % to 1.6 % for each mol % (the correlations'
    // 90 mol % melt 17 %): each within 4 % of that share.
    densityAgainstMeltScaled(5039, 1.45, 0.04);
    densityAgainstMeltScaled(5040, 1.38, 0.04);
    densityAgainstMeltScaled(5041, 1.36, 0.04);
    densityAgainstMeltScaled(5042, 1.32, 0.04);
    densityAgainstMeltScaled(5043, 1.24, 0.04);
    // With 5 mol % of the far heavier Pb(NO3)2 the melt lies 8.5 % above
    // molten KNO3; within 10 %.
    densityAgainstMelt(5045, "KNO3", 0.10);
    // The rubidium nitrate melts within 1 % of the molar volumes of molten
    // KNO3 and RbNO3 added: the correlations' estimate at 15 mol % KNO3
    // 0.1 % to 0.3 % below them, the lines on either side shifted with it.
    for (long uid : {5046, 7932, 5047, 5048}) densityAgainstIdeal(uid, "KNO3", "RbNO3", 0.01);
    // Molten KNO3 conducts about 0.65 S/cm at 623 K and molten RbNO3 about
    // a quarter less: with 37.5 mol % KNO3 the melt lies 15 % below KNO3;
    // within 20 %.
    valueOf(7935, SIGMA, 623, 65, 0.20);
    // Molten KNO3 flows at about 2.4 mPa s at 650 K, RbNO3 a little more
    // slowly: the melt with 30 mol % KNO3 11 % above; within 15 %.
    valueOf(5048, VIS, 650, 2.4e-3, 0.15);
    // Molten KNO3 holds about 0.109 N/m at 620 K and RbNO3 about 0.106:
    // the rubidium nitrate melts within 5 % of 0.107.
    for (long uid : {7932, 5047, 5048, 7935}) valueOf(uid, ST, 620, 0.107, 0.05);
    // The correlations' line at 40 mol % KNO3 lies 0.5 % below the molar
    // volumes added, and the lines fitted from it up to 80 mol % with a
    // share of that offset: within 1 %; the estimate at 75 mol %, falling
    // as the correlations' mean coefficient has it, within 1.5 %.
    for (long uid : {5049, 5050, 5051, 5052, 5053}) densityAgainstIdeal(uid, "KNO3", "RbNO3", 0.01);
    densityAgainstIdeal(6452, "KNO3", "RbNO3", 0.015);
    // With 20 mol % RbNO3 the melt conducts 5 % less than molten KNO3 (74
    // S/m at 650 K) and flows 2 % more slowly (2.4 mPa s); within 10 %.
    valueOf(5053, SIGMA, 650, 74, 0.10);
    valueOf(5053, VIS, 650, 2.4e-3, 0.10);
    for (long uid : {5050, 5052, 5053}) valueOf(uid, ST, 620, 0.108, 0.05);
    // The correlations' lines at 85 and 90 mol % KNO3 within 1 % of the
    // molar volumes of molten KNO3 and RbNO3 added; at 90 mol % the melt
    // conducts 3 % less than molten KNO3 and flows 1 % more slowly, and
    // holds 0.108 N/m at 620 K; within 10 % and 5 %.
    for (long uid : {7939, 5054}) densityAgainstIdeal(uid, "KNO3", "RbNO3", 0.01);
    valueOf(5054, SIGMA, 650, 74, 0.10);
    valueOf(5054, VIS, 650, 2.4e-3, 0.10);
    valueOf(5054, ST, 620, 0.108, 0.05);
    // With 15 to 20 mol % of the heavier Sr(NO3)2 the melts lie 7 % to 12 %
    // above molten KNO3 at their lower ends; within 15 %.
    for (long uid : {5055, 5056, 8815}) densityAgainstMelt(uid, "KNO3", 0.15);
    // A divalent nitrate lowers the conductance of molten KNO3 (92 S/m at
    // 700 K) and raises its viscosity (2.4 mPa s at 650 K): with 20 mol %
    // Sr(NO3)2 the melt conducts 27 % less and flows 32 % more slowly;
    // within 35 %.
    valueOf(5055, SIGMA, 700, 92, 0.35);
    valueOf(5055, VIS, 650, 2.4e-3, 0.35);
    // With 5 mol % Sr(NO3)2 the melt lies 5 % above molten KNO3; within 8 %.
    densityAgainstMelt(5059, "KNO3", 0.08);
    // The thallium(I) nitrate melts, on the one slope the correlations give
    // them, within 1.5 % of the molar volumes of molten KNO3 and TlNO3
    // added at both ends of their ranges.
    for (long uid : {5060, 5061, 5062, 7942, 5063, 5064}) densityAgainstIdeal(uid, "KNO3", "TlNO3", 0.015);
    // Molten KOH about 1.70 g/cm3 at 700 K: with 8.6 mol % of the denser
    // K2CO3 the melt lies 3.8 % above it; within 6 %.
    valueOf(5065, RHO, 700, 1.70, 0.06);
    // Molten KPO3 about 2.10 g/cm3 near 1100 K: with 5 mol % K4P2O7 the
    // melt lies 0.8 % above it; within 3 %.
    valueOf(5088, RHO, 1100, 2.10, 0.03);
    // The alkali metaphosphate melts hold 0.16 (KPO3) to 0.20 N/m (NaPO3)
    // near 1200 K: every lithium and sodium metaphosphate melt within 15 %
    // of 0.175.
    for (long uid : {6453, 6455, 6457, 6459, 6461, 6462, 6464, 6466, 6468, 6470}) valueOf(uid, ST, 1200, 0.175, 0.15);
    // With 9.6 mol % ZnO the metaphosphate melt lies 6 % above molten KPO3
    // (2.08 g/cm3 at 1200 K); within 8 %.  The zinc oxide melts' surface
    // tension, 0.145 to 0.18 N/m at 1250 K, within 15 % of molten KPO3's
    // class, 0.16.
    valueOf(5101, RHO, 1200, 2.08, 0.08);
    for (long uid : {6471, 5099, 5100, 5101}) valueOf(uid, ST, 1250, 0.16, 0.15);
    // With 5.5 mol % Zn(PO3)2 the melt lies 2 % above molten KPO3 (2.08
    // g/cm3 at 1200 K); within 5 %.  The zinc metaphosphate melts hold
    // 0.138 N/m at 1250 K, 14 % below molten KPO3's class; within 15 %.
    valueOf(6479, RHO, 1200, 2.08, 0.05);
    for (long uid : {5105, 6478, 6479}) valueOf(uid, ST, 1250, 0.16, 0.15);
    // Molten KSCN about 1.60 g/cm3 and 0.098 N/m at 500 K: the melt with
    // 11.5 mol % NaSCN within 2 % and 5 % of both; the thiocyanate melts'
    // surface tension at 520 K within 10 % of it.
    valueOf(5113, RHO, 500, 1.60, 0.02);
    valueOf(5113, ST, 500, 0.098, 0.05);
    for (long uid : {5109, 5110, 5111, 6480}) valueOf(uid, ST, 520, 0.098, 0.10);
  }

  /// The density at both ends of its range against molten KNO3's times
  /// `factor`.
  void densityAgainstMeltScaled(long uid, double factor, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, factor * moltenSaltDensity("KNO3", T), tolerance});
  }

  /// The density at both ends of its range against the ideal mixture of
  /// the two molten salts (idealNitrateDensity).
  void densityAgainstIdeal(long uid, const std::string& first, const std::string& second, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const double x = saltsOf(names.back()).at(0).molPercent;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back(
          {uid, names.back().c_str(), RHO, LIQUID, -1, T, idealNitrateDensity(first, second, x, T), tolerance});
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P221HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 3u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive and runs as a melt's does: the
// density, surface tension, resistivity and viscosity fall with
// temperature, dL/L, the expansion coefficients and the conductance rise.
TEST(SaltMix2P221HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
