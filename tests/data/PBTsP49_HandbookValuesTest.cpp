// The grades of zDefinePBTsP49 against well-established handbook values of
// glass-reinforced PBT, flame-retardant and not, at room temperature and at
// 100 C, the sources' own departures recorded, and every curve of the class
// sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Flame-retardant PBT with 30 % glass: about 1.65 g/cm3 (some 0.03 less at
// 100 C), modulus about 10 GPa, strength about 135 MPa, elongation at break
// about 2.3 %, flexural modulus about 9.5 GPa and strength about 210 MPa,
// the weighted mean expansion some 6.2e-5 1/K below the glass transition,
// volume resistivity about 1e14 ohm-m.
const Case CASES[] = {
    {10050, "NOVADURAN 5010GN2-30 X2", RHO, 0, -1, 293.15, 1.65, 0.03},
    {10050, "NOVADURAN 5010GN2-30 X2", RHO, 0, -1, 373.15, 1.62, 0.03},
    {10050, "NOVADURAN 5010GN2-30 X2", E, 0, -1, 293.15, 10, 0.15},
    {10050, "NOVADURAN 5010GN2-30 X2", UTS, 0, -1, 293.15, 135, 0.15},
    {10050, "NOVADURAN 5010GN2-30 X2", EL, 0, 0, 293.15, 2.3, 0.25},
    {10050, "NOVADURAN 5010GN2-30 X2", FM, 0, -1, 293.15, 9.5, 0.15},
    {10050, "NOVADURAN 5010GN2-30 X2", MTE, 0, 2, 293.15, 6.2e-5, 0.25},
    // The guide's flexural strength 135 MPa, well below the usual, and its
    // volume resistivity 5e14 ohm-m, above it.
    {10050, "NOVADURAN 5010GN2-30 X2", FS, 0, -1, 293.15, 210, 0.15, S},
    {10050, "NOVADURAN 5010GN2-30 X2", RES, 0, -1, 293.15, 1e14, 0.5, S},
    // With 15 % glass: about 1.57 g/cm3 (some 0.03 less at 100 C), modulus
    // about 6.5 GPa, strength about 105 MPa, elongation at break about
    // 2.5 %, flexural modulus about 6.5 GPa and strength about 165 MPa, the
    // weighted mean expansion some 7e-5 1/K below the glass transition and
    // 9e-5 above it.
    {10051, "NOVADURAN 5010GN6-15M8 AM", RHO, 0, -1, 293.15, 1.57, 0.04},
    {10051, "NOVADURAN 5010GN6-15M8 AM", RHO, 0, -1, 373.15, 1.54, 0.04},
    {10051, "NOVADURAN 5010GN6-15M8 AM", E, 0, -1, 293.15, 6.5, 0.15},
    {10051, "NOVADURAN 5010GN6-15M8 AM", UTS, 0, -1, 293.15, 105, 0.15},
    {10051, "NOVADURAN 5010GN6-15M8 AM", EL, 0, 0, 293.15, 2.5, 0.3},
    {10051, "NOVADURAN 5010GN6-15M8 AM", FM, 0, -1, 293.15, 6.5, 0.15},
    {10051, "NOVADURAN 5010GN6-15M8 AM", FS, 0, -1, 293.15, 165, 0.1},
    {10051, "NOVADURAN 5010GN6-15M8 AM", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10051, "NOVADURAN 5010GN6-15M8 AM", MTE, 0, 2, 373.15, 9e-5, 0.3},
    // The guide's volume resistivity 3e14 ohm-m, above the usual.
    {10051, "NOVADURAN 5010GN6-15M8 AM", RES, 0, -1, 293.15, 1e14, 0.5, S},
    {10052, "NOVADURAN 5010GN6-15M8X", RHO, 0, -1, 293.15, 1.57, 0.04},
    {10052, "NOVADURAN 5010GN6-15M8X", E, 0, -1, 293.15, 6.5, 0.15},
    {10052, "NOVADURAN 5010GN6-15M8X", UTS, 0, -1, 293.15, 105, 0.15},
    {10052, "NOVADURAN 5010GN6-15M8X", FM, 0, -1, 293.15, 6.5, 0.15},
    {10052, "NOVADURAN 5010GN6-15M8X", FS, 0, -1, 293.15, 165, 0.1},
    {10053, "NOVADURAN 5010GN6-15T", RHO, 0, -1, 293.15, 1.57, 0.04},
    {10053, "NOVADURAN 5010GN6-15T", RHO, 0, -1, 373.15, 1.54, 0.04},
    {10053, "NOVADURAN 5010GN6-15T", E, 0, -1, 293.15, 6.5, 0.15},
    {10053, "NOVADURAN 5010GN6-15T", UTS, 0, -1, 293.15, 105, 0.15},
    {10053, "NOVADURAN 5010GN6-15T", FM, 0, -1, 293.15, 6.5, 0.15},
    {10053, "NOVADURAN 5010GN6-15T", FS, 0, -1, 293.15, 165, 0.1},
    // The guide's volume resistivity 3e13 ohm-m, below the usual.
    {10053, "NOVADURAN 5010GN6-15T", RES, 0, -1, 293.15, 1e14, 0.5, S},
    // The data sheets' grades without flame retardant: with 15 % glass
    // about 1.41 g/cm3, with 20 % about 1.45; modulus with 20 % about 7.5
    // GPa, strength about 120 MPa, flexural modulus about 7 GPa and
    // strength about 180 MPa.
    {12655, "NOVADURAN 5010GN6-15TS", UTS, 0, -1, 293.15, 105, 0.15},
    {12655, "NOVADURAN 5010GN6-15TS", EL, 0, 0, 293.15, 2.5, 0.3},
    {12655, "NOVADURAN 5010GN6-15TS", FM, 0, 0, 293.15, 6.5, 0.15},
    {12655, "NOVADURAN 5010GN6-15TS", FS, 0, 0, 293.15, 165, 0.1},
    {12655, "NOVADURAN 5010GN6-15TS", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {12656, "NOVADURAN 5010GN6-20", E, 0, -1, 293.15, 7.5, 0.15},
    {12656, "NOVADURAN 5010GN6-20", UTS, 0, -1, 293.15, 120, 0.15},
    {12656, "NOVADURAN 5010GN6-20", EL, 0, 0, 293.15, 2.5, 0.3},
    {12656, "NOVADURAN 5010GN6-20", FM, 0, 0, 293.15, 7, 0.15},
    {12656, "NOVADURAN 5010GN6-20", FS, 0, 0, 293.15, 180, 0.1},
    {12656, "NOVADURAN 5010GN6-20", RES, 0, -1, 293.15, 1e14, 0.5},
    // Their data sheets' densities, 1.52 and 1.57 g/cm3, those of the
    // flame-retardant grades.
    {12655, "NOVADURAN 5010GN6-15TS", RHO, 0, -1, 293.15, 1.41, 0.04, Q},
    {12656, "NOVADURAN 5010GN6-20", RHO, 0, -1, 293.15, 1.45, 0.04, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(49); }

}  // namespace

TEST(PBTsP49_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(38, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP49_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 6 dL/L,
// 6 MTE, 6 CTE in each direction and 6 density curves.
TEST(PBTsP49_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 18 + 18 + 6, PBTsTest::P48Line::expectLineTrends(49));
}
