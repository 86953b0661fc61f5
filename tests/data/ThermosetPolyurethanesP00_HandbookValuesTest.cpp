// The thermoset polyurethane classes from zDefineThermosetPolyurethanesP00
// on against well-established handbook values of polyurethanes and TPU:
// room temperature and one elevated temperature, the sources' own
// deviations, and every supplied set sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// Unfilled TPU and cast polyurethane at room temperature: 1.1-1.25 g/cm3,
// tensile modulus 10-100 MPa for A-hardness grades and 0.2-2 GPa for D
// grades, tensile strength 25-55 MPa at 300-800 % elongation, linear
// expansion 1.0-2.0e-4 1/K, thermal conductivity about 0.2-0.3 W/m-K
// (0.002-0.003 W/cm-K), permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {1801, "Epic X98F2977", MTE, 0, -1, 296, 1.5e-4, 0.35},    {1801, "Epic X98F2977", MTE, 0, -1, 330, 1.5e-4, 0.35},
    {1801, "Epic X98F2977", CTE, 0, -1, 296, 1.5e-4, 0.35},    {1800, "KALEX 18637", MTE, 0, -1, 296, 1.5e-4, 0.35},
    {1800, "KALEX 18637", CTE, 0, -1, 335, 1.5e-4, 0.35},      {1799, "Polyurethane", RHO, 0, -1, 293, 1.2, 0.06},
    {1799, "Polyurethane", K, 0, -1, 296, 0.0025, 0.25},       {1799, "Polyurethane", K, 0, -1, 360, 0.0025, 0.3},
    {9965, "Elastollan C 59 D", RHO, 0, -1, 293, 1.18, 0.06},  {9965, "Elastollan C 59 D", UTS, 0, -1, 296, 35, 0.45},
    {9965, "Elastollan C 59 D", EL, 0, 0, 296, 500, 0.6},      {9965, "Elastollan C 59 D", DK, 0, 0, 1e3, 5.5, 0.3},
    {9961, "Elastollan C 60 AW", RHO, 0, -1, 293, 1.18, 0.06}, {9961, "Elastollan C 60 AW", UTS, 0, -1, 296, 35, 0.45},
    {9961, "Elastollan C 60 AW", EL, 0, 0, 296, 500, 0.6},     {9961, "Elastollan C 60 AW", DK, 0, 0, 1e3, 5.5, 0.3},
    {9966, "Elastollan C 60 D", RHO, 0, -1, 293, 1.18, 0.06},  {9966, "Elastollan C 60 D", E, 0, -1, 296, 0.4, 0.5},
    {9966, "Elastollan C 60 D", UTS, 0, -1, 296, 35, 0.45},    {9966, "Elastollan C 60 D", EL, 0, 0, 296, 500, 0.6},
    {9966, "Elastollan C 60 D", DK, 0, 0, 1e3, 5.5, 0.3},
};

// The Epic and KALEX compounds weigh 1.56 and 1.39 g/cm3 at room
// temperature, filled compounds beyond the 1.1-1.25 of unfilled
// polyurethane (their density lines are derived from the communicated
// expansion); C 59 D states 19 ksi (0.13
// GPa), below the 0.2-2 GPa of D grades, and C 60 AW 0.8 ksi (5.5 MPa),
// below the 10-100 MPa of A grades: the sources' own, kept.
const Case OWN[] = {
    {1801, "Epic X98F2977", RHO, 0, -1, 296, 1.2, 0.1, HandbookCheck::Source::FROM_QUOTED, DLL},
    {1800, "KALEX 18637", RHO, 0, -1, 330, 1.2, 0.1, HandbookCheck::Source::FROM_QUOTED, DLL},
    {9965, "Elastollan C 59 D", E, 0, -1, 296, 0.4, 0.5, HandbookCheck::Source::STATED},
    {9961, "Elastollan C 60 AW", E, 0, -1, 296, 0.03, 0.7, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ThermosetPolyurethanesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP00_HandbookValues, FilledDensityAndSoftModuliAreTheSourcesOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}

TEST(ThermosetPolyurethanesP00_HandbookValues, SuppliedCurvesArePositive) {
  urethanes().expectNonNegative({CTE, MTE, RHO});
}

// Every derived density line falls as the compound expands.
TEST(ThermosetPolyurethanesP00_HandbookValues, DensityFalls) { urethanes().expectTrend(RHO, -1, 0.0, 1e9); }
