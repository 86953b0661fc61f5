// The lithium cryolite, magnesium chloride and magnesium fluoride melts of
// zDefine2SaltMixP280 on against well-established molten-salt values: the
// cryolite melts richest in sodium cryolite against molten Na3AlF6's
// density, conductance and viscosity near its melting point (1284 K), the
// magnesium chloride - sodium chloride melts richest in one salt against
// molten NaCl's and MgCl2's density, conductance and surface tension, and
// every vapour pressure sampled over its range.  Every set of these
// classes is its source's own: none is supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p280::landedParts()) {
    // Molten Na3AlF6 weighs about 2.09 g/cm3 at 1290 K, falling some
    // 9e-4 g/cm3 per K: with 10 mol % Li3AlF6 2.069 there and 2.042 at
    // 1320 K; within 3 %.
    valueOf(5420, RHO, 1290, 2.09, 0.03);
    valueOf(5420, RHO, 1320, 2.063, 0.03);
    // Molten Na3AlF6 conducts about 2.8 S/cm (280 S/m) at 1285 K and
    // flows at about 2.5 mPa s there: with 5 mol % Li3AlF6 282 S/m and,
    // at 1300 K, 2.27 mPa s; within 10 % and 25 %.
    valueOf(8190, SIGMA, 1285, 280, 0.10);
    valueOf(5420, SIGMA, 1285, 280, 0.10);
    valueOf(8190, VIS, 1300, 2.5e-3, 0.25);
    valueOf(5420, VIS, 1300, 2.5e-3, 0.25);
    // Molten NaCl weighs about 1.542 g/cm3 at 1100 K (2.139 - 5.43e-4 T)
    // and molten MgCl2 about 1.644 (1.976 - 3.02e-4 T): with 5 mol % MgCl2
    // 1.551 there, with 90 mol % 1.659; within 2 %.
    valueOf(5437, RHO, 1100, 1.542, 0.02);
    valueOf(6593, RHO, 1100, 1.644, 0.02);
    // Molten NaCl conducts about 3.66 S/cm at 1100 K and holds about
    // 0.112 N/m there; molten MgCl2 about 1.06 S/cm at 1000 K: with 5 mol %
    // MgCl2 3.51 S/cm and 0.107 N/m, with 1.8 mol % MgO 1.03 S/cm; within
    // 10 % and 15 %.
    valueOf(5437, SIGMA, 1100, 366, 0.10);
    valueOf(5437, ST, 1100, 0.112, 0.10);
    valueOf(8197, SIGMA, 1000, 106, 0.15);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P280HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p280::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 11u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The vapour over these melts rises with temperature over the whole range
// of each set and stays within a few hundred mm Hg below 1500 K.
TEST(SaltMix2P280HandbookValues, TheVapourPressuresRiseWithTemperature) {
  int sets = 0;
  for (long i = 0; i < audit().run.count(); ++i) {
    const Material& m = audit().run.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, VP, LIQUID);
    if (!d) continue;
    ++sets;
    SCOPED_TRACE(m.getUniqueID());
    double before = 0;
    for (int k = 0; k <= 20; ++k) {
      const double T = low(*d) + (high(*d) - low(*d)) * k / 20;
      const double p = valueAt(*d, VP, T);
      EXPECT_GT(p, before) << T << " K";
      EXPECT_LT(p, 300) << T << " K";
      before = p;
    }
  }
  EXPECT_GT(sets, 0);
}

// Every curve of these classes is quoted from its source, the expansion
// too: nothing is fitted or derived here.
TEST(SaltMix2P280HandbookValues, NoCurveIsSuppliedHere) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC, VP},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
