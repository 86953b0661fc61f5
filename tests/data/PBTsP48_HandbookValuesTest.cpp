// The grades of zDefinePBTsP48 against well-established handbook values of
// 15 % and 30 % glass-reinforced flame-retardant PBT at room temperature
// and at 100 C, the data sheets' own departures recorded, and every curve
// of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Flame-retardant PBT with 15 % glass: about 1.57 g/cm3 (some 0.03 less at
// 100 C), tensile strength about 105 MPa, elongation at break about 2.5 %,
// flexural modulus about 6.5 GPa and strength about 165 MPa, the weighted
// mean expansion some 7e-5 1/K below the glass transition and 9e-5 above
// it, volume resistivity about 1e14 ohm-m.
const Case CASES[] = {
    {12650, "NOVADURAN 5010GN1-20 AM", RHO, 0, -1, 293.15, 1.57, 0.04},
    {12650, "NOVADURAN 5010GN1-20 AM", RHO, 0, -1, 373.15, 1.54, 0.04},
    {12650, "NOVADURAN 5010GN1-20 AM", UTS, 0, -1, 293.15, 105, 0.15},
    {12650, "NOVADURAN 5010GN1-20 AM", EL, 0, 0, 293.15, 2.5, 0.3},
    {12650, "NOVADURAN 5010GN1-20 AM", FM, 0, 0, 293.15, 6.5, 0.15},
    {12650, "NOVADURAN 5010GN1-20 AM", FS, 0, 0, 293.15, 165, 0.1},
    {12650, "NOVADURAN 5010GN1-20 AM", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {12650, "NOVADURAN 5010GN1-20 AM", MTE, 0, 2, 373.15, 9e-5, 0.3},
    // Its data sheet's volume resistivity 4e14 ohm-m, above the usual.
    {12650, "NOVADURAN 5010GN1-20 AM", RES, 0, -1, 293.15, 1e14, 0.5, S},
    {12654, "NOVADURAN 5010GN2-15", RHO, 0, -1, 293.15, 1.57, 0.04},
    {12654, "NOVADURAN 5010GN2-15", RHO, 0, -1, 373.15, 1.54, 0.04},
    {12654, "NOVADURAN 5010GN2-15", UTS, 0, -1, 293.15, 105, 0.15},
    {12654, "NOVADURAN 5010GN2-15", FM, 0, 0, 293.15, 6.5, 0.15},
    {12654, "NOVADURAN 5010GN2-15", FS, 0, 0, 293.15, 165, 0.1},
    {12654, "NOVADURAN 5010GN2-15", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {12654, "NOVADURAN 5010GN2-15", MTE, 0, 2, 373.15, 9e-5, 0.3},
    {12654, "NOVADURAN 5010GN2-15", RES, 0, -1, 293.15, 1e14, 0.5},
    // With 30 % glass: about 1.65 g/cm3, modulus about 10 GPa, strength
    // about 135 MPa (some 65 MPa at 100 C), elongation at break about
    // 2.3 %, flexural modulus about 9.5 GPa (some 5.5 GPa at 100 C) and
    // strength about 210 MPa, the weighted mean expansion some 6.2e-5 1/K
    // below the glass transition; permittivity about 3.8 and dissipation
    // factor about 0.015 at 1 MHz.
    {3319, "NOVADURAN 5010GN1-30 AM", RHO, 0, -1, 293.15, 1.65, 0.03},
    {3319, "NOVADURAN 5010GN1-30 AM", RHO, 0, -1, 373.15, 1.62, 0.03},
    {3319, "NOVADURAN 5010GN1-30 AM", UTS, 0, 0, 293.15, 135, 0.15},
    {3319, "NOVADURAN 5010GN1-30 AM", UTS, 0, 0, 373.15, 65, 0.2},
    {3319, "NOVADURAN 5010GN1-30 AM", FM, 0, 0, 293.15, 9.5, 0.15},
    {3319, "NOVADURAN 5010GN1-30 AM", FM, 0, 0, 373.15, 5.5, 0.25},
    {3319, "NOVADURAN 5010GN1-30 AM", FS, 0, 0, 293.15, 210, 0.15},
    {3319, "NOVADURAN 5010GN1-30 AM", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    {3319, "NOVADURAN 5010GN1-30 AM", DK, 0, 0, 1e6, 3.8, 0.1},
    {3319, "NOVADURAN 5010GN1-30 AM", DF, 0, 0, 1e6, 0.015, 0.3},
    {12651, "NOVADURAN 5010GN1-30 AM2", RHO, 0, -1, 293.15, 1.65, 0.03},
    {12651, "NOVADURAN 5010GN1-30 AM2", RHO, 0, -1, 373.15, 1.62, 0.03},
    {12651, "NOVADURAN 5010GN1-30 AM2", E, 0, -1, 293.15, 10, 0.15},
    {12651, "NOVADURAN 5010GN1-30 AM2", UTS, 0, -1, 293.15, 135, 0.15},
    {12651, "NOVADURAN 5010GN1-30 AM2", EL, 0, 0, 293.15, 2.3, 0.25},
    {12651, "NOVADURAN 5010GN1-30 AM2", FM, 0, 0, 293.15, 9.5, 0.15},
    {12651, "NOVADURAN 5010GN1-30 AM2", FS, 0, 0, 293.15, 210, 0.1},
    {12651, "NOVADURAN 5010GN1-30 AM2", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    {12652, "NOVADURAN 5010GN1-30NX1", RHO, 0, -1, 293.15, 1.65, 0.03},
    {12652, "NOVADURAN 5010GN1-30NX1", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    {12652, "NOVADURAN 5010GN1-30NX1", RES, 0, -1, 293.15, 1e14, 0.5},
    // Its data sheet's modulus, strength and flexural values, well below
    // those of the other 30 % grades.
    {12652, "NOVADURAN 5010GN1-30NX1", E, 0, -1, 293.15, 10, 0.15, S},
    {12652, "NOVADURAN 5010GN1-30NX1", UTS, 0, -1, 293.15, 135, 0.15, S},
    {12652, "NOVADURAN 5010GN1-30NX1", FS, 0, 0, 293.15, 210, 0.15, S},
    {12653, "NOVADURAN 5010GN1-30TX2", RHO, 0, -1, 293.15, 1.65, 0.04},
    {12653, "NOVADURAN 5010GN1-30TX2", RHO, 0, -1, 373.15, 1.62, 0.04},
    {12653, "NOVADURAN 5010GN1-30TX2", E, 0, -1, 293.15, 10, 0.15},
    {12653, "NOVADURAN 5010GN1-30TX2", UTS, 0, -1, 293.15, 135, 0.15},
    {12653, "NOVADURAN 5010GN1-30TX2", EL, 0, 0, 293.15, 2.3, 0.25},
    {12653, "NOVADURAN 5010GN1-30TX2", FM, 0, 0, 293.15, 9.5, 0.15},
    {12653, "NOVADURAN 5010GN1-30TX2", FS, 0, 0, 293.15, 210, 0.1},
    {12653, "NOVADURAN 5010GN1-30TX2", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(48); }

}  // namespace

TEST(PBTsP48_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(45, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP48_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way but the
// mean and instantaneous expansion in the flow of 5010GN2-15, whose data
// sheet's coefficient falls slightly with temperature, and the dissipation
// factor of 5010GN1-30 AM, which falls again past its peak near 4 MHz (the
// class's test checks them): 18 dL/L, 17 MTE, 17 CTE, 6 density, 1
// strength, 2 flexural and 1 permittivity curves.
TEST(PBTsP48_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 17 + 17 + 6 + 1 + 2 + 1,
            PBTsTest::P48Line::expectLineTrends(48, {{12654, MTE, 0, 0}, {12654, CTE, 0, 0}, {3319, DF, 0, 0}}));
}
