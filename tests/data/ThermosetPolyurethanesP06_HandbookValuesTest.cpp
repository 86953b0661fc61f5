// The Elastollan grades of zDefineThermosetPolyurethanesP06 against
// well-established handbook values of A-hardness TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// A-hardness TPU: 1.1-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus
// 10-100 MPa, tensile strength 25-55 MPa at 300-800 % elongation,
// permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9951, "Elastollan 1185 A", RHO, 0, -1, 293, 1.16, 0.06},
    {9951, "Elastollan 1185 A", RHO, 0, -1, 340, 1.14, 0.06},
    {9951, "Elastollan 1185 A", MTE, 0, -1, 296, 1.6e-4, 0.4},
    {9951, "Elastollan 1185 A", MTE, 0, -1, 340, 1.6e-4, 0.4},
    {9951, "Elastollan 1185 A", E, 0, 0, 296, 0.03, 0.7},
    {9951, "Elastollan 1185 A", E, 0, 0, 333, 0.02, 0.6},
    {9951, "Elastollan 1185 A", UTS, 0, -1, 296, 40, 0.35},
    {9951, "Elastollan 1185 A", EL, 0, 0, 296, 500, 0.6},
    {9969, "Elastollan 1185 A FHF", RHO, 0, -1, 293, 1.18, 0.06},
    {9969, "Elastollan 1185 A FHF", UTS, 0, -1, 296, 40, 0.35},
    {9969, "Elastollan 1185 A FHF", DK, 0, 0, 1e3, 5.5, 0.3},
    {9970, "Elastollan 1190 A", RHO, 0, -1, 293, 1.16, 0.06},
    {9970, "Elastollan 1190 A", E, 0, -1, 296, 0.03, 0.7},
    {9970, "Elastollan 1190 A", UTS, 0, -1, 296, 40, 0.35},
    {9970, "Elastollan 1190 A", EL, 0, 0, 296, 500, 0.6},
    {9970, "Elastollan 1190 A", DK, 0, 0, 1e3, 5.5, 0.3},
};

// The brochure gives 1185 A a permittivity of 7.4 at 1 kHz, above the 4-7 of
// TPU: its own, kept.
const Case OWN[] = {
    {9951, "Elastollan 1185 A", DK, 0, 0, 1e3, 5.5, 0.3, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(ThermosetPolyurethanesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP06_HandbookValues, HighPermittivityIsTheBrochuresOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}
