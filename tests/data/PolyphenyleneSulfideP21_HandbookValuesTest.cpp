// The Ryton grades of zDefinePolyphenyleneSulfideP21 against
// well-established handbook values of 40 % glass fibre PPS: room
// temperature and 100 C, and every curve of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3; tensile modulus 13 to 15 GPa and strength 170 to 200 MPa at
// 1.3 to 1.9 % elongation; flexural modulus about 14 GPa, flexural
// strength 220 to 280 MPa; conductivity about 0.3 W/(m K); expansion in
// the flow 15 to 20e-6 1/K; relative permittivity 3.8 to 4 at 1 MHz; at
// 100 C a tensile modulus near 11 GPa and a strength near 110 MPa.
const Case CASES[] = {
    {12322, "Ryton R-4-220BL", RHO, 0, -1, 293, 1.67, 0.03},  {12322, "Ryton R-4-220BL", E, 0, -1, 296, 14, 0.08},
    {12322, "Ryton R-4-220BL", UTS, 0, -1, 296, 180, 0.1},    {12322, "Ryton R-4-220BL", E, 0, -1, 373, 11, 0.15},
    {12322, "Ryton R-4-220BL", UTS, 0, -1, 373, 110, 0.15},   {12322, "Ryton R-4-220BL", MTE, 0, 0, 300, 18e-6, 0.2},
    {12322, "Ryton R-4-220BL", FM, 0, -1, 293.15, 14, 0.06},  {12322, "Ryton R-4-220BL", K, 0, -1, 293.15, 0.003, 0.1},
    {12323, "Ryton R-4-220NA", UTS, 0, -1, 293.15, 185, 0.1}, {12323, "Ryton R-4-220NA", EL, 0, 0, 293.15, 1.6, 0.2},
    {12323, "Ryton R-4-220NA", FS, 0, -1, 293.15, 250, 0.12}, {12323, "Ryton R-4-220NA", DK, 0, 0, 1e6, 3.9, 0.05},
    {12324, "Ryton R-4-230BL", E, 0, -1, 296, 14, 0.08},      {12324, "Ryton R-4-230BL", UTS, 0, -1, 296, 140, 0.12},
    {12324, "Ryton R-4-230BL", E, 0, -1, 373, 11, 0.15},      {12324, "Ryton R-4-230BL", RHO, 0, -1, 293, 1.67, 0.03},
    {12325, "Ryton R-4-230NA", UTS, 0, -1, 293.15, 175, 0.1}, {12325, "Ryton R-4-230NA", FS, 0, -1, 293.15, 235, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, moduli and strengths fall, staying
// positive; dL/L rises with temperature and the stress with strain: 4
// densities, 2 moduli, 2 strengths, 12 dL/L and 14 stress-strain curves.
TEST(PolyphenyleneSulfideP21_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 2 + 2 + 12 + 14, PolyphenyleneSulfideTest::Ryton::expectClassTrends(21, {RHO, E, UTS, DLL, SS}));
}
