// The glass-fibre reinforced Elastollan grades of
// zDefineThermosetPolyurethanesP08 against well-established handbook values
// of reinforced TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

// TPU with 20-26 % glass fibre: 1.3-1.45 g/cm3, expansion 3-8e-5 1/K,
// tensile modulus 1-2.5 GPa at room temperature, tensile or yield strength
// 60-120 MPa at 10-20 % elongation, falling by a third to 60 C;
// permittivity 4-7 at 1 kHz.  The filled, impact-resistant Iupital grades
// (acetal melting at 166 C with an elastomer phase): 1.33-1.42 g/cm3,
// modulus 1.4-2.4 GPa, yield strength 40-60 MPa, expansion 1.1-1.3e-4 1/K.
// Polyurethane hot melts and encapsulants: about 1.1-1.2 g/cm3 (filled
// encapsulants up to 1.5), 1.5-2.7e-4 1/K above their glass transition,
// conductivity about 0.002 W/cm-K.
const Case CASES[] = {
    {9954, "Elastollan R 3000", RHO, 0, -1, 293, 1.38, 0.05},
    {9954, "Elastollan R 3000", RHO, 0, -1, 340, 1.37, 0.05},
    {9954, "Elastollan R 3000", MTE, 0, -1, 296, 5e-5, 0.5},
    {9954, "Elastollan R 3000", E, 0, 0, 296, 1.5, 0.4},
    {9954, "Elastollan R 3000", E, 0, 0, 333, 0.8, 0.4},
    {9954, "Elastollan R 3000", UTS, 0, -1, 296, 80, 0.25},
    {9954, "Elastollan R 3000", YS, 0, 0, 296, 75, 0.25},
    {9954, "Elastollan R 3000", YS, 0, 0, 333, 50, 0.25},
    {9954, "Elastollan R 3000", EL, 0, 0, 296, 15, 0.5},
    {9954, "Elastollan R 3000", DK, 0, 0, 1e3, 5.5, 0.3},
    {9955, "Elastollan R 6000", RHO, 0, -1, 293, 1.4, 0.05},
    {9955, "Elastollan R 6000", E, 0, 0, 296, 2.0, 0.4},
    {9955, "Elastollan R 6000", UTS, 0, -1, 296, 100, 0.25},
    {18816, "Iupital FU2005", RHO, 0, -1, 293, 1.38, 0.05},
    {18816, "Iupital FU2005", E, 0, -1, 296, 2.0, 0.35},
    {18816, "Iupital FU2005", YS, 0, -1, 296, 50, 0.3},
    {18817, "Iupital FU2015", E, 0, -1, 296, 2.0, 0.35},
    {18817, "Iupital FU2015", YS, 0, -1, 296, 50, 0.3},
    {18818, "Iupital FU2020", RHO, 0, -1, 293, 1.38, 0.05},
    {18818, "Iupital FU2020", YS, 0, -1, 296, 50, 0.3},
    {3328, "Iupital FU2025", RHO, 0, -1, 293, 1.36, 0.05},
    {3328, "Iupital FU2025", RHO, 0, -1, 360, 1.34, 0.05},
    {3328, "Iupital FU2025", MTE, 0, 2, 296, 1.2e-4, 0.3},
    {3328, "Iupital FU2025", MTE, 0, 2, 360, 1.2e-4, 0.3},
    {3328, "Iupital FU2025", YS, 0, -1, 296, 50, 0.3},
    {11056, "LOCTITE HHD 3541", RHO, 0, -1, 293, 1.15, 0.06},
    {11056, "LOCTITE HHD 3541", MTE, 0, -1, 300, 2.0e-4, 0.4},
    {11056, "LOCTITE HHD 3541", K, 0, -1, 296, 0.002, 0.3},
    {11057, "LOCTITE HHD 3542", RHO, 0, -1, 293, 1.15, 0.06},
    {11057, "LOCTITE HHD 3542", MTE, 0, -1, 300, 2.0e-4, 0.4},
    {11057, "LOCTITE HHD 3542", K, 0, -1, 296, 0.002, 0.3},
    {11477, "LOCTITE Stycast U 2500", MTE, 0, -1, 300, 1.5e-4, 0.35},
    {11477, "LOCTITE Stycast U 2500", RHO, 0, -1, 293, 1.35, 0.15},
};

// Iupital FU2050, half of it the soft phase, states 0.8 GPa, below the
// 1.4-2.4 GPa of impact-modified grades: the guide's own, kept.
const Case OWN[] = {
    {3329, "Iupital FU2050", E, 0, -1, 296, 2.0, 0.35, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ThermosetPolyurethanesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(33, urethanes().expectAgreeing(CASES));
}

TEST(ThermosetPolyurethanesP08_HandbookValues, SoftIupitalModulusIsTheGuidesOwn) {
  urethanes().expectSourcesOwnOf(OWN);
}
