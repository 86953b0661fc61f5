// M10, M33, M35, M42, M48 and M51 of zDefineToolSteelsP10 against
// well-established handbook values: densities, expansion, conductivity,
// specific heat and modulus, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& m10ToM51() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(10, 10), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// M10 7.88 g/cm3; the cobalt grades M33 about 8.0, M35 8.15, M42 7.98, M48
// about 8.0 and M51 about 8.2 g/cm3; about 10.5-11e-6 /K to 100 C and
// 11.9-12.2e-6 to 500 C; hardened about 0.2-0.24 W/(cm K), 0.1-0.11
// cal/(g K) and 220-230 GPa (the powder grades about 240).
const Case CASES[] = {
    {2874, "M10", RHO, 0, -1, 293.15, 7.88, 0.01},     {2875, "M33", RHO, 0, -1, 293, 8.0, 0.015},
    {2875, "M33", MTE, 0, -1, 373.15, 10.5e-6, 0.06},  {11647, "M35", RHO, 0, -1, 293, 8.15, 0.01},
    {11647, "M35", MTE, 0, -1, 773.15, 12.2e-6, 0.05}, {11647, "M35", E, 0, -1, 293, 225, 0.03},
    {2876, "M42", RHO, 0, -1, 293, 7.98, 0.01},        {2876, "M42", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2876, "M42", MTE, 0, -1, 773.15, 11.9e-6, 0.05},  {2876, "M42", K, 0, -1, 293, 0.22, 0.1},
    {2876, "M42", CP, 0, -1, 293, 0.105, 0.05},        {2876, "M42", E, 0, -1, 293, 224, 0.03},
    {11711, "M48", RHO, 0, -1, 293, 8.0, 0.015},       {11711, "M48", E, 0, -1, 293, 240, 0.04},
    {11712, "M51", RHO, 0, -1, 293, 8.2, 0.015},
};

}  // namespace

TEST(ToolSteelsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, m10ToM51().expectAgreeing(CASES));
}

// The thermal and elastic curves run as a hardened steel's do; the
// hot-compression curves stay positive.
TEST(ToolSteelsP10_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = m10ToM51();
  ToolSteelsTest::expectThermalTrends(f, 1000);
  f.expectNonNegative({DefinePropNames::COMP_TRUE_STRESS_STRAIN});
}
