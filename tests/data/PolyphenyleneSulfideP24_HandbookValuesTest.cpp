// The glass fibre and mineral filled Ryton grades of
// zDefinePolyphenyleneSulfideP24 against well-established handbook values
// of glass and mineral filled PPS (about 65 % filler): room temperature
// and 100 C, and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Glass fibre and mineral filled PPS (makers' tables and plastics
// handbooks): 1.9 to 2.05 g/cm3; tensile modulus 17 to 21 GPa and
// strength 120 to 140 MPa at about 1 % elongation; flexural modulus 17 to
// 20 GPa, flexural strength 190 to 220 MPa; Poisson's ratio about 0.36;
// conductivity 0.5 to 0.7 W/(m K); expansion in the flow about 15e-6 1/K;
// relative permittivity 4.5 to 5 and dissipation factor 0.002 to 0.004
// at 1 MHz; at 100 C a tensile modulus near 16 GPa and a strength near
// 100 MPa.
const Case CASES[] = {
    {12332, "Ryton R-7-120BL", RHO, 0, -1, 293, 1.97, 0.03}, {12332, "Ryton R-7-120BL", E, 0, -1, 296, 19, 0.08},
    {12332, "Ryton R-7-120BL", UTS, 0, -1, 296, 130, 0.1},   {12332, "Ryton R-7-120BL", E, 0, -1, 373, 16, 0.12},
    {12332, "Ryton R-7-120BL", UTS, 0, -1, 373, 100, 0.15},  {12332, "Ryton R-7-120BL", K, 0, -1, 293.15, 0.006, 0.15},
    {12332, "Ryton R-7-120BL", MTE, 0, 0, 300, 15e-6, 0.15}, {12333, "Ryton R-7-120NA", E, 1, 0, 293.15, 19.5, 0.1},
    {12333, "Ryton R-7-120NA", UTS, 0, 0, 293.15, 130, 0.1}, {12333, "Ryton R-7-120NA", FM, 0, -1, 293.15, 18.5, 0.1},
    {12333, "Ryton R-7-120NA", FS, 0, -1, 293.15, 205, 0.1}, {12333, "Ryton R-7-120NA", NU, 0, -1, 293.15, 0.36, 0.06},
    {12333, "Ryton R-7-120NA", DK, 0, 0, 1e6, 4.8, 0.06},    {12334, "Ryton R-7-121BL", RHO, 0, -1, 293, 1.97, 0.03},
    {12334, "Ryton R-7-121BL", UTS, 1, 0, 293.15, 125, 0.1}, {12334, "Ryton R-7-121BL", EL, 0, 0, 293.15, 1.0, 0.2},
    {12334, "Ryton R-7-121BL", DF, 0, 0, 1e6, 0.003, 0.4},
};

}  // namespace

TEST(PolyphenyleneSulfideP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, the modulus, the strength, creep moduli
// and fatigue stresses fall, staying positive; dL/L rises with
// temperature and the stress with strain: 3 densities, 1 modulus, 1
// strength, 2 creep moduli, 3 fatigue curves, 9 dL/L and 7 stress-strain
// curves.
TEST(PolyphenyleneSulfideP24_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 1 + 2 + 3 + 9 + 7,
            PolyphenyleneSulfideTest::Ryton::expectClassTrends(24, {RHO, E, UTS, CM, SN, DLL, SS}));
}
