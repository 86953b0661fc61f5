// The Elastollan D grades of zDefineThermosetPolyurethanesP04 against
// well-established handbook values of TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// D-hardness TPU: 1.15-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus
// 0.2-2 GPa at room temperature, about 0.1-0.15 GPa for a 64 D grade at 60
// C (shear modulus about a third), tensile strength 35-55 MPa at 300-500 %
// elongation, permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9950, "Elastollan 1164 D", RHO, 0, -1, 293, 1.2, 0.05},
    {9950, "Elastollan 1164 D", RHO, 0, -1, 340, 1.18, 0.05},
    {9950, "Elastollan 1164 D", MTE, 0, -1, 296, 1.4e-4, 0.35},
    {9950, "Elastollan 1164 D", MTE, 0, -1, 340, 1.4e-4, 0.35},
    {9950, "Elastollan 1164 D", E, 0, 0, 296, 0.4, 0.5},
    {9950, "Elastollan 1164 D", E, 0, 0, 333, 0.13, 0.3},
    {9950, "Elastollan 1164 D", G, 0, 0, 296, 0.13, 0.5},
    {9950, "Elastollan 1164 D", UTS, 0, -1, 296, 45, 0.25},
    {9950, "Elastollan 1164 D", EL, 0, 0, 296, 400, 0.3},
    {9950, "Elastollan 1164 D", DK, 0, 0, 1e3, 5.5, 0.3},
    {9971, "Elastollan 1174 D", RHO, 0, -1, 293, 1.2, 0.05},
    {9971, "Elastollan 1174 D", E, 0, -1, 296, 0.4, 0.5},
    {9971, "Elastollan 1174 D", UTS, 0, -1, 296, 45, 0.25},
    {9971, "Elastollan 1174 D", EL, 0, 0, 296, 400, 0.3},
    {9971, "Elastollan 1174 D", DK, 0, 0, 1e3, 5.5, 0.3},
};

}  // namespace

TEST(ThermosetPolyurethanesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, urethanes().expectAgreeing(CASES));
}
