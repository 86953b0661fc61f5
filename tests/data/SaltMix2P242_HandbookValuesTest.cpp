// The fluorozirconate and cryolite melts of zDefine2SaltMixP242 on against
// well-established molten-salt values: the potassium hexafluorozirconate -
// sodium chloride melts' conductance against molten KCl's (the potassium
// salt they are richest in the cation of), their surface tension against
// the molten alkali chlorides' near their melting points, and their
// viscosity against the alkali fluoride melts'; the potassium
// hexafluorozirconate - sodium tetraborate melts' viscosity against molten
// borax's; the potassium cryolite - sodium cryolite melts' density, surface
// tension and conductance against molten cryolite's, the lanthanum chloride
// - lithium chloride melts' densities against the molar volumes of the
// molten salts added; every curve supplied here sampled over its range for
// sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // Molten KCl conducts about 2.2 S/cm (220 S/m) at 1073 K: the
    // fluorozirconate melts lie within 1 % (80 mol % K2ZrF6) to 11 %
    // (90 mol %, the heavy anion carrying little) below it; within 15 %.
    for (long uid : {5160, 8030, 5161}) valueOf(uid, SIGMA, 1073, 220, 0.15);
    // Molten KCl holds about 0.095 N/m and NaCl 0.114 near their melting
    // points: the fluorozirconate melts lie at 0.102 to 0.104 N/m at
    // 1123 K, between the two; within 12 % of their mean.
    for (long uid : {5160, 8030, 5161}) valueOf(uid, ST, 1123, 0.1045, 0.12);
    // The alkali fluoride melts flow at 2 to 4 mPa s near their liquidus
    // (molten cryolite about 2.9 mPa s near 1300 K), three times molten
    // KCl's 1.0 mPa s: the fluorozirconate melts 3.0 to 3.3 mPa s at
    // 1073 K; within 25 % of 3 mPa s.
    for (long uid : {5160, 8030, 5161}) valueOf(uid, VIS, 1073, 3.0e-3, 0.25);
    // Molten cryolite about 2.09 g/cm3 at 1300 K (2.12 at 1270 K along its
    // line, falling 9.4e-4 per K): with 10 to 35.15 mol % of the lighter
    // K3AlF6 the sodium cryolite melts lie 7 % to 8 % below it at 1270 and
    // 1280 K; within 10 %.
    valueOf(5172, RHO, 1270, 2.118, 0.10);
    valueOf(8031, RHO, 1270, 2.118, 0.10);
    for (long uid : {5173, 5174, 8032}) valueOf(uid, RHO, 1280, 2.109, 0.10);
    // Molten cryolite holds about 0.132 N/m at 1300 K: the sodium cryolite
    // melts at 0.114 to 0.136 N/m at 1200 K, lower as K3AlF6 gathers at the
    // surface; within 15 %.
    for (long uid : {5172, 8031, 5173, 5174, 8032}) valueOf(uid, ST, 1200, 0.132, 0.15);
    // Molten cryolite conducts about 2.8 S/cm (280 S/m) at 1300 K: the
    // melts of 10 to 35.15 mol % K3AlF6 at 323 to 277 S/m; within 16 %.
    for (long uid : {5172, 8031, 5173, 5174, 8032}) valueOf(uid, SIGMA, 1300, 280, 0.16);
    // With 40 to 80 mol % K3AlF6 the surface tension stays 12 % to 17 %
    // below molten cryolite's (0.110 to 0.116 N/m at 1200 K); within 20 %.
    for (long uid : {5175, 5176, 8033, 5177, 5178, 8034, 5179}) valueOf(uid, ST, 1200, 0.132, 0.20);
    // Molten LiCl (1.8842 - 4.328e-4 T g/cm3) and LaCl3 (4.0895 -
    // 7.774e-4 T) mix with a small excess volume: the lanthanum chloride -
    // lithium chloride melts lie 0.8 % (12.3 mol % LaCl3) to 1.4 % (75 mol %)
    // below the molar volumes added, the correlations' own at 24.2 mol %
    // 1.0 % to 1.2 %; within 3 %.
    valueOf(5182, RHO, 1080, 1.8958, 0.03);
    valueOf(8036, RHO, 1170, 2.0737, 0.03);
    valueOf(5183, RHO, 1080, 2.2344, 0.03);
    valueOf(5183, RHO, 1170, 2.1789, 0.03);
    valueOf(5185, RHO, 1080, 2.7189, 0.03);
    valueOf(5187, RHO, 1170, 2.9684, 0.03);
    // The lanthanum-rich melts flow as the molten rare-earth chlorides do,
    // at 4 to 6 mPa s near their melting points (LaCl3 melts at 1131 K):
    // the compilation's estimate for 80.03 mol % LaCl3, 6.0 mPa s at 1086 K,
    // 20 % above 5 mPa s; within 25 %.
    valueOf(8041, VIS, 1086, 5.0e-3, 0.25);
    // and 88.6 mol % LaCl3, 6.3 mPa s at 1114 K, 27 % above it; within 30 %.
    valueOf(5188, VIS, 1114, 5.0e-3, 0.30);
    // Molten sodium tetraborate, a glass-forming melt, flows at about
    // 3 Pa s just above its melting point (1016 K) and a few tenths of one
    // 170 K higher: the compilation's melt of 1.3 mol % K2ZrF6, 3.1 Pa s at
    // 1050 K and 0.20 at 1220 K; within 40 %.
    valueOf(8828, VIS, 1050, 3.0, 0.40);
    valueOf(8828, VIS, 1220, 0.20, 0.40);
    // Molten LiCl holds about 0.13 N/m just above its melting point
    // (883 K), well above the heavier alkali halides: the compilation's
    // 12 mol % LiBr melt 0.138 N/m at 900 K; within 10 %.
    valueOf(5208, ST, 900, 0.13, 0.10);
    // The lithium bromide - lithium chloride melts keep to the molar volumes
    // of molten LiCl and LiBr (3.0658 - 6.52e-4 T g/cm3) added, the
    // correlations' own at 12 mol % LiBr 0.4 % below; within 2 %.
    valueOf(5208, RHO, 1030, 1.5757, 0.02);
    valueOf(5211, RHO, 1030, 1.9658, 0.02);
    valueOf(5214, RHO, 1080, 2.2667, 0.02);
    // Molten NaCl about 1.53 g/cm3 at 1123 K and 3.6 S/cm there: the melt
    // of 4.99 mol % LaCl3 on the molar volumes of molten NaCl and LaCl3
    // added (1.689 g/cm3 at 1123 K), within 2 %; its conductance 3.0 S/cm
    // at 1150 K, within 20 % of molten NaCl's 3.6.
    valueOf(5189, RHO, 1123, 1.689, 0.02);
    valueOf(5189, SIGMA, 1150, 360, 0.20);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P242HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 9u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive over its range; the density,
// resistivity, viscosity and surface tension fall with temperature, dL/L
// and both coefficients rise.
TEST(SaltMix2P242HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().check.expectNonNegative({RHO, MTE, CTE, ST, RES, SIGMA, VIS});
  for (int p : {RHO, ST, RES, VIS}) audit().check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE, SIGMA}) audit().check.expectTrend(p, 1, 0, 1e9);
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_GT(supplied, 0);
}
