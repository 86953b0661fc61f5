// The LOCTITE Stycast potting compounds and encapsulants of
// zDefineEpoxiesP39 against well-established handbook values of
// silica-filled epoxies and glass-microballoon syntactic foam: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Silica-filled epoxies: 17 % filled 1.25-1.3 g/cm3 and 60-85e-6 1/K near
// Tg; 45-48 % filled 1.5-1.65 g/cm3, 40-55e-6 1/K, 0.4-0.6 W/(m-K),
// permittivity 3.5-4.5; 62 % filled 1.65 g/cm3 at 20-30e-6 1/K.
// Glass-microballoon syntactic epoxy foams 0.1-0.15 W/(m-K) at 20-30e-6
// 1/K.
const Case CASES[] = {
    {11456, "LOCTITE Stycast EE 4215 / HD 3561", RHO, 0, -1, 293, 1.49, 0.08},
    {11456, "LOCTITE Stycast EE 4215 / HD 3561", RHO, 0, -1, 350, 1.48, 0.08},
    {11456, "LOCTITE Stycast EE 4215 / HD 3561", K, 0, -1, 296, 0.005, 0.3},
    {11456, "LOCTITE Stycast EE 4215 / HD 3561", MTE, 0, -1, 340, 50e-6, 0.2},
    {11457, "LOCTITE Stycast EFF 15", K, 0, -1, 296, 0.0013, 0.3},
    {11457, "LOCTITE Stycast EFF 15", MTE, 0, -1, 320, 25e-6, 0.25},
    {11458, "LOCTITE Stycast EO 1058", RHO, 0, -1, 293, 1.65, 0.05},
    {11458, "LOCTITE Stycast EO 1058", MTE, 0, -1, 400, 25e-6, 0.2},
    {11459, "LOCTITE Stycast ES 0506", DK, 0, 0, 1e3, 3.8, 0.15},
    {11460, "LOCTITE Stycast ES 0616", RHO, 0, -1, 293, 1.6, 0.08},
    {11460, "LOCTITE Stycast ES 0616", RHO, 0, -1, 360, 1.59, 0.08},
    {11461, "LOCTITE Stycast ES 0629", RHO, 0, -1, 293, 1.28, 0.08},
    {11461, "LOCTITE Stycast ES 0629", MTE, 0, -1, 300, 75e-6, 0.2},
    {11462, "LOCTITE Stycast ES 1000", K, 0, -1, 296, 0.0045, 0.3},
};

}  // namespace

TEST(EpoxiesP39_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, EpoxiesP35Test::fromP35().expectAgreeing(CASES));
}
