// Veradel A-704P to AG-330 against well-established handbook values of
// PESU and glass fibre PESU: room temperature and 100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, about 1.36 at
// 100 C; tensile modulus 2.65 GPa, yield strength 85 MPa.  20 % and 30 %
// glass fibre PESU: 1.51 and 1.60 g/cm3, 6 and 9 GPa, 110 and 135 MPa;
// thermal conductivity about 0.3 W/m-K at 30 %.
const Case CASES[] = {
    {12898, "Veradel A-704P", RHO, 0, -1, 373, 1.36, 0.01},   {12900, "Veradel LTG-3301", E, 0, -1, 293.15, 2.65, 0.05},
    {12900, "Veradel LTG-3301", YS, 0, -1, 293.15, 85, 0.05}, {3313, "Veradel AG-320", RHO, 0, -1, 293.15, 1.51, 0.02},
    {3313, "Veradel AG-320", E, 0, -1, 293.15, 6, 0.1},       {3313, "Veradel AG-320", UTS, 0, -1, 293.15, 110, 0.08},
    {3223, "Veradel AG-330", RHO, 0, -1, 293.15, 1.60, 0.02}, {3223, "Veradel AG-330", E, 0, -1, 293.15, 9, 0.1},
    {3223, "Veradel AG-330", UTS, 0, -1, 293.15, 135, 0.08},  {3223, "Veradel AG-330", K, 0, -1, 293.15, 0.003, 0.15},
};

}  // namespace

TEST(PolyethersulfonesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
