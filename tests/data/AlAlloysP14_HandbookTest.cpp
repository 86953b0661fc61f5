// Aluminium alloys 2139, 2198 and 2214 against handbook values at room
// temperature and above, and their supplied curves against their plain
// trends.
#include <gtest/gtest.h>

#include "data/AlAlloysP14_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(14, 14), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH;

// ASM Handbook vol. 2 and MIL-HDBK-5: 2139 density 2.80 g/cm3, T8 plate
// tensile / yield strength about 480 / 450 MPa; 2198 density 2.70 g/cm3, T8
// sheet 500 / 450 MPa, its friction-stir welds about 0.78 of the tensile
// strength; 2214 (as 2014) density 2.80 g/cm3, modulus 72.4 GPa at room
// temperature and 65.5 at 200 C, expansion 22.5e-6 1/K, specific heat 0.88
// J/g-K at room temperature, T351 plate 430 / 290 MPa, compressive yield
// about 0.95 of the tensile yield lengthwise.
const Case CASES[] = {
    {18895, "2139", RHO, 0, -1, 293, 2.80, 0.02}, {18895, "2139", UTS, 2, 0, 293, 480.0, 0.02},
    {18895, "2139", YS, 2, 0, 293, 450.0, 0.04},  {10239, "2198", RHO, 0, -1, 293, 2.70, 0.01},
    {10239, "2198", UTS, 0, 0, 298, 500.0, 0.03}, {10239, "2198", YS, 0, 0, 298, 450.0, 0.07},
    {10239, "2198", UTS, 0, 1, 298, 390.0, 0.05}, {10239, "2198", UTS, 0, 3, 298, 390.0, 0.05},
    {8993, "2214", RHO, 0, -1, 293, 2.80, 0.01},  {8993, "2214", E, 0, -1, 293, 72.4, 0.02},
    {8993, "2214", E, 0, -1, 473.15, 65.5, 0.03}, {8993, "2214", CTE, 0, -1, 293, 22.5e-6, 0.03},
    {8993, "2214", CP, 0, -1, 293, 0.2103, 0.03}, {8993, "2214", UTS, 0, 0, 293, 430.0, 0.05},
    {8993, "2214", UTS, 0, 1, 293, 430.0, 0.05},  {8993, "2214", YS, 0, 0, 293, 290.0, 0.03},
    {8993, "2214", CYS, 0, 0, 293, 275.0, 0.04},
};

}  // namespace

TEST(AlAlloysP14Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloys().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths fall with temperature, fatigue stresses with cycles, rupture
// and creep stresses with time; flow stresses rise with strain; the yield
// lies below the tensile strength.
TEST(AlAlloysP14Handbook, SuppliedCurvesFollowTheirTrend) {
  alloys().expectNonNegative({UTS, YS, CYS, EL, SSC, FSN, SR, CS});
  alloys().expectYieldBelowTensile();
  alloys().forEachSuppliedCurve({UTS, YS, CYS, SSC, FSN, SR, CS},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != SSC, 1e-6, NAN, true);
                                });
}
