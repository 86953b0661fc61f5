// The Ryton grades of zDefinePolyphenyleneSulfideP19 against
// well-established handbook values of unfilled and of 40 % glass fibre
// PPS: room temperature, 120 and 200 C, and every curve of the class
// sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Makers' tables and plastics handbooks: unfilled PPS 1.34 to 1.35 g/cm3,
// 75 to 90 MPa, expansion about 50e-6 1/K; 40 % glass fibre PPS 1.65 to
// 1.7 g/cm3, strength 140 to 160 MPa, elongation about 1.1 %, flexural
// modulus 14 GPa, Poisson's ratio about 0.38, thermal conductivity 0.3
// W/m-K, expansion 15 to 20e-6 1/K in the flow, Dk 3.8 to 4 at 1 MHz,
// creep modulus about 15 GPa at 23 C and 8 to 10 GPa at 120 C, fatigue
// strength near 50 MPa at 1e7 cycles.
const Case CASES[] = {
    {12850, "Ryton QC210N", RHO, 0, -1, 293, 1.345, 0.02}, {12850, "Ryton QC210N", UTS, 0, -1, 293.15, 82, 0.1},
    {12850, "Ryton QC210N", MTE, 0, 0, 300, 50e-6, 0.1},   {12313, "Ryton R-4", RHO, 0, -1, 293, 1.67, 0.03},
    {12313, "Ryton R-4", UTS, 1, -1, 293.15, 150, 0.1},    {12313, "Ryton R-4", FM, 1, -1, 293.15, 14, 0.1},
    {12313, "Ryton R-4", NU, 0, -1, 293.15, 0.38, 0.05},   {12313, "Ryton R-4", K, 0, -1, 293.15, 0.003, 0.15},
    {12313, "Ryton R-4", MTE, 0, 0, 300, 18e-6, 0.2},      {12313, "Ryton R-4", DK, 0, 0, 1e6, 3.9, 0.05},
    {12313, "Ryton R-4", CM, 0, 0, 100, 15.5, 0.1},        {12313, "Ryton R-4", CM, 1, 0, 100, 9, 0.15},
    {12313, "Ryton R-4", SN, 0, 0, 1e7, 50, 0.15},         {12314, "Ryton R-4-02", UTS, 1, -1, 293.15, 145, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

// The densities, creep moduli and fatigue stress fall, staying positive;
// dL/L rises with temperature: 7 densities, 11 dL/L, 4 creep moduli and 1
// fatigue curve.
TEST(PolyphenyleneSulfideP19_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 11 + 4 + 1, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                                {12850, 12851, 12852, 12853, 12854, 12313, 12314},
                                {{RHO, true, true}, {DLL, false, false}, {CM, true, true}, {SN, true, true}}));
}
