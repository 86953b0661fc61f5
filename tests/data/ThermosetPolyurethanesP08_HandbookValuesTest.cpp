// The glass-fibre reinforced Elastollan grades of
// zDefineThermosetPolyurethanesP08 against well-established handbook values
// of reinforced TPU.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const HandbookCheck::Family& urethanes() {
  static const HandbookCheck::Family f(ThermosetPolyurethanesTest::registeredClasses(), 120,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// TPU with 20-26 % glass fibre: 1.3-1.45 g/cm3, expansion 3-8e-5 1/K,
// tensile modulus 1-2.5 GPa at room temperature, tensile or yield strength
// 60-120 MPa at 10-20 % elongation, falling by a third to 60 C;
// permittivity 4-7 at 1 kHz.
const Case CASES[] = {
    {9954, "Elastollan R 3000", RHO, 0, -1, 293, 1.38, 0.05}, {9954, "Elastollan R 3000", RHO, 0, -1, 340, 1.37, 0.05},
    {9954, "Elastollan R 3000", MTE, 0, -1, 296, 5e-5, 0.5},  {9954, "Elastollan R 3000", E, 0, 0, 296, 1.5, 0.4},
    {9954, "Elastollan R 3000", E, 0, 0, 333, 0.8, 0.4},      {9954, "Elastollan R 3000", UTS, 0, -1, 296, 80, 0.25},
    {9954, "Elastollan R 3000", YS, 0, 0, 296, 75, 0.25},     {9954, "Elastollan R 3000", YS, 0, 0, 333, 50, 0.25},
    {9954, "Elastollan R 3000", EL, 0, 0, 296, 15, 0.5},      {9954, "Elastollan R 3000", DK, 0, 0, 1e3, 5.5, 0.3},
    {9955, "Elastollan R 6000", RHO, 0, -1, 293, 1.4, 0.05},  {9955, "Elastollan R 6000", E, 0, 0, 296, 2.0, 0.4},
    {9955, "Elastollan R 6000", UTS, 0, -1, 296, 100, 0.25},
};

}  // namespace

TEST(ThermosetPolyurethanesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, urethanes().expectAgreeing(CASES));
}
