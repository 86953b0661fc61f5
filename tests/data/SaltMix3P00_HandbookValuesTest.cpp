// The chloroaluminate melts of zDefine3SaltMixP00 on against
// well-established values: the aluminium chloride - sodium chloride melts
// near the NaAlCl4 composition against molten NaAlCl4's conductance and
// density, and the aluminium-free potassium chloride - sodium chloride
// melts against those molten chlorides' viscosity.  Every text of these
// classes is quoted: none is supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix3P00_Support.h"

using namespace p00;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p00::landedParts()) {
    // Molten NaAlCl4 conducts about 0.44 S/cm at 200 C: 49.75 mol % AlCl3 -
    // NaCl 0.438 S/cm there; within 15 %.
    valueOf(6796, SIGMA, 473.15, 44, 0.15);
    // Molten NaAlCl4 weighs about 1.65 g/cm3 at 500 K: with 10 mol % LiCl
    // for as much NaCl 1.648 g/cm3; within 3 %.
    valueOf(3809, RHO, 500, 1.65, 0.03);
    // Molten KCl and NaCl flow with about 1.1 mPa-s at 800 C: 61.5 mol %
    // KCl - NaCl 1.15 mPa-s there; within 10 %; 84.6 mol % KCl 1.32
    // mPa-s, 20 % above, the correlations' own; within 25 %.
    valueOf(8557, VIS, 1073.15, 1.1e-3, 0.10);
    valueOf(8559, VIS, 1073.15, 1.1e-3, 0.25);
    // The correlations' 10.9 mol % AlCl3 - 62.9 KCl - 26.2 NaCl melt flows
    // with 1.71 mPa-s at 800 C, twice the 0.77 and 0.93 mPa-s of the 10.6
    // and 11.2 mol % melts beside it: its own, kept as quoted; within 60 %
    // of the molten chlorides'.
    valueOf(8564, VIS, 1073.15, 1.1e-3, 0.6);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix3P00HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p00::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// No set of these classes is supplied here: every text is the sources'
// own, so the checker's relations leave them alone and the family checks
// hold their trends.
TEST(SaltMix3P00HandbookValues, EveryTextIsTheSourcesOwn) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, RES, SIGMA, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
