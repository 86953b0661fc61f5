// The 65 % mineral and glass reinforced Fortron 6165A6 of
// zDefinePolyphenyleneSulfideP13 against well-established handbook values
// of 65 % mineral and glass filled PPS: room temperature, 150 and 200 C,
// and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 65 % mineral and glass filled PPS (makers' tables and plastics
// handbooks): 1.95 to 2.05 g/cm3; tensile modulus 17 to 20 GPa; strength
// 120 to 140 MPa, about 60 MPa at 150 C and 45 MPa at 200 C; elongation at
// break about 1 %; expansion 15 to 25e-6 1/K; creep modulus at 23 C about
// 20 GPa after 1,000 h at 20 MPa, about 4 to 5 GPa at 200 C.
const Case CASES[] = {
    {13298, "Fortron 6165A6", RHO, 0, -1, 293.15, 1.98, 0.04},
    {13298, "Fortron 6165A6", E, 0, -1, 293.15, 18.5, 0.1},
    {13298, "Fortron 6165A6", UTS, 0, 0, 296, 125, 0.1},
    {13298, "Fortron 6165A6", UTS, 0, 0, 423, 60, 0.15},
    {13298, "Fortron 6165A6", UTS, 0, 0, 473, 45, 0.15},
    {13298, "Fortron 6165A6", EL, 0, 0, 296, 1.0, 0.2},
    {13298, "Fortron 6165A6", CTE, 0, 2, 300, 20e-6, 0.25, Q},
    {13298, "Fortron 6165A6", CP, 1, -1, 560, 1.6 / 4.184, 0.1},
    {13298, "Fortron 6165A6", CM, 0, 1, 1000, 21, 0.1},
    {13298, "Fortron 6165A6", CM, 2, 0, 100, 4.5, 0.15},
};

}  // namespace

// The expansion is the data sheet's, a hundredth of a filled PPS's.
TEST(PolyphenyleneSulfideP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

// The density, strength, creep moduli and creep strengths fall, staying
// positive; dL/L rises with temperature, the stress with strain: 1
// density, 1 strength, 3 dL/L, 1 melt specific heat, 5 stress-strain, 14
// creep moduli, 15 isochronous curves and 3 creep strengths.
TEST(PolyphenyleneSulfideP13_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 3 + 1 + 5 + 14 + 15 + 3,
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13298}, creepGradeTrends()));
}
