// The unfilled Fortron grades of zDefinePolyphenyleneSulfideP01 against
// well-established handbook values of unfilled PPS: room temperature, 55 C
// and the melt, and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Unfilled PPS (makers' tables and plastics handbooks): 1.35 g/cm3, about
// 1.34 at 55 C; tensile modulus 3.5 to 4 GPa, flexural modulus about 3.8;
// linear expansion about 50e-6 1/K; melt specific heat about 1.8 J/g-K;
// a creep modulus at low stress and 1 h about the tensile modulus, 3.8 to
// 4.2 GPa, and at 10000 h under 20 MPa about 3.3 GPa.
const Case CASES[] = {
    {13272, "Fortron 0203", RHO, 0, -1, 293.15, 1.35, 0.01}, {13272, "Fortron 0203", E, 0, -1, 293.15, 3.9, 0.1},
    {13273, "Fortron 0205", RHO, 0, -1, 328, 1.34, 0.01},    {13273, "Fortron 0205", FM, 0, -1, 293.15, 3.8, 0.1},
    {13274, "Fortron 0214", CTE, 0, 2, 300, 50e-6, 0.1},     {13274, "Fortron 0214", CP, 1, -1, 560, 1.8 / 4.184, 0.1},
    {13274, "Fortron 0214", CM, 0, 0, 1, 4.0, 0.1},          {13274, "Fortron 0214", CM, 0, 1, 10000, 3.3, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, creep moduli and creep strengths fall,
// staying positive; dL/L and the melt's specific heat rise (or hold) with
// temperature and the isochronous stress with strain; 4 densities, 9
// dL/L, 3 specific heats, 6 creep moduli, 5 isochronous curves and 4
// creep strengths.
TEST(PolyphenyleneSulfideP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 9 + 3 + 6 + 5 + 4,
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13272, 13273, 13274}, {{RHO, true, true},
                                                                                  {DLL, false, false},
                                                                                  {CP, false, true},
                                                                                  {CM, true, true},
                                                                                  {IC, false, false},
                                                                                  {CS, true, true}}));
}
