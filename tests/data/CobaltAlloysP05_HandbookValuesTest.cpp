// Haynes Ultimet against well-established values: 8.47 g/cm3 and a modulus
// of 230 GPa at room temperature; bar near 1000 MPa tensile and 525 MPa yield
// strength with about 45 % elongation at room temperature and
// about 850 MPa and 290 MPa at 540 C.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int COMP = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& ultimet() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(5, 5), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const ULTIMET = "Haynes Ultimet";

// clang-format off
const Case CASES[] = {
    {475, ULTIMET, RHO, 0, -1, 293, 8.47, 0.01},
    {475, ULTIMET, E, 0, -1, 293, 230, 0.04},
    {475, ULTIMET, UTS, 0, 1, 293, 1000, 0.06},
    {475, ULTIMET, UTS, 0, 1, 811, 850, 0.1},
    {475, ULTIMET, YS, 0, 1, 293, 525, 0.08},
    {475, ULTIMET, YS, 0, 1, 811, 290, 0.12},
    {475, ULTIMET, EL, 0, 1, 293, 45, 0.15},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, ultimet().expectAgreeing(CASES));
}

// The supplied strengths fall with temperature and stay positive, as do the
// compressive curves.
TEST(CobaltAlloysP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  ultimet().expectNonNegative({UTS, YS, EL, COMP});
  for (int p : {UTS, YS}) ultimet().expectTrend(p, -1, 1e-4, 2000);
}
