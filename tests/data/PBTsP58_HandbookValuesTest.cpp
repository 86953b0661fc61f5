// The grades of zDefinePBTsP58 against well-established handbook values of
// 30 % glass-fibre PBT and of impact-modified PBT at room temperature and,
// for the yield strength and the density, at 80 and 55 C; the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.53 g/cm3, modulus 10 GPa, strength 135 MPa,
// flexural modulus 9 GPa, permittivity 3.7 at 1 MHz, volume resistivity
// about 1e14 ohm-m.  Impact-modified PBT: 1.23 g/cm3, modulus 1.4-2.0
// GPa, yield strength 36-45 MPa at room temperature falling to about 0.47
// of it at 80 C past the glass transition, expansion about 1.2e-4 1/K
// (the density 0.4 % less at 55 C), permittivity 3.3-3.6 at 1 MHz.
const Case CASES[] = {
    {9856, "Ultradur LUX B 4300 G6", E, 0, -1, 293.15, 10, 0.1},
    {9856, "Ultradur LUX B 4300 G6", UTS, 0, 0, 293.15, 135, 0.1},
    {9856, "Ultradur LUX B 4300 G6", FM, 0, -1, 293.15, 9, 0.1},
    {9856, "Ultradur LUX B 4300 G6", DK, 0, 0, 1e6, 3.7, 0.1},
    {9856, "Ultradur LUX B 4300 G6", RES, 0, -1, 293.15, 1e14, 0.5},
    {3352, "Vandar 2100", RHO, 0, -1, 293, 1.23, 0.03},
    {3352, "Vandar 2100", RHO, 0, -1, 328.16, 1.225, 0.03},
    {3352, "Vandar 2100", E, 0, 0, 293.15, 1.7, 0.2},
    {3352, "Vandar 2100", YS, 0, 0, 296, 45, 0.1},
    {3352, "Vandar 2100", YS, 0, 0, 353.16, 21, 0.15},
    {3352, "Vandar 2100", MTE, 0, 0, 300, 1.2e-4, 0.2},
    {3352, "Vandar 2100", DK, 0, 0, 1e6, 3.4, 0.1},
    {13066, "Vandar 2100UV", RHO, 0, -1, 293, 1.23, 0.03},
    {13066, "Vandar 2100UV", E, 0, -1, 293.15, 1.7, 0.2},
    {13066, "Vandar 2100UV", YS, 0, 0, 293.15, 40, 0.1},
    {13067, "Vandar 2500", RHO, 0, -1, 293, 1.23, 0.03},
    {13067, "Vandar 2500", RHO, 0, -1, 328.16, 1.225, 0.03},
    {13067, "Vandar 2500", E, 0, -1, 293.15, 1.7, 0.2},
    {13067, "Vandar 2500", YS, 0, 0, 293.15, 40, 0.15},
    {13067, "Vandar 2500", MTE, 0, 2, 300, 1.2e-4, 0.2},
    {3353, "Vandar 4602Z", RHO, 0, -1, 293, 1.23, 0.03},
    {3353, "Vandar 4602Z", E, 0, 0, 293.15, 1.7, 0.2},
    {3353, "Vandar 4602Z", YS, 0, 0, 296, 36, 0.1},
    {3353, "Vandar 4602Z", MTE, 0, 2, 300, 1.2e-4, 0.2},
    // The older product range's 1.39 g/cm3 for the 30 % glass LUX grade,
    // below the 1.53 of 30 % glass-fibre PBT: a stated single value.
    {9856, "Ultradur LUX B 4300 G6", RHO, 0, -1, 293.15, 1.53, 0.03, S},
    // 4602Z's yield strength falls to 12.6 MPa at 80 C, 0.37 of its room
    // temperature value: the polyester manual's curve, quoted.
    {3353, "Vandar 4602Z", YS, 0, 0, 353.16, 17, 0.15, Q},
};

}  // namespace

TEST(PBTsP58_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, PBTsTest::P57Line::lineFamily().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP58_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::P57Line::lineFamily().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 8 dL/L,
// 8 MTE, 8 CTE, 4 density, 2 yield-strength, 4 permittivity and 4
// dissipation-factor curves.
TEST(PBTsP58_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 8 + 8 + 4 + 2 + 4 + 4, PBTsTest::P57Line::expectLineTrends(58));
}
