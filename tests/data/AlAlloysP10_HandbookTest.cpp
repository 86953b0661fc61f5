// Aluminium alloy 2024 against handbook values of the alloy at room
// temperature and after long holds at temperature, and its supplied curves
// against their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP10_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(10, 10), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              FSN = DefinePropNames::FATIGUE_S_N_CURVE;

// 2024 (ASM Handbook vol. 2; MIL-HDBK-5): density 2.78 g/cm3; elastic
// modulus 73 GPa; thermal conductivity 121 W/m-K (T3, T4) and 151 W/m-K
// (T8xx); specific heat 875 J/kg-K at 20 C; electrical conductivity of the
// O temper 50% IACS; typical strengths (tensile / yield, MPa) O 186 / 76,
// T3 485 / 345, T4 470 / 325, T6 475 / 395, T36 495 / 395, T861 515 / 490,
// T6 after 10,000 h at 150 C 310 / 250.
const Case CASES[] = {
    {33, "2024", RHO, 0, -1, 293, 2.78, 0.01}, {33, "2024", E, 0, -1, 293, 73.0, 0.03},
    {33, "2024", K, 0, 0, 293, 1.21, 0.03},    {33, "2024", K, 0, 2, 293, 1.51, 0.03},
    {33, "2024", CP, 0, -1, 293, 0.209, 0.02}, {33, "2024", RES, 0, 0, 293, 3.45e-8, 0.03},
    {33, "2024", UTS, 0, 0, 297, 186.0, 0.03}, {33, "2024", YS, 0, 0, 297, 76.0, 0.05},
    {33, "2024", UTS, 0, 1, 297, 485.0, 0.02}, {33, "2024", YS, 0, 1, 297, 345.0, 0.03},
    {33, "2024", UTS, 0, 2, 297, 470.0, 0.02}, {33, "2024", UTS, 0, 3, 297, 475.0, 0.02},
    {33, "2024", YS, 0, 3, 297, 395.0, 0.03},  {33, "2024", UTS, 0, 4, 297, 495.0, 0.02},
    {33, "2024", YS, 0, 4, 297, 395.0, 0.03},  {33, "2024", UTS, 0, 5, 297, 515.0, 0.02},
    {33, "2024", YS, 0, 5, 297, 490.0, 0.03},  {33, "2024", UTS, 0, 3, 423, 310.0, 0.05},
    {33, "2024", YS, 0, 3, 423, 250.0, 0.05},
};

}  // namespace

TEST(AlAlloysP10Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Strengths fall with temperature, rupture and creep stresses with time, S-N
// stresses with cycles; isochronous and tensile flow stresses rise with
// strain; the yield lies below the tensile strength of its temper.  Rupture
// and creep curves may rise by up to 0.5% where they flatten toward room
// temperature, as the source's own master curves do at their start.
TEST(AlAlloysP10Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, SR, CS, IC, SSC, FSN});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS, SR, CS, IC, SSC, FSN},
                               [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                 const bool rising = p == IC || p == SSC;
                                 const double slack = p == UTS || p == YS || p == SR || p == CS ? 0.005 : 1e-6;
                                 HandbookCheck::Family::expectMonotone(m, p, q, r, d, !rising, slack, NAN, p != IC);
                               });
}
