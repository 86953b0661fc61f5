// The Ryton grades of zDefinePolyphenyleneSulfideP18 against
// well-established handbook values of glass and mineral filled and of
// unfilled PPS: room temperature, 150 C, and every curve of the class
// sampled for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Makers' tables and plastics handbooks: glass and mineral filled PPS
// 1.9 to 2.0 g/cm3, flexural modulus about 19 GPa, strength 140 to 160
// MPa, about 65 MPa at 150 C; unfilled PPS 1.34 to 1.35 g/cm3, 3.4 to 3.8
// GPa, 75 to 90 MPa, elongation 3 to 10 %, thermal conductivity about 0.29
// W/m-K, expansion about 50e-6 1/K below the glass transition.
const Case CASES[] = {
    {12319, "Ryton BR111BL", RHO, 0, -1, 293, 1.94, 0.03}, {12319, "Ryton BR111BL", FM, 0, -1, 293.15, 19, 0.1},
    {12319, "Ryton BR111BL", SS, 0, 1, 0.00965, 150, 0.1}, {12319, "Ryton BR111BL", SS, 0, 5, 0.0244, 65, 0.15},
    {12843, "Ryton QA200N", RHO, 0, -1, 293, 1.345, 0.02}, {12843, "Ryton QA200N", E, 0, -1, 293.15, 3.6, 0.1},
    {12843, "Ryton QA200N", UTS, 0, -1, 293.15, 82, 0.1},  {12843, "Ryton QA200N", K, 0, -1, 293.15, 0.0029, 0.1},
    {12843, "Ryton QA200N", MTE, 0, 0, 300, 50e-6, 0.1},   {12846, "Ryton QC160N", UTS, 0, -1, 293.15, 80, 0.1},
    {12848, "Ryton QC200N", RHO, 0, -1, 293, 1.345, 0.02}, {12848, "Ryton QC200N", UTS, 0, -1, 293.15, 82, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

// The densities and BR111BL's modulus and strength fall, staying
// positive; dL/L rises with temperature and the stress with strain: 8
// densities, 1 modulus, 1 strength, 10 dL/L and 7 stress-strain curves.
TEST(PolyphenyleneSulfideP18_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 1 + 1 + 10 + 7,
            PolyphenyleneSulfideTest::expectCurveTrendsOf(
                {12319, 12843, 12844, 12845, 12846, 12847, 12848, 12849},
                {{RHO, true, true}, {E, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}));
}
