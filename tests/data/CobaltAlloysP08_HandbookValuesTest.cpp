// MP159 against well-established values: 8.33 g/cm3 and a modulus near
// 240 GPa at room temperature; cold-worked and aged bar near 1,890 MPa tensile
// and 1,830 MPa yield strength with about 10 % elongation; the 20 C fatigue
// strength of smooth bar near 840 MPa at 1E+07 cycles (R = 0.1).
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;

const HandbookCheck::Family& mp159() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(8, 8), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// clang-format off
const Case CASES[] = {
    {480, "MP159", RHO, 0, -1, 293, 8.33, 0.015},
    {480, "MP159", E, 0, 1, 293, 240, 0.03},
    {480, "MP159", E, 0, 2, 293, 240, 0.03},
    {480, "MP159", UTS, 0, -1, 293, 1890, 0.03},
    {480, "MP159", YS, 0, -1, 293, 1830, 0.03},
    {480, "MP159", EL, 0, -1, 293, 10, 0.1},
    {480, "MP159", SN, 0, 0, 1e7, 840, 0.05},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, mp159().expectAgreeing(CASES));
}

// The supplied fatigue and creep strengths fall with cycles and time; the
// isochronous stresses rise with strain; all stay positive.
TEST(CobaltAlloysP08_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  mp159().expectNonNegative({E, SN, CS, IC});
  for (int p : {SN, CS}) mp159().expectTrend(p, -1, 1e-3, 1e10);
  mp159().expectTrend(IC, +1, 1e-4, 1);
  mp159().expectTrend(E, -1, 1e-4, 2000);
}
