// zDefinePBTsP32 against well-established handbook values of 30 %
// glass-fibre PBT at room temperature and at 100 C, the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.52-1.55 g/cm3, tensile modulus 9-11 GPa,
// strength 120-140 MPa, elongation at break 2.5-3.5 %, thermal
// conductivity about 0.0028 W/cm-K, permittivity 3.5-4 and dissipation
// factor near 0.02 at 1 MHz.  At 100 C, above the glass transition, the
// modulus falls to some 4-5 GPa and the strength to some 60-70 MPa.
// Unfilled PBT: 1.30-1.31 g/cm3, modulus 2.3-2.8 GPa, strength 50-60 MPa,
// flexural modulus about 2.4 GPa and strength 85 MPa, conductivity about
// 0.0025 W/cm-K, expansion 70-100e-6 1/K, permittivity 3.1-3.3 and
// volume resistivity about 1e14 ohm-m; at 100 C some 0.4 GPa and 25 MPa.
const Case CASES[] = {
    {2193, "Crastin LW9130", RHO, 0, -1, 293.15, 1.53, 0.03},
    {2193, "Crastin LW9130", E, 0, -1, 293.15, 10, 0.1},
    {2193, "Crastin LW9130", UTS, 0, -1, 293.15, 130, 0.1},
    {2193, "Crastin LW9130", E, 0, -1, 373.15, 4.5, 0.25},
    {2193, "Crastin LW9130", UTS, 0, -1, 373.15, 65, 0.3},
    {2193, "Crastin LW9130", EL, 0, 0, 293.15, 3, 0.2},
    {2193, "Crastin LW9130", K, 0, -1, 293.15, 0.0028, 0.15},
    {2193, "Crastin LW9130", DK, 0, 0, 1e6, 3.7, 0.1},
    {2193, "Crastin LW9130", DF, 0, 0, 1e6, 0.02, 0.2},
    {2182, "Crastin S600F10", RHO, 0, 0, 293.15, 1.305, 0.02},
    {2182, "Crastin S600F10", E, 0, -1, 293.15, 2.5, 0.15},
    {2182, "Crastin S600F10", UTS, 0, -1, 293.15, 55, 0.1},
    {2182, "Crastin S600F10", E, 0, -1, 373.15, 0.4, 0.4},
    {2182, "Crastin S600F10", UTS, 0, -1, 373.15, 25, 0.3},
    {2182, "Crastin S600F10", YS, 0, -1, 293.15, 55, 0.1},
    {2182, "Crastin S600F10", K, 0, -1, 293.15, 0.0025, 0.15},
    {2182, "Crastin S600F10", MTE, 0, 2, 293.15, 8.5e-5, 0.2},
    {2182, "Crastin S600F10", CTE, 0, 0, 293.15, 8.5e-5, 0.2},
    {2182, "Crastin S600F10", RES, 0, -1, 293.15, 1e14, 0.5},
    {2182, "Crastin S600F10", DK, 0, 0, 1e6, 3.2, 0.05},
    {2182, "Crastin S600F10", DF, 0, 0, 1e6, 0.02, 0.2},
    {2183, "Crastin S600F20", RHO, 0, 0, 293.15, 1.305, 0.02},
    {2183, "Crastin S600F20", YS, 0, -1, 293.15, 55, 0.1},
    {2183, "Crastin S600F20", E, 0, -1, 293.15, 2.5, 0.15},
    {2183, "Crastin S600F20", FM, 0, -1, 293.15, 2.4, 0.15},
    {2183, "Crastin S600F20", FS, 0, -1, 293.15, 85, 0.1},
    // The brochure's volume resistivity 1e15 ohm-m, a decade above the
    // usual.
    {2193, "Crastin LW9130", RES, 0, 0, 293.15, 5e13, 0.7, S},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9 + 17, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP32_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 2
// modulus, 2 strength, 2 fatigue, 6 dielectric, 18 stress-strain, 6 dL/L,
// 12 MTE and CTE and 2 density curves.
TEST(PBTsP32_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 2 + 2 + 6 + 18 + 6 + 12 + 2, PBTsTest::P31Line::expectLineTrends(32));
}
