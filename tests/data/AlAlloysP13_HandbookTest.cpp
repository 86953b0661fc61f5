// Aluminium alloy 2124 against handbook values of T851 plate, and its
// supplied curves against their plain trends.
#include <gtest/gtest.h>

#include "data/AlAlloysP13_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(13, 13), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// ASM Handbook vol. 2 and MIL-HDBK-5: 2124 density 2.78 g/cm3, modulus 72
// GPa, T851 plate tensile / yield strength 485 / 440 MPa (thinner plate) to
// about 470 / 420 MPa (4 to 5 inch).
const Case CASES[] = {
    {38, "2124", RHO, 0, -1, 293, 2.78, 0.015}, {38, "2124", E, 0, -1, 293, 72.0, 0.03},
    {38, "2124", UTS, 0, 1, 293, 485.0, 0.02},  {38, "2124", UTS, 0, 3, 293, 470.0, 0.02},
    {38, "2124", YS, 0, 1, 293, 440.0, 0.04},   {38, "2124", YS, 0, 3, 293, 420.0, 0.03},
};

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

}  // namespace

TEST(AlAlloysP13Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths fall with temperature, rupture and creep stresses with time
// (within 0.5% where they follow the source's master curves as they flatten
// toward room temperature); isochronous stresses rise with strain; the yield
// lies below the tensile strength.
TEST(AlAlloysP13Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, SR, CS, IC});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS, SR, CS, IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC, p == IC ? 1e-6 : 0.005, NAN, p != IC);
  });
}
