// The Ryton grades of zDefinePolyphenyleneSulfideP20 against
// well-established handbook values of 40 % glass fibre PPS: room
// temperature and 100 C, and every curve of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3; tensile strength 170 to 200 MPa at 1.3 to 1.9 % elongation;
// flexural modulus about 14 GPa, flexural strength 250 to 290 MPa;
// Poisson's ratio about 0.38; conductivity about 0.3 W/(m K); expansion
// in the flow 15 to 20e-6 1/K; relative permittivity 3.8 to 4 and
// dissipation factor about 0.002 at 1 MHz; at 100 C a tensile modulus
// near 11 GPa and a strength near 110 MPa.
const Case CASES[] = {
    {12315, "Ryton R-4XT", RHO, 0, -1, 293, 1.67, 0.03},       {12315, "Ryton R-4XT", UTS, 0, -1, 293.15, 190, 0.1},
    {12315, "Ryton R-4XT", FM, 0, -1, 293.15, 14, 0.06},       {12315, "Ryton R-4XT", FS, 0, -1, 293.15, 265, 0.1},
    {12315, "Ryton R-4XT", EL, 0, 0, 293.15, 1.6, 0.2},        {12315, "Ryton R-4XT", NU, 0, -1, 293.15, 0.38, 0.06},
    {12315, "Ryton R-4XT", K, 0, -1, 293.15, 0.003, 0.15},     {12315, "Ryton R-4XT", MTE, 0, 0, 300, 18e-6, 0.2},
    {12316, "Ryton R-4-02XT", UTS, 0, -1, 293.15, 190, 0.1},   {12316, "Ryton R-4-02XT", DK, 0, 0, 1e6, 3.9, 0.05},
    {12320, "Ryton R-4-200BL", RHO, 0, -1, 293, 1.67, 0.03},   {12320, "Ryton R-4-200BL", E, 0, -1, 296, 14, 0.1},
    {12320, "Ryton R-4-200BL", UTS, 0, -1, 296, 180, 0.1},     {12320, "Ryton R-4-200BL", E, 0, -1, 373, 11, 0.15},
    {12320, "Ryton R-4-200BL", UTS, 0, -1, 373, 110, 0.15},    {12320, "Ryton R-4-200BL", MTE, 0, 0, 300, 18e-6, 0.2},
    {12321, "Ryton R-4-200NA", UTS, 0, -1, 293.15, 190, 0.1},  {12321, "Ryton R-4-200NA", DF, 0, 0, 1e6, 0.002, 0.2},
    {12321, "Ryton R-4-200NA", K, 0, -1, 293.15, 0.003, 0.15}, {12321, "Ryton R-4-200NA", FS, 0, -1, 293.15, 265, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, moduli, strengths, creep moduli and
// fatigue stresses fall, staying positive; dL/L rises with temperature
// and the stress with strain: 4 densities, 1 modulus, 1 strength, 7 creep
// moduli, 4 fatigue curves, 12 dL/L and 7 stress-strain curves.
TEST(PolyphenyleneSulfideP20_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 1 + 7 + 4 + 12 + 7,
            PolyphenyleneSulfideTest::Ryton::expectClassTrends(20, {RHO, E, UTS, CM, SN, DLL, SS}));
}
