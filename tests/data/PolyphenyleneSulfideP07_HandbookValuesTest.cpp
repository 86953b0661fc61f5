// The 40 % glass fibre Fortron grades of zDefinePolyphenyleneSulfideP07
// against well-established handbook values of 40 % glass fibre PPS: room
// temperature, 55 C and 200 C, and every curve of the class sampled for
// its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3, about 1.62 impact modified; tensile modulus 13 to 15 GPa,
// Poisson's ratio about 0.38; strength 180 to 200 MPa, 50 to 60 MPa at
// 200 C; expansion in the flow 15 to 25e-6 1/K.
const Case CASES[] = {
    {13284, "Fortron 1140L6", RHO, 0, -1, 293.15, 1.66, 0.02}, {13284, "Fortron 1140L6", UTS, 0, 0, 296, 195, 0.1},
    {13285, "Fortron 1140L6 DW", E, 0, -1, 293.15, 14, 0.08},  {13286, "Fortron 1140T4", RHO, 0, -1, 328, 1.62, 0.03},
    {13286, "Fortron 1140T4", CTE, 0, 0, 300, 20e-6, 0.25},    {13287, "Fortron 1141L4", E, 0, -1, 293.15, 14.5, 0.1},
    {13287, "Fortron 1141L4", NU, 0, -1, 293.15, 0.38, 0.06},  {13287, "Fortron 1141L4", UTS, 0, 0, 296, 190, 0.1},
    {13287, "Fortron 1141L4", UTS, 0, 0, 473.15, 55, 0.2},
};

}  // namespace

TEST(PolyphenyleneSulfideP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities and strengths fall, staying positive; dL/L
// and the melt's specific heat rise (or hold) with temperature and the
// stress with strain; 3 densities, 3 strengths, 9 dL/L, 2 specific heats
// and 17 stress-strain curves.
TEST(PolyphenyleneSulfideP07_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 3 + 9 + 2 + 17,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {13284, 13285, 13286, 13287},
                {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {CP, false, true}, {SS, false, false}}));
}
