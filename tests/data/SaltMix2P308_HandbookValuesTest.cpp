// The sodium fluoride melts of zDefine2SaltMixP308 on against
// well-established molten-salt values: the thorium fluoride and the
// rubidium iodide melts' densities against their molten salts' molar
// volumes added, the melts richest in sodium fluoride against molten
// NaF's conductance and surface tension and the one poorest in sodium
// nitrite against molten NaNO3's, every surface tension sampled over its
// range, and the expansion derived here from the densities sampled for
// sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p308::landedParts()) {
    // The correlations' NaF - ThF4 densities lie below the molten salts'
    // molar volumes added: 2.6 % (60 mol % NaF at 1125 K) to 8.6 % (80 mol
    // % at 1125 K), more than such melts usually depart from it; the
    // source's own, kept as quoted; within 9 %.
    for (long uid : {5628, 5629, 5630, 5631}) densityAgainstMoltenSalts(*this, uid, 0.09);
    // Molten NaF conducts about 5.0 S/cm at 1300 K: with 10 mol % YF3
    // 4.29 S/cm there; within 15 %.
    valueOf(5636, SIGMA, 1300, 500, 0.15);
    // Molten NaF holds about 0.186 N/m at its melting point (1269 K): with
    // 10 mol % ZrF4 0.170 N/m there, 8.6 % below; within 10 %.
    valueOf(6626, ST, 1269, 0.186, 0.10);
    // 50 mol % NaI - RbI lies 0.8 % to 0.9 % below its molten iodides'
    // molar volumes added; within 2 %.
    densityAgainstMoltenSalts(*this, 5643, 0.02);
    // Molten NaNO3 conducts about 1.0 S/cm at 600 K and holds about 0.117
    // N/m at its melting point (583 K): with 10 mol % NaNO2 1.05 S/cm and
    // 0.118 N/m there; within 10 % and 5 %.
    valueOf(5644, SIGMA, 600, 100, 0.10);
    valueOf(5644, ST, 583, 0.117, 0.05);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P308HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p308::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every tension stays positive and falls with temperature over its range.
TEST(SaltMix2P308HandbookValues, TheSurfaceTensionsFallWithTemperature) {
  expectSurfaceTensionsFall(audit().run, 0.1, 0.2);
}

// The expansion derived here from the densities stays positive and rises
// with temperature, as a melt's does (dL/L from 0 at its lower end).
TEST(SaltMix2P308HandbookValues, TheDerivedExpansionRunsAsAMeltsDoes) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
