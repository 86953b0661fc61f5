// Veradel against well-established handbook values of PESU:
// room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, specific heat
// 1.05 J/g-K and thermal conductivity about 0.22 W/m-K at room
// temperature; flexural modulus 2.8 GPa, tensile strength 84 MPa and, at
// 150 C, about 50 MPa; creep modulus at 20 MPa about 2.4 GPa after 100 h
// at 23 C; expansion 5.5e-5 1/K.
const Case CASES[] = {
    {3180, "Veradel A-201", RHO, 0, -1, 293.15, 1.37, 0.01},
    {3180, "Veradel A-201", CP, 0, -1, 296, 1.05 / 4.184, 0.08},
    {3180, "Veradel A-201", K, 0, -1, 293.15, 0.0022, 0.15},
    {3180, "Veradel A-201", FM, 0, -1, 296, 2.8, 0.08},
    {3180, "Veradel A-201", UTS, 0, -1, 296, 84, 0.08},
    {3180, "Veradel A-201", UTS, 0, -1, 423, 50, 0.15},
    {3180, "Veradel A-201", CM, 0, 0, 100, 2.4, 0.1},
    {12895, "Veradel A-301 ULT", MTE, 0, 0, 323, 5.5e-5, 0.15},
    {12895, "Veradel A-301 ULT", RHO, 0, -1, 373, 1.36, 0.01},
};

}  // namespace

TEST(PolyethersulfonesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
