// The Fortron grades of zDefinePolyphenyleneSulfideP16 against
// well-established handbook values of impact modified unfilled PPS and of
// 40 % glass fibre PPS: room temperature, 150 and 200 C, and every curve of
// the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Impact modified PPS (makers' tables): 1.2 to 1.3 g/cm3, 2 to 2.6 GPa,
// expansion 60 to 80e-6 1/K, specific heat about 1.4 to 1.6 J/g-K.
// 40 % glass fibre PPS: 1.65 to 1.7 g/cm3, 14 to 15 GPa, Poisson's ratio
// about 0.38 to 0.4, strength 190 to 200 MPa, about 80 MPa at 150 C and
// 60 MPa at 200 C, elongation at break 1.6 to 1.9 %, expansion in the
// flow 20 to 30e-6 1/K, melt specific heat about 1.5 J/g-K.
const Case CASES[] = {
    {13309, "Fortron FX4382T1", RHO, 0, -1, 293, 1.25, 0.04},
    {13309, "Fortron FX4382T1", E, 0, -1, 293.15, 2.3, 0.1},
    {13309, "Fortron FX4382T1", CTE, 0, 2, 300, 70e-6, 0.15},
    {13309, "Fortron FX4382T1", CP, 0, 0, 293.15, 1.45 / 4.184, 0.1},
    {13310, "Fortron ICE 504L", RHO, 0, -1, 293, 1.66, 0.02},
    {13310, "Fortron ICE 504L", E, 0, -1, 293.15, 14.5, 0.08},
    {13310, "Fortron ICE 504L", NU, 0, -1, 293.15, 0.39, 0.05},
    {13310, "Fortron ICE 504L", UTS, 0, 0, 296, 195, 0.08},
    {13310, "Fortron ICE 504L", UTS, 0, 0, 423, 80, 0.15},
    {13310, "Fortron ICE 504L", UTS, 0, 0, 473, 60, 0.15},
    {13310, "Fortron ICE 504L", EL, 0, 0, 296, 1.7, 0.15},
    {13310, "Fortron ICE 504L", CTE, 0, 0, 300, 25e-6, 0.2},
    {13310, "Fortron ICE 504L", CP, 1, -1, 560, 1.5 / 4.184, 0.1},
    {13311, "Fortron ICE 506L", UTS, 0, 0, 293.15, 195, 0.08},
    {13311, "Fortron ICE 506L", E, 0, -1, 293.15, 14.5, 0.08},
};

}  // namespace

TEST(PolyphenyleneSulfideP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

// The densities and ICE 504L's strength fall, staying positive; dL/L rises
// with temperature and the stress with strain: 3 densities, 1 strength, 9
// dL/L, 2 melt specific heats and 15 stress-strain curves, FX4382T1's at 0
// and 23 C left out as they draw down after their yield (its class test
// follows them).  ICE 504L's elongation peaks near 170 C (the class test
// follows it through the stress-strain curves' ends).
TEST(PolyphenyleneSulfideP16_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 9 + 2 + 15,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {13309, 13310, 13311},
                {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {CP, false, true}, {SS, false, false}},
                {{13309, SS, 0, 1}, {13309, SS, 0, 2}}));
}
