// The Ryton grades of zDefinePolyphenyleneSulfideP27 against
// well-established handbook values of toughened PPS, unfilled and with 15
// or 30 % glass fibre: room temperature, the expansion above the glass
// transition, and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Toughened 30 % glass fibre PPS: 1.5 to 1.55 g/cm3, tensile modulus
// about 10 GPa and strength 150 to 170 MPa, flexural modulus about 9 GPa,
// conductivity about 0.27 W/(m K), expansion in the flow about 20e-6 1/K.
// Toughened unfilled PPS: about 1.3 g/cm3, tensile modulus 2.5 to 2.7 GPa,
// yield 60 to 65 MPa, flexural modulus about 2.5 GPa, expansion about
// 75e-6 1/K below and twice that above the glass transition.  Toughened
// 15 % glass fibre PPS: about 1.42 g/cm3, tensile modulus about 6 GPa and
// strength about 105 MPa, flexural strength about 165 MPa.
const Case CASES[] = {
    {12341, "Ryton XE5430BL", RHO, 0, -1, 293, 1.52, 0.03},    {12341, "Ryton XE5430BL", UTS, 0, -1, 293.15, 160, 0.08},
    {12341, "Ryton XE5430BL", FM, 0, -1, 293.15, 9, 0.08},     {12341, "Ryton XE5430BL", MTE, 0, 0, 300, 20e-6, 0.1},
    {12342, "Ryton XE5430NA", E, 0, -1, 293.15, 10, 0.1},      {12342, "Ryton XE5430NA", K, 0, -1, 293.15, 0.0027, 0.1},
    {12343, "Ryton XE5500BL", RHO, 0, -1, 293, 1.3, 0.03},     {12343, "Ryton XE5500BL", E, 0, 0, 293.15, 2.6, 0.08},
    {12343, "Ryton XE5500BL", YS, 0, 0, 293.15, 62, 0.1},      {12343, "Ryton XE5500BL", FM, 0, -1, 293.15, 2.5, 0.08},
    {12343, "Ryton XE5500BL", DLL, 0, -1, 423, 13.5e-3, 0.15}, {12344, "Ryton XE5515BL", RHO, 0, -1, 293, 1.42, 0.03},
    {12344, "Ryton XE5515BL", E, 0, -1, 293.15, 6, 0.06},      {12344, "Ryton XE5515BL", UTS, 1, -1, 293.15, 105, 0.08},
    {12344, "Ryton XE5515BL", FS, 1, -1, 293.15, 165, 0.06},
};

}  // namespace

TEST(PolyphenyleneSulfideP27_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, PolyphenyleneSulfideTest::Ryton::grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall, staying positive, and dL/L rises
// with temperature: 4 densities and 10 dL/L curves.
TEST(PolyphenyleneSulfideP27_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 10, PolyphenyleneSulfideTest::Ryton::expectClassTrends(27, {RHO, DLL}));
}
