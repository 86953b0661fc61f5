// The mineral and glass filled Fortron grades of
// zDefinePolyphenyleneSulfideP11 against well-established handbook values
// of 60 to 65 % mineral and glass filled PPS: room temperature, 150 and
// 200 C, and every curve of the class sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// 60 to 65 % mineral and glass filled PPS (makers' tables and plastics
// handbooks): 1.9 to 2.05 g/cm3; tensile modulus 15 to 22 GPa (the glass
// richer grades higher); strength 100 to 160 MPa, 45 to 70 MPa at 150 C
// and 200 C; elongation at break 0.8 to 1.3 %; expansion 12 to 25e-6 1/K
// in the flow and 25 to 45e-6 1/K across it (the data sheets of 6162A7
// and 4665B6 give theirs in the flow a hundred times too small, and they
// are kept so).
const Case CASES[] = {
    {13296, "Fortron 6162A7", RHO, 0, -1, 293.15, 1.95, 0.04},
    {13296, "Fortron 6162A7", E, 0, -1, 293.15, 16, 0.1},
    {13296, "Fortron 6162A7", UTS, 0, 0, 296, 110, 0.1},
    {13296, "Fortron 6162A7", UTS, 0, 0, 423, 60, 0.15},
    {13296, "Fortron 6162A7", CTE, 0, 0, 300, 18e-6, 0.25, Q},
    {13293, "Fortron 4332L6", RHO, 0, -1, 293.15, 1.95, 0.04},
    {13293, "Fortron 4332L6", E, 0, -1, 293.15, 21, 0.1},
    {13293, "Fortron 4332L6", UTS, 0, 0, 296, 150, 0.1},
    {13293, "Fortron 4332L6", UTS, 0, 0, 473, 50, 0.15},
    {13293, "Fortron 4332L6", EL, 0, 0, 296, 1.0, 0.2},
    {13293, "Fortron 4332L6", CTE, 0, 1, 300, 40e-6, 0.2},
    {13294, "Fortron 4665B6", RHO, 0, -1, 293.15, 2.0, 0.04},
    {13294, "Fortron 4665B6", UTS, 0, 0, 293.15, 115, 0.1},
    {13294, "Fortron 4665B6", CTE, 0, 0, 300, 18e-6, 0.25, Q},
    {13295, "Fortron 6160B4", RHO, 0, -1, 293.15, 1.95, 0.04},
    {13295, "Fortron 6160B4", UTS, 0, 0, 296, 120, 0.1},
    {13295, "Fortron 6160B4", EL, 0, 0, 296, 0.9, 0.2},
};

}  // namespace

TEST(PolyphenyleneSulfideP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyphenyleneSulfideP11_HandbookValues, SourcesOwnValuesAreRecorded) { grades().expectSourcesOwnOf(CASES); }

// The class's curves: densities and strengths fall, staying positive; dL/L
// rises with temperature and the stress with strain: 3 densities, 3
// strengths, 9 dL/L and 19 stress-strain curves.  The elongation has its
// minimum near room temperature and, in 4332L6, falls again near the melt
// (the class test follows it).
TEST(PolyphenyleneSulfideP11_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 3 + 9 + 19, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                                {13296, 13293, 13294, 13295},
                                {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}));
}
