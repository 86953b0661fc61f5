// The LOCTITE ECCOBOND UF and UV materials of zDefineEpoxiesP29 against
// well-established handbook values of unfilled and silica-filled epoxy
// underfills and UV-curing encapsulants: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled capillary underfills 1.15-1.35 g/cm3 at 48-63e-6 1/K below
// their glass transition and 1.6-1.9e-4 1/K above it, storage modulus 2.5-3.5
// GPa; silica-filled underfills and glob tops (40-55 %) 1.55-1.9 g/cm3 at
// 25-41e-6 1/K, modulus 3-12 GPa; thermal conductivity about 0.2-0.3
// W/(m-K); permittivity 3-4.5.
const Case CASES[] = {
    {11367, "LOCTITE ECCOBOND UF 2800 A", RHO, 0, -1, 293, 1.32, 0.08},
    {11367, "LOCTITE ECCOBOND UF 2800 A", RHO, 0, -1, 350, 1.29, 0.08},
    {11367, "LOCTITE ECCOBOND UF 2800 A", DK, 0, 0, 1e3, 4.0, 0.15},
    {10427, "LOCTITE ECCOBOND UF 3800", RHO, 0, -1, 293, 1.16, 0.08},
    {10427, "LOCTITE ECCOBOND UF 3800", MTE, 0, -1, 330, 52e-6, 0.2},
    {10427, "LOCTITE ECCOBOND UF 3800", E, 0, -1, 296, 3, 0.3},
    {11052, "LOCTITE ECCOBOND UF 3808", RHO, 0, -1, 293, 1.18, 0.08},
    {11052, "LOCTITE ECCOBOND UF 3808", MTE, 0, -1, 350, 55e-6, 0.2},
    {11053, "LOCTITE ECCOBOND UF 3810", RHO, 0, -1, 293, 1.15, 0.08},
    {11053, "LOCTITE ECCOBOND UF 3810", K, 0, -1, 296, 0.0025, 0.3},
    {11054, "LOCTITE ECCOBOND UF 3811", RHO, 0, -1, 293, 1.18, 0.08},
    {11055, "LOCTITE ECCOBOND UF 3812", RHO, 0, -1, 293, 1.25, 0.08},
    {11370, "LOCTITE ECCOBOND UF 8830", RHO, 0, -1, 293, 1.57, 0.08},
    {11370, "LOCTITE ECCOBOND UF 8830", RHO, 0, -1, 400, 1.55, 0.08},
    {11370, "LOCTITE ECCOBOND UF 8830", MTE, 0, -1, 340, 31e-6, 0.3},
    {11371, "LOCTITE ECCOBOND UF 8830 S", RHO, 0, -1, 293, 1.62, 0.08},
    {11371, "LOCTITE ECCOBOND UF 8830 S", E, 0, -1, 296, 11, 0.3},
    {10413, "LOCTITE ECCOBOND UV 8800 M", RHO, 0, -1, 293, 1.64, 0.08},
    {11372, "LOCTITE ECCOBOND UV 8800 M-X", MTE, 0, -1, 310, 48e-6, 0.25},
    {11373, "LOCTITE ECCOBOND UV 9060 F", MTE, 0, -1, 330, 80e-6, 0.25},
};

}  // namespace

TEST(EpoxiesP29_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
