// The grades of zDefinePBTsP50 against well-established handbook values of
// glass-reinforced and glass and mineral reinforced PBT, flame-retardant and
// not, at room temperature and at 100 C, the sources' own departures
// recorded, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Flame-retardant PBT with 20 % glass: about 1.61 g/cm3, modulus about 7.5
// GPa, strength about 120 MPa, elongation at break about 2.5 %, flexural
// modulus about 7 GPa and strength about 180 MPa, the weighted mean
// expansion some 7e-5 1/K below the glass transition and 9e-5 above it.
const Case CASES[] = {
    {10054, "NOVADURAN 5010GN6-20M8X", RHO, 0, -1, 293.15, 1.61, 0.04},
    {10054, "NOVADURAN 5010GN6-20M8X", RHO, 0, -1, 373.15, 1.58, 0.04},
    {10054, "NOVADURAN 5010GN6-20M8X", E, 0, -1, 293.15, 7.5, 0.15},
    {10054, "NOVADURAN 5010GN6-20M8X", UTS, 0, -1, 293.15, 120, 0.15},
    {10054, "NOVADURAN 5010GN6-20M8X", EL, 0, 0, 293.15, 2.5, 0.3},
    {10054, "NOVADURAN 5010GN6-20M8X", FM, 0, -1, 293.15, 7, 0.15},
    {10054, "NOVADURAN 5010GN6-20M8X", FS, 0, -1, 293.15, 180, 0.1},
    {10054, "NOVADURAN 5010GN6-20M8X", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10054, "NOVADURAN 5010GN6-20M8X", MTE, 0, 2, 373.15, 9e-5, 0.3},
    // With 30 % glass: about 1.65 g/cm3 (some 0.03 less at 100 C), modulus
    // about 10 GPa, strength about 135 MPa, elongation at break about 2.5 %,
    // flexural modulus about 9.5 GPa and strength about 210 MPa, the
    // weighted mean expansion some 6.2e-5 1/K below the glass transition,
    // volume resistivity about 1e14 ohm-m.
    {10055, "NOVADURAN 5010GN6-30", RHO, 0, -1, 293.15, 1.65, 0.03},
    {10055, "NOVADURAN 5010GN6-30", RHO, 0, -1, 373.15, 1.62, 0.03},
    {10055, "NOVADURAN 5010GN6-30", E, 0, -1, 293.15, 10, 0.15},
    {10055, "NOVADURAN 5010GN6-30", UTS, 0, -1, 293.15, 135, 0.15},
    {10055, "NOVADURAN 5010GN6-30", EL, 0, 0, 293.15, 2.5, 0.3},
    {10055, "NOVADURAN 5010GN6-30", FM, 0, -1, 293.15, 9.5, 0.15},
    {10055, "NOVADURAN 5010GN6-30", FS, 0, -1, 293.15, 210, 0.1},
    {10055, "NOVADURAN 5010GN6-30", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    {10056, "NOVADURAN 5010GN6-30M8X", E, 0, -1, 293.15, 10, 0.15},
    {10056, "NOVADURAN 5010GN6-30M8X", UTS, 0, -1, 293.15, 135, 0.15},
    {10056, "NOVADURAN 5010GN6-30M8X", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    // The guide's density of 5010GN6-30M8X, 1.71 g/cm3, above the usual.
    {10056, "NOVADURAN 5010GN6-30M8X", RHO, 0, -1, 293.15, 1.65, 0.03, Q},
    {10057, "NOVADURAN 5010GN6-30T", RHO, 0, -1, 293.15, 1.65, 0.03},
    {10057, "NOVADURAN 5010GN6-30T", E, 0, -1, 293.15, 10, 0.15},
    {10057, "NOVADURAN 5010GN6-30T", UTS, 0, -1, 293.15, 135, 0.15},
    {10057, "NOVADURAN 5010GN6-30T", FM, 0, -1, 293.15, 9.5, 0.15},
    {10057, "NOVADURAN 5010GN6-30T", FS, 0, -1, 293.15, 210, 0.1},
    // The guide's volume resistivity of 5010GN6-30T, 4e13 ohm-m, below the
    // usual.
    {10057, "NOVADURAN 5010GN6-30T", RES, 0, -1, 293.15, 1e14, 0.5, S},
    // Without flame retardant: about 1.53 g/cm3 and the strength and
    // flexural values above.
    {12657, "NOVADURAN 5010GN6-30TS", UTS, 0, -1, 293.15, 135, 0.15},
    {12657, "NOVADURAN 5010GN6-30TS", FM, 0, 0, 293.15, 9.5, 0.15},
    {12657, "NOVADURAN 5010GN6-30TS", FS, 0, 0, 293.15, 210, 0.1},
    {12657, "NOVADURAN 5010GN6-30TS", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    // Its data sheet's density 1.65 g/cm3, that of the flame-retardant
    // grades, and its modulus 12 GPa, above the usual.
    {12657, "NOVADURAN 5010GN6-30TS", RHO, 0, -1, 293.15, 1.53, 0.04, Q},
    {12657, "NOVADURAN 5010GN6-30TS", E, 0, -1, 293.15, 10, 0.15, S},
    // Flame-retardant PBT with 30 % glass and mineral: about 1.65 g/cm3,
    // modulus about 8 GPa, strength about 85 MPa, flexural strength about
    // 130 MPa, the weighted mean expansion some 6e-5 1/K below the glass
    // transition.
    {10063, "NOVADURAN 5010GPN33", RHO, 0, -1, 293.15, 1.65, 0.03},
    {10063, "NOVADURAN 5010GPN33", RHO, 0, -1, 373.15, 1.62, 0.03},
    {10063, "NOVADURAN 5010GPN33", E, 0, -1, 293.15, 8, 0.15},
    {10063, "NOVADURAN 5010GPN33", UTS, 0, -1, 293.15, 85, 0.15},
    {10063, "NOVADURAN 5010GPN33", FS, 0, -1, 293.15, 130, 0.2},
    {10063, "NOVADURAN 5010GPN33", MTE, 0, 2, 293.15, 6e-5, 0.25},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(50); }

}  // namespace

TEST(PBTsP50_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(35, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP50_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 6 dL/L,
// 6 MTE, 6 CTE in each direction and 6 density curves.
TEST(PBTsP50_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 18 + 18 + 6, PBTsTest::P48Line::expectLineTrends(50));
}
