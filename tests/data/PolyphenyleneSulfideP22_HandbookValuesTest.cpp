// The Ryton grades of zDefinePolyphenyleneSulfideP22 against
// well-established handbook values of 40 % glass fibre PPS: room
// temperature and 100 C, and every curve of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3; tensile modulus 13 to 16 GPa and strength 170 to 210 MPa at
// 1.3 to 2 % elongation; flexural modulus 14 to 15 GPa, flexural
// strength 250 to 290 MPa; Poisson's ratio about 0.38; conductivity about
// 0.3 W/(m K); expansion in the flow 15 to 20e-6 1/K; relative
// permittivity 3.8 to 4 at 1 MHz; at 100 C a tensile modulus near 11 GPa
// and a strength near 110 MPa.
const Case CASES[] = {
    {12326, "Ryton R-4-240BL", RHO, 0, -1, 293, 1.67, 0.03},
    {12326, "Ryton R-4-240BL", E, 0, -1, 296, 14, 0.1},
    {12326, "Ryton R-4-240BL", UTS, 0, -1, 296, 180, 0.1},
    {12326, "Ryton R-4-240BL", E, 0, -1, 373, 11, 0.15},
    {12326, "Ryton R-4-240BL", UTS, 0, -1, 373, 110, 0.15},
    {12326, "Ryton R-4-240BL", FS, 0, -1, 293.15, 265, 0.1},
    {12326, "Ryton R-4-240BL", MTE, 0, 0, 300, 18e-6, 0.2},
    {12327, "Ryton R-4-240NA", UTS, 0, -1, 293.15, 185, 0.1},
    {12327, "Ryton R-4-240NA", EL, 0, 0, 293.15, 1.7, 0.2},
    {12327, "Ryton R-4-240NA", K, 0, -1, 293.15, 0.003, 0.1},
    {12327, "Ryton R-4-240NA", DK, 0, 0, 1e6, 3.9, 0.05},
    {12328, "Ryton R-4-244BL", E, 0, -1, 293.15, 15, 0.08},
    {12328, "Ryton R-4-244BL", UTS, 0, -1, 293.15, 190, 0.1},
    {12328, "Ryton R-4-244BL", FM, 0, -1, 293.15, 14.5, 0.06},
    {12328, "Ryton R-4-244BL", NU, 0, -1, 293.15, 0.38, 0.06},
    {12328, "Ryton R-4-244BL", RHO, 0, -1, 293, 1.67, 0.03},
    {12329, "Ryton R-4-244NA", UTS, 0, -1, 293.15, 200, 0.1},
    {12329, "Ryton R-4-244NA", FS, 0, -1, 293.15, 280, 0.1},
    {12329, "Ryton R-4-244NA", K, 0, -1, 293.15, 0.003, 0.1},
    {12329, "Ryton R-4-244NA", MTE, 0, 0, 300, 15e-6, 0.15},
};

}  // namespace

TEST(PolyphenyleneSulfideP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, the modulus and the strength fall,
// staying positive; dL/L rises with temperature and the stress with
// strain: 4 densities, 1 modulus, 1 strength, 12 dL/L and 7 stress-strain
// curves.
TEST(PolyphenyleneSulfideP22_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 1 + 12 + 7, PolyphenyleneSulfideTest::Ryton::expectClassTrends(22, {RHO, E, UTS, DLL, SS}));
}
