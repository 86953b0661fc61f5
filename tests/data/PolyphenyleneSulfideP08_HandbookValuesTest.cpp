// The Fortron grades of zDefinePolyphenyleneSulfideP08, so far the unfilled
// Fortron 1200L1, against well-established handbook values of unfilled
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

}  // namespace

TEST(PolyphenyleneSulfideP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: the density falls, staying positive; dL/L rises
// with temperature and the stress with strain; 1 density, 3 dL/L and 3
// stress-strain curves, 1200L1's 23 C curve left out as it draws down
// after its yield (its class test follows it).
TEST(PolyphenyleneSulfideP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 3, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                           {13288}, {{RHO, true, true}, {DLL, false, false}, {SS, false, false}}, {{13288, SS, 0, 0}}));
}
