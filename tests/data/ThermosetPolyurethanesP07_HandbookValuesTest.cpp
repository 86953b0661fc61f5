// The Elastollan grades of zDefineThermosetPolyurethanesP07 against
// well-established handbook values of unfilled and 20 % glass-fibre
// reinforced TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// Unfilled 95 A TPU: 1.15-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile
// modulus 40-100 MPa, tensile strength 35-55 MPa at 400-600 % elongation.
// TPU with 20 % glass fibre: 1.3-1.4 g/cm3, tensile strength 50-70 MPa at
// 10-30 % elongation falling by a third from room temperature to 60 C,
// tensile modulus 0.4-2 GPa; permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9952, "Elastollan 1195 A", RHO, 0, -1, 293, 1.18, 0.05},
    {9952, "Elastollan 1195 A", RHO, 0, -1, 340, 1.16, 0.05},
    {9952, "Elastollan 1195 A", MTE, 0, -1, 296, 1.5e-4, 0.4},
    {9952, "Elastollan 1195 A", MTE, 0, -1, 340, 1.5e-4, 0.4},
    {9952, "Elastollan 1195 A", E, 0, 0, 296, 0.07, 0.5},
    {9952, "Elastollan 1195 A", E, 0, 0, 333, 0.045, 0.5},
    {9952, "Elastollan 1195 A", UTS, 0, -1, 296, 45, 0.25},
    {9952, "Elastollan 1195 A", EL, 0, 0, 296, 500, 0.3},
    {9953, "Elastollan R 1000", RHO, 0, -1, 293, 1.35, 0.05},
    {9953, "Elastollan R 1000", UTS, 0, 0, 296, 60, 0.2},
    {9953, "Elastollan R 1000", UTS, 0, 0, 333, 40, 0.25},
    {9953, "Elastollan R 1000", EL, 0, 0, 296, 20, 0.5},
    {9953, "Elastollan R 1000", E, 0, 0, 296, 0.8, 0.5},
    {9953, "Elastollan R 1000", DK, 0, 0, 1e3, 5.5, 0.3},
    {9960, "Elastollan R 2000", RHO, 0, -1, 293, 1.35, 0.05},
    {9960, "Elastollan R 2000", UTS, 0, -1, 296, 60, 0.2},
    {9960, "Elastollan R 2000", YS, 0, 0, 296, 60, 0.2},
    {9960, "Elastollan R 2000", YS, 0, 0, 333, 40, 0.25},
    {9960, "Elastollan R 2000", EL, 0, 0, 296, 20, 0.5},
    {9960, "Elastollan R 2000", E, 0, 0, 296, 1.5, 0.5},
    {9960, "Elastollan R 2000", DK, 0, 0, 1e3, 5.5, 0.3},
};

}  // namespace

TEST(ThermosetPolyurethanesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, urethanes().expectAgreeing(CASES));
}
