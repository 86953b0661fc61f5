// Aluminium alloy 2218 against handbook values of the T61 temper, and its
// supplied curves against their plain trends.
#include <gtest/gtest.h>

#include "data/AlAlloysP15_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(15, 15), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// ASM Handbook vol. 2: 2218 density 2.81 g/cm3, modulus 74 GPa, expansion
// 22.4e-6 1/K (20 to 100 C); T61 forgings 405 / 305 MPa at room temperature;
// after 10,000 h at 100 C, 205 C and 315 C about 385, 205 and 60 MPa tensile
// strength.
const Case CASES[] = {
    {39, "2218", RHO, 0, -1, 293, 2.81, 0.01},    {39, "2218", E, 0, -1, 293, 74.0, 0.03},
    {39, "2218", MTE, 0, -1, 373, 22.4e-6, 0.04}, {39, "2218", UTS, 0, 4, 297, 405.0, 0.01},
    {39, "2218", YS, 0, 4, 297, 305.0, 0.01},     {39, "2218", UTS, 0, 4, 373, 385.0, 0.02},
    {39, "2218", UTS, 0, 4, 478, 205.0, 0.05},    {39, "2218", UTS, 0, 4, 588, 60.0, 0.1},
};

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, FSN = DefinePropNames::FATIGUE_S_N_CURVE;

}  // namespace

TEST(AlAlloysP15Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths fall with temperature, fatigue stresses with cycles, rupture and
// creep stresses with time (the held yield curves within 0.3% where they
// level off); isochronous stresses rise with strain; the yield lies below
// the tensile strength.
TEST(AlAlloysP15Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, SR, CS, IC, FSN});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve(
      {UTS, YS, SR, CS, IC, FSN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC, p == YS ? 0.003 : 1e-6, NAN, p != IC);
      });
}
