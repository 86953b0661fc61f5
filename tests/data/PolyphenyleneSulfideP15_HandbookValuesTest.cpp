// The Fortron grades of zDefinePolyphenyleneSulfideP15 against
// well-established handbook values of impact modified unfilled PPS and of
// 50 % glass fibre and mineral reinforced PPS: room temperature, 150 C,
// and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Impact modified unfilled PPS (makers' tables): 1.15 to 1.3 g/cm3,
// tensile modulus 1.5 to 2.4 GPa, yield 40 to 60 MPa, expansion 80 to
// 120e-6 1/K, specific heat 1.5 to 1.7 J/g-K.  50 % glass and mineral
// PPS: 1.7 to 1.8 g/cm3, 12 to 16 GPa, strength 120 to 140 MPa at room
// temperature and about 50 MPa at 150 C, expansion in the flow 15 to
// 20e-6 1/K.
const Case CASES[] = {
    {13305, "Fortron FX55T1", RHO, 0, -1, 293, 1.22, 0.05},
    {13305, "Fortron FX55T1", E, 0, -1, 293.15, 2.1, 0.15},
    {13305, "Fortron FX55T1", CP, 0, 0, 293.15, 1.6 / 4.184, 0.1},
    {13305, "Fortron FX55T1", CTE, 0, 2, 300, 100e-6, 0.2},
    {13306, "Fortron FX72T6", RHO, 0, -1, 293, 1.2, 0.05},
    {13306, "Fortron FX72T6", YS, 0, 0, 293.15, 45, 0.15},
    {13307, "Fortron FX75T1", RHO, 0, -1, 293, 1.2, 0.05},
    {13307, "Fortron FX75T1", E, 0, -1, 293.15, 1.7, 0.15},
    {13308, "Fortron FX650T6", RHO, 0, -1, 293, 1.75, 0.04},
    {13308, "Fortron FX650T6", E, 0, -1, 293.15, 13, 0.1},
    {13308, "Fortron FX650T6", UTS, 0, 0, 296, 130, 0.1},
    {13308, "Fortron FX650T6", UTS, 0, 0, 423, 50, 0.15},
    {13308, "Fortron FX650T6", CTE, 0, 0, 300, 17e-6, 0.2},
};

}  // namespace

TEST(PolyphenyleneSulfideP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}

// The densities and FX650T6's strength fall, staying positive; dL/L rises
// with temperature and the stress with strain: 4 densities, 1 strength, 12
// dL/L and 12 stress-strain curves.  FX650T6's elongation has its minimum
// near room temperature (the class test follows its ends).
TEST(PolyphenyleneSulfideP15_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 12 + 12, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                                 {13305, 13306, 13307, 13308},
                                 {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}));
}
