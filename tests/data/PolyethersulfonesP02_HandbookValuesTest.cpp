// Ultrason E 3010 against well-established handbook values of PESU: room
// temperature and 160 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, thermal
// conductivity 0.18 W/m-K, specific heat 1.0 J/g-K, tensile modulus 2.65
// GPa and yield strength 85 MPa at room temperature; at 160 C, some 65 K
// below the glass transition, about 2.1 GPa and 45 MPa; permittivity 3.6
// at 1 MHz.
const Case CASES[] = {
    {3204, "Ultrason E 3010", RHO, 0, -1, 293.15, 1.37, 0.01},
    {3204, "Ultrason E 3010", K, 0, -1, 293.15, 0.0018, 0.08},
    {3204, "Ultrason E 3010", CP, 0, -1, 293.15, 1.0 / 4.184, 0.08},
    {3204, "Ultrason E 3010", E, 0, -1, 296, 2.65, 0.05},
    {3204, "Ultrason E 3010", E, 0, -1, 433, 2.1, 0.1},
    {3204, "Ultrason E 3010", YS, 0, -1, 296, 85, 0.08},
    {3204, "Ultrason E 3010", YS, 0, -1, 433, 45, 0.15},
    {3204, "Ultrason E 3010", DK, 0, 0, 1e6, 3.6, 0.07},
};

}  // namespace

TEST(PolyethersulfonesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
