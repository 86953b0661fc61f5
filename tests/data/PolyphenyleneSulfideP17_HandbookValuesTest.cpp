// The grades of zDefinePolyphenyleneSulfideP17 against well-established
// handbook values of 65 % glass and mineral filled, unfilled and 40 to
// 65 % glass filled PPS: room temperature, 120 to 200 C, and every curve
// of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Makers' tables and plastics handbooks: 65 % glass and mineral PPS 1.9
// to 2.0 g/cm3, 18 to 22 GPa, 120 to 160 MPa; unfilled PPS 1.35 g/cm3,
// 70 to 90 MPa, expansion about 50e-6 1/K; 40 % glass PPS 1.65 to 1.7
// g/cm3, 14 GPa flexural, 180 to 200 MPa, about 75 MPa at 150 C, thermal
// conductivity 0.3 W/m-K, expansion in the flow about 15e-6 1/K, Dk 3.7
// to 4 at 1 MHz; glass and mineral Ryton about 1.9 to 2 g/cm3 and 19 GPa
// flexural.
const Case CASES[] = {
    {13312, "Fortron ICE 716A", RHO, 0, -1, 293, 1.95, 0.04}, {13312, "Fortron ICE 716A", E, 0, -1, 293.15, 19, 0.1},
    {13313, "Fortron ICE 716L", UTS, 0, 0, 293.15, 150, 0.1}, {12839, "Kyton P002CQ", RHO, 0, -1, 293, 1.35, 0.02},
    {12839, "Kyton P002CQ", UTS, 0, -1, 293.15, 80, 0.1},     {12839, "Kyton P002CQ", CTE, 0, 0, 300, 50e-6, 0.1},
    {12317, "Ryton BR42B", RHO, 0, -1, 293, 1.68, 0.05},      {12317, "Ryton BR42B", FM, 0, -1, 293.15, 14.5, 0.1},
    {12317, "Ryton BR42B", UTS, 0, -1, 296, 190, 0.08},       {12317, "Ryton BR42B", UTS, 0, -1, 423, 75, 0.15},
    {12317, "Ryton BR42B", K, 0, -1, 293.15, 0.003, 0.15},    {12317, "Ryton BR42B", MTE, 0, 0, 300, 15e-6, 0.2},
    {12317, "Ryton BR42B", DK, 0, 0, 1e6, 3.8, 0.05},         {12318, "Ryton BR111", RHO, 0, -1, 293, 1.94, 0.04},
    {12318, "Ryton BR111", FM, 0, -1, 293.15, 19, 0.1},       {12318, "Ryton BR111", UTS, 0, -1, 293.15, 160, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

// The densities, BR42B's modulus and strength, the creep moduli and the
// fatigue stress fall, staying positive; dL/L rises with temperature and
// the stress with strain: 5 densities, 1 modulus, 1 strength, 13 dL/L, 7
// stress-strain curves, 7 creep moduli and 1 fatigue curve.  BR42B's
// elongation has its minimum near room temperature (the class test
// follows it through the stress-strain curves' ends).
TEST(PolyphenyleneSulfideP17_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 1 + 1 + 13 + 7 + 7 + 1,
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13312, 13313, 12839, 12317, 12318}, {{RHO, true, true},
                                                                                                {E, true, true},
                                                                                                {UTS, true, true},
                                                                                                {DLL, false, false},
                                                                                                {SS, false, false},
                                                                                                {CM, true, true},
                                                                                                {SN, true, true}}));
}
