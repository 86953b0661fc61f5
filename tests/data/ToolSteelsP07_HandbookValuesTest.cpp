// H13 mod and H19 of zDefineToolSteelsP07 against well-established handbook
// values: density, expansion, conductivity, specific heat and strength by
// hardness, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h13modH19() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(7, 7), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H13 7.76 g/cm3, about 10.4e-6 /K to 100 C and 12.4-13.4e-6 to 500 C,
// 0.25 W/(cm K) and 0.11 cal/(g K) at 20 C, and about 1500 MPa tensile at
// 44 HRC and 1700 MPa at 48 HRC; H19 about 7.98 g/cm3 and 11-11.5e-6 /K to
// 100 C.
const Case CASES[] = {
    {10202, "H13 mod", RHO, 0, -1, 293, 7.76, 0.01},       {10202, "H13 mod", MTE, 0, -1, 373.15, 10.4e-6, 0.05},
    {10202, "H13 mod", MTE, 0, -1, 773.15, 12.9e-6, 0.05}, {10202, "H13 mod", K, 0, -1, 293, 0.25, 0.1},
    {10202, "H13 mod", CP, 0, -1, 293, 0.11, 0.05},        {10202, "H13 mod", UTS, 0, 2, 293.15, 1500, 0.05},
    {10202, "H13 mod", UTS, 0, 3, 293.15, 1700, 0.05},     {716, "H19", RHO, 0, -1, 293, 7.98, 0.01},
    {716, "H19", MTE, 0, -1, 373.15, 11.2e-6, 0.06},
};

}  // namespace

TEST(ToolSteelsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, h13modH19().expectAgreeing(CASES));
}

// The thermal curves run as a steel's do, except H13 mod's expansion
// coefficient, which follows the quoted linear expansion's bend above
// 710 K; the hot-deformation curves stay positive.
TEST(ToolSteelsP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = h13modH19();
  ToolSteelsTest::expectThermalTrends(f, 1000, true, {10202});
  f.expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN});
}
