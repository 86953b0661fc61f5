// The LOCTITE Stycast encapsulants and conformal coatings of
// zDefineEpoxiesP41 against well-established handbook values of
// mineral-filled epoxy encapsulants and acrylic conformal coatings: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesHandbook;

constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// Highly filled (65 %) epoxy encapsulants 20-35e-6 1/K below their glass
// transition; aluminium hydroxide-filled (55 %) potting compounds 1.55-1.65
// g/cm3, 0.6-0.8 W/(m-K), permittivity 4-5; limestone-filled (35 %)
// compounds 1.45-1.55 g/cm3 and 1.2-1.5e-4 1/K above their glass
// transition; silica-filled ones 0.4-0.5 W/(m-K) at 45-50e-6 1/K; acrylic
// conformal coatings permittivity about 3 at 10 kHz, dissipation factor
// 0.03-0.06, volume resistivity 1e13 ohm-m.
const Case CASES[] = {
    {11470, "LOCTITE Stycast ES 4322 FC", MTE, 0, -1, 300, 29e-6, 0.2},
    {11470, "LOCTITE Stycast ES 4322 FC", DK, 0, 0, 1e4, 3.5, 0.15},
    {11070, "LOCTITE Stycast ES 4512", RHO, 0, -1, 293, 1.6, 0.06},
    {11070, "LOCTITE Stycast ES 4512", RHO, 0, -1, 370, 1.56, 0.06},
    {11070, "LOCTITE Stycast ES 4512", K, 0, -1, 296, 0.007, 0.2},
    {11070, "LOCTITE Stycast ES 4512", DK, 0, 0, 1e3, 4.6, 0.15},
    {11471, "LOCTITE Stycast ES 6005 with ES 6010", RHO, 0, -1, 293, 1.48, 0.06},
    {11471, "LOCTITE Stycast ES 6005 with ES 6010", MTE, 0, -1, 345, 1.35e-4, 0.2},
    {11472, "LOCTITE Stycast ES 6501", K, 0, -1, 296, 0.0045, 0.2},
    {11472, "LOCTITE Stycast ES 6501", CTE, 0, -1, 296, 47e-6, 0.1},
    {11473, "LOCTITE Stycast PC 20 M", DK, 0, 0, 1e4, 3.0, 0.15},
    {11474, "LOCTITE Stycast PC 52", DF, 0, 0, 1e4, 0.045, 0.3},
    {11475, "LOCTITE Stycast PC 54", RES, 0, -1, 293, 1e13, 0.5},
    {11475, "LOCTITE Stycast PC 54", DK, 0, 3, 1e4, 3.6, 0.15},
};

}  // namespace

TEST(EpoxiesP41_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP40Test::fromP40().expectAgreeing(CASES));
}
