// Radel AG-330 and the Ultrason E grades against well-established handbook
// values of PESU and 30 % glass fibre PESU: room temperature and 180 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, tensile
// modulus 2.65 GPa, yield strength 85 MPa, thermal conductivity 0.19 W/m-K,
// specific heat about 1.0 J/g-K, expansion 5.5e-5 1/K to well above 150
// C, permittivity 3.6 at 1 MHz, about 85 % of red light through a 2 mm
// plaque.  30 % glass fibre PESU: 1.58 g/cm3, about 130 MPa.
const Case CASES[] = {
    {3085, "Radel AG-330", RHO, 0, -1, 293.15, 1.58, 0.02},
    {3085, "Radel AG-330", UTS, 0, -1, 296, 130, 0.1},
    {9858, "Ultrason E 1010", RHO, 0, -1, 293.15, 1.37, 0.01},
    {9858, "Ultrason E 1010", E, 0, -1, 293.15, 2.65, 0.05},
    {9858, "Ultrason E 1010", YS, 0, 0, 293.15, 85, 0.08},
    {3209, "Ultrason E 2010", RHO, 0, -1, 293, 1.37, 0.01},
    {3209, "Ultrason E 2010", K, 0, -1, 293.15, 0.0019, 0.08},
    {3209, "Ultrason E 2010", CP, 0, -1, 293.15, 1.0 / 4.184, 0.08},
    {3209, "Ultrason E 2010", MTE, 0, -1, 323, 5.5e-5, 0.15},
    {3209, "Ultrason E 2010", MTE, 0, -1, 453, 5.5e-5, 0.15},
    {3209, "Ultrason E 2010", DK, 0, 0, 1e6, 3.6, 0.07},
    {3209, "Ultrason E 2010", P::TRANSMISSION_VS_WL, 0, 0, 650, 0.85, 0.06},
};

}  // namespace

TEST(PolyethersulfonesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
