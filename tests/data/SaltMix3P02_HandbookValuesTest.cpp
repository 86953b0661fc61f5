// The ternary melts of zDefine3SaltMixP02 on against well-established
// molten-salt values: the melts richest in cryolite against molten
// cryolite's density, surface tension and viscosity near 1000 C, the
// chloride melts' densities against their molten salts' molar volumes
// added, every
// surface tension sampled over its range, and the expansion derived here
// from the densities sampled for sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(ternary02::landedParts()) {
    // Molten cryolite weighs about 2.095 g/cm3 at 1000 C (1273 K): with 8.3
    // mol % KF and 4.7 mol % Al2O3 2.085 g/cm3 there, and with 13 mol % KF
    // and 1.8 mol % Al2O3 2.089; within 2 %.
    valueOf(3857, RHO, 1273, 2.095, 0.02);
    valueOf(3855, RHO, 1273, 2.095, 0.02);
    // It holds about 0.135 N/m there: those two melts 0.130 and 0.131 N/m;
    // within 6 %.
    valueOf(3857, ST, 1273, 0.135, 0.06);
    valueOf(3855, ST, 1273, 0.135, 0.06);
    // It flows at about 2.6 mPa s there: with 6 mol % AlF3 and 2.22 mol %
    // Al2O3 2.14 mPa s (18 % below, the compilation's oscillation-technique
    // fit), with 6.21 mol % AlF3 and 6.8 mol % Al2O3 2.75; within 20 %.
    valueOf(18405, VIS, 1273, 2.6e-3, 0.20);
    valueOf(18403, VIS, 1273, 2.6e-3, 0.20);
    // The calcium chloride - potassium chloride - magnesium chloride melts
    // against their molten chlorides' molar volumes added: 20 CaCl2 - 40
    // KCl - 40 MgCl2 within 0.1 % over its range, 60 mol % MgCl2 1.9 % to
    // 1.1 % above, 60 mol % KCl 1.5 % to 2.1 % below (its density line the
    // steeper), the correlations' own; within 2.5 %.
    for (long uid : {4049, 4050, 4051}) densityAgainstMoltenChlorides(*this, uid, 0.025);
    // So do the next three (zDefine3SaltMixP04) within 0.4 % to 1.3 %, and
    // 25 CaCl2 - 75 NaCl (lanthanum chloride at 0 mol %) 1.6 % to 0.9 %
    // above; within 2.5 %.
    for (long uid : {4052, 4053, 4054, 4072}) densityAgainstMoltenChlorides(*this, uid, 0.025);
    // The molten chlorides' heat capacities added (CaCl2 24.5, KCl 17.6,
    // NaCl 16.0 cal/(mol K)) give 51.4 CaCl2 - 5.8 KCl - 42.8 NaCl 20.46
    // cal/(mol K); the 1981 compilation's 20.1, 1.8 % below; within 5 %.
    valueOf(18331, HCAP, 800, 20.46, 0.05);
    // 50 and 75 mol % CaCl2 - NaCl (lanthanum chloride at 0 mol %,
    // zDefine3SaltMixP05) lie 0.5 % to 1.5 % above their molten chlorides'
    // molar volumes added, the calcium chloride - magnesium chloride -
    // sodium chloride melts 0.4 % below to 2.8 % above (20 CaCl2 - 60 MgCl2
    // - 20 NaCl the most; the two of zDefine3SaltMixP06 1.7 % to 2.6 %
    // above), the correlations' own; within 3 %.
    for (long uid : {4079, 4082, 4098, 4099, 4100, 4101, 4102, 4103}) densityAgainstMoltenChlorides(*this, uid, 0.03);
    // Molten NaOH weighs about 1.685 g/cm3 at 800 K (2.068 - 4.784e-4 T):
    // with 1.6 mol % CaO and 2.1 mol % Na2CO3 (zDefine3SaltMixP07) 1.707
    // there, 1.3 % above; within 3 %.
    valueOf(4196, RHO, 800, 1.685, 0.03);
    // The potassium chloride - lithium chloride - lead chloride melts
    // (zDefine3SaltMixP08) lie 0.3 % above to 1.9 % below their molten
    // chlorides' molar volumes added, but 20 KCl - 60 LiCl - 20 PbCl2,
    // whose density line falls the faster, 3.5 % below at 1073.16 K, the
    // correlations' own; within 4 %.
    for (long uid : {4670, 4671, 4672, 4673, 4674, 4675, 4676}) densityAgainstMoltenChlorides(*this, uid, 0.04);
    // The last four (zDefine3SaltMixP09) lie within 1.6 % below; within 2 %.
    for (long uid : {4677, 4678, 4679, 4680}) densityAgainstMoltenChlorides(*this, uid, 0.02);
    // The potassium chloride - sodium chloride - lead chloride melts lie 0.9
    // % to 5.3 % below theirs (30 KCl - 30 NaCl - 40 PbCl2, whose line
    // hardly falls, the most), but 10 KCl - 10 NaCl - 80 PbCl2 6.9 % to 7.0
    // % above, heavier than 15 KCl - 5 LiCl - 80 PbCl2 by 8.5 % at 773 K:
    // the correlations' own, kept as quoted; within 6 % and 8 %.
    for (long uid : {4718, 4720, 4721, 4722}) densityAgainstMoltenChlorides(*this, uid, 0.06);
    densityAgainstMoltenChlorides(*this, 4719, 0.08);
    // The molten chlorides' heat capacities added (KCl 17.6, MgCl2 22.1,
    // NaCl 16.0 cal/(mol K)) give the KCl - MgCl2 - NaCl eutectic 19.11
    // cal/(mol K); the 1981 compilation's 19.0; within 3 %.
    valueOf(18332, HCAP, 700, 19.11, 0.03);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix3P02HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(ternary02::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every tension stays positive and falls with temperature over its range.
TEST(SaltMix3P02HandbookValues, TheSurfaceTensionsFallWithTemperature) {
  expectSurfaceTensionsFall(audit().run, 0.05, 0.3);
}

// The expansion derived here from the densities stays positive and rises
// with temperature, as a melt's does (dL/L from 0 at its lower end).
TEST(SaltMix3P02HandbookValues, TheDerivedExpansionRunsAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
