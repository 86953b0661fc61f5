// The glass fibre and mineral filled Ryton grades of
// zDefinePolyphenyleneSulfideP25 against well-established handbook values
// of glass and mineral filled PPS (55 to 65 % filler): room temperature
// and 100 C, and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Glass fibre and mineral filled PPS (makers' tables and plastics
// handbooks): 1.9 to 2.05 g/cm3; tensile modulus 17 to 22 GPa and
// strength 130 to 170 MPa at about 1 % elongation; flexural modulus 18 to
// 21 GPa, flexural strength 220 to 260 MPa; Poisson's ratio about 0.35;
// conductivity 0.5 to 0.7 W/(m K); expansion in the flow 12 to 16e-6 1/K;
// relative permittivity 4.5 to 5.2 at 1 MHz; at 100 C a tensile modulus
// near 14 GPa and a strength near 110 MPa.
const Case CASES[] = {
    {12335, "Ryton R-7-150BL", RHO, 0, -1, 293, 1.97, 0.03},
    {12335, "Ryton R-7-150BL", UTS, 0, -1, 293.15, 150, 0.12},
    {12335, "Ryton R-7-150BL", FS, 0, -1, 293.15, 240, 0.1},
    {12335, "Ryton R-7-150BL", K, 0, -1, 293.15, 0.006, 0.15},
    {12336, "Ryton R-7-190BL", FM, 0, -1, 293.15, 19, 0.08},
    {12336, "Ryton R-7-190BL", DK, 0, 0, 1e6, 5.0, 0.05},
    {12337, "Ryton R-7-190NA", RHO, 0, -1, 293, 1.97, 0.03},
    {12337, "Ryton R-7-190NA", UTS, 0, -1, 293.15, 145, 0.1},
    {12338, "Ryton R-7-220BL", E, 0, -1, 296, 17, 0.1},
    {12338, "Ryton R-7-220BL", UTS, 0, -1, 296, 160, 0.1},
    {12338, "Ryton R-7-220BL", E, 0, -1, 373, 14, 0.15},
    {12338, "Ryton R-7-220BL", UTS, 0, -1, 373, 110, 0.15},
    {12338, "Ryton R-7-220BL", NU, 0, -1, 293.15, 0.35, 0.06},
    {12338, "Ryton R-7-220BL", MTE, 0, 0, 300, 15e-6, 0.15},
    {12857, "Ryton R-7-232BL", E, 0, -1, 293.15, 20, 0.1},
    {12857, "Ryton R-7-232BL", FM, 0, -1, 293.15, 20, 0.08},
    {12857, "Ryton R-7-232BL", MTE, 0, 0, 300, 13e-6, 0.15},
    {12857, "Ryton R-7-232BL", RHO, 0, -1, 293, 1.97, 0.03},
};

}  // namespace

TEST(PolyphenyleneSulfideP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, the modulus, the strength and the creep
// moduli fall, staying positive; dL/L rises with temperature and the
// stress with strain: 5 densities, 1 modulus, 1 strength, 4 creep moduli,
// 15 dL/L and 7 stress-strain curves.
TEST(PolyphenyleneSulfideP25_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 1 + 1 + 4 + 15 + 7, PolyphenyleneSulfideTest::Ryton::expectClassTrends(25, {RHO, E, UTS, CM, DLL, SS}));
}
