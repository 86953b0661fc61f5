// The sodium fluoride melts of zDefine2SaltMixP308 on against
// well-established molten-salt values: the thorium fluoride, rubidium
// iodide and nitrate, thallium nitrate and sodium hydroxide melts'
// densities against their molten salts' molar volumes added, the melts
// richest in sodium fluoride against molten NaF's conductance and surface
// tension, the ones poorest and richest in sodium nitrite against molten
// NaNO3's and NaNO2's, the sodium nitrate - rubidium nitrate melt richest
// in NaNO3 against molten NaNO3's viscosity and tension, every surface
// tension sampled over its range, and the expansion derived here from the
// densities sampled for sign and trend.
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
    // The nitrite - nitrate melts of 80 and 90 mol % NaNO2 lie within 0.7 %
    // of their molten salts' molar volumes added, the thallium nitrate
    // melts of 10, 50 and 80 mol % NaNO3 within 0.6 %, the hydroxide melts
    // of 10 and 90 mol % NaNO3 0.8 % to 2.4 % below them; within 1 %, 1 %
    // and 3 %.
    for (long uid : {5652, 5653}) densityAgainstMoltenNitrates(*this, uid, 0.01);
    for (long uid : {5727, 5732, 5735}) densityAgainstMoltenNitrates(*this, uid, 0.01);
    for (long uid : {5681, 5690}) densityAgainstMoltenNitrates(*this, uid, 0.03);
    // The rubidium nitrate melts lie above them, the more the more RbNO3
    // they hold: 80 mol % NaNO3 0.5 % to 0.9 %, 50 mol % 1.7 % to 1.8 %, 20
    // mol % 2.5 % to 3.1 %; within 4 %.
    for (long uid : {5722, 6628, 5726}) densityAgainstMoltenNitrates(*this, uid, 0.04);
    // Molten NaNO2 holds about 0.120 N/m at 573 K: with 7.5 mol % NaNO3
    // 0.119 N/m there; within 5 %.
    valueOf(8334, ST, 573, 0.120, 0.05);
    // Molten NaNO3 flows at about 2.8 mPa s and holds about 0.116 N/m at
    // 600 K: with 20 mol % RbNO3 2.7 mPa s and 0.114 N/m there; within 15 %
    // and 5 %.
    valueOf(5726, VIS, 600, 0.0028, 0.15);
    valueOf(5726, ST, 600, 0.116, 0.05);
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
