// The potassium fluorotitanate, tungstate and fluorozirconate melts of
// zDefine2SaltMixP239 on against well-established molten-salt values and
// the values their supplied curves were fitted to: the tungstate melts'
// densities against the molar volumes of molten K2WO4 and of the melt the
// correlations give, their surface tension against molten K2WO4's, the
// fluorotitanate melts' conductance on the way to molten K2TiF6's, the
// fluorozirconate melts' conductance, viscosity and surface tension
// against the molten alkali chlorides' and fluorides', each supplied curve
// at both ends of its range against the line it was interpolated on, and
// every curve supplied here sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P239_Support.h"

using namespace SaltMix2P239Test;

namespace {

/// The 80 mol % K2ZrF6 - NaCl melt of the class after, the end of the line
/// the fluorozirconate melts from 40 to 70 mol % were supplied on.
const Mixtures* classAfter() {
  static const Mixtures* m = DataTest::isRegistered(classNames(242, 242)[0]) ? new Mixtures(242, 242) : nullptr;
  return m;
}

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // The potassium tungstate - lithium tungstate melts from 19.9 to
    // 68 mol % K2WO4 on the molar volumes of molten K2WO4 and Li2WO4 added
    // (Li2WO4's the one the correlations' 10 mol % melt leaves), the
    // tungsten trioxide melts from 42.13 to 89.55 mol % on the molar volume
    // interpolated between the correlations' 30 mol % melt and molten
    // K2WO4; within 5e-5 (the lines rounded, the atomic weights).
    for (long uid : {5139, 5140, 5141, 5142, 5143, 5144, 5145}) densityOnTheLineToK2WO4(uid, 5138, 10);
    for (long uid : {5147, 5148, 6524, 5149, 6525, 5150, 5151, 5152}) densityOnTheLineToK2WO4(uid, 5146, 30);
    // Molten K2WO4 holds about 0.154 N/m at 1200 K (0.262 - 9.0e-5 T): the
    // 89.55 mol % trioxide melt lies 6.5 % below it, the correlations'
    // 80 mol % lithium tungstate melt 1.4 % above it at 1150 K; within
    // 15 %.
    valueOf(5152, ST, 1200, 0.262 - 9.0e-5 * 1200, 0.15);
    valueOf(6522, ST, 1150, 0.262 - 9.0e-5 * 1150, 0.15);
    // The tungsten trioxide melts from 45 to 89.55 mol % K2WO4 on the line
    // in mol % through the correlations' 80 mol % melt and molten K2WO4;
    // within 1e-6.
    if (find(5151))
      for (long uid : {6523, 5148, 6524, 5149, 6525, 5150, 5152}) surfaceTensionOnTheLineToK2WO4(uid);
    // The potassium hexafluorotitanate - titanium dioxide melts of 70 to
    // 90 mol %: the logarithm of the conductance interpolated between the
    // correlations' 60 mol % melt and molten K2TiF6 (about 310 S/m at
    // 1150 K with an activation of 3200 K, near the 322 S/m of the
    // correlations' 82.2 mol % K2TiF6 - NaCl melt); within 1e-6.
    for (long uid : {8023, 8024, 8025}) conductanceTowardsK2TiF6(uid);
    // The lithium tungstate melts' surface tension on the line between the
    // correlations' 10 and 68 mol % melts, their conductance on the line
    // between those of 10 and 80 mol %; within 1e-6.
    const std::vector<double> x = {19.9, 30, 40, 50, 54.4, 60};
    const std::vector<long> lithium = {5139, 5140, 5141, 5142, 5143, 5144};
    for (size_t i = 0; i < lithium.size(); ++i) {
      onTheLine(lithium[i], ST, run, 5138, run, 5145, (x[i] - 10) / 58);
      onTheLine(lithium[i], SIGMA, run, 5138, run, 6522, (x[i] - 10) / 70);
    }
    onTheLine(5145, SIGMA, run, 5138, run, 6522, 58.0 / 70);
    // The tungsten trioxide melts' conductance on the line between those
    // measured on 29.88 and 90 mol %; within 1e-6.
    const std::vector<double> xw = {42.13, 45, 50.18, 55, 59.42, 65, 70, 80.11};
    const std::vector<long> trioxide = {5147, 6523, 5148, 6524, 5149, 6525, 5150, 5151};
    for (size_t i = 0; i < trioxide.size(); ++i)
      onTheLine(trioxide[i], SIGMA, run, 5146, run, 5152, (xw[i] - 29.88) / 60.12);
    // The fluorozirconate melts the correlations estimate at 25, 33 and
    // 67 mol % between the melts on either side, and those of 40 to
    // 70 mol % on the line from 30 mol % to the 80 mol % melt of the class
    // after: conductance, viscosity, surface tension; within 1e-6.
    for (int p : {SIGMA, VIS, ST}) {
      onTheLine(8027, p, run, 5154, run, 5155, 0.5);
      onTheLine(8028, p, run, 5155, run, 5156, 0.3);
      onTheLine(8029, p, run, 5158, run, 5159, 0.7);
      if (classAfter())
        for (long uid : {5156, 5157, 5158, 5159})
          if (find(uid))
            onTheLine(uid, p, run, 5155, *classAfter(), 5160, (saltsOf(name(uid)).at(0).molPercent - 30) / 50);
    }
    // Their densities at 1073 K rise with the heavy K2ZrF6 towards the
    // 80 mol % melt's 2.288 g/cm3: 2.094 (40 mol %), 2.157, 2.221 and 2.264
    // (70 mol %); within 1e-4.
    valueOf(5156, RHO, 1073, 2.0936, 1e-4);
    valueOf(5157, RHO, 1073, 2.1572, 1e-4);
    valueOf(5158, RHO, 1073, 2.2208, 1e-4);
    valueOf(5159, RHO, 1073, 2.2640, 1e-4);
    // Molten NaCl conducts about 3.5 S/cm just above its melting point
    // (1074 K), molten KCl about 2.2 S/cm at 1073 K: the fluorozirconate
    // melts of 20 to 70 mol % K2ZrF6 conduct 3.0 to 2.3 S/cm there, 9 % to
    // 13 % below the mole fractions' mean of the two; within 15 %.
    for (long uid : {5154, 8027, 5155, 8028, 5156, 5157, 5158, 8029, 5159}) {
      if (!find(uid)) continue;
      const double xz = saltsOf(name(uid)).at(0).molPercent / 100;
      valueOf(uid, SIGMA, 1073, xz * 220 + (1 - xz) * 350, 0.15);
    }
    // The alkali fluoride melts flow at 2 to 4 mPa s near their liquidus,
    // molten NaCl at about 1.0 mPa s at 1100 K: these melts at 2.1 to
    // 2.9 mPa s at 1073 K; within 20 % of 2.5 mPa s.  Molten KCl holds
    // about 0.095 N/m and NaCl 0.114 near their melting points: these melts
    // 0.105 to 0.110 N/m at 1123 K; within 12 % of 0.1045 N/m.
    for (long uid : {5154, 8027, 5155, 8028, 5156, 5157, 5158, 8029, 5159}) {
      valueOf(uid, VIS, 1073, 2.5e-3, 0.20);
      valueOf(uid, ST, 1123, 0.1045, 0.12);
    }
  }

  std::string name(long uid) const { return str(run.byId(uid).getFullName()); }

  /// The density at both ends of its range against the molar volume on the
  /// line to molten K2WO4 from the melt `from` (volumeOnTheLineToK2WO4).
  void densityOnTheLineToK2WO4(long uid, long from, double xFrom) {
    if (!find(uid) || !find(from)) return;
    names.push_back(name(uid));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) {
      const double expected = volumeOnTheLineToK2WO4(run, from, xFrom, names.back(), T);
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, expected, 5e-5});
    }
  }

  /// The surface tension at both ends of its range against the line in
  /// mol % through the 80 mol % K2WO4 - WO3 melt's and molten K2WO4's.
  void surfaceTensionOnTheLineToK2WO4(long uid) {
    if (!find(uid)) return;
    names.push_back(name(uid));
    const double f = (saltsOf(names.back()).at(0).molPercent - 80) / 20;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)}) {
      const double at80 = valueAt(run.at(5151, ST, LIQUID), ST, T);
      cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T, at80 + f * (0.262 - 9.0e-5 * T - at80), 1e-6});
    }
  }

  /// The conductance at both ends of its range with its logarithm
  /// interpolated in mol % between the 60 mol % K2TiF6 - TiO2 melt's and
  /// molten K2TiF6's.
  void conductanceTowardsK2TiF6(long uid) {
    if (!find(uid) || !find(8022)) return;
    names.push_back(name(uid));
    const double f = (saltsOf(names.back()).at(0).molPercent - 60) / 40;
    const BlockOfData& d = run.at(uid, SIGMA, LIQUID);
    for (double T : {low(d), high(d)}) {
      const double at60 = valueAt(run.at(8022, SIGMA, LIQUID), SIGMA, T);
      const double k2tif6 = 310 * std::exp(-3200 * (1 / T - 1 / 1150.0));
      cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, T,
                       std::exp((1 - f) * std::log(at60) + f * std::log(k2tif6)), 1e-6});
    }
  }

  /// The property at both ends of its range against the melts `below` (of
  /// the run `in`) and `above` (of `inAbove`) a fraction `f` of the way
  /// from the one to the other: linearly for a polynomial, in the
  /// logarithm for an Arrhenius line.
  void onTheLine(long uid, int property, const Mixtures& in, long below, const Mixtures& inAbove, long above,
                 double f) {
    if (!find(uid)) return;
    const BlockOfData* lo = in.find(below, property, LIQUID);
    const BlockOfData* hi = inAbove.find(above, property, LIQUID);
    if (!lo || !hi) return;
    names.push_back(name(uid));
    const BlockOfData& d = run.at(uid, property, LIQUID);
    const bool arrhenius = d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
    for (double T : {low(d), high(d)}) {
      const double a = valueAt(*lo, property, T), b = valueAt(*hi, property, T);
      const double expected = arrhenius ? std::exp((1 - f) * std::log(a) + f * std::log(b)) : a + f * (b - a);
      cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, expected, 1e-6});
    }
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P239HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 20u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive over its range; the density,
// resistivity, viscosity and surface tension fall with temperature, dL/L,
// both coefficients and the conductance rise.
TEST(SaltMix2P239HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
