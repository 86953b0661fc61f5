// The Elastollan grades of zDefineThermosetPolyurethanesP01 against
// well-established handbook values of TPU, and every supplied mechanical
// curve of the family sampled for its trend: stress-strain and isochronous
// curves rise with strain, creep strengths fall with time.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;

// Unfilled TPU: 1.1-1.25 g/cm3, expansion 1.0-2.0e-4 1/K, tensile modulus
// 0.2-2 GPa for D grades (about 0.2 GPa for a 64 D grade at 60 C) and 10-100
// MPa for A grades (shear modulus a third of it), tensile strength 25-55
// MPa at 300-800 % elongation, permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9947, "Elastollan C 64 D", RHO, 0, -1, 293, 1.2, 0.05},
    {9947, "Elastollan C 64 D", RHO, 0, -1, 340, 1.19, 0.05},
    {9947, "Elastollan C 64 D", MTE, 0, -1, 296, 1.4e-4, 0.35},
    {9947, "Elastollan C 64 D", MTE, 0, -1, 340, 1.4e-4, 0.4},
    {9947, "Elastollan C 64 D", E, 0, 0, 296, 0.4, 0.5},
    {9947, "Elastollan C 64 D", E, 0, 0, 333, 0.2, 0.3},
    {9947, "Elastollan C 64 D", G, 0, 0, 296, 0.15, 0.5},
    {9947, "Elastollan C 64 D", UTS, 0, -1, 296, 40, 0.35},
    {9947, "Elastollan C 64 D", EL, 0, 0, 296, 500, 0.6},
    {9947, "Elastollan C 64 D", DK, 0, 0, 1e3, 5.5, 0.3},
    {9956, "Elastollan C 65 A HPM", RHO, 0, -1, 293, 1.18, 0.05},
    {9956, "Elastollan C 65 A HPM", RHO, 0, -1, 340, 1.16, 0.05},
    {9956, "Elastollan C 65 A HPM", MTE, 0, -1, 296, 1.6e-4, 0.4},
    {9956, "Elastollan C 65 A HPM", MTE, 0, -1, 340, 1.6e-4, 0.4},
    {9956, "Elastollan C 65 A HPM", G, 0, 0, 296, 0.008, 0.6},
    {9956, "Elastollan C 65 A HPM", G, 0, 0, 333, 0.008, 0.6},
    {9956, "Elastollan C 65 A HPM", UTS, 0, -1, 296, 40, 0.35},
    {9956, "Elastollan C 65 A HPM", EL, 0, 0, 296, 500, 0.6},
    {9967, "Elastollan C 74 D", RHO, 0, -1, 293, 1.2, 0.05},
    {9967, "Elastollan C 74 D", UTS, 0, -1, 296, 40, 0.35},
    {9967, "Elastollan C 74 D", EL, 0, 0, 296, 500, 0.6},
    {9967, "Elastollan C 74 D", DK, 0, 0, 1e3, 5.5, 0.3},
};

}  // namespace

TEST(ThermosetPolyurethanesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, urethanes().expectAgreeing(CASES));
}

// The supplied stress-strain and isochronous curves rise with strain over
// their whole range, the creep strengths fall with the load time.  The
// stress-strain curves of the glass-fibre reinforced R 2000 (9960) and
// R 3000 (9954) and of Iupital FU2050 (3329) ease past their yield maximum,
// as the sources' own curves of their neighbours do.
TEST(ThermosetPolyurethanesP01_HandbookValues, MechanicalCurvesRunTheRightWay) {
  urethanes().expectTrend(SS, 1, 0.0, 1e9, {9960, 9954, 3329});
  urethanes().expectTrend(IC, 1, 0.0, 1e9);
  urethanes().expectTrend(CS, -1, 0.0, 1e9);
  urethanes().expectNonNegative({SS, IC, CS});
}
