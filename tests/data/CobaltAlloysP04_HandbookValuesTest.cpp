// Haynes 1002 and Haynes NS-163 against well-established values: the cast
// alloy's 8.75 g/cm3 and modulus near 210 GPa at room temperature; for the
// nitrided alloy the values of cobalt-chromium-iron alloys, 8.3 g/cm3, a
// mean expansion coefficient of about 14 um/m-K to 400 C and 16.6 to 1000 C,
// a specific heat near 0.49 J/g-K at 400 C, a modulus of about 200 GPa at
// 400 C and 150 GPa at 1000 C.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p04() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(4, 4), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const H1002 = "Haynes 1002";
const char* const NS163 = "Haynes NS-163";

// clang-format off
const Case CASES[] = {
    {474, H1002, RHO, 0, -1, 293, 8.75, 0.01},
    {474, H1002, E, 0, -1, 293, 210, 0.04},
    {14914, NS163, RHO, 0, -1, 293, 8.3, 0.02},
    {14914, NS163, MTE, 0, -1, 673, 14.0e-6, 0.06},
    {14914, NS163, MTE, 0, -1, 1273, 16.6e-6, 0.06},
    {14914, NS163, CP, 0, -1, 673, 0.49 / 4.184, 0.05},
    {14914, NS163, E, 0, -1, 673, 200, 0.06},
    {14914, NS163, E, 0, -1, 1273, 150, 0.08},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, p04().expectAgreeing(CASES));
}

// The supplied modulus and density fall with temperature; the expansion,
// specific heat and diffusivity rise; nothing goes below zero.
TEST(CobaltAlloysP04_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  p04().expectNonNegative({MTE, CTE, RHO, CP, DIF, E});
  for (int p : {E, RHO}) p04().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, DLL, CP, DIF}) p04().expectTrend(p, +1, 1e-4, 2000);
}
