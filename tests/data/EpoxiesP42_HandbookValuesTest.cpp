// LOCTITE Stycast RE 2039 / HD 3561 and the LORD CoolTherm epoxies of
// zDefineEpoxiesP42 against well-established handbook values of unfilled
// casting resins and of silica- and alumina-filled encapsulants: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxy castings 1.1-1.2 g/cm3, 0.2 W/(m-K), permittivity 4-5 at
// 1 kHz; highly filled tooling epoxies and encapsulants 20-35e-6 1/K below
// their glass transition; alumina-filled encapsulants of 1.3-1.5 W/(m-K)
// 1.9-2.4 g/cm3; silica-filled ones (45-50 %) 1.55-1.65 g/cm3 at 30-40e-6
// 1/K, 0.5-0.8 W/(m-K); epoxy encapsulants 1e13-1e14 ohm-m at room
// temperature.
const Case CASES[] = {
    {11476, "LOCTITE Stycast RE 2039 / HD 3561", RHO, 0, -1, 293, 1.15, 0.06},
    {11476, "LOCTITE Stycast RE 2039 / HD 3561", K, 0, -1, 296, 0.002, 0.2},
    {11476, "LOCTITE Stycast RE 2039 / HD 3561", DK, 0, 0, 1e3, 4.9, 0.15},
    {11576, "LORD CoolTherm E-516", MTE, 0, -1, 300, 26e-6, 0.2},
    {11576, "LORD CoolTherm E-516", RHO, 0, -1, 320, 1.7, 0.06},
    {11585, "LORD CoolTherm EP-300", RES, 0, 0, 293, 1e14, 0.5},
    {11588, "LORD CoolTherm EP-301 AD", K, 0, 0, 296, 0.013, 0.2},
    {11588, "LORD CoolTherm EP-301 AD", RHO, 0, 0, 320, 1.88, 0.06},
    {11571, "LORD CoolTherm EP-340", RHO, 0, 2, 293, 2.4, 0.06},
    {11571, "LORD CoolTherm EP-340", MTE, 0, 0, 300, 22e-6, 0.2},
    {11571, "LORD CoolTherm EP-340", K, 0, 1, 296, 0.015, 0.2},
    {11577, "LORD CoolTherm EP-636", MTE, 0, -1, 400, 35e-6, 0.2},
    {11577, "LORD CoolTherm EP-636", RHO, 0, -1, 293, 1.6, 0.06},
    {11577, "LORD CoolTherm EP-636", K, 0, -1, 296, 0.007, 0.2},
    {11578, "LORD CoolTherm EP-729", RHO, 0, -1, 293, 1.5, 0.06},
    {11604, "LORD CoolTherm EP-936", RHO, 0, -1, 293, 1.6, 0.06},
    {11604, "LORD CoolTherm EP-936", MTE, 0, -1, 300, 32e-6, 0.2},
};

}  // namespace

TEST(EpoxiesP42_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, EpoxiesP40Test::fromP40().expectAgreeing(CASES));
}
