// The Ingeo grades against well-established values of moulded PLA at room
// temperature and of its melt at 200-230 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolylacticAcidTestSupport.h"

namespace {

using namespace PolylacticAcidTest::Handbook;

// PLA resin (NatureWorks sheets and plastics handbooks): 1.24 g/cm3,
// tensile modulus 3.3-3.6 GPa, yield strength about 60 MPa, flexural
// modulus about 3.6-3.8 GPa; expansion about 7e-5 to 8.5e-5 1/K;
// specific heat about 1.9 J/(g K) above the glass transition (0.45
// cal/(g K)) and 2 J/(g K) molten (0.49); conductivity about 0.13 W/(m K) solid; the melt about
// 1.08 g/cm3 and some hundred Pa s at 230 C and 100 1/s.
const Case CASES[] = {
    {9778, "Ingeo Grade 2003D", RHO, 0, -1, 293, 1.24, 0.01}, {9778, "Ingeo Grade 2003D", E, 0, -1, 293, 3.5, 0.1},
    {9778, "Ingeo Grade 2003D", YS, 0, -1, 293, 60, 0.1},     {9778, "Ingeo Grade 2003D", FM, 0, -1, 293, 3.7, 0.1},
    {9781, "Ingeo Grade 7000D", RHO, 0, -1, 293, 1.24, 0.01}, {9781, "Ingeo Grade 7000D", MTE, 0, -1, 303, 8e-5, 0.15},
    {9781, "Ingeo Grade 7000D", CP, 0, -1, 400, 0.45, 0.15},  {9781, "Ingeo Grade 7000D", CP, 1, -1, 473, 0.49, 0.15},
    {9781, "Ingeo Grade 7000D", K, 0, -1, 330, 0.0013, 0.25}, {9781, "Ingeo Grade 7000D", K, 1, -1, 473, 0.00195, 0.05},
    {9779, "Ingeo Grade 4032D", RHO, 1, -1, 438, 1.08, 0.02}, {9779, "Ingeo Grade 4032D", E, 0, -1, 293, 3.5, 0.1},
};

}  // namespace

TEST(PolylacticAcidP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, PolylacticAcidTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
