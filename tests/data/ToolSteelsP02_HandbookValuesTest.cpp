// The powder steels, C8 and the 12 % Cr steels of zDefineToolSteelsP02
// against well-established handbook values: density, expansion,
// conductivity, specific heat and modulus, and the trends of the supplied
// curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& powderAndChromium() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(2, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The 9 % V powder steels about 7.45 g/cm3 and 220-230 GPa, the cobalt
// high-speed steels 8.0-8.1 g/cm3 and 225-240 GPa, a 19 % Cr powder
// stainless about 7.6 g/cm3 and 0.16-0.18 W/(cm K); high-speed steels about
// 10.5e-6 /K to 100 C and 12.3e-6 to 600 C, 0.24 W/(cm K) and 0.11
// cal/(g K); D2, D3 and D5 7.70 g/cm3, 210 GPa, about 0.20 W/(cm K) (D2)
// and a mean expansion of 10.4-11e-6 /K to 100 C, 12.5-12.9e-6 to 500 C.
const Case CASES[] = {
    {11709, "ASP 2009", RHO, 0, -1, 293, 7.45, 0.015},
    {11709, "ASP 2009", E, 0, -1, 293, 225, 0.04},
    {11709, "ASP 2009", K, 0, -1, 293, 0.24, 0.1},
    {11709, "ASP 2009", CP, 0, -1, 293, 0.11, 0.1},
    {11715, "ASP 2055", RHO, 0, -1, 293, 8.0, 0.015},
    {11715, "ASP 2055", MTE, 0, -1, 873, 12.3e-6, 0.05},
    {11718, "ASP APZ10", RHO, 0, -1, 293, 7.6, 0.015},
    {11718, "ASP APZ10", K, 0, -1, 293, 0.17, 0.1},
    {11719, "C8", RHO, 0, -1, 293, 8.1, 0.015},
    {11719, "C8", MTE, 0, -1, 373.15, 10.5e-6, 0.05},
    {11719, "C8", E, 0, -1, 293, 225, 0.04},
    {2857, "D2", RHO, 0, -1, 293, 7.70, 0.01},
    {2857, "D2", MTE, 0, -1, 373.15, 10.4e-6, 0.08},
    {2857, "D2", MTE, 0, -1, 773.15, 12.7e-6, 0.06},
    {2857, "D2", K, 0, -1, 293, 0.20, 0.1},
    {2857, "D2", E, 0, -1, 293, 210, 0.03},
    {2858, "D3", RHO, 0, -1, 293, 7.70, 0.01},
    {2858, "D3", E, 0, -1, 293.15, 210, 0.03},
    {2858, "D3", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {2859, "D5", RHO, 0, -1, 293, 7.70, 0.01},
    {2859, "D5", MTE, 0, -1, 773.15, 12.8e-6, 0.05},
};

}  // namespace

TEST(ToolSteelsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, powderAndChromium().expectAgreeing(CASES));
}

// The supplied curves stay positive; the density and modulus fall, the
// expansion coefficients, specific heat and conductivity rise.
TEST(ToolSteelsP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  ToolSteelsTest::expectThermalTrends(powderAndChromium(), 1100);
}
