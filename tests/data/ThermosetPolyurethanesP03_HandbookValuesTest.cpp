// The Elastollan grades of zDefineThermosetPolyurethanesP03 against
// well-established handbook values of TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// TPU: 1.1-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus 10-100 MPa
// for A grades (about 0.1 GPa for 95 A, between the A and D grades) and
// 0.2-2 GPa for D grades, tensile strength 25-55 MPa at 300-800 %
// elongation, volume resistivity 1e9-1e12 ohm-m, permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9964, "Elastollan C 90 A", RHO, 0, -1, 293, 1.18, 0.05},
    {9964, "Elastollan C 90 A", E, 0, -1, 296, 0.05, 0.7},
    {9964, "Elastollan C 90 A", UTS, 0, -1, 296, 40, 0.35},
    {9964, "Elastollan C 90 A", EL, 0, 0, 296, 500, 0.6},
    {9964, "Elastollan C 90 A", DK, 0, 0, 1e3, 5.5, 0.3},
    {9949, "Elastollan C 95 A", RHO, 0, -1, 293, 1.2, 0.05},
    {9949, "Elastollan C 95 A", RHO, 0, -1, 340, 1.18, 0.05},
    {9949, "Elastollan C 95 A", MTE, 0, -1, 296, 1.5e-4, 0.4},
    {9949, "Elastollan C 95 A", MTE, 0, -1, 340, 1.5e-4, 0.4},
    {9949, "Elastollan C 95 A", E, 0, 0, 296, 0.1, 0.5},
    {9949, "Elastollan C 95 A", E, 0, 0, 333, 0.07, 0.5},
    {9949, "Elastollan C 95 A", UTS, 0, -1, 296, 40, 0.4},
    {9949, "Elastollan C 95 A", EL, 0, 0, 296, 500, 0.6},
    {9949, "Elastollan C 95 A", DK, 0, 0, 1e3, 5.5, 0.3},
    {9958, "Elastollan 1154 D", RHO, 0, -1, 293, 1.18, 0.05},
    {9958, "Elastollan 1154 D", UTS, 0, -1, 296, 40, 0.35},
    {9958, "Elastollan 1154 D", EL, 0, 0, 296, 500, 0.6},
    {9958, "Elastollan 1154 D", DK, 0, 0, 1e3, 5.5, 0.3},
};

// 1154 D states 22 ksi (0.15 GPa), below the 0.2-2 GPa of D grades: the data
// sheet's own, kept.
const Case OWN[] = {
    {9958, "Elastollan 1154 D", E, 0, -1, 296, 0.4, 0.5, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ThermosetPolyurethanesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP03_HandbookValues, SoftCableGradeModulusIsTheSheetsOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}
