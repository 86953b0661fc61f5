// The sodium salt melts of zDefine2SaltMixP320 on against well-established
// molten-salt values: the nitrate and the hydroxide melts' densities against
// their molten salts', the hydroxide-richest melt against molten NaOH's
// conductance and viscosity and the metaphosphate-richest against molten
// NaPO3's density and surface tension, every surface tension sampled over
// its range, and the expansion derived here from the densities sampled for
// sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p320::landedParts()) {
    // 90 mol % NaNO3 - TlNO3 lies 0.3 % to 0.4 % above its molten
    // nitrates' molar volumes added; within 2 %.
    densityAgainstMoltenLines(*this, 5736, 0.02);
    // Molten NaOH is 1.733 g/cm3 at 700 K: with 1.9 mol % Na2CO3 1.750
    // there, 1 % heavier; within 3 %.
    valueOf(5744, RHO, 700, moltenLine("NaOH", 700), 0.03);
    // Molten NaOH conducts about 2.4 S/cm and flows at about 2.8 mPa s at
    // 673 K: with 1.8 mol % Na2CO3 2.34 S/cm and 2.9 mPa s there; within
    // 15 % and 20 %.
    valueOf(8885, SIGMA, 673, 240, 0.15);
    valueOf(8885, VIS, 673, 2.8e-3, 0.20);
    // Molten NaPO3 is about 2.17 g/cm3 at 1100 K and holds about 0.19 N/m
    // at 1000 K: with 1 mol % Na2SO4 2.18 g/cm3 and 0.189 N/m; within 3 %
    // and 10 %.
    valueOf(5752, RHO, 1100, moltenLine("NaPO3", 1100), 0.03);
    valueOf(5752, ST, 1000, 0.19, 0.10);
  }
};

const Audit &audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P320HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p320::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case &c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every tension stays positive and falls with temperature over its range,
// between 0.1 and 0.35 N/m (the borax melts hold the most).
TEST(SaltMix2P320HandbookValues, TheSurfaceTensionsFallWithTemperature) {
  expectSurfaceTensionsFall(audit().run, 0.1, 0.35);
}

// The expansion derived here from the densities stays positive and rises
// with temperature, as a melt's does (dL/L from 0 at its lower end).
TEST(SaltMix2P320HandbookValues, TheDerivedExpansionRunsAsAMeltsDoes) { audit().expectSuppliedCurvesRunAsAMeltsDo(); }
