// The lithium chloride melts of zDefine2SaltMixP252 on against
// well-established molten-salt values: the lithium chloride - lithium
// nitrate and - lithium carbonate melts' densities against the molar
// volumes of the molten salts added, the lithium-chloride-rich carbonate
// melts' surface tension and viscosity against molten LiCl's and the
// carbonate-rich ones' viscosity against the molten alkali carbonates', the
// lithium chloride - lithium hydroxide melt's thermal conductivity against
// the molten alkali salts'; the lithium-chloride-rich magnesium chloride
// melts' conductance and surface tension against molten LiCl's; the
// sodium, rubidium, lead(II) and strontium chloride melts' densities
// against the molar volumes of the molten salts added, the equimolar sodium
// chloride melt's surface tension and conductance against its salts'; every
// curve supplied here (the expansion derived from the densities) sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(SaltMix2P252Test::landedParts()) {
    // Molten LiCl (1.8842 - 4.328e-4 T g/cm3) and LiNO3 (2.068 -
    // 5.46e-4 T) mix with hardly any excess volume: the correlations'
    // lithium chloride - lithium nitrate melts lie 0.1 % to 0.2 % above the
    // molar volumes added; within 1 %.
    valueOf(5237, RHO, 550, 1.7594, 0.01);
    valueOf(5237, RHO, 700, 1.6787, 0.01);
    valueOf(5238, RHO, 760, 1.6392, 0.01);
    valueOf(5239, RHO, 670, 1.6785, 0.01);
    // With molten Li2CO3 (2.2026 - 3.729e-4 T g/cm3) the correlations'
    // lithium chloride - lithium carbonate melts lie 0.6 % above (70 mol %
    // LiCl at 981 K) to 1.7 % below (80 mol % at 835 K) the molar volumes
    // added, the estimates of 30 and 85 mol % 0.9 % and 1.3 % below;
    // within 2 %.
    valueOf(5240, RHO, 970, 1.7552, 0.02);
    valueOf(8835, RHO, 1017, 1.7335, 0.02);
    valueOf(5241, RHO, 909, 1.7079, 0.02);
    valueOf(5242, RHO, 1030, 1.6205, 0.02);
    valueOf(5243, RHO, 981, 1.6001, 0.02);
    valueOf(5244, RHO, 850, 1.6348, 0.02);
    valueOf(5245, RHO, 835, 1.6185, 0.02);
    valueOf(8836, RHO, 850, 1.5896, 0.02);
    valueOf(5246, RHO, 1030, 1.4889, 0.02);
    // Molten LiCl holds about 0.131 N/m at 1000 K (0.2146 - 8.33e-5 T):
    // the 90 mol % LiCl melt 0.132 there; within 5 %.
    valueOf(5246, ST, 1000, 0.1313, 0.05);
    // Molten LiCl flows at about 1.8 mPa s just above its melting point
    // (883 K) and 1.4 at 1000 K: the 90 mol % melt 1.8 and 1.4 mPa s;
    // within 20 %.
    valueOf(5246, VIS, 900, 1.8e-3, 0.20);
    valueOf(5246, VIS, 1000, 1.4e-3, 0.20);
    // The molten alkali carbonates flow at about 5 mPa s near their
    // melting points (Li2CO3 melts at 996 K): the correlations' estimate
    // for 30 mol % LiCl, 4.7 mPa s at 1000 K; within 30 %.
    valueOf(8835, VIS, 1000, 5.0e-3, 0.30);
    // The molten alkali salts conduct heat at 0.4 to 1 W/(m K): the 1981
    // compilation's lithium chloride - lithium hydroxide melt 0.74 W/(m K)
    // at 600 K; within 45 % of 0.7.
    valueOf(18344, TC, 600, 0.007, 0.45);
    // Molten LiCl conducts about 6.2 S/cm at 1000 K: the correlations' 95.3
    // mol % LiCl - MgCl2 melt 5.9; within 10 %.  Its surface tension, 0.115
    // N/m there, 12 % below molten LiCl's 0.131 as the magnesium chloride
    // (about 0.07 N/m) gathers at the surface; within 15 %.
    valueOf(8842, SIGMA, 1000, 620, 0.10);
    valueOf(8842, ST, 1000, 0.1313, 0.15);
    // Molten NaCl (2.1389 - 5.43e-4 T g/cm3) and LiCl mix with hardly any
    // excess volume: the correlations' equimolar melt 0.3 % to 0.4 % below
    // the molar volumes added; within 1 %.  Its surface tension at 1100 K
    // within 3 % of the mole-fraction mean of molten LiCl's and NaCl's
    // (0.1910 - 7.19e-5 T N/m), 0.1174; its conductance at 1000 K, 4.3 S/cm,
    // 12 % below the mean of molten LiCl's (6.2) and NaCl's (3.6 S/cm at
    // 1123 K), as the equimolar alkali halide melts of unlike cations
    // conduct less than their salts' mean; within 15 %.
    valueOf(5259, RHO, 900, 1.5810, 0.01);
    valueOf(5259, RHO, 1120, 1.4727, 0.01);
    valueOf(5259, ST, 1100, 0.1174, 0.03);
    valueOf(5259, SIGMA, 1000, 490, 0.15);
    // Molten RbCl (3.1210 - 8.83e-4 T g/cm3): the correlations' equimolar
    // lithium chloride - rubidium chloride melt 0.7 % to 1.1 % below the
    // molar volumes added; within 2 %.
    valueOf(5266, RHO, 890, 2.0398, 0.02);
    valueOf(5266, RHO, 1120, 1.8770, 0.02);
    // Molten PbCl2 (6.112 - 1.5e-3 T g/cm3): the lithium chloride -
    // lead(II) chloride melts up to 1 % below the molar volumes added;
    // within 2 %.
    valueOf(5260, RHO, 873, 4.6336, 0.02);
    valueOf(5262, RHO, 973.16, 4.1037, 0.02);
    valueOf(5264, RHO, 873, 3.7245, 0.02);
    valueOf(5265, RHO, 973.16, 3.3096, 0.02);
    // Molten SrCl2 (3.3896 - 5.78e-4 T g/cm3): the lithium chloride -
    // strontium chloride melts up to 1.6 % above the molar volumes added
    // (the equimolar melt at 1113 K); within 2.5 %.
    valueOf(5267, RHO, 1193.16, 2.5006, 0.025);
    valueOf(5268, RHO, 1113, 2.2844, 0.025);
    valueOf(5269, RHO, 953, 2.0084, 0.025);
    valueOf(5269, RHO, 1193.16, 1.8834, 0.025);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P252HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(SaltMix2P252Test::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 9u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive over its range; the density,
// resistivity, viscosity and surface tension fall with temperature, dL/L
// and both coefficients rise.
TEST(SaltMix2P252HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
