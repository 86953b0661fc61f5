// The tool steels A9 and A11 of zDefineToolSteelsP01 against
// well-established handbook values: density, expansion, modulus,
// conductivity and specific heat, A9's tensile strength, and the trends of
// the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& a9AndA11() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(1, 1), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// A9 7.78 g/cm3, 207-210 GPa, about 0.26 W/(cm K) and 0.11 cal/(g K), a
// mean expansion of about 11e-6 /K to 100 C and 12.6e-6 to 500 C, and near
// 48 HRC about 1650 MPa tensile at room temperature; A11 (2.45 C - 9.8 V)
// 7.41 g/cm3, about 221 GPa, 0.20-0.21 W/(cm K) and 0.11 cal/(g K), a mean
// expansion of about 10.6e-6 /K to 100 C and 12.5e-6 to 500 C.
const Case CASES[] = {
    {2855, "A9", RHO, 0, -1, 293, 7.78, 0.01},        {2855, "A9", E, 0, -1, 293.15, 209, 0.03},
    {2855, "A9", K, 0, -1, 293.15, 0.26, 0.1},        {2855, "A9", CP, 0, -1, 293.15, 0.11, 0.05},
    {2855, "A9", MTE, 0, -1, 373.15, 11.0e-6, 0.08},  {2855, "A9", MTE, 0, -1, 773.15, 12.6e-6, 0.05},
    {2855, "A9", UTS, 0, -1, 293, 1650, 0.08},        {2856, "A11", RHO, 0, -1, 293, 7.41, 0.01},
    {2856, "A11", E, 0, -1, 293, 221, 0.03},          {2856, "A11", K, 0, -1, 293, 0.205, 0.1},
    {2856, "A11", CP, 0, -1, 293, 0.11, 0.05},        {2856, "A11", MTE, 0, -1, 373.15, 10.6e-6, 0.06},
    {2856, "A11", MTE, 0, -1, 773.15, 12.5e-6, 0.05},
};

}  // namespace

TEST(ToolSteelsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, a9AndA11().expectAgreeing(CASES));
}

// The supplied curves stay positive; the density and modulus fall, the
// expansion coefficients and the specific heat rise, the tensile curves fall
// with the yield strength under the tensile strength; the fatigue,
// stress-rupture and creep-strength curves fall with cycles and time and stay
// positive, the isochronous curves rise with strain from the origin.
TEST(ToolSteelsP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = a9AndA11();
  ToolSteelsTest::expectThermalTrends(f, 1000);
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectYieldBelowTensile();
  using P = DefinePropNames;
  f.forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p != P::ISOCHRONOUS_CREEP;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, falling);
                         });
}
