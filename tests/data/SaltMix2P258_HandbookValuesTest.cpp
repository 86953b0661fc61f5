// The lithium chloride - zinc chloride, lithium chlorate, lithium
// perchlorate and lithium fluoride melts of zDefine2SaltMixP258 on against
// well-established molten-salt values: the lithium fluoride - sodium
// fluoride and lithium fluoride - lithium iodide melts' densities against
// the molar volumes of the molten salts added, their conductance,
// viscosity and surface tension against the molten alkali fluorides'; the
// lithium chloride-rich zinc chloride melts' viscosity against molten
// LiCl's and the nitrate-rich perchlorate melt's conductance against
// molten LiNO3's; every curve derived here (the expansion) sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(SaltMix2P258Test::landedParts()) {
    // The lithium fluoride - sodium fluoride melts keep to the molar volumes
    // of molten LiF (2.3581 - 4.902e-4 T g/cm3) and NaF (2.755 - 6.36e-4 T)
    // added, 0.2 % to 0.9 % below them at both ends of their ranges; within
    // 1.5 %.
    valueOf(5299, RHO, 1280, 1.9259, 0.015);
    valueOf(5299, RHO, 1320, 1.9009, 0.015);
    valueOf(5301, RHO, 1130, 1.9829, 0.015);
    valueOf(5303, RHO, 1130, 1.9410, 0.015);
    valueOf(5303, RHO, 1320, 1.8319, 0.015);
    valueOf(5304, RHO, 1320, 1.8114, 0.015);
    // The lithium fluoride - lithium iodide melts keep to the molar volumes
    // of molten LiF and LiI (3.7894 - 9.17e-4 T) added, 1 % to 1.5 % below
    // them at 1260 K and 2 % to 3.2 % at 760 K, where LiF's line is carried
    // 360 K below its melting point (1121 K); within 4 %.
    valueOf(5296, RHO, 760, 2.9913, 0.04);
    valueOf(5296, RHO, 1260, 2.5544, 0.04);
    valueOf(5297, RHO, 760, 2.8358, 0.04);
    valueOf(5297, RHO, 1260, 2.4313, 0.04);
    valueOf(5298, RHO, 1260, 2.2158, 0.04);
    // Molten NaF conducts about 5 S/cm (500 S/m) at 1300 K: with 10 mol %
    // LiF 5.5 S/cm there; within 15 %.
    valueOf(5299, SIGMA, 1300, 500, 0.15);
    // The alkali fluoride melts flow at 2 to 4 mPa s near their liquidus:
    // 60 LiF - 40 NaF 3.2 mPa s at 973 K and 2.3 at 1073.16 K; within 25 %
    // of 3 mPa s.
    valueOf(5304, VIS, 973, 3.0e-3, 0.25);
    valueOf(5304, VIS, 1073.16, 2.5e-3, 0.25);
    // Molten LiF holds about 0.233 N/m and NaF 0.19 near 1226 K: the melt
    // of 60 mol % LiF 0.200 N/m there, 8 % below their mean (0.216); within
    // 10 %.
    valueOf(5304, ST, 1226, 0.216, 0.10);
    // Molten LiCl flows at about 1.5 mPa s near 900 K: the zinc chloride
    // melt of 90.98 mol % LiCl at 1.55 mPa s; within 20 %.
    valueOf(5281, VIS, 900, 1.5e-3, 0.20);
    // Molten LiNO3 conducts about 1.0 S/cm (100 S/m) at 550 K: with 5 mol %
    // LiClO4 0.93 S/cm; within 15 %.
    valueOf(8095, SIGMA, 550, 100, 0.15);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P258HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(SaltMix2P258Test::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 9u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve derived here (the expansion of each density) stays positive
// over its range; dL/L and both coefficients rise with temperature.
TEST(SaltMix2P258HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
