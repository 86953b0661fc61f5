// The Ryton grades of zDefinePolyphenyleneSulfideP23 against
// well-established handbook values of 40 % glass fibre PPS: room
// temperature, the expansion above the glass transition, and every curve
// of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.65 to
// 1.7 g/cm3; tensile modulus 14 to 16 GPa and strength 170 to 200 MPa at
// 1.3 to 2 % elongation; flexural modulus 13 to 15 GPa, flexural
// strength 250 to 290 MPa; conductivity about 0.3 W/(m K); expansion in
// the flow 15 to 20e-6 1/K, across it 40 to 50e-6 1/K below the glass
// transition and near twice that at 150 C; relative permittivity about 4
// at 1 MHz.
const Case CASES[] = {
    {12330, "Ryton R-4-270BL", RHO, 0, -1, 293, 1.67, 0.03},   {12330, "Ryton R-4-270BL", E, 0, -1, 293.15, 15, 0.08},
    {12330, "Ryton R-4-270BL", UTS, 0, -1, 293.15, 185, 0.1},  {12330, "Ryton R-4-270BL", FM, 0, -1, 293.15, 14, 0.1},
    {12330, "Ryton R-4-270BL", MTE, 0, 1, 300, 45e-6, 0.15},   {12330, "Ryton R-4-270BL", DLL, 0, 1, 423, 8.2e-3, 0.2},
    {12331, "Ryton R-4-270NA", UTS, 0, -1, 293.15, 190, 0.1},  {12331, "Ryton R-4-270NA", FS, 0, -1, 293.15, 275, 0.1},
    {12331, "Ryton R-4-270NA", K, 0, -1, 293.15, 0.003, 0.12}, {12331, "Ryton R-4-270NA", DK, 0, 0, 1e6, 4.0, 0.05},
    {12855, "Ryton R-4-280BL", RHO, 0, -1, 293, 1.67, 0.03},   {12855, "Ryton R-4-280BL", EL, 0, 0, 293.15, 1.7, 0.2},
    {12855, "Ryton R-4-280BL", MTE, 0, 0, 300, 18e-6, 0.2},    {12856, "Ryton R-4-280NA", UTS, 0, -1, 293.15, 190, 0.1},
    {12856, "Ryton R-4-280NA", FS, 0, -1, 293.15, 275, 0.1},   {12856, "Ryton R-4-280NA", DF, 0, 0, 1e6, 0.002, 0.2},
};

}  // namespace

TEST(PolyphenyleneSulfideP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall, staying positive, and dL/L rises
// with temperature: 4 densities and 12 dL/L curves.
TEST(PolyphenyleneSulfideP23_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12, PolyphenyleneSulfideTest::Ryton::expectClassTrends(23, {RHO, DLL}));
}
