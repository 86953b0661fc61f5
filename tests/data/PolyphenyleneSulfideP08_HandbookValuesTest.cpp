// The Fortron grades of zDefinePolyphenyleneSulfideP08, the unfilled
// Fortron 1200L1, the 40 % glass reinforced 1342L4 and the 53 % mineral
// and glass filled 4184L4, against well-established handbook values of
// unfilled, of 40 % glass fibre and of mineral and glass filled PPS: room
// temperature, 55 C to 150 C, and every curve of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Unfilled PPS (makers' tables and plastics handbooks): 1.34 to 1.35
// g/cm3; tensile modulus 3.5 to 4.2 GPa, Poisson's ratio about 0.38 to
// 0.4; flexural modulus about 4 GPa, flexural strength 130 to 150 MPa;
// expansion 45 to 50e-6 1/K below the glass transition; yield about 80 MPa
// at 23 C (at about 4 % strain) and 55 to 60 MPa at 80 C.
const Case CASES[] = {
    {13288, "Fortron 1200L1", RHO, 0, -1, 293.15, 1.345, 0.02}, {13288, "Fortron 1200L1", E, 0, -1, 293.15, 3.8, 0.1},
    {13288, "Fortron 1200L1", NU, 0, -1, 293.15, 0.39, 0.05},   {13288, "Fortron 1200L1", FM, 0, -1, 293.15, 4, 0.1},
    {13288, "Fortron 1200L1", FS, 0, -1, 293.15, 140, 0.1},     {13288, "Fortron 1200L1", CTE, 0, 2, 328, 45e-6, 0.15},
    {13288, "Fortron 1200L1", SS, 0, 0, 0.042, 80, 0.1},        {13288, "Fortron 1200L1", SS, 0, 1, 0.04, 57, 0.1},
};

// 40 % glass fibre PPS (makers' tables and plastics handbooks): 1.66 to
// 1.7 g/cm3; tensile modulus 13 to 15 GPa, flexural modulus about 14 GPa;
// strength 160 to 190 MPa, about 140 MPa at 80 C; expansion in the flow
// 15 to 25e-6 1/K.
const Case GLASS_CASES[] = {
    {13289, "Fortron 1342L4", RHO, 0, -1, 293.15, 1.68, 0.02}, {13289, "Fortron 1342L4", E, 0, -1, 293.15, 14, 0.08},
    {13289, "Fortron 1342L4", FM, 0, -1, 293.15, 14, 0.1},     {13289, "Fortron 1342L4", UTS, 0, 0, 296, 175, 0.1},
    {13289, "Fortron 1342L4", UTS, 0, 0, 353, 140, 0.15},      {13289, "Fortron 1342L4", CTE, 0, 0, 300, 20e-6, 0.25},
};

// 65 % and 53 % mineral and glass filled PPS (makers' tables and plastics
// handbooks): 1.8 to 1.95 g/cm3; tensile modulus 15 to 19 GPa, flexural
// modulus about 16 GPa; strength 120 to 140 MPa, about 60 MPa at 150 C;
// elongation at break 1 to 1.5 %; expansion in the flow 20 to 30e-6 1/K;
// melt specific heat about 1.5 to 1.7 J/g-K.
const Case MINERAL_CASES[] = {
    {13290, "Fortron 4184L4", RHO, 0, -1, 293.15, 1.85, 0.04}, {13290, "Fortron 4184L4", E, 0, -1, 293.15, 17, 0.1},
    {13290, "Fortron 4184L4", FM, 0, -1, 293.15, 16, 0.1},     {13290, "Fortron 4184L4", UTS, 0, 0, 296, 130, 0.1},
    {13290, "Fortron 4184L4", UTS, 0, 0, 423, 60, 0.15},       {13290, "Fortron 4184L4", EL, 0, 0, 296, 1.25, 0.25},
    {13290, "Fortron 4184L4", CTE, 0, 0, 300, 25e-6, 0.25},
    {13290, "Fortron 4184L4", CP, 1, -1, 560, 1.6 / 4.184, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(GLASS_CASES));
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(MINERAL_CASES));
}

// The class's curves: densities and strengths fall, staying positive;
// dL/L rises with temperature and the stress with strain; 3 densities, 2
// strengths, 9 dL/L, 1 melt specific heat and 12 stress-strain curves,
// 1200L1's 23 C curve left out as it draws down after its yield (its class
// test follows it).  The elongation falls to a minimum at room
// temperature and rises across the glass transition (the class test
// follows it).
TEST(PolyphenyleneSulfideP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 2 + 9 + 1 + 12,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {13288, 13289, 13290},
                {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {CP, false, true}, {SS, false, false}},
                {{13288, SS, 0, 0}}));
}
