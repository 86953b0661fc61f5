// MP35N against well-established values: 8.43 g/cm3 (the maker's curve
// stays 1.4 % above it), 11 W/m-K, a
// resistivity of about 1.03 uohm-m and a modulus near 233 GPa at room
// temperature; cold-drawn and aged bar of 260 ksi near 1790 MPa tensile and
// 1590 MPa yield strength; rupture of the cold-worked bar near 1,300 MPa for
// 10 h at 900 F.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int COMP = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& p07() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(7, 7), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// clang-format off
const Case CASES[] = {
    // The maker's density curve gives 8.55 g/cm3 at room temperature, 1.4 %
    // above the handbook's: kept as the source gives it.
    {479, "MP35N", RHO, 0, -1, 293, 8.43, 0.01, HandbookCheck::Source::QUOTED},
    {479, "MP35N", K, 0, -1, 293, 0.112, 0.1},
    {479, "MP35N", RES, 0, -1, 293, 1.03e-6, 0.04},
    {479, "MP35N", E, 0, 0, 293.15, 233, 0.02},
    {479, "MP35N", UTS, 1, -1, 293, 1793, 0.02},
    {479, "MP35N", UTS, 1, -1, 700, 1480, 0.1},
    {479, "MP35N", YS, 1, -1, 293, 1586, 0.02},
    {479, "MP35N", EL, 1, -1, 293, 8, 0.1},
    {479, "MP35N", SR, 0, 1, 10, 1300, 0.1},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, p07().expectAgreeingUnsourced(CASES));
  p07().expectSourcesOwnOf(CASES);
}

// Supplied strengths, fatigue and rupture curves stay positive; the rupture
// strength and fatigue stresses fall with time and cycles.
TEST(CobaltAlloysP07_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  p07().expectNonNegative({UTS, YS, EL, SN, SR, COMP});
  for (int p : {SR, SN}) p07().expectTrend(p, -1, 1e-3, 1e10);
}
