// Ultrason E 2010 G6 and the Dimension E 0510 G9 and E 1010 G9 against
// well-established handbook values of 30 % and 45 % glass fibre PESU: room
// temperature and 160 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// 30 % glass fibre PESU (makers' tables and plastics handbooks): 1.60
// g/cm3, tensile modulus 10 GPa, strength 145 MPa and, at 160 C, about
// 90 MPa; specific heat 0.9 J/g-K, thermal conductivity about 0.25 W/m-K;
// permittivity 4.2 at 1 MHz.  45 % glass fibre PESU: 1.73 g/cm3 and about
// 15.5 GPa.
const Case CASES[] = {
    {3207, "Ultrason E 2010 G6", RHO, 0, -1, 293.15, 1.60, 0.02},
    {3207, "Ultrason E 2010 G6", E, 0, -1, 296, 10, 0.1},
    {3207, "Ultrason E 2010 G6", UTS, 0, -1, 296, 145, 0.08},
    {3207, "Ultrason E 2010 G6", UTS, 0, -1, 433, 90, 0.12},
    {3207, "Ultrason E 2010 G6", CP, 0, -1, 293.15, 0.9 / 4.184, 0.08},
    {3207, "Ultrason E 2010 G6", K, 0, -1, 293.15, 0.0025, 0.15},
    {3207, "Ultrason E 2010 G6", DK, 0, 0, 1e6, 4.2, 0.05},
    {10110, "Ultrason Dimension E 0510 G9", RHO, 0, -1, 293, 1.73, 0.02},
    {10110, "Ultrason Dimension E 0510 G9", E, 0, -1, 293, 15.5, 0.1},
    {3202, "Ultrason Dimension E 1010 G9", RHO, 0, -1, 293, 1.73, 0.02},
    {3202, "Ultrason Dimension E 1010 G9", E, 0, -1, 293, 15.5, 0.1},
};

}  // namespace

TEST(PolyethersulfonesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
