// The 30 % glass fibre Fortron grades of zDefinePolyphenyleneSulfideP03
// against well-established handbook values of glass fibre PPS: room
// temperature, 55 C and 200 C, and every curve of the class sampled for
// its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 30 % glass fibre PPS (makers' tables and plastics handbooks): 1.56 to
// 1.58 g/cm3; tensile modulus 11 to 12 GPa, strength 150 to 170 MPa,
// about 60 MPa at 200 C; flexural modulus 10 to 12 GPa; expansion in the
// flow 20 to 30e-6 1/K.
const Case CASES[] = {
    {13279, "Fortron 1130L4", RHO, 0, -1, 293.15, 1.57, 0.02}, {13279, "Fortron 1130L4", E, 0, -1, 293.15, 11.5, 0.1},
    {13279, "Fortron 1130L4", UTS, 0, 0, 296, 160, 0.1},       {13279, "Fortron 1130L4", UTS, 0, 0, 473.15, 60, 0.2},
    {13279, "Fortron 1130L4", CTE, 0, 0, 300, 25e-6, 0.2},     {13280, "Fortron 1130T4", FM, 0, -1, 293.15, 10.5, 0.1},
    {13281, "Fortron 1131L4", RHO, 0, -1, 328, 1.55, 0.02},    {13281, "Fortron 1131L4", UTS, 0, 0, 293.15, 160, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities and 1130L4's strength fall, staying
// positive; dL/L rises with temperature and the stress with strain; 3
// densities, 1 strength, 9 dL/L and 5 stress-strain curves.
TEST(PolyphenyleneSulfideP03_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 9 + 5, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                               {13279, 13280, 13281},
                               {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}));
}
