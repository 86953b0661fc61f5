// Aluminium alloys 2090 and 2117 against handbook values at room
// temperature, and their supplied curves against their plain trends.
#include <gtest/gtest.h>

#include "data/AlAlloysP12_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(12, 12), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// ASM Handbook vol. 2: 2090 density 2.59 g/cm3, modulus 76 GPa, T81 plate
// tensile strength 550 MPa; 2117 density 2.75 g/cm3, modulus 71 GPa, T4
// tensile / yield strength 295 / 165 MPa.
const Case CASES[] = {
    {36, "2090", RHO, 0, -1, 293, 2.59, 0.01}, {36, "2090", E, 0, -1, 293, 76.0, 0.035},
    {36, "2090", UTS, 2, 0, 295, 550.0, 0.03}, {37, "2117", RHO, 0, -1, 293, 2.75, 0.01},
    {37, "2117", E, 0, -1, 293, 71.0, 0.03},   {37, "2117", UTS, 0, 3, 297, 295.0, 0.03},
    {37, "2117", YS, 0, 3, 297, 165.0, 0.03},
};

constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

}  // namespace

TEST(AlAlloysP12Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloys().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths and moduli fall with temperature (the element's moduli that
// 2117 carries within 0.2% near 0 K, the strengths within 0.5% where they
// level off), rupture and creep stresses with time;
// flow and isochronous stresses rise with strain; the yield lies below the
// tensile strength.
TEST(AlAlloysP12Handbook, SuppliedCurvesFollowTheirTrend) {
  alloys().expectNonNegative({UTS, YS, SSC, SR, CS, IC, G, B, K, DIF});
  alloys().expectYieldBelowTensile();
  alloys().forEachSuppliedCurve(
      {UTS, YS, SR, CS, IC, G, B, SSC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        const double slack = p == G || p == B ? 0.002 : (p == UTS || p == YS ? 0.005 : 1e-6);
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != SSC && p != IC, slack, NAN, p != IC);
      });
}
