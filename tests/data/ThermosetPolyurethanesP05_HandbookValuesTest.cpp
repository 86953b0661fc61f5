// The Elastollan grades of zDefineThermosetPolyurethanesP05 against
// well-established handbook values of soft TPU, and the brochures' own
// departures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// A-hardness TPU: 1.1-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus
// 10-100 MPa, tensile strength 25-55 MPa at 300-800 % elongation.
const Case CASES[] = {
    {9957, "Elastollan 1175 AW", RHO, 0, -1, 293, 1.16, 0.06},
    {9957, "Elastollan 1175 AW", RHO, 0, -1, 340, 1.14, 0.06},
    {9957, "Elastollan 1175 AW", MTE, 0, -1, 340, 1.6e-4, 0.4},
    {9957, "Elastollan 1175 AW", UTS, 0, -1, 296, 40, 0.35},
    {9957, "Elastollan 1175 AW", EL, 0, 0, 296, 500, 0.6},
    {9968, "Elastollan 1180 A", RHO, 0, -1, 293, 1.16, 0.06},
    {9968, "Elastollan 1180 A", E, 0, -1, 296, 0.03, 0.7},
    {9968, "Elastollan 1180 A", UTS, 0, -1, 296, 40, 0.35},
    {9968, "Elastollan 1180 A", EL, 0, 0, 296, 500, 0.6},
};

// The plasticised 1175 AW states 1.3 ksi (9 MPa), below the 10-100 MPa of A
// grades, and expands by 2.5e-4 1/K at room temperature, above the 1-2e-4
// of unplasticised TPU; the brochure gives both grades a permittivity of
// 7.5-7.6 at 1 kHz, above the 4-7 of TPU: the sources' own, kept.
const Case OWN[] = {
    {9957, "Elastollan 1175 AW", E, 0, -1, 296, 0.03, 0.7, HandbookCheck::Source::STATED},
    {9957, "Elastollan 1175 AW", MTE, 0, -1, 296, 1.6e-4, 0.4, HandbookCheck::Source::QUOTED},
    {9957, "Elastollan 1175 AW", DK, 0, 0, 1e3, 5.5, 0.3, HandbookCheck::Source::QUOTED},
    {9968, "Elastollan 1180 A", DK, 0, 0, 1e3, 5.5, 0.3, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(ThermosetPolyurethanesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP05_HandbookValues, PlasticisedGradeAndHighPermittivityAreTheSourcesOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}
