// The LORD CoolTherm grades and the UltiMaker TPU 95A filament of
// zDefineThermosetPolyurethanesP12 against well-established handbook values
// of filled polyurethane encapsulants, thermally conductive gap fillers and
// TPU of Shore 95A.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// A filled, flame-retardant polyurethane encapsulant: 1.45-1.6 g/cm3 cured,
// thermal conductivity 0.005-0.008 W/cm-K, expansion 0.6-1e-4 1/K below its
// glass transition and 1.3-1.8e-4 1/K above it.  A ceramic-filled gap
// filler: 0.015-0.03 W/cm-K.  TPU of Shore 95A: 1.2 g/cm3, conductivity
// 0.002-0.0025 W/cm-K, specific heat 1.7-1.9 J/g-K (0.41-0.45 cal/g-K),
// expansion 1.5-2.3e-4 1/K, tensile modulus 0.03-0.08 GPa and strength of
// printed bars 20-40 MPa along the layers.
const Case CASES[] = {
    {11568, "LORD CoolTherm UR-389", RHO, 0, -1, 293, 1.51, 0.06},
    {11568, "LORD CoolTherm UR-389", RHO, 0, -1, 340, 1.49, 0.06},
    {11568, "LORD CoolTherm UR-389", MTE, 0, -1, 280, 7e-5, 0.35},
    {11568, "LORD CoolTherm UR-389", MTE, 0, -1, 345, 1.3e-4, 0.3},
    {11568, "LORD CoolTherm UR-389", K, 0, -1, 296, 0.007, 0.3},
    {11569, "LORD CoolTherm UR-2000 Gap Filler", K, 0, -1, 296, 0.02, 0.4},
    {15593, "UltiMaker TPU 95A White 1755", RHO, 0, 0, 293, 1.21, 0.05},
    {15593, "UltiMaker TPU 95A White 1755", RHO, 0, 0, 400, 1.15, 0.05},
    {15593, "UltiMaker TPU 95A White 1755", K, 0, 3, 296, 0.0022, 0.3},
    {15593, "UltiMaker TPU 95A White 1755", CP, 0, 0, 296, 0.43, 0.1},
    {15593, "UltiMaker TPU 95A White 1755", MTE, 0, 3, 320, 2.1e-4, 0.35},
    {15593, "UltiMaker TPU 95A White 1755", MTE, 0, 3, 400, 2.3e-4, 0.35},
    {15593, "UltiMaker TPU 95A White 1755", E, 0, 0, 296, 0.05, 0.5},
    {15593, "UltiMaker TPU 95A White 1755", UTS, 0, 1, 296, 35, 0.4},
};

// The upright bars' tensile strength of 6.4 MPa, a fifth of the flat bars',
// is the maker's value across weakly fused layers: its own, kept.
const Case OWN[] = {
    {15593, "UltiMaker TPU 95A White 1755", UTS, 0, 2, 296, 35, 0.4, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ThermosetPolyurethanesP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP12_HandbookValues, UprightBarsStrengthIsTheMakersOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}
