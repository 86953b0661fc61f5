// The Fortron grades of zDefinePolyphenyleneSulfideP08, so far the unfilled
// Fortron 1200L1 and the 40 % glass reinforced 1342L4, against
// well-established handbook values of unfilled and of 40 % glass fibre
// PPS: room temperature, 55 C and 80 C, and every curve of the class
// sampled for its trend.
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

}  // namespace

TEST(PolyphenyleneSulfideP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
  EXPECT_EQ(6, grades().expectAgreeingUnsourced(GLASS_CASES));
}

// The class's curves: densities and strengths fall, staying positive;
// dL/L rises with temperature and the stress with strain; 2 densities, 1
// strength, 6 dL/L and 6 stress-strain curves, 1200L1's 23 C curve left
// out as it draws down after its yield (its class test follows it).
TEST(PolyphenyleneSulfideP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 6 + 6,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {13288, 13289}, {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}},
                {{13288, SS, 0, 0}}));
}
