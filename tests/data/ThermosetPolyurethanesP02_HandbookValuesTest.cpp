// The Elastollan C grades of zDefineThermosetPolyurethanesP02 against
// well-established handbook values of soft (A-hardness) TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// A-hardness TPU: 1.1-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus
// 10-100 MPa (shear modulus about a third), falling by about a third from
// room temperature to 60 C, tensile strength 25-55 MPa at 300-800 %
// elongation, permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9962, "Elastollan C 78 A", RHO, 0, -1, 293, 1.18, 0.05},
    {9962, "Elastollan C 78 A", E, 0, -1, 296, 0.03, 0.7},
    {9962, "Elastollan C 78 A", UTS, 0, -1, 296, 40, 0.35},
    {9962, "Elastollan C 78 A", EL, 0, 0, 296, 500, 0.6},
    {9962, "Elastollan C 78 A", DK, 0, 0, 1e3, 5.5, 0.3},
    {9963, "Elastollan C 80 A", RHO, 0, -1, 293, 1.18, 0.05},
    {9963, "Elastollan C 80 A", RHO, 0, -1, 340, 1.16, 0.05},
    {9963, "Elastollan C 80 A", MTE, 0, -1, 296, 1.6e-4, 0.4},
    {9963, "Elastollan C 80 A", MTE, 0, -1, 340, 1.6e-4, 0.4},
    {9963, "Elastollan C 80 A", UTS, 0, -1, 296, 40, 0.35},
    {9963, "Elastollan C 80 A", DK, 0, 0, 1e3, 5.5, 0.3},
    {9948, "Elastollan C 85 A", RHO, 0, -1, 293, 1.18, 0.05},
    {9948, "Elastollan C 85 A", RHO, 0, -1, 340, 1.16, 0.05},
    {9948, "Elastollan C 85 A", MTE, 0, -1, 296, 1.6e-4, 0.4},
    {9948, "Elastollan C 85 A", MTE, 0, -1, 340, 1.6e-4, 0.4},
    {9948, "Elastollan C 85 A", E, 0, 0, 296, 0.03, 0.7},
    {9948, "Elastollan C 85 A", E, 0, 0, 333, 0.02, 0.6},
    {9948, "Elastollan C 85 A", G, 0, 0, 296, 0.008, 0.6},
    {9948, "Elastollan C 85 A", UTS, 0, -1, 296, 40, 0.35},
    {9948, "Elastollan C 85 A", EL, 0, 0, 296, 500, 0.6},
};

}  // namespace

TEST(ThermosetPolyurethanesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, urethanes().expectAgreeing(CASES));
}
