// The LORD CoolTherm and Thermoset grades of zDefineEpoxiesP44 against
// well-established handbook values of filled encapsulants, underfills and
// silver-filled adhesives: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Filled epoxy encapsulants 1.55-1.7 g/cm3 at 40-60e-6 1/K below their
// glass transition; silver-filled adhesives (75-80 %) 3.5-3.8 g/cm3,
// 1e-6 to 1e-5 ohm-m, 50-60e-6 1/K below their glass transition and
// 1.5-2e-4 above it; silica-filled underfills 1.7-2.2 g/cm3 at 20-30e-6
// 1/K below their glass transition and 80-100e-6 above it, 0.5-1.2
// W/(m-K).
const Case CASES[] = {
    {11580, "LORD CoolTherm ES-21", RHO, 0, -1, 293, 1.6, 0.06},
    {11580, "LORD CoolTherm ES-21", MTE, 0, -1, 300, 57e-6, 0.15},
    {11582, "LORD CoolTherm MD-140", RHO, 0, -1, 293, 3.7, 0.06},
    {11582, "LORD CoolTherm MD-140", RES, 0, -1, 296, 5e-6, 1.2},
    {11600, "LORD CoolTherm MD-140 SP", RES, 0, -1, 296, 5e-6, 1.2},
    {11595, "LORD CoolTherm MD-161", RES, 0, -1, 296, 5e-6, 1.2},
    {11595, "LORD CoolTherm MD-161", MTE, 0, -1, 310, 50e-6, 0.15},
    {11592, "LORD CoolTherm ME-525", MTE, 0, -1, 350, 23e-6, 0.2},
    {11593, "LORD CoolTherm ME-531", RHO, 0, -1, 450, 1.7, 0.06},
    {11596, "LORD CoolTherm ME-543", RHO, 0, -1, 293, 2.2, 0.06},
    {11596, "LORD CoolTherm ME-543", K, 0, -1, 296, 0.012, 0.25},
    {11598, "LORD CoolTherm ME-555", MTE, 0, -1, 300, 25e-6, 0.2},
    {11584, "LORD CoolTherm MT-125", MTE, 0, -1, 350, 31e-6, 0.2},
    {11597, "LORD Thermoset 7195-125 Black", RHO, 0, -1, 293, 1.68, 0.06},
    {11597, "LORD Thermoset 7195-125 Black", CTE, 0, -1, 350, 45e-6, 0.15},
};

}  // namespace

TEST(EpoxiesP44_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, EpoxiesP40Test::fromP40().expectAgreeing(CASES));
}
