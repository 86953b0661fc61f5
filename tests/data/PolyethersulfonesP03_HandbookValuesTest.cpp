// Ultrason E 2010 C6 and E 2010 G4 against well-established handbook values
// of carbon and glass fibre PESU: room temperature and 180 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// 30 % carbon fibre PESU (makers' tables): 1.47 g/cm3, tensile modulus
// about 22 GPa, strength about 190 MPa, 1.5 % at break; about 19 GPa at
// 180 C.  20 % glass fibre PESU: 1.51 g/cm3, 7 GPa, 130 MPa, about 3 % at
// break, thermal conductivity about 0.2 W/m-K, permittivity 4.2.
const Case CASES[] = {
    {3203, "Ultrason E 2010 C6", RHO, 0, -1, 293.15, 1.47, 0.02},
    {3203, "Ultrason E 2010 C6", E, 0, -1, 293, 22, 0.1},
    {3203, "Ultrason E 2010 C6", E, 0, -1, 453, 19, 0.1},
    {3203, "Ultrason E 2010 C6", UTS, 0, -1, 293.15, 190, 0.08},
    {3203, "Ultrason E 2010 C6", EL, 0, 0, 293.15, 1.5, 0.15},
    {9860, "Ultrason E 2010 G4", RHO, 0, -1, 293.15, 1.51, 0.02},
    {9860, "Ultrason E 2010 G4", E, 0, -1, 293.15, 7.0, 0.1},
    {9860, "Ultrason E 2010 G4", UTS, 0, 0, 293.15, 130, 0.08},
    {9860, "Ultrason E 2010 G4", EL, 0, 0, 293.15, 3.0, 0.15},
    {9860, "Ultrason E 2010 G4", K, 0, -1, 293.15, 0.002, 0.1},
    {9860, "Ultrason E 2010 G4", DK, 0, 0, 1e6, 4.2, 0.05},
};

}  // namespace

TEST(PolyethersulfonesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
