// Aluminium alloy 2021 against handbook values of its class, at room
// temperature and one elevated temperature, and its supplied curves against
// their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP09_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(9, 9), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

// 2021 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys; its class,
// the 2219-type aluminium-copper plate): density 2.82 g/cm3; elastic
// modulus 73 GPa at room temperature, about 66 GPa at 200 C; typical T81
// plate strengths about 503 / 434 MPa at room temperature.
const Case CASES[] = {
    {32, "2021", E, 0, -1, 293, 73.0, 0.03},
    {32, "2021", E, 0, -1, 473, 66.0, 0.04},
    {32, "2021", UTS, 4, 0, 297, 503.0, 0.02},
    {32, "2021", UTS, 0, 0, 297, 503.0, 0.02},
    {32, "2021", YS, 4, 0, 297, 434.0, 0.02},
    {32, "2021", YS, 5, 0, 297, 434.0, 0.02},
};

}  // namespace

TEST(AlAlloysP09Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
  EXPECT_DOUBLE_EQ(2.82, DataChecker::value(AlAlloy2021::set(RHO, 0), RHO, 293.15));
}

// Strengths fall with temperature, rupture and creep stresses with time;
// isochronous stresses rise with strain.
TEST(AlAlloysP09Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, SR, CS, IC});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS, SR, CS, IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC, p == UTS || p == YS ? 0.005 : 1e-6, NAN, p != IC);
  });
}
