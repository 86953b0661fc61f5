// The potassium metaphosphate - nickel oxide and - tungsten trioxide melts
// of zDefine2SaltMixP229 against well-established molten-salt values: the
// tungsten trioxide melts' densities against the molar volumes of molten
// KPO3 and WO3 added and the melts richest in KPO3 against molten KPO3,
// their conductance against the molten alkali metaphosphates', the nickel
// oxide melts' viscosity against the metaphosphate melts' class; every
// curve supplied here sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P229_Support.h"

using namespace SaltMix2P229Test;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // The tungsten trioxide melts fitted here at both ends of their range
    // within 0.1 % of the molar volumes of molten KPO3 (2.381 - 2.5e-4 T
    // g/cm3) and WO3 (as the correlations' 50 mol % line gives it) added.
    for (long uid : {5091, 5092, 5093, 5094, 5095, 5096, 5097, 5098}) densityAgainstTheSalts(uid, 0.001);
    // The correlations' 55 mol % line, falling as their quoted dL/L has it,
    // meets those molar volumes at 1070 K and lies 1.4 % below them at
    // 1210 K; within 2 %.
    densityAgainstTheSalts(5090, 0.02);
    // Molten KPO3 about 2.10 g/cm3 at 1100 K and 2.08 at 1200 K: with 5
    // mol % of the far heavier WO3 the melt lies 6 % above it, with 10 mol %
    // 13 %; within 8 % and 15 %.
    for (double T : {1100.0, 1200.0}) {
      valueOf(5098, RHO, T, moltenKpo3Density(T), 0.08);
      valueOf(5097, RHO, T, moltenKpo3Density(T), 0.15);
    }
    // The melts richest in KPO3 conduct as the molten alkali metaphosphates
    // do, some tenths of a S/cm near 1150 K: the melts of 85 to 95 mol %
    // KPO3 at 0.39 to 0.59 S/cm (39 to 59 S/m); within 40 % of 50 S/m.
    for (long uid : {5096, 5097, 5098}) valueOf(uid, SIGMA, 1150, 50, 0.40);
    // The metaphosphate melts are chains of PO3 units and flow far more
    // slowly than the simple salts, at tenths of a Pa s near 1150 K: the
    // correlations' 80 mol % nickel oxide melt 0.38 Pa s at 1123 K and 0.28
    // at 1173.16 K, the melts richer in KPO3 fitted here up to 26 % above
    // it; within 40 % of 0.4 and 0.3 Pa s.
    for (long uid : {8817, 8818, 8819, 8820}) {
      valueOf(uid, VIS, 1123, 0.4, 0.40);
      valueOf(uid, VIS, 1173.16, 0.3, 0.40);
    }
  }

  /// The density at both ends of its range against the molar volumes of
  /// molten KPO3 and WO3 added (kpo3Wo3Density).
  void densityAgainstTheSalts(long uid, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const double x = saltsOf(names.back()).at(0).molPercent;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, kpo3Wo3Density(x, T), tolerance});
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P229HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 9u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive over its range; the density,
// resistivity and viscosity fall with temperature, dL/L, both
// coefficients and the conductivity rise.
TEST(SaltMix2P229HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().check.expectNonNegative({RHO, MTE, CTE, RES, SIGMA, VIS});
  for (int p : {RHO, RES, VIS}) audit().check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE, SIGMA}) audit().check.expectTrend(p, 1, 0, 1e9);
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, RES, SIGMA, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_GT(supplied, 0);
}
