// The Fortron grades of zDefinePolyphenyleneSulfideP02 against
// well-established handbook values of unfilled and glass fibre PPS: room
// temperature, 55 C and 200 C, and every curve of the class sampled for
// its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Unfilled PPS (makers' tables and plastics handbooks): 1.35 g/cm3, about
// 1.34 at 55 C; tensile modulus 3.5 to 4 GPa; linear expansion about
// 50e-6 1/K.  15 to 20 % glass fibre PPS: 1.44 to 1.49 g/cm3, tensile
// modulus about 7 GPa and strength 125 to 130 MPa at 15 %, flexural
// modulus about 8 GPa at 20 %, its expansion in the flow 25 to 30e-6 1/K;
// above the glass transition the strength falls to about a third at
// 200 C.
const Case CASES[] = {
    {13275, "Fortron 0309", RHO, 0, -1, 293.15, 1.35, 0.01},   {13275, "Fortron 0309", CTE, 0, 2, 300, 50e-6, 0.1},
    {13276, "Fortron 0320", RHO, 0, -1, 328, 1.34, 0.01},      {13276, "Fortron 0320", E, 0, -1, 293.15, 3.7, 0.1},
    {13277, "Fortron 1115L0", RHO, 0, -1, 293.15, 1.45, 0.02}, {13277, "Fortron 1115L0", E, 0, -1, 293.15, 7, 0.15},
    {13277, "Fortron 1115L0", UTS, 0, 0, 293.15, 127, 0.08},   {13277, "Fortron 1115L0", UTS, 0, 0, 473.15, 43, 0.2},
    {13278, "Fortron 1120L4", RHO, 0, -1, 293.15, 1.48, 0.02}, {13278, "Fortron 1120L4", FM, 0, -1, 293.15, 8, 0.1},
    {13278, "Fortron 1120L4", CTE, 0, 0, 300, 27e-6, 0.15},
};

}  // namespace

TEST(PolyphenyleneSulfideP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities and 1115L0's strength fall, staying
// positive; dL/L and the melt's specific heat rise (or hold) with
// temperature and the stress with strain; 3 densities, 1 strength, 9
// dL/L, 2 specific heats and 9 stress-strain curves.
TEST(PolyphenyleneSulfideP02_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 9 + 2 + 9,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {13275, 13276, 13277, 13278},
                {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {CP, false, true}, {SS, false, false}}));
}
