// The Ryton grades of zDefinePolyphenyleneSulfideP26 against
// well-established handbook values of their classes: glass fibre and
// mineral filled PPS, impact modified unfilled PPS and toughened 30 %
// glass fibre PPS; room temperature and 100 C, and every curve of the
// class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Glass fibre and mineral filled PPS: 1.9 to 2.05 g/cm3, tensile modulus
// about 20 GPa, strength about 150 MPa, expansion in the flow about
// 12e-6 1/K.  Impact modified unfilled PPS: 1.2 to 1.3 g/cm3, tensile
// modulus 1.5 to 2 GPa, strength 40 to 50 MPa, flexural modulus about
// 1.7 GPa, conductivity about 0.2 W/(m K), relative permittivity about 3.
// Toughened glass fibre PPS (XE4050BL, XE5030BL): flexural modulus 9 to
// 10 GPa and strength about 190 MPa; tensile modulus 10 to 11 GPa at room
// temperature and about 8 GPa at 100 C, strength near 130 MPa at room
// temperature and 75 to 90 MPa at 100 C.
const Case CASES[] = {
    {12858, "Ryton R-7-232NA", RHO, 0, -1, 293, 1.97, 0.03},  {12858, "Ryton R-7-232NA", E, 0, -1, 293.15, 20, 0.1},
    {12858, "Ryton R-7-232NA", UTS, 0, -1, 293.15, 150, 0.1}, {12858, "Ryton R-7-232NA", MTE, 0, 0, 300, 13e-6, 0.15},
    {12339, "Ryton XE3500BL", RHO, 0, -1, 293, 1.24, 0.05},   {12339, "Ryton XE3500BL", E, 0, -1, 293.15, 1.7, 0.12},
    {12339, "Ryton XE3500BL", YS, 0, -1, 293.15, 42, 0.1},    {12339, "Ryton XE3500BL", DK, 0, 0, 1e6, 3.1, 0.05},
    {12859, "Ryton XE4500BL", UTS, 0, -1, 293.15, 45, 0.1},   {12859, "Ryton XE4500BL", FM, 0, -1, 293.15, 1.7, 0.1},
    {12859, "Ryton XE4500BL", K, 0, -1, 293.15, 0.002, 0.1},  {12859, "Ryton XE4500BL", RHO, 0, -1, 293, 1.24, 0.05},
    {12860, "Ryton XE4050BL", FM, 0, -1, 293.15, 10, 0.06},   {12860, "Ryton XE4050BL", E, 0, -1, 296, 11, 0.1},
    {12860, "Ryton XE4050BL", E, 0, -1, 373, 8, 0.15},        {12860, "Ryton XE4050BL", UTS, 0, 0, 296, 135, 0.12},
    {12860, "Ryton XE4050BL", UTS, 0, 0, 373, 90, 0.15},      {12340, "Ryton XE5030BL", FS, 0, -1, 293.15, 195, 0.06},
    {12340, "Ryton XE5030BL", E, 0, -1, 296, 10.5, 0.08},     {12340, "Ryton XE5030BL", E, 0, -1, 373, 8, 0.15},
    {12340, "Ryton XE5030BL", UTS, 0, -1, 296, 130, 0.12},    {12340, "Ryton XE5030BL", UTS, 0, -1, 373, 80, 0.15},
};

}  // namespace

TEST(PolyphenyleneSulfideP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, moduli, strengths and creep moduli fall,
// staying positive; dL/L rises with temperature and the stress with
// strain: 5 densities, 2 moduli, 2 strengths, 8 creep moduli, 11 dL/L and
// 14 stress-strain curves.
TEST(PolyphenyleneSulfideP26_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 2 + 2 + 8 + 11 + 14,
            PolyphenyleneSulfideTest::Ryton::expectClassTrends(26, {RHO, E, UTS, CM, DLL, SS}));
}
