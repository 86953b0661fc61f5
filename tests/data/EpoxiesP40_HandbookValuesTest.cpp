// The LOCTITE Stycast ES potting compounds of zDefineEpoxiesP40 against
// well-established handbook values of unfilled and mineral-filled epoxy
// potting compounds: room temperature and one elevated temperature, and
// the supplied curves sampled over their whole range.
#include <gtest/gtest.h>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxy castings 1.1-1.2 g/cm3, 55-70e-6 1/K below their glass
// transition and 1.5-2e-4 1/K above it, 0.17-0.22 W/(m-K), tensile strength
// 55-80 MPa; barium sulfate- and aluminium hydroxide-filled potting
// compounds (40-55 %) 1.5-1.85 g/cm3 at 35-75e-6 1/K, 0.5-0.8 W/(m-K),
// storage modulus 3.5-5 GPa in the glass; permittivity 3.2-5.5 at 1 kHz;
// the resistivity of epoxies above their glass transition 1e8-1e12 ohm-m.
const Case CASES[] = {
    {11463, "LOCTITE Stycast ES 1001", RHO, 0, -1, 293, 1.8, 0.06},
    {11463, "LOCTITE Stycast ES 1001", MTE, 0, -1, 300, 70e-6, 0.25},
    {11464, "LOCTITE Stycast ES 1002", RHO, 0, -1, 293, 1.55, 0.08},
    {11464, "LOCTITE Stycast ES 1002", RHO, 0, -1, 370, 1.51, 0.08},
    {11464, "LOCTITE Stycast ES 1002", K, 0, -1, 296, 0.0065, 0.3},
    {11464, "LOCTITE Stycast ES 1002", DK, 0, 0, 1e3, 4.5, 0.15},
    {11464, "LOCTITE Stycast ES 1002", RES, 0, -1, 378, 1e9, 1.0},
    {11465, "LOCTITE Stycast ES 1900", RHO, 0, -1, 293, 1.15, 0.05},
    {11465, "LOCTITE Stycast ES 1900", MTE, 0, -1, 300, 65e-6, 0.2},
    {11465, "LOCTITE Stycast ES 1900", MTE, 0, -1, 400, 1.2e-4, 0.25},
    {11465, "LOCTITE Stycast ES 1900", K, 0, -1, 296, 0.002, 0.2},
    {11465, "LOCTITE Stycast ES 1900", UTS, 0, -1, 296, 70, 0.2},
    {11466, "LOCTITE Stycast ES 1902", RHO, 0, -1, 293, 1.15, 0.05},
    {11466, "LOCTITE Stycast ES 1902", RHO, 0, -1, 360, 1.1, 0.05},
    {11467, "LOCTITE Stycast ES 2502 Parts AB", RHO, 0, -1, 293, 1.75, 0.08},
    {11467, "LOCTITE Stycast ES 2502 Parts AB", DK, 0, 0, 1e3, 5.2, 0.15},
    {11468, "LOCTITE Stycast ES 2505 CAT 9", RHO, 0, -1, 293, 1.55, 0.06},
    {11468, "LOCTITE Stycast ES 2505 CAT 9", MTE, 0, -1, 400, 1.0e-4, 0.25},
    {11468, "LOCTITE Stycast ES 2505 CAT 9", E, 0, -1, 296, 4.2, 0.25},
    {11469, "LOCTITE Stycast ES 2505 CAT 24 LV", RHO, 0, -1, 293, 1.55, 0.06},
    {11469, "LOCTITE Stycast ES 2505 CAT 24 LV", E, 0, -1, 296, 4.0, 0.25},
    {11469, "LOCTITE Stycast ES 2505 CAT 24 LV", K, 0, -1, 296, 0.0065, 0.3},
};

}  // namespace

TEST(EpoxiesP40_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, EpoxiesP40Test::fromP40().expectAgreeing(CASES));
}

// Every supplied curve of the classes P40 to P44, sampled over its range:
// the density falls, dL/L and the mean coefficient rise, the resistivity
// and the moduli fall, and none of them, nor a dielectric curve, goes
// below zero.
TEST(EpoxiesP40_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = EpoxiesP40Test::fromP40();
  f.expectNonNegative({RHO, MTE, RES, E, DK, DefinePropNames::DISSIPATION_FACTOR});
  const struct { int property, direction; } trends[] = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {RES, -1}, {E, -1}};
  for (const auto& t : trends) f.expectTrend(t.property, t.direction, 1e-4, 1000);
}
