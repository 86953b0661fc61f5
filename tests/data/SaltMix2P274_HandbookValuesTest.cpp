// The lithium carbonate, lithium molybdate, lithium sulfide, lithium
// sulfate and lithium tungstate melts of zDefine2SaltMixP274 on against
// well-established molten-salt values: the carbonate and sulfate melts'
// densities at both ends of their ranges against the molar volumes of the
// molten salts added, the carbonate melts richest in one salt against that
// molten salt's conductance, viscosity and surface tension, and the
// lithium sulfate melts' surface tension against molten Li2SO4's and
// NaCl's.  Every set of these classes is its source's own: none is
// supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p274::landedParts()) {
    // The alkali carbonate melts keep to the molar volumes of molten
    // Li2CO3 (2.2026 - 3.729e-4 T g/cm3), Na2CO3 (2.4797 - 4.487e-4 T) and
    // K2CO3 (2.4141 - 4.421e-4 T) added, within 1.6 % at both ends of their
    // ranges (the survey's 42.7 mol % eutectic 1.5 % below them at 1190 K);
    // within 2 %.
    for (long uid : {18286, 18287, 18288, 18290, 18291, 18293, 18295, 5379, 5381, 5383, 5384, 5386, 5388})
      densityAgainstMolarVolumes(*this, uid, 0.02);
    // The equimolar lithium sulfate - sodium sulfate melt keeps to molten
    // Li2SO4's (2.464 - 4.07e-4 T) and Na2SO4's (2.628 - 4.83e-4 T) molar
    // volumes added within 0.3 %, Li2SO4's line carried 122 K below its
    // melting point (1132 K) at 1010 K; within 2 %.
    densityAgainstMolarVolumes(*this, 5405, 0.02);
    // Molten Li2CO3 conducts about 5.2 S/cm (520 S/m) at 1150 K: with
    // 5 mol % K2CO3 4.85 S/cm, with 10 mol % Na2CO3 4.9; molten Na2CO3
    // about 2.9 S/cm there, with 10 mol % Li2CO3 3.0; within 15 %.
    valueOf(18296, SIGMA, 1150, 520, 0.15);
    valueOf(5388, SIGMA, 1150, 520, 0.15);
    valueOf(5379, SIGMA, 1150, 290, 0.15);
    // Molten Li2CO3 flows at about 5 mPa s near 1100 K: with 5 mol % K2CO3
    // 5.0 mPa s and 10 mol % 4.5; molten Na2CO3 at about 3.6 mPa s near
    // 1150 K, with 10 mol % Li2CO3 3.6; within 25 %.
    valueOf(18296, VIS, 1100, 5.0e-3, 0.25);
    valueOf(18295, VIS, 1100, 5.0e-3, 0.25);
    valueOf(5379, VIS, 1150, 3.6e-3, 0.25);
    // Molten Li2CO3 holds about 0.24 N/m near 1100 K and Na2CO3 0.21 near
    // 1150 K: with 5 mol % K2CO3 0.229 N/m, 10 Li2CO3 - 90 Na2CO3 0.215 and
    // 90 - 10 0.234; within 10 %.
    valueOf(18296, ST, 1100, 0.24, 0.10);
    valueOf(5379, ST, 1150, 0.2137, 0.10);
    valueOf(5388, ST, 1150, 0.237, 0.10);
    // Molten Li2SO4 holds about 0.22 N/m at 1173 K: with 1 mol % NaCl
    // 0.215 N/m and 0.25 mol % RbCl 0.214; the 25 mol % Li2SO4 - NaCl melt
    // 0.124 N/m at 1273 K against the mole-fraction mean of molten Li2SO4's
    // and NaCl's (0.103 N/m there), 0.130, 4 % below; within 10 %.
    valueOf(6572, ST, 1173, 0.22, 0.10);
    valueOf(6584, ST, 1173, 0.22, 0.10);
    valueOf(6565, ST, 1273, 0.1295, 0.10);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P274HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p274::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 20u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve of these classes is quoted from its source, the expansion
// too: nothing is fitted or derived here.
TEST(SaltMix2P274HandbookValues, NoCurveIsSuppliedHere) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
