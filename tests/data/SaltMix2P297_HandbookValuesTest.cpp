// The sodium salt melts of zDefine2SaltMixP297 on against well-established
// molten-salt values: the lead, rubidium and strontium chloride melts'
// densities against their two molten chlorides' molar volumes added, the
// melts richest in sodium chloride, lead chloride, sodium nitrate and
// sodium fluoride against those molten salts' density, conductance,
// viscosity and surface tension, and every surface tension sampled over
// its range.  Every set of these classes is the correlations' own: none is
// supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p297::landedParts()) {
    // The densities of the lead chloride (25 to 75.2 mol % NaCl), rubidium
    // chloride and strontium chloride melts lie within 0.1 % to 2.4 % below
    // their molten chlorides' molar volumes added; within 3 %.
    for (long uid : {5546, 8292, 5547, 8293, 5548, 5554, 5555, 5556, 5557, 5558, 5559, 5560, 5561, 5562, 5563,
                     5564, 5565})
      densityAgainstChlorides(*this, uid, 0.03);
    // Molten NaCl conducts about 3.75 S/cm at 1123 K: with 4.5 mol %
    // Na4P2O7 3.26 S/cm there; within 15 %.  Molten PbCl2 conducts about
    // 1.75 S/cm at 830 K: with 10 mol % NaCl 1.78 S/cm; within 10 %.
    valueOf(8286, SIGMA, 1123, 375, 0.15);
    valueOf(8290, SIGMA, 830, 175, 0.10);
    // Molten NaCl holds about 0.104 N/m at 1214 K (0.1914 - 7.18e-5 T):
    // with 11.6 mol % PrCl3 0.100 N/m there; within 6 %.
    valueOf(5553, ST, 1214, 0.104, 0.06);
    // Molten NaCl flows at about 1.0 mPa s at 1100 K: with 15.1 mol % ZnCl2
    // 1.11 mPa s there; within 15 %.
    valueOf(8881, VIS, 1100, 1.0e-3, 0.15);
    // Molten NaNO3 weighs 1.891 g/cm3 and flows at about 2.8 mPa s at 600 K:
    // with 10 mol % NaClO4 1.913 g/cm3 (1.2 % above) and 2.82 mPa s there;
    // within 3 % and 10 %.
    valueOf(5602, RHO, 600, meltLineDensity("NaNO3", 600), 0.03);
    valueOf(5602, VIS, 600, 2.8e-3, 0.10);
    // Molten NaF conducts about 5.0 S/cm at 1300 K: with 10 mol % SmF3
    // 4.56 S/cm there; within 15 %.  It weighs 1.927 g/cm3 there: with
    // 23 mol % Na3AlF6 2.056 g/cm3, 6.7 % above, as the heavier cryolite
    // has it; within 10 %.
    valueOf(5626, SIGMA, 1300, 500, 0.15);
    valueOf(5621, RHO, 1300, meltLineDensity("NaF", 1300), 0.10);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P297HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p297::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The lead chloride melts' lines run up to 1471 K, above lead chloride's
// boiling point, and reach 0.058 N/m there: the source's own, kept as
// quoted (the family audit lists them).  Every tension stays positive and
// falls with temperature over its range.
TEST(SaltMix2P297HandbookValues, TheSurfaceTensionsFallWithTemperature) {
  expectSurfaceTensionsFall(audit().run, 0.05, 0.2);
}

// Every curve of these classes is quoted from its source, the expansion
// too: nothing is fitted or derived here.
TEST(SaltMix2P297HandbookValues, NoCurveIsSuppliedHere) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC, VP},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
