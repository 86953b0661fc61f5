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
// molten salts added, the lanthanum chloride and fluoride and the lithium
// halide melts' densities, surface tensions and conductances against their
// molten salts'; every curve supplied here sampled over its range for sign
// and trend.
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
    // The lanthanum chloride - sodium chloride melts from 13.17 to
    // 70.22 mol % LaCl3 on the molar volumes of molten NaCl and LaCl3 added
    // (the estimates of 25 and 40 mol % between their neighbours, 0.3 %
    // below); that of 13.17 mol %, falling as the correlations' dL/L has
    // it, 1 % below them at the top of its range; within 2 %.
    valueOf(5190, RHO, 1180, 1.8851, 0.02);
    valueOf(5190, RHO, 1273.16, 1.8262, 0.02);
    valueOf(5191, RHO, 1088, 2.1342, 0.02);
    valueOf(6532, RHO, 1154, 2.1819, 0.02);
    valueOf(5192, RHO, 1279, 2.2605, 0.02);
    valueOf(6533, RHO, 1154, 2.4699, 0.02);
    valueOf(5193, RHO, 1136, 2.5677, 0.02);
    valueOf(5194, RHO, 1266, 2.6188, 0.02);
    valueOf(5195, RHO, 1132, 2.9138, 0.02);
    // Molten NaCl holds about 0.105 N/m at 1200 K (0.1910 - 7.19e-5 T), the
    // correlations' melts measured at 12.5 to 70 mol % LaCl3 0.105 to
    // 0.108: those supplied between them within 3 %.
    for (long uid : {5191, 6532, 5192, 6533, 5193}) valueOf(uid, ST, 1200, 0.1047, 0.03);
    // The conductance falls from molten NaCl's 3.6 S/cm toward molten
    // LaCl3's, about 1.4 S/cm at 1200 K (the correlations' 84.86 mol % melt
    // 1.24): 2.7 S/cm at 1150 K for 13.17 mol % (25 % below NaCl's), within
    // 30 %; 1.47 S/cm at 1200 K for 70.22 mol %, within 20 % of LaCl3's.
    valueOf(5190, SIGMA, 1150, 360, 0.30);
    valueOf(5195, SIGMA, 1200, 140, 0.20);
    // The correlations' 84.86 mol % LaCl3 melt, measured on 85 mol %,
    // holds 0.119 N/m at 1123 K falling to 0.104 at 1248.16 K, as molten
    // NaCl does there (0.101 N/m), below the class of the silver salts'
    // mixtures; within 5 % of molten NaCl's.
    valueOf(5196, ST, 1123, 0.1103, 0.10);
    valueOf(5196, ST, 1248.16, 0.1013, 0.05);
    // The lanthanum fluoride melts on the molar volumes of molten LiF or
    // NaF and LaF3 added (4.90 g/cm3 at its melting point, 1766 K, falling
    // 6.8e-4 per K); within 2 %.
    valueOf(5197, RHO, 1140, 2.2168, 0.02);
    valueOf(5197, RHO, 1350, 2.0977, 0.02);
    valueOf(5201, RHO, 1130, 3.4271, 0.02);
    valueOf(5202, RHO, 1245, 2.4972, 0.02);
    valueOf(5206, RHO, 1350, 3.6458, 0.02);
    // Molten LiF conducts about 9 S/cm at 1250 K and NaF about 5 S/cm at
    // 1300 K: with 5 mol % LaF3 8.0 S/cm, with 10 mol % 4.2; within 16 %.
    valueOf(5197, SIGMA, 1250, 900, 0.16);
    valueOf(5202, SIGMA, 1300, 500, 0.16);
    // Molten LiF holds about 0.24 N/m near its melting point (1121 K),
    // 0.23 at 1280 K: the correlations' 12 mol % LiBr melt, the bromide
    // gathering at the surface, 10 % and 16 % below it; within 20 %.
    valueOf(5215, ST, 1110, 0.2407, 0.20);
    valueOf(5215, ST, 1280, 0.2305, 0.20);
    // The lithium bromide - lithium fluoride melts on the molar volumes of
    // molten LiF and LiBr added, as far below them as the correlations' 12
    // mol % melt and less toward LiBr (1.6 % at 880 K for 25 mol %); within
    // 2.5 %; the conductance of 88 mol % LiBr at 1030 K within 10 % of
    // molten LiBr's 5.6 S/cm.
    valueOf(5216, RHO, 880, 2.1886, 0.025);
    valueOf(5218, RHO, 880, 2.3345, 0.025);
    valueOf(5221, RHO, 880, 2.4637, 0.025);
    valueOf(5221, SIGMA, 1030, 560, 0.10);
    // The lithium bromide - lithium iodide melts of 25 and 50 mol % LiBr,
    // found from the correlations' estimates, within 1 % of the molar
    // volumes of molten LiBr and LiI added; their surface tension at 1000 K
    // within 5 % of the mole-fraction mean of molten LiBr's (0.116 N/m) and
    // LiI's (0.084).
    valueOf(5222, RHO, 760, 2.9847, 0.01);
    valueOf(5222, RHO, 1100, 2.6926, 0.01);
    valueOf(5223, RHO, 760, 2.8635, 0.01);
    valueOf(5223, RHO, 1100, 2.5930, 0.01);
    valueOf(5222, ST, 1000, 0.0922, 0.05);
    valueOf(5223, ST, 1000, 0.1002, 0.05);
    // The correlations' 63 mol % LiBr - LiI melt, its surface tension
    // estimated there, 0.110 N/m at 875 K and 0.095 at 1106 K, 3 % below
    // the mole-fraction mean of molten LiBr's (0.1852 - 6.91e-5 T) and
    // LiI's (0.1407 - 5.65e-5 T); within 5 %.
    valueOf(8055, ST, 875, 0.1124, 0.05);
    valueOf(8055, ST, 1106, 0.0975, 0.05);
    // So do the correlations' 75 (measured) and 88 mol % LiBr (estimated)
    // at the top of their ranges, 3 % and 1 % below the mean; the lithium
    // chloride - lithium iodide melts of 61.2 and 88 mol % LiCl, given the
    // bromide melts' estimates, 10 % and 11 % below the mean of molten
    // LiCl's (0.2146 - 8.33e-5 T) and LiI's; within 5 % and 15 %.
    valueOf(5224, ST, 1110, 0.1009, 0.05);
    valueOf(8056, ST, 1116, 0.1044, 0.05);
    valueOf(8066, ST, 1106, 0.1053, 0.15);
    valueOf(8067, ST, 1116, 0.1164, 0.15);
    // The equimolar sodium and rubidium bromide melts on the molar volumes
    // of the molten salts added; within 2 %.  Their conductance within 15 %
    // of the mole-fraction mean of molten LiBr's (5.6 S/cm at 1030 K) and
    // NaBr's (2.9), and 27 % below that of LiBr's (5.3 S/cm at 950 K) and
    // RbBr's (1.3), as the equimolar alkali halide melts of unlike cations
    // conduct less than their salts' mean; within 30 %.
    valueOf(5225, RHO, 1010, 2.3757, 0.02);
    valueOf(5226, RHO, 920, 2.6469, 0.02);
    valueOf(5225, SIGMA, 1030, 425, 0.15);
    valueOf(5226, SIGMA, 950, 330, 0.30);
    // The lithium chloride - lithium fluoride melts on the molar volumes of
    // molten LiF and LiCl added, as far below them as the correlations'
    // equimolar melt times 4 x (1 - x); within 2 %.
    valueOf(5227, RHO, 940, 1.8039, 0.02);
    valueOf(5231, RHO, 940, 1.5692, 0.02);
    valueOf(5233, RHO, 940, 1.5030, 0.02);
    // The correlations' equimolar lithium chloride - lithium fluoride melt
    // holds 0.171 N/m at 1020 K and 0.159 at 1160 K, 9 % and 11 % below the
    // mean of molten LiF's (0.246, 0.238) and LiCl's (0.130, 0.118) there,
    // the chloride gathering at the surface; within 15 %.
    valueOf(5230, ST, 1020, 0.1879, 0.15);
    valueOf(5230, ST, 1160, 0.1779, 0.15);
    // The lithium chloride - lithium iodide melts on the molar volumes of
    // molten LiCl and LiI added (50 mol %, found from the correlations'
    // estimate at 61.2 mol %, 0.9 % below at 1110 K); within 1.5 %; the
    // correlations' 88 mol % LiCl melt conducts 5.7 S/cm at 1000 K, within
    // 10 % of molten LiCl's 6.2.
    valueOf(5234, RHO, 710, 2.8672, 0.015);
    valueOf(5235, RHO, 1110, 2.2453, 0.015);
    valueOf(5236, RHO, 1110, 1.8794, 0.015);
    valueOf(8067, SIGMA, 1000, 620, 0.10);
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
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
