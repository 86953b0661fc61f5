// The 53 % mineral and glass filled Fortron 4184L6 and 4184L6 DW of
// zDefinePolyphenyleneSulfideP09 and P10 against well-established handbook
// values of mineral and glass filled PPS: room temperature, 150 and 200 C,
// and every curve of the two classes sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 53 to 65 % mineral and glass filled PPS (makers' tables and plastics
// handbooks): 1.8 to 1.95 g/cm3; tensile modulus 15 to 19 GPa; strength
// 130 to 160 MPa, about 70 MPa at 150 C and 50 to 55 MPa at 200 C;
// elongation at break 1.2 to 1.5 %; expansion in the flow 20 to 30e-6
// 1/K; melt specific heat about 1.5 J/g-K; creep modulus at 23 C about 18
// to 20 GPa after 1,000 h at 20 MPa, 4 to 5 GPa at 150 C after 100 h.
const Case CASES[] = {
    {13291, "Fortron 4184L6", RHO, 0, -1, 293.15, 1.85, 0.04},
    {13291, "Fortron 4184L6", E, 0, -1, 293.15, 17, 0.1},
    {13291, "Fortron 4184L6", UTS, 0, 0, 296, 150, 0.1},
    {13291, "Fortron 4184L6", UTS, 0, 0, 423, 70, 0.1},
    {13291, "Fortron 4184L6", UTS, 0, 0, 473, 52, 0.1},
    {13291, "Fortron 4184L6", EL, 0, 0, 296, 1.35, 0.15},
    {13291, "Fortron 4184L6", CTE, 0, 0, 300, 25e-6, 0.25},
    {13291, "Fortron 4184L6", CP, 1, -1, 560, 1.5 / 4.184, 0.05},
    {13291, "Fortron 4184L6", CM, 0, 1, 1000, 19, 0.1},
    {13291, "Fortron 4184L6", CM, 1, 1, 100, 4.5, 0.15},
    {13292, "Fortron 4184L6 DW", RHO, 0, -1, 293.15, 1.85, 0.04},
    {13292, "Fortron 4184L6 DW", UTS, 0, 0, 296, 150, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP09_P10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

// Per grade: density, strength and creep modulus fall, staying positive;
// dL/L and the melt's specific heat rise (or hold) with temperature, the
// stress with strain; the isochronous stress rises with strain and the
// creep strength falls with time: 1 density, 1 strength, 3 dL/L, 1 melt
// specific heat, 5 stress-strain, 14 creep moduli, 15 isochronous curves
// and 6 creep strengths.  The elongation has its
// minimum near room temperature (the class test follows it).
TEST(PolyphenyleneSulfideP09_P10_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 * (1 + 1 + 3 + 1 + 5 + 14 + 15 + 6),
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13291, 13292}, creepGradeTrends()));
}
