// The CYCOLAC grades of zDefineABSsP05 against well-established handbook
// values of ABS, high-heat, flame-resistant and plating-grade ABS: room
// temperature and 40 C, and every curve of the class for its trend (every
// text is the guide's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;
using HandbookCheck::Source;

// ABS: 1.04 to 1.06 g/cm3; tensile modulus 2.0 to 2.5 GPa, yield 40 to 50
// MPa; flexural modulus 2.2 to 2.6 GPa and strength 65 to 90 MPa; linear
// expansion 6.5 to 10e-5 1/K (the high-heat and plating grades at its
// lower end).  Flame-resistant ABS: 1.16 to 1.2 g/cm3.
const Case CASES[] = {
    {9929, "CYCOLAC KJW", RHO, 0, -1, 293.0, 1.18, 0.02},
    {9929, "CYCOLAC KJW", YS, 0, -1, 293.15, 41, 0.1},
    {9930, "CYCOLAC X11", E, 0, -1, 293.15, 2.2, 0.1},
    {9931, "CYCOLAC X17", FM, 0, -1, 293.15, 2.5, 0.1},
    {9932, "CYCOLAC X37", FS, 0, 0, 293.15, 80, 0.1},
    {9933, "CYCOLAC Z48", RHO, 0, -1, 313.0, 1.045, 0.02},
    {9935, "CYCOLAC EP", MTE, 0, 0, 300, 7e-5, 0.1},
    {9936, "CYCOLAC EPBM", YS, 0, -1, 293.15, 45, 0.1},
    {9937, "CYCOLAC ETC", CTE, 0, 0, 300, 7e-5, 0.1},
    // The guide's 1.6e-4 1/K of the automotive GDT6400, nearly twice that
    // of the other grades: the guide's own.
    {9934, "CYCOLAC GDT6400", MTE, 0, 0, 300, 9e-5, 0.2, Source::QUOTED},
};

}  // namespace

TEST(ABSsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

TEST(ABSsP05_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The densities fall staying positive and dL/L rises: 9 of each.
TEST(ABSsP05_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9, ABSsTest::expectClassCurveTrends(5, {{RHO, true, true}, {DLL, false, false}}));
}
