// The grades of zDefinePBTsP59 against well-established handbook values of
// glass-fibre filled and of flame-retardant impact-modified PBT at room
// temperature and, for the density, at 55 C; the sources' own deviations,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Impact-modified PBT (1.23 g/cm3) with glass fibre (2.55 g/cm3) by the
// rule of mixtures: 7 % 1.28, 15 % 1.33 and 30 % 1.46 g/cm3, some 0.4 %
// less at 55 C; moduli about 3, 4.5 and 7.5 GPa, the expansion in the flow
// 5e-5, 3e-5 and 2e-5 1/K and some 1.3e-4 across it; the permittivity at
// 1 MHz 3.6-4.0.  Flame-retardant impact-modified PBT: 1.40 g/cm3,
// modulus 1.8 GPa, yield strength 35 MPa, expansion about 1e-4 1/K.  The
// volume resistivity of PBT 1e13-1e14 ohm-m.
const Case CASES[] = {
    {13068, "Vandar 4612R", RHO, 0, -1, 293, 1.28, 0.03},
    {13068, "Vandar 4612R", RHO, 0, -1, 328.16, 1.275, 0.03},
    {13068, "Vandar 4612R", E, 0, -1, 293.15, 3, 0.15},
    {13068, "Vandar 4612R", MTE, 0, 0, 300, 5e-5, 0.3},
    {13068, "Vandar 4612R", MTE, 0, 1, 300, 1.3e-4, 0.15},
    {13068, "Vandar 4612R", DK, 0, 0, 1e6, 3.8, 0.1},
    {13069, "Vandar 4632R", RHO, 0, -1, 293, 1.33, 0.03},
    {13069, "Vandar 4632R", RHO, 0, -1, 328.16, 1.325, 0.03},
    {13069, "Vandar 4632R", E, 0, -1, 293.15, 4.5, 0.15},
    {13069, "Vandar 4632R", MTE, 0, 0, 300, 3e-5, 0.2},
    {13069, "Vandar 4632R", DK, 0, 0, 1e6, 3.8, 0.1},
    {9887, "Vandar 4632Z", RHO, 0, -1, 293.15, 1.33, 0.03},
    {9887, "Vandar 4632Z", E, 0, 0, 293.15, 4.5, 0.15},
    {9887, "Vandar 4632Z", FM, 0, -1, 293.15, 4, 0.1},
    {9888, "Vandar 4662Z", RHO, 0, -1, 293, 1.46, 0.03},
    {9888, "Vandar 4662Z", RHO, 0, -1, 328.16, 1.455, 0.03},
    {9888, "Vandar 4662Z", E, 0, -1, 293.15, 7.5, 0.1},
    {9888, "Vandar 4662Z", MTE, 0, 0, 300, 2e-5, 0.3},
    {9888, "Vandar 4662Z", MTE, 0, 1, 300, 1.3e-4, 0.15},
    {3351, "Vandar 8000", RHO, 0, -1, 293, 1.40, 0.03},
    {3351, "Vandar 8000", RHO, 0, -1, 328.16, 1.395, 0.03},
    {3351, "Vandar 8000", E, 0, 0, 293.15, 1.8, 0.1},
    {3351, "Vandar 8000", YS, 0, 0, 293.15, 35, 0.15},
    {3351, "Vandar 8000", MTE, 0, 2, 300, 1e-4, 0.1},
    {3351, "Vandar 8000", DK, 0, 0, 1e6, 3.5, 0.1},
    // The data sheet's volume resistivity of 1e12 ohm-m, read as a maximum
    // value, two decades below PBT's: a stated single value.
    {13068, "Vandar 4612R", RES, 0, -1, 293.15, 1e14, 0.5, S},
    {3351, "Vandar 8000", RES, 0, -1, 293.15, 1e14, 0.5, S},
    // 4662Z's permittivity at 1 MHz, 4.3, above 30 % glass PBT's 3.8: the
    // data sheet's line, quoted.
    {9888, "Vandar 4662Z", DK, 0, 0, 1e6, 3.8, 0.1, Q},
};

}  // namespace

TEST(PBTsP59_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, PBTsTest::P57Line::lineFamily().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP59_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::P57Line::lineFamily().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 12 dL/L,
// 12 MTE, 12 CTE, 4 density, 5 permittivity and 5 dissipation-factor
// curves.
TEST(PBTsP59_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(12 + 12 + 12 + 4 + 5 + 5, PBTsTest::P57Line::expectLineTrends(59));
}
