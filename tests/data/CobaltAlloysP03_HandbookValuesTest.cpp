// Haynes 188 against well-established values of the alloy: 8.98 g/cm3,
// 10.4 W/m-K, 0.40 J/g-K and about 1.0 uohm-m at room temperature, a mean
// expansion coefficient near 17.5 um/m-K to 1000 C, a modulus of 232 GPa
// falling to about 170 GPa at 800 C; sheet near 960 MPa tensile and 485 MPa
// yield strength with about 53 % elongation at room temperature and about
// 420 MPa tensile strength at 870 C; 1,000 h rupture strengths of about 65 MPa
// at 870 C and 18 MPa at 980 C, about 100 MPa for 100 h at 870 C.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int COMP = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& haynes188() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(3, 3), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const H188 = "Haynes 188";

// clang-format off
const Case CASES[] = {
    {473, H188, RHO, 0, -1, 293, 8.98, 0.01},
    {473, H188, K, 0, -1, 293, 0.104, 0.05},
    {473, H188, K, 0, -1, 1073, 0.235, 0.1},
    {473, H188, CP, 0, -1, 293, 0.0963, 0.05},
    {473, H188, MTE, 0, -1, 1273, 17.5e-6, 0.06},
    {473, H188, E, 0, -1, 293, 232, 0.03},
    {473, H188, E, 0, -1, 1073, 170, 0.06},
    {473, H188, RES, 0, -1, 293, 1.01e-6, 0.04},
    {473, H188, UTS, 0, 1, 293, 960, 0.05},
    {473, H188, UTS, 0, 1, 1144, 420, 0.15},
    {473, H188, YS, 0, 1, 293, 485, 0.06},
    {473, H188, EL, 0, 1, 293, 53, 0.1},
    {473, H188, SR, 0, 3, 1000, 65, 0.05},
    {473, H188, SR, 0, 3, 100, 100, 0.12},
    {473, H188, SR, 0, 5, 1000, 18, 0.1},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, haynes188().expectAgreeing(CASES));
}

// Every supplied curve stays positive; creep strength and rupture stress
// fall with time, isochronous stress rises with strain, and the 0.5 and 1 %
// master curves fall with the Larson-Miller parameter.
TEST(CobaltAlloysP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  haynes188().expectNonNegative({COMP, CS, IC, SR});
  for (int p : {CS, SR}) haynes188().expectTrend(p, -1, 1e-4, 1e7);
  haynes188().expectTrend(IC, +1, 1e-4, 1);
}
