// The 65 % mineral and glass reinforced Fortron 6165A4 of
// zDefinePolyphenyleneSulfideP12 against well-established handbook values
// of 65 % mineral and glass filled PPS: room temperature, 150 and 200 C,
// and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 65 % mineral and glass filled PPS (makers' tables and plastics
// handbooks): 1.95 to 2.05 g/cm3; tensile modulus 17 to 20 GPa, flexural
// modulus about 18 GPa; strength 120 to 140 MPa, about 60 MPa at 150 C and
// 45 MPa at 200 C; elongation at break about 1 %; expansion 15 to 25e-6
// 1/K; melt specific heat about 1.6 J/g-K.
const Case CASES[] = {
    {13297, "Fortron 6165A4", RHO, 0, -1, 293.15, 1.98, 0.04},   {13297, "Fortron 6165A4", E, 0, -1, 293.15, 18.5, 0.1},
    {13297, "Fortron 6165A4", FM, 0, -1, 293.15, 18, 0.1},       {13297, "Fortron 6165A4", UTS, 0, 0, 296, 130, 0.1},
    {13297, "Fortron 6165A4", UTS, 0, 0, 423, 60, 0.15},         {13297, "Fortron 6165A4", UTS, 0, 0, 473, 45, 0.15},
    {13297, "Fortron 6165A4", EL, 0, 0, 296, 1.0, 0.2},          {13297, "Fortron 6165A4", CTE, 0, 2, 300, 20e-6, 0.25, Q},
    {13297, "Fortron 6165A4", CP, 1, -1, 560, 1.6 / 4.184, 0.1},
};

}  // namespace

// The expansion is the data sheet's, a hundredth of a filled PPS's.
TEST(PolyphenyleneSulfideP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

// The density and strength fall, staying positive; dL/L rises with
// temperature and the stress with strain: 1 density, 1 strength, 3 dL/L, 1
// melt specific heat and 5 stress-strain curves.
TEST(PolyphenyleneSulfideP12_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(
      1 + 1 + 3 + 1 + 5,
      PolyphenyleneSulfideTest::expectCurveTrendsOf(
          {13297}, {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {CP, false, true}, {SS, false, false}}));
}
