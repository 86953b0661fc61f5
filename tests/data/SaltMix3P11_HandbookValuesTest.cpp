// The ternary melts of zDefine3SaltMixP11 and zDefine3SaltMixP12 against
// well-established molten-salt values: FLiNaK, the heat transfer salt
// HITEC (its solid at room temperature too), the carbonate eutectic, the
// hydroxide melts beside molten NaOH and KOH, the lead melts beside molten
// PbCl2 and the chloride melts beside the LiCl - KCl eutectic; every
// supplied set sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix3P11_Support.h"

using namespace ternary11;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(ternaryClassNames(11, 12)) {
    // FLiNaK: about 1.96 g/cm3 at 1000 K (2.579 - 6.24e-4 T), 2.9 mPa-s at
    // 973 K, 1.88 J/(g K) and 0.171 N/m at 1000 K, 0.85 W/(m K) at 900 K.
    valueOf(3509, RHO, 1000, 1.955, 0.02);
    valueOf(3509, VIS, 973, 2.9e-3, 0.10);
    valueOf(3509, SPH, 873, 1.88 / 4.184, 0.03);
    valueOf(3509, ST, 1000, 0.171, 0.05);
    valueOf(3509, TC, 900, 0.0085, 0.10);
    // HITEC: 1.864 g/cm3 and about 3.2 mPa-s at 573 K, about 0.5 W/(m K) in
    // the melt.  The 1981 compilation's viscosity gives 2.68 mPa-s there,
    // 16 % low: the source's own, kept as quoted; within 20 %.
    valueOf(17024, RHO, 573, 1.864, 0.01);
    valueOf(17024, VIS, 573, 3.2e-3, 0.20);
    valueOf(17024, TC, 573, 0.0050, 0.10);
    // The solid salt at room temperature: solid alkali nitrates conduct
    // about 0.6 to 1 W/(m K); the compilation's 0.97 at 293 K.
    names.push_back(str(find(17024)->getFullName()));
    cases.push_back({17024, names.back().c_str(), TC, SOLID, -1, 293, 0.0080, 0.25});
    // Molten NaOH at 650 K: 1.757 g/cm3 (2.068 - 4.784e-4 T), about 2.2
    // S/cm and 3.2 mPa-s; with 2 mol % NaCl and 1.6 mol % Na2CO3 1.774
    // g/cm3, 2.08 S/cm and 3.19 mPa-s.
    valueOf(5507, RHO, 650, 1.757, 0.02);
    valueOf(5507, SIGMA, 650, 220, 0.10);
    valueOf(5507, VIS, 650, 3.2e-3, 0.10);
    // Molten KOH at 800 K: 1.636 g/cm3 (2.0127 - 4.71e-4 T) and about 2.7
    // S/cm; with the carbonate and silicate 1.680 g/cm3 and 2.63 S/cm.
    valueOf(5072, RHO, 800, 1.636, 0.04);
    valueOf(5072, SIGMA, 800, 270, 0.10);
    // The carbonate eutectic at 973 K: about 1.98 g/cm3, 1.9 S/cm, 0.22 N/m.
    valueOf(6488, RHO, 973, 1.98, 0.02);
    valueOf(6488, SIGMA, 973, 190, 0.15);
    valueOf(6488, ST, 973, 0.22, 0.08);
    // Molten PbCl2 conducts about 1.5 S/cm at 800 K: with 4.9 mol % PbS and
    // 2 mol % PbO 1.47 S/cm.
    valueOf(16498, SIGMA, 800, 150, 0.10);
    // The LiCl - KCl eutectic conducts about 1.57 S/cm at 673 K: with 0.12
    // mol % NaCl 1.45 S/cm at 670 K.
    valueOf(18282, SIGMA, 670, 157, 0.12);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix3P11HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_GE(audit().cases.size(), 10u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every supplied curve stays positive and runs the way a melt's does; the
// thermal sets stay positive.
TEST(SaltMix3P11HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
  audit().check.expectNonNegative({TC, SPH, HCAP, DIFFUSIVITY});
}

// The lead melts conduct less the more lead oxide they hold, at every
// temperature the four share.
TEST(SaltMix3P11HandbookValues, TheLeadMeltsConductLessWithMoreOxide) {
  for (double T : {770.0, 800.0, 850.0, 900.0, 933.16}) {
    double before = 1e9;
    for (long uid : {16498, 16499, 16500, 16501}) {
      const double sigma = valueAt(audit().run.at(uid, SIGMA, LIQUID), SIGMA, T);
      EXPECT_LT(sigma, before) << uid << " at " << T << " K";
      before = sigma;
    }
  }
}
