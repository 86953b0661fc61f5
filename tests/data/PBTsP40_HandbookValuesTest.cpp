// The grades of zDefinePBTsP40 against well-established handbook values of
// unfilled flame-retardant and of unfilled PBT at room temperature and at
// 100 C, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled flame-retardant PBT: 1.4-1.5 g/cm3 (about 0.03 less at 100 C),
// modulus 2.5-3 GPa, yield strength about 60 MPa, flexural modulus about
// 2.7 GPa and strength about 95 MPa, expansion some 9e-5 1/K below its
// glass transition and some 1.2e-4 above it, volume resistivity about
// 1e14 ohm-m.
const Case CASES[] = {
    {12659, "NOVADURAN 5010N1", RHO, 0, -1, 293.15, 1.43, 0.05},
    {12659, "NOVADURAN 5010N1", RHO, 0, -1, 373.15, 1.39, 0.05},
    {12659, "NOVADURAN 5010N1", E, 0, -1, 293.15, 2.8, 0.15},
    {12659, "NOVADURAN 5010N1", YS, 0, -1, 293.15, 60, 0.15},
    {12659, "NOVADURAN 5010N1", FM, 0, 0, 293.15, 2.7, 0.15},
    {12659, "NOVADURAN 5010N1", FS, 0, 0, 293.15, 95, 0.1},
    {12659, "NOVADURAN 5010N1", MTE, 0, 2, 293.15, 9e-5, 0.2},
    {12659, "NOVADURAN 5010N1", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {12659, "NOVADURAN 5010N1", RES, 0, -1, 293.15, 1e14, 0.5},
    {12660, "NOVADURAN 5010N5", RHO, 0, -1, 293.15, 1.42, 0.05},
    {12660, "NOVADURAN 5010N5", RHO, 0, -1, 373.15, 1.38, 0.05},
    {12660, "NOVADURAN 5010N5", E, 0, -1, 293.15, 2.8, 0.15},
    {12660, "NOVADURAN 5010N5", YS, 0, -1, 293.15, 60, 0.15},
    {12660, "NOVADURAN 5010N5", FS, 0, 0, 293.15, 95, 0.1},
    {12661, "NOVADURAN 5010N6 2", E, 0, -1, 293.15, 2.8, 0.15},
    {12661, "NOVADURAN 5010N6 2", YS, 0, -1, 293.15, 60, 0.15},
    {12661, "NOVADURAN 5010N6 2", FM, 0, 0, 293.15, 2.7, 0.15},
    {12662, "NOVADURAN 5010N6-6", RHO, 0, -1, 293.15, 1.43, 0.05},
    {12662, "NOVADURAN 5010N6-6", E, 0, -1, 293.15, 2.8, 0.15},
    {12662, "NOVADURAN 5010N6-6", FS, 0, 0, 293.15, 95, 0.15},
    // Unfilled PBT: 1.31 g/cm3, modulus about 2.5 GPa, yield strength
    // about 55 MPa, flexural modulus about 2.4 GPa and strength about 85
    // MPa, the same expansion as the flame-retardant grades.
    {10022, "NOVADURAN 5010R3-2", RHO, 0, -1, 293.15, 1.31, 0.03},
    {10022, "NOVADURAN 5010R3-2", RHO, 0, -1, 373.15, 1.28, 0.03},
    {10022, "NOVADURAN 5010R3-2", E, 0, -1, 293.15, 2.5, 0.15},
    {10022, "NOVADURAN 5010R3-2", YS, 0, -1, 293.15, 55, 0.15},
    {10022, "NOVADURAN 5010R3-2", FM, 0, -1, 293.15, 2.4, 0.15},
    {10022, "NOVADURAN 5010R3-2", FS, 0, -1, 293.15, 85, 0.15},
    {10022, "NOVADURAN 5010R3-2", MTE, 0, 2, 293.15, 9e-5, 0.2},
    {10022, "NOVADURAN 5010R3-2", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP40_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(28, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 15 dL/L,
// 15 MTE, 15 CTE and 5 density curves.
TEST(PBTsP40_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(15 + 15 + 15 + 5, PBTsTest::P31Line::expectLineTrends(40));
}
