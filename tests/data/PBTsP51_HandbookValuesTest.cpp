// The grades of zDefinePBTsP51 against well-established handbook values of
// glass-reinforced, glass and mineral reinforced and unfilled PBT,
// flame-retardant and not, at room temperature and at 100 C, the sources'
// own departures recorded, and every curve of the class sampled for its
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// PBT with 30 % glass: about 1.53 g/cm3 (some 0.03 less at 100 C), modulus
// about 10 GPa, strength about 135 MPa, elongation at break about 2.5 %,
// flexural modulus about 9 GPa and strength about 200 MPa, the weighted
// mean expansion some 6.2e-5 1/K below the glass transition.
const Case CASES[] = {
    {12658, "NOVADURAN 5010GX30HS", RHO, 0, -1, 293.15, 1.53, 0.03},
    {12658, "NOVADURAN 5010GX30HS", RHO, 0, -1, 373.15, 1.50, 0.03},
    {12658, "NOVADURAN 5010GX30HS", UTS, 0, -1, 293.15, 135, 0.15},
    {12658, "NOVADURAN 5010GX30HS", FS, 0, 0, 293.15, 200, 0.1},
    {12658, "NOVADURAN 5010GX30HS", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    // Its data sheet's modulus 8.5 GPa and flexural modulus 7.5 GPa, below
    // the usual, and its elongation at break 4 %, above it.
    {12658, "NOVADURAN 5010GX30HS", E, 0, -1, 293.15, 10, 0.1, S},
    {12658, "NOVADURAN 5010GX30HS", FM, 0, 0, 293.15, 9, 0.1, S},
    {12658, "NOVADURAN 5010GX30HS", EL, 0, 0, 293.15, 2.5, 0.3, S},
    // Flame-retardant PBT with 40 % glass and mineral: about 1.7 g/cm3,
    // modulus about 12 GPa, strength about 110 MPa, elongation at break
    // about 1.5 %, flexural strength about 160 MPa, the weighted mean
    // expansion some 5.5e-5 1/K below the glass transition.
    {10064, "NOVADURAN 5830GN6-40", RHO, 0, -1, 293.15, 1.7, 0.03},
    {10064, "NOVADURAN 5830GN6-40", RHO, 0, -1, 373.15, 1.67, 0.03},
    {10064, "NOVADURAN 5830GN6-40", E, 0, -1, 293.15, 12, 0.15},
    {10064, "NOVADURAN 5830GN6-40", UTS, 0, -1, 293.15, 110, 0.15},
    {10064, "NOVADURAN 5830GN6-40", EL, 0, 0, 293.15, 1.5, 0.4},
    {10064, "NOVADURAN 5830GN6-40", FS, 0, -1, 293.15, 160, 0.1},
    {10064, "NOVADURAN 5830GN6-40", MTE, 0, 2, 293.15, 5.5e-5, 0.25},
    // Flame-retardant low-warpage grades with 30 % glass: about 1.6 g/cm3,
    // modulus about 10 GPa, strength about 125 MPa, flexural modulus about
    // 9.5 GPa and strength about 185 MPa, the weighted mean expansion some
    // 6.2e-5 1/K below the glass transition.
    {10065, "NOVADURAN 5810GN6-30", RHO, 0, -1, 293.15, 1.6, 0.03},
    {10065, "NOVADURAN 5810GN6-30", E, 0, -1, 293.15, 10, 0.15},
    {10065, "NOVADURAN 5810GN6-30", UTS, 0, -1, 293.15, 125, 0.15},
    {10065, "NOVADURAN 5810GN6-30", FM, 0, -1, 293.15, 9.5, 0.15},
    {10065, "NOVADURAN 5810GN6-30", FS, 0, -1, 293.15, 185, 0.1},
    {10065, "NOVADURAN 5810GN6-30", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    {10065, "NOVADURAN 5810GN6-30", MTE, 0, 2, 373.15, 8e-5, 0.3},
    {10066, "NOVADURAN 5817GN3-30", RHO, 0, -1, 293.15, 1.6, 0.05},
    {10066, "NOVADURAN 5817GN3-30", E, 0, -1, 293.15, 10, 0.15},
    {10066, "NOVADURAN 5817GN3-30", UTS, 0, -1, 293.15, 125, 0.15},
    {10066, "NOVADURAN 5817GN3-30", FM, 0, -1, 293.15, 9.5, 0.15},
    {10066, "NOVADURAN 5817GN3-30", FS, 0, -1, 293.15, 185, 0.1},
    // Unfilled flame-retardant PBT: about 1.45 g/cm3, modulus about 2.6
    // GPa, yield strength about 58 MPa, flexural modulus about 2.5 GPa and
    // strength about 90 MPa, the expansion some 9e-5 1/K below the glass
    // transition and 1.2e-4 above it.
    {10033, "NOVADURAN SEF-500T", E, 0, -1, 293.15, 2.6, 0.15},
    {10033, "NOVADURAN SEF-500T", FM, 0, -1, 293.15, 2.5, 0.15},
    {10033, "NOVADURAN SEF-500T", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    // Its guide's density 1.31 g/cm3, that of PBT without flame retardant,
    // its yield and flexural strengths 35 and 62 MPa, below the usual, and
    // its expansion at room temperature, that of the softer grades, above
    // it.
    {10033, "NOVADURAN SEF-500T", RHO, 0, -1, 293.15, 1.45, 0.05, Q},
    {10033, "NOVADURAN SEF-500T", YS, 0, -1, 293.15, 58, 0.15, S},
    {10033, "NOVADURAN SEF-500T", FS, 0, -1, 293.15, 90, 0.15, S},
    {10033, "NOVADURAN SEF-500T", MTE, 0, 2, 293.15, 9e-5, 0.2, Q},
    // Flame-retardant PBT with 15 % glass: about 1.57 g/cm3, modulus and
    // flexural modulus about 6.5 GPa, strength about 105 MPa, flexural
    // strength about 165 MPa, the weighted mean expansion some 7e-5 1/K
    // below the glass transition and 9e-5 above it.
    {10058, "NOVADURAN SEF-515T", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10058, "NOVADURAN SEF-515T", MTE, 0, 2, 373.15, 9e-5, 0.3},
    {10058, "NOVADURAN SEF-515T", RES, 0, -1, 293.15, 5e13, 0.5},
    // Its guide's density 1.44 g/cm3 and its tensile and flexural values,
    // all below the usual.
    {10058, "NOVADURAN SEF-515T", RHO, 0, -1, 293.15, 1.57, 0.04, Q},
    {10058, "NOVADURAN SEF-515T", E, 0, -1, 293.15, 6.5, 0.15, S},
    {10058, "NOVADURAN SEF-515T", UTS, 0, -1, 293.15, 105, 0.15, S},
    {10058, "NOVADURAN SEF-515T", FM, 0, -1, 293.15, 6.5, 0.15, S},
    {10058, "NOVADURAN SEF-515T", FS, 0, -1, 293.15, 165, 0.15, S},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(51); }

}  // namespace

TEST(PBTsP51_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(30, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP51_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way but the
// mean and instantaneous expansion in the flow of 5010GX30HS, whose data
// sheet's coefficient falls with temperature (the class's test checks
// them): 18 dL/L, 17 MTE, 17 CTE and 6 density curves.
TEST(PBTsP51_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 17 + 17 + 6, PBTsTest::P48Line::expectLineTrends(51, {{12658, MTE, 0, 0}, {12658, CTE, 0, 0}}));
}
