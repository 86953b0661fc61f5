// Aluminium alloys 2025, 2036 and 2048 against handbook values at room
// temperature, and their supplied curves against their plain trends.
#include <gtest/gtest.h>

#include "data/AlAlloysP11_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(11, 11), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// ASM Handbook vol. 2: 2025 density 2.81 g/cm3, modulus 71 GPa, T6 tensile
// strength 400 MPa; 2036 density 2.75 g/cm3, modulus 70.3 GPa; 2048 T851
// plate modulus 70 GPa, tensile / yield strength 457 / 414 MPa.
const Case CASES[] = {
    {34, "2025", RHO, 0, -1, 293, 2.81, 0.01},  {34, "2025", E, 0, -1, 293, 71.0, 0.03},
    {34, "2025", UTS, 0, 0, 296, 400.0, 0.03},  {35, "2036", RHO, 0, -1, 293, 2.75, 0.01},
    {35, "2036", E, 0, -1, 293, 70.3, 0.03},    {8994, "2048", E, 0, 0, 293, 70.0, 0.03},
    {8994, "2048", E, 0, 2, 293, 70.0, 0.03},   {8994, "2048", UTS, 0, 0, 293, 457.0, 0.03},
    {8994, "2048", YS, 0, 0, 293, 414.0, 0.03},
};

constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CYS = DefinePropNames::COMP_YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH;

}  // namespace

TEST(AlAlloysP11Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloys().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths and moduli fall with temperature (the moduli carried over from
// 2021 and the element within 0.2% near 0 K, as the family's check allows),
// rupture and creep stresses with time; flow stresses rise with strain; the
// yield lies below the tensile strength.
TEST(AlAlloysP11Handbook, SuppliedCurvesFollowTheirTrend) {
  alloys().expectNonNegative({UTS, YS, CYS, SSC, SR, CS, E, G, B});
  alloys().expectYieldBelowTensile();
  alloys().forEachSuppliedCurve({UTS, YS, CYS, SR, CS, E, G, B, SSC},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  const double slack = p == E || p == G || p == B ? 0.002 : 1e-6;
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != SSC, slack, NAN, true);
                                });
}
